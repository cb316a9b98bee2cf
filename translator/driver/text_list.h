// A list of short texts kept end to end in blocks of characters, so that adding one allocates
// nothing of its own: a block is taken only when the last one is full, and a full block is never
// moved or copied, so the list grows without copying what it holds. A text is read back as a view,
// valid as long as the list.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace talc {

class TextList {
 public:
  // Adds one text: `head` followed by `tail`, whole.
  void push_back(std::string_view head, std::string_view tail = {}) {
    const std::size_t size = head.size() + tail.size();
    if (blocks_.empty() || capacity_ - used_ < size) {
      // A text longer than a block gets a block of its own size.
      capacity_ = size > kBlock ? size : kBlock;
      blocks_.push_back(std::make_unique_for_overwrite<char[]>(capacity_));
      used_ = 0;
    }
    char* const at = blocks_.back().get() + used_;
    if (!head.empty()) std::memcpy(at, head.data(), head.size());
    if (!tail.empty()) std::memcpy(at + head.size(), tail.data(), tail.size());
    used_ += size;
    texts_.emplace_back(at, size);
  }

  // Room for `more` texts beyond those held (their characters still come in blocks).
  void reserve(std::size_t more) { texts_.reserve(texts_.size() + more); }

  std::size_t size() const { return texts_.size(); }
  bool empty() const { return texts_.empty(); }
  std::string_view operator[](std::size_t i) const { return texts_[i]; }
  std::string_view front() const { return texts_.front(); }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;  // characters of a block

  std::vector<std::unique_ptr<char[]>> blocks_;  // the characters, in the order added
  std::size_t capacity_ = 0;                     // characters of the last block
  std::size_t used_ = 0;                         // of them in use
  std::vector<std::string_view> texts_;          // each text, where it stands in its block
};

}  // namespace talc
