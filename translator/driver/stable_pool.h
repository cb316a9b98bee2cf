// A list whose elements never move once added, so that pointers to them stay valid: they are
// kept in blocks of a fixed number of elements, side by side, and adding one allocates memory
// only when a block is full.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace talc {

template <typename T, std::size_t kBlock = 256>
class StablePool {
 public:
  StablePool() = default;
  StablePool(const StablePool&) = delete;
  StablePool& operator=(const StablePool&) = delete;
  ~StablePool() { clear(); }

  // Adds an element made from `args` and returns it.
  template <typename... Args>
  T& emplace_back(Args&&... args) {
    if (size_ == blocks_.size() * kBlock) blocks_.push_back(std::unique_ptr<Block>(new Block));  // left uninitialised
    T* slot = Slot(size_);
    new (slot) T(std::forward<Args>(args)...);
    ++size_;
    return *slot;
  }
  void push_back(T value) { emplace_back(std::move(value)); }

  T& back() { return *Slot(size_ - 1); }
  const T& back() const { return *Slot(size_ - 1); }
  T& operator[](std::size_t i) { return *Slot(i); }
  const T& operator[](std::size_t i) const { return *Slot(i); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Removes every element; the blocks are given back.
  void clear() {
    for (std::size_t i = size_; i > 0; --i) Slot(i - 1)->~T();
    size_ = 0;
    blocks_.clear();
  }

  template <typename Pool, typename Element>
  class Walk {
   public:
    Walk(Pool* pool, std::size_t i) : pool_(pool), i_(i) {}
    Element& operator*() const { return (*pool_)[i_]; }
    Element* operator->() const { return &(*pool_)[i_]; }
    Walk& operator++() {
      ++i_;
      return *this;
    }
    bool operator!=(const Walk& other) const { return i_ != other.i_; }
    bool operator==(const Walk& other) const { return i_ == other.i_; }

   private:
    Pool* pool_;
    std::size_t i_;
  };
  using iterator = Walk<StablePool, T>;
  using const_iterator = Walk<const StablePool, const T>;

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size_}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

 private:
  // Room for kBlock elements, constructed one by one as they are added.
  struct Block {
    alignas(T) unsigned char bytes[sizeof(T) * kBlock];
  };

  T* Slot(std::size_t i) const {
    return std::launder(reinterpret_cast<T*>(blocks_[i / kBlock]->bytes) + i % kBlock);
  }

  std::vector<std::unique_ptr<Block>> blocks_;
  std::size_t size_ = 0;
};

}  // namespace talc
