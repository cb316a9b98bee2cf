// Emission on the output channels, template substitution and the copy of source text.
#include "driver/output_channels.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "driver/diagnostics.h"

namespace talc {

namespace {

bool IsChannel(int channel) { return channel >= 1 && channel <= kChannelCount; }

void TraceEmit(TranslatorState& s, int channel, const std::string* written) {
  if (!s.TraceMode) return;
  if (written != nullptr) Trace(s, "TR.LIN  " + *written, false);
  Trace(s, "A BUF " + std::to_string(channel) + " " + s.OutText);
}

// A text of at most a piece's capacity, held without allocation; what is appended past the
// capacity is cut off.
class PieceBuffer {
 public:
  static constexpr std::size_t kCapacity = kPieceCapacity;
  void Clear() { size_ = 0; }
  bool Full() const { return size_ == kCapacity; }
  void Append(std::string_view text) {
    const std::size_t n = std::min(text.size(), kCapacity - size_);
    std::memcpy(text_.data() + size_, text.data(), n);
    size_ += n;
  }
  std::string_view View() const { return {text_.data(), size_}; }

 private:
  std::array<char, kCapacity> text_;
  std::size_t size_ = 0;
};

// `out` <- the substitution of SubstituteTemplate. The stretches between the placeholders are
// copied whole, and the replacement at each placeholder, until the template ends or `out` is full.
void Substitute(PieceBuffer& out, std::string_view tmpl, char placeholder, std::string_view replacement) {
  out.Clear();
  const char* from = tmpl.data();
  const char* const end = from + std::min<std::size_t>(tmpl.size(), kPieceCapacity);
  const std::string_view inserted = replacement.substr(0, kPieceCapacity);
  while (from != end) {
    const char* const hit = static_cast<const char*>(std::memchr(from, placeholder, static_cast<std::size_t>(end - from)));
    if (hit == nullptr) {
      out.Append({from, static_cast<std::size_t>(end - from)});
      return;
    }
    out.Append({from, static_cast<std::size_t>(hit - from)});
    out.Append(inserted);
    if (out.Full()) return;
    from = hit + 1;
  }
}

// The fills applied in turn, each on the result of the one before, alternating between the two
// buffers; `fills` is not empty. The result is a view of one of the buffers.
std::string_view FillInto(PieceBuffer (&buffers)[2], std::string_view tmpl, std::initializer_list<TemplateFill> fills) {
  int current = 0;
  for (const auto& [placeholder, replacement] : fills) {
    Substitute(buffers[current], tmpl, placeholder, replacement);
    tmpl = buffers[current].View();
    current = 1 - current;
  }
  return tmpl;
}

}  // namespace

void EmitWithChecks(TranslatorState& s, int channel, bool force) {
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
  if (s.TraceMode) TraceEmit(s, channel, nullptr);
}

void FlushChannel(TranslatorState& s, int channel) {
  if (!IsChannel(channel)) return;
  OutputChannel& ch = s.Channels[channel];
  ch.File.WriteLine(ch.Pending);
  ch.Pending.clear();
}

std::string SubstituteTemplate(std::string_view tmpl, char placeholder, std::string_view replacement) {
  PieceBuffer result;
  Substitute(result, tmpl, placeholder, replacement);
  return std::string(result.View());
}

std::string FillTemplate(std::string_view tmpl, std::initializer_list<TemplateFill> fills, std::string_view tail) {
  PieceBuffer buffers[2];
  const std::string_view filled = fills.size() == 0 ? tmpl : FillInto(buffers, tmpl, fills);
  std::string text;
  text.reserve(filled.size() + tail.size());
  text.append(filled).append(tail);
  return text;
}

void SetOutFilled(TranslatorState& s, std::string_view tmpl, std::initializer_list<TemplateFill> fills) {
  if (fills.size() == 0) {
    SetOutText(s, tmpl);
    return;
  }
  PieceBuffer buffers[2];
  s.OutText.assign(FillInto(buffers, tmpl, fills));
}

void SetOutText(TranslatorState& s, std::string_view text) {
  s.OutText.assign(text.substr(0, kPieceCapacity));
}

void SetOutParts(TranslatorState& s, std::initializer_list<std::string_view> parts) {
  s.OutText.clear();
  for (std::string_view part : parts) AppendOutText(s, part);
}

void AppendOutText(TranslatorState& s, std::string_view text) {
  const std::size_t room = static_cast<std::size_t>(kPieceCapacity) - std::min<std::size_t>(s.OutText.size(), kPieceCapacity);
  s.OutText.append(text.substr(0, room));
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
