// Emission on the output channels, template substitution and the copy of source text.
#include "driver/output_channels.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <functional>
#include <string>
#include <utility>

#include "driver/diagnostics.h"

namespace talc {

namespace {

void TraceEmit(TranslatorState& s, int channel, const PieceText* written) {
  if (!s.TraceMode) return;
  if (written != nullptr) Trace(s, std::string("TR.LIN  ").append(written->view()), false);
  Trace(s, ("A BUF " + std::to_string(channel) + " ").append(s.OutText.view()));
}

// The positions of `c` in the `n` characters at `text`, in increasing order, each given to
// `found`, which returns false to end the search. Templates are short: 16 characters are compared
// at once where the processor has the instructions for it, and the last 16 are loaded ending at
// the text's end, so that nothing after the text is read.
template <typename Found>
inline void ForEachPosition(const char* text, std::size_t n, char c, Found found) {
#if defined(__SSE2__)
  if (n >= 16) {
    const __m128i wanted = _mm_set1_epi8(c);
    const auto bitsAt = [&](std::size_t at) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
      return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, wanted)));
    };
    std::size_t at = 0;
    for (; at + 16 <= n; at += 16)
      for (unsigned bits = bitsAt(at); bits != 0; bits &= bits - 1)
        if (!found(at + static_cast<std::size_t>(__builtin_ctz(bits)))) return;
    if (at == n) return;
    // The last chunk overlaps the one before; the positions already given are shifted out.
    const std::size_t last = n - 16;
    for (unsigned bits = bitsAt(last) >> (at - last) << (at - last); bits != 0; bits &= bits - 1)
      if (!found(last + static_cast<std::size_t>(__builtin_ctz(bits)))) return;
    return;
  }
#endif
  for (std::size_t at = 0; at < n; ++at)
    if (text[at] == c && !found(at)) return;
}

// `out` <- the substitution of SubstituteTemplate. The stretches between the placeholders are
// copied whole, and the replacement at each placeholder, until the template ends or `out` is full.
// The text is built in the buffer of `out` with its length kept here, so that no copy has to
// reload it, and `out` is told the length at the end. Neither text may be a view of `out`.
void Substitute(PieceText& out, std::string_view tmpl, char placeholder, std::string_view replacement) {
  constexpr std::size_t kCapacity = PieceText::kCapacity;
  char* const to = out.data();
  std::size_t length = 0;
  const auto put = [&](const char* from, std::size_t n) {
    n = std::min(n, kCapacity - length);
    CopyShort(to + length, from, n);
    length += n;
  };
  const char* const from = tmpl.data();
  const std::size_t n = std::min(tmpl.size(), kCapacity);
  std::size_t next = 0;  // the first character of the template not yet copied
  ForEachPosition(from, n, placeholder, [&](std::size_t hit) {
    put(from + next, hit - next);
    put(replacement.data(), replacement.size());
    next = hit + 1;
    return length != kCapacity;
  });
  if (length != kCapacity) put(from + next, n - next);
  out.resize(length);
}

// The fills applied in turn, each on the result of the one before, alternating between `result`
// and `spare` so that the last one writes `result`; `fills` is not empty.
void FillInto(PieceText& result, PieceText& spare, std::string_view tmpl, std::initializer_list<TemplateFill> fills) {
  PieceText* into = fills.size() % 2 == 1 ? &result : &spare;
  for (const auto& [placeholder, replacement] : fills) {
    Substitute(*into, tmpl, placeholder, replacement);
    tmpl = into->view();
    into = into == &result ? &spare : &result;
  }
}

// Whether the template or a replacement lies in `text`'s own characters.
bool ViewsOf(const PieceText& text, std::string_view tmpl, std::initializer_list<TemplateFill> fills) {
  const std::less_equal<const char*> notAfter;
  const char* const begin = text.view().data();
  const char* const end = begin + PieceText::kCapacity;
  const auto inside = [&](std::string_view v) { return notAfter(begin, v.data()) && !notAfter(end, v.data()); };
  if (inside(tmpl)) return true;
  for (const auto& fill : fills)
    if (inside(fill.second)) return true;
  return false;
}

// FillUnaliased with two fills or more, which need a second text to alternate with.
[[gnu::noinline]] void FillSeveral(PieceText& out, std::string_view tmpl, std::initializer_list<TemplateFill> fills) {
  PieceText spare;
  FillInto(out, spare, tmpl, fills);
}

// FillPiece when neither the template nor a replacement is a view of `out`. Most templates have
// no fill or one, which are filled straight into `out`.
inline void FillUnaliased(PieceText& out, std::string_view tmpl, std::initializer_list<TemplateFill> fills) {
  if (fills.size() == 0) {
    out.assign(tmpl);
  } else if (fills.size() == 1) {
    Substitute(out, tmpl, fills.begin()->first, fills.begin()->second);
  } else {
    FillSeveral(out, tmpl, fills);
  }
}

// The template filled with no capacity: the fills in turn, each on the result of the one before.
std::string FilledText(std::string_view tmpl, std::initializer_list<TemplateFill> fills) {
  std::string text(tmpl);
  for (const auto& [placeholder, replacement] : fills) {
    std::string next;
    next.reserve(text.size() + replacement.size());
    for (const char c : text) {
      if (c == placeholder)
        next.append(replacement);
      else
        next.push_back(c);
    }
    text = std::move(next);
  }
  return text;
}

// The length of the first piece of `text`: all of it when it fits in a piece, else up to and
// with the last blank or ";" within a piece's capacity that stands outside a quoted string, so
// that no name, number or string is broken; a piece's capacity when there is no such place.
std::size_t FirstPieceLength(std::string_view text) {
  if (text.size() <= static_cast<std::size_t>(kPieceCapacity)) return text.size();
  std::size_t end = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < static_cast<std::size_t>(kPieceCapacity); ++i) {
    if (text[i] == '\'') quoted = !quoted;
    if (!quoted && (text[i] == ' ' || text[i] == ';')) end = i + 1;
  }
  return end == 0 ? static_cast<std::size_t>(kPieceCapacity) : end;
}

// EmitFilled of a text built whole first: its template or a fill is a view of OutText (`aliased`,
// and OutText takes the text), or OutText was filled to its capacity and may have been cut.
[[gnu::noinline]] void EmitWhole(TranslatorState& s, int channel, bool force, std::string_view tmpl,
                                 std::initializer_list<TemplateFill> fills, bool aliased) {
  const std::string whole = FilledText(tmpl, fills);
  if (aliased) s.OutText.assign(whole);
  if (whole.size() <= static_cast<std::size_t>(kPieceCapacity)) {
    Emit(s, channel, force);
    return;
  }
  std::string_view rest = whole;
  while (!rest.empty()) {
    const std::size_t length = FirstPieceLength(rest);
    s.OutText.assign(rest.substr(0, length));
    Emit(s, channel, force);
    force = false;
    rest.remove_prefix(length);
  }
}

}  // namespace

void EmitFilled(TranslatorState& s, int channel, bool force, std::string_view tmpl,
                std::initializer_list<TemplateFill> fills) {
  // A text that fits is built in OutText, as every piece is; only one that fills OutText to its
  // capacity may have been cut, and is built again whole (before OutText is written over when
  // the template or a fill is a view of it).
  const bool aliased = ViewsOf(s.OutText, tmpl, fills);
  if (!aliased) {
    FillUnaliased(s.OutText, tmpl, fills);
    if (!s.OutText.full()) {
      Emit(s, channel, force);
      return;
    }
  }
  EmitWhole(s, channel, force, tmpl, fills, aliased);
}

void EmitWithChecks(TranslatorState& s, int channel, bool force) {
  if (!IsChannel(channel)) return;
  OutputChannel& ch = s.Channels[channel];
  const int pending = static_cast<int>(ch.Pending.size());
  const int piece = static_cast<int>(s.OutText.size());
  if (force || kWrapColumn - pending < piece) {
    ch.File.WriteLine(ch.Pending);
    if (s.TraceMode) {
      const PieceText written = ch.Pending;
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

std::string SubstituteTemplate(std::string_view tmpl, char placeholder, std::string_view replacement) {
  PieceText result;
  Substitute(result, tmpl, placeholder, replacement);
  return std::string(result.view());
}

std::string FillTemplate(std::string_view tmpl, std::initializer_list<TemplateFill> fills, std::string_view tail) {
  std::string text;
  if (fills.size() == 0) {
    text.reserve(tmpl.size() + tail.size());
    text.append(tmpl);
  } else {
    PieceText filled;
    FillPiece(filled, tmpl, fills);
    text.reserve(filled.size() + tail.size());
    text.append(filled.view());
  }
  text.append(tail);
  return text;
}

void FillPiece(PieceText& out, std::string_view tmpl, std::initializer_list<TemplateFill> fills) {
  if (fills.size() != 0 && ViewsOf(out, tmpl, fills)) {
    // Filled in place, `out` would be overwritten while it is still being read.
    PieceText result;
    PieceText spare;
    FillInto(result, spare, tmpl, fills);
    out = result;
  } else {
    FillUnaliased(out, tmpl, fills);
  }
}

void SetOutFilled(TranslatorState& s, std::string_view tmpl, std::initializer_list<TemplateFill> fills) {
  FillPiece(s.OutText, tmpl, fills);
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
