// Emission on the output channels, template substitution and the copy of source text.
#include "driver/output_channels.h"

#include "driver/diagnostics.h"

namespace talc {

namespace {

bool IsChannel(int channel) { return channel >= 1 && channel <= kChannelCount; }

void TraceEmit(TranslatorState& s, int channel, const std::string* written) {
  if (!s.TraceMode) return;
  if (written != nullptr) Trace(s, "TR.LIN  " + *written, false);
  Trace(s, "A BUF " + std::to_string(channel) + " " + s.OutText);
}

}  // namespace

void Emit(TranslatorState& s, int channel, bool force) {
  if (!IsChannel(channel)) return;
  OutputChannel& ch = s.Channels[channel];
  if (s.OutText.size() > kPieceCapacity) s.OutText.resize(kPieceCapacity);
  const int pending = static_cast<int>(ch.Pending.size());
  const int piece = static_cast<int>(s.OutText.size());
  if (force || kWrapColumn - pending < piece) {
    ch.File.WriteLine(ch.Pending);
    if (s.TraceMode) {
      const std::string written = ch.Pending;
      ch.Pending = s.OutText;
      TraceEmit(s, channel, &written);
      return;
    }
    ch.Pending = s.OutText;
  } else {
    ch.Pending += s.OutText;
  }
  TraceEmit(s, channel, nullptr);
}

void FlushChannel(TranslatorState& s, int channel) {
  if (!IsChannel(channel)) return;
  OutputChannel& ch = s.Channels[channel];
  ch.File.WriteLine(ch.Pending);
  ch.Pending.clear();
}

std::string SubstituteTemplate(std::string_view tmpl, char placeholder, std::string_view replacement) {
  tmpl = tmpl.substr(0, kPieceCapacity);
  replacement = replacement.substr(0, kPieceCapacity);
  std::string result;
  result.reserve(kPieceCapacity);
  // Copy the stretches between the placeholders whole, and the replacement at each placeholder,
  // until the template ends or the result is full.
  std::size_t pos = 0;
  while (result.size() < kPieceCapacity) {
    const std::size_t hit = tmpl.find(placeholder, pos);
    const std::string_view stretch = tmpl.substr(pos, hit == std::string_view::npos ? hit : hit - pos);
    result.append(stretch.substr(0, kPieceCapacity - result.size()));
    if (hit == std::string_view::npos) break;
    result.append(replacement.substr(0, kPieceCapacity - result.size()));
    pos = hit + 1;
  }
  return result;
}

void SetOutText(TranslatorState& s, std::string_view text) {
  s.OutText.assign(text.substr(0, kPieceCapacity));
}

void CopySource(TranslatorState& s, int column, int channel) {
  const SourceLine& line = s.Lines[s.CurLine];
  const int from = s.CopyStart < 1 ? 1 : s.CopyStart;
  const int to = std::min(column - 1, line.len);
  s.OutText.clear();
  if (to >= from) s.OutText.assign(line.buf.data() + from - 1, static_cast<std::size_t>(to - from + 1));
  Emit(s, channel, false);
}

void DirectLine(TranslatorState& s, std::string_view line) {
  s.Channels[kChPru].File.WriteLine(line);
}

void BindChannel(TranslatorState& s, int channel, const std::string& name) {
  s.Channels[channel].File.Bind(ResolvePath(s, name));
}

void CreateChannelFile(TranslatorState& s, int channel) {
  s.Channels[channel].File.Create();
}

}  // namespace talc
