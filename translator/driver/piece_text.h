// A text of at most a piece's capacity, held in place without allocation: OutText, the pending
// line of every channel, the scanner's item and the texts that template filling builds. It reads
// like the std::string it stands for (size, assign, append, +=, push_back, a view), but what
// would pass the capacity is cut off, so such a text never holds more than a piece. A text given
// to assign or append may be a view of the text it goes into. The buffer starts zeroed, so that
// copying a whole text (a pending line started with the piece) is one fixed-size copy of
// initialised bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "driver/capacities.h"

namespace talc {

// Copies `n` bytes from `from` to `to`, which may overlap: every byte is read before any is
// written. The texts of a piece are short, so they are copied without a call: 4 to 32 bytes as
// two words of the widest kind that fits, the first at the start and the second ending at the
// end (they overlap unless `n` is twice a word), 1 to 3 bytes one by one. Longer copies go to memmove.
inline void CopyShort(char* to, const char* from, std::size_t n) {
  const auto pair = [&](auto word) {
    decltype(word) tail;
    std::memcpy(&word, from, sizeof word);
    std::memcpy(&tail, from + n - sizeof tail, sizeof tail);
    std::memcpy(to, &word, sizeof word);
    std::memcpy(to + n - sizeof tail, &tail, sizeof tail);
  };
  struct Block16 {
    char bytes[16];
  };
  if (n >= 8) {
    if (n <= 16) {
      pair(std::uint64_t{});
    } else if (n <= 32) {
      pair(Block16{});
    } else {
      std::memmove(to, from, n);
    }
  } else if (n >= 4) {
    pair(std::uint32_t{});
  } else if (n != 0) {
    const char first = from[0];
    const char middle = from[n / 2];
    const char last = from[n - 1];
    to[0] = first;
    to[n / 2] = middle;
    to[n - 1] = last;
  }
}

class PieceText {
 public:
  static constexpr std::size_t kCapacity = kPieceCapacity;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  bool full() const { return size_ == kCapacity; }
  std::string_view view() const { return {text_.data(), size_}; }
  operator std::string_view() const { return view(); }
  char operator[](std::size_t i) const { return text_[i]; }

  void clear() { size_ = 0; }
  void assign(std::string_view text) {
    size_ = 0;
    append(text);
  }
  void assign(const char* text, std::size_t count) { assign(std::string_view(text, count)); }
  // Appends as much of `text` as there is room for.
  void append(std::string_view text) {
    const std::size_t n = text.size() < kCapacity - size_ ? text.size() : kCapacity - size_;
    CopyShort(text_.data() + size_, text.data(), n);
    size_ += n;
  }
  // Appends `c` when there is room for it.
  void push_back(char c) {
    if (size_ < kCapacity) text_[size_++] = c;
  }
  // The buffer itself, for a text written into it in place; resize then says how long it is.
  char* data() { return text_.data(); }
  // The whole buffer, the text and what stands after it, kCapacity initialised bytes.
  const char* data() const { return text_.data(); }
  void resize(std::size_t size) { size_ = size < kCapacity ? size : kCapacity; }
  PieceText& operator+=(std::string_view text) {
    append(text);
    return *this;
  }

  friend bool operator==(const PieceText& a, std::string_view b) { return a.view() == b; }

 private:
  std::array<char, kCapacity> text_{};
  std::size_t size_ = 0;
};

}  // namespace talc
