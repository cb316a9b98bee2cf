// The nine output channels: the only road from the translator to a generated file. A producer
// puts one piece into OutText and hands it to a channel; the channel gathers pieces into a
// pending line and writes the line when the next piece would pass column 74 or when a new line
// is forced. A piece is never split, so the shape of the generated files follows the pieces.
#pragma once

#include <string>
#include <string_view>

#include "driver/translator_state.h"

namespace talc {

// Emit appends OutText to the pending line of `channel`, or, when `force` is set or the piece
// would end after column 74 (74 - pending length < piece length), first writes the pending line
// as one line (also when it is empty, which then shows as an empty line in the file) and starts
// a new pending line with the piece. So a line holds at most 74 characters unless a single piece
// is longer (up to 81). OutText is left as it was. Channels other than 1 to 9 do nothing.
void Emit(TranslatorState& s, int channel, bool force = false);

// Writes the pending line of `channel` as one line (an empty pending line gives an empty line)
// and empties it. Channels other than 1 to 9 do nothing.
void FlushChannel(TranslatorState& s, int channel);

// The template with every occurrence of `placeholder` replaced, left to right, by `replacement`;
// template and replacement are cut to 81 characters first and the result is kept to 81.
// Occurrences inside the inserted text are not replaced.
std::string SubstituteTemplate(std::string_view tmpl, char placeholder, std::string_view replacement);

// OutText <- the current line from CopyStart up to the character before `column` (nothing past
// the end of the line's text), then Emit on `channel` without force. CopyStart is not moved.
void CopySource(TranslatorState& s, int column, int channel);

// Sets OutText to `text`, cut to a piece's capacity.
void SetOutText(TranslatorState& s, std::string_view text);

// Writes one complete line straight into the file of channel 1, past its pending line.
void DirectLine(TranslatorState& s, std::string_view line);

// Binds channel `channel` to the file `name` (resolved against the working folder) without
// creating it; `Create` then creates it. Both keep the pending line.
void BindChannel(TranslatorState& s, int channel, const std::string& name);
void CreateChannelFile(TranslatorState& s, int channel);

}  // namespace talc
