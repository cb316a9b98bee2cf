// The nine output channels: the only road from the translator to a generated file. A producer
// puts one piece into OutText and hands it to a channel; the channel gathers pieces into a
// pending line and writes the line when the next piece would pass column 74 or when a new line
// is forced. A piece is never split, so the shape of the generated files follows the pieces.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "driver/translator_state.h"

namespace talc {

// Emit appends OutText to the pending line of `channel`, or, when `force` is set or the piece
// would end after column 74 (74 - pending length < piece length), first writes the pending line
// as one line (also when it is empty, which then shows as an empty line in the file) and starts
// a new pending line with the piece. So a line holds at most 74 characters unless a single piece
// is longer (up to 81). OutText is left as it was. Channels other than 1 to 9 do nothing.
void Emit(TranslatorState& s, int channel, bool force = false);

// Channels are numbered 1 to kChannelCount.
inline bool IsChannel(int channel) { return channel >= 1 && channel <= kChannelCount; }

// Emit in full: the channel number checked, the trace written.
void EmitWithChecks(TranslatorState& s, int channel, bool force);

// Emit is called for every piece of the output, so its common case is made where it is called.
// OutText and the pending lines are PieceTexts: neither can pass a piece's capacity, and a new
// pending line is a copy of the whole of OutText.
inline void Emit(TranslatorState& s, int channel, bool force) {
  if (s.TraceMode || !IsChannel(channel)) {
    EmitWithChecks(s, channel, force);
    return;
  }
  OutputChannel& ch = s.Channels[channel];
  if (force || kWrapColumn - static_cast<int>(ch.Pending.size()) < static_cast<int>(s.OutText.size())) {
    ch.File.WriteLine(ch.Pending);
    ch.Pending = s.OutText;
  } else {
    ch.Pending += s.OutText;
  }
}

// Writes the pending line of `channel` as one line (an empty pending line gives an empty line)
// and empties it. Channels other than 1 to 9 do nothing. The scanner ends most copied model
// lines with it, so, as Emit, it is made where it is called.
inline void FlushChannel(TranslatorState& s, int channel) {
  if (!IsChannel(channel)) return;
  OutputChannel& ch = s.Channels[channel];
  ch.File.WriteLine(ch.Pending);
  ch.Pending.clear();
}

// The template with every occurrence of `placeholder` replaced, left to right, by `replacement`;
// template and replacement are cut to 81 characters first and the result is kept to 81.
// Occurrences inside the inserted text are not replaced.
std::string SubstituteTemplate(std::string_view tmpl, char placeholder, std::string_view replacement);

// One placeholder and the text that replaces it.
using TemplateFill = std::pair<char, std::string_view>;

// The template with its placeholders filled one pair after the other, each SubstituteTemplate on
// the result of the one before (so a later pair also fills its placeholder inside text an earlier
// pair inserted), followed by `tail`. Without pairs the template stands whole.
std::string FillTemplate(std::string_view tmpl, std::initializer_list<TemplateFill> fills, std::string_view tail = {});

// `out` <- FillTemplate(tmpl, fills), cut to a piece's capacity, built in place unless the
// template or a replacement is a view of `out` itself.
void FillPiece(PieceText& out, std::string_view tmpl, std::initializer_list<TemplateFill> fills);

// OutText <- FillTemplate(tmpl, fills), cut to a piece's capacity, built in place unless the
// template or a replacement is a view of OutText itself.
void SetOutFilled(TranslatorState& s, std::string_view tmpl, std::initializer_list<TemplateFill> fills);

// The template filled as SetOutFilled fills it, emitted on `channel` as Emit does. A filled text
// longer than a piece is not cut: it is emitted as several pieces, each ended after the last
// blank or ";" outside a quoted string that keeps it within a piece's capacity (or cut there
// when it has none), the first with `force` and the others without.
void EmitFilled(TranslatorState& s, int channel, bool force, std::string_view tmpl,
                std::initializer_list<TemplateFill> fills);

// OutText <- the current line from CopyStart up to the character before `column` (nothing past
// the end of the line's text), then Emit on `channel` without force. CopyStart is not moved.
void CopySource(TranslatorState& s, int column, int channel);

// Sets OutText to `text`, cut to a piece's capacity.
inline void SetOutText(TranslatorState& s, std::string_view text) { s.OutText.assign(text); }

// Appends `text` to OutText, cut to a piece's capacity.
inline void AppendOutText(TranslatorState& s, std::string_view text) { s.OutText.append(text); }

// Sets OutText to the texts of `parts` one after the other, cut to a piece's capacity.
inline void SetOutParts(TranslatorState& s, std::initializer_list<std::string_view> parts) {
  s.OutText.clear();
  for (std::string_view part : parts) s.OutText.append(part);
}

// Writes one complete line straight into the file of channel 1, past its pending line.
void DirectLine(TranslatorState& s, std::string_view line);

// Binds channel `channel` to the file `name` (resolved against the working folder) without
// creating it; `Create` then creates it. Both keep the pending line.
void BindChannel(TranslatorState& s, int channel, const std::string& name);
void CreateChannelFile(TranslatorState& s, int channel);

}  // namespace talc
