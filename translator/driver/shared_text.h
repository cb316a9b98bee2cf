// Texts that many records repeat, such as the type, kind and scope of every symbol entry: each
// different text is held once in a pool, and a record refers to it by its address, so that it
// carries one pointer instead of a string of its own.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "driver/name_index.h"

namespace talc {

// A text kept in a TextPool (or the empty text). It reads like the string it stands for; a new
// text is given to it through the pool's Keep.
class SharedText {
 public:
  SharedText() = default;

  std::string_view view() const { return *text_; }
  operator std::string_view() const { return *text_; }
  bool empty() const { return text_->empty(); }
  std::size_t size() const { return text_->size(); }
  void clear() { text_ = &Empty(); }

  friend bool operator==(const SharedText& a, std::string_view b) { return a.view() == b; }

 private:
  friend class TextPool;
  explicit SharedText(const std::string& text) : text_(&text) {}
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }

  const std::string* text_ = &Empty();
};

// The different texts kept, each once; they stay where they are until the pool goes.
class TextPool {
 public:
  TextPool() = default;
  TextPool(const TextPool&) = delete;
  TextPool& operator=(const TextPool&) = delete;

  // The kept text equal to `text`, kept now when it is new. The few texts asked for over and
  // over (MAIN, REAL, ARRAY) are nearly always answered by the place of recent texts that their
  // length and last character choose, without a lookup in the index.
  SharedText Keep(std::string_view text) {
    if (text.empty()) return {};
    SharedText& recent = recent_[(text.size() + static_cast<unsigned char>(text.back())) % recent_.size()];
    if (recent == text) return recent;
    if (const int position = index_.Find(text); position != 0) {
      recent = SharedText(texts_[static_cast<std::size_t>(position) - 1]);
    } else {
      texts_.emplace_back(text);
      index_.Insert(texts_.back(), static_cast<int>(texts_.size()));
      recent = SharedText(texts_.back());
    }
    return recent;
  }

 private:
  std::deque<std::string> texts_;      // every text kept, in the order kept
  NameIndex index_;                    // the position in texts_ of each, from 1
  std::array<SharedText, 8> recent_;   // a text kept or found lately, in the place its length and last character choose
};

}  // namespace talc
