// An index from names to positions: for every name recorded, the position (a number above 0) it
// was first recorded with. The names are kept in the index itself, one after another in a single
// block, and found through an open-addressed table of small slots (part of the name's hash and
// the number of its record), so that the table stays small enough to be read from the cache and
// a name that is not recorded is nearly always turned away without reading any name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace talc {

// A hash of a name for the tables that find names: its bytes are read eight at a time (the last
// eight may overlap the eight before them), a name shorter than eight bytes as two overlapping
// groups of four or, shorter still, as its first, middle and last bytes, each read mixed in by
// one multiplication. A multiplication carries a byte's bits only upwards, so the high half is
// folded into the low one, multiplied once more and folded again: then the low bits, which
// choose a slot, depend on every byte, the last ones too.
inline std::uint64_t HashName(std::string_view name) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  const auto load8 = [](const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
  };
  const auto load4 = [](const char* p) {
    std::uint32_t word;
    std::memcpy(&word, p, sizeof word);
    return std::uint64_t{word};
  };
  const char* const p = name.data();
  const std::size_t n = name.size();
  std::uint64_t h = (0xCBF29CE484222325ull ^ n) * kMultiplier;  // the length mixed in apart from the bytes
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) h = (h ^ load8(p + i)) * kMultiplier;
    h = (h ^ load8(p + n - 8)) * kMultiplier;
  } else if (n >= 4) {
    h = (h ^ (load4(p) << 32 | load4(p + n - 4))) * kMultiplier;
  } else if (n > 0) {
    const auto byte = [p](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
    h = (h ^ (byte(0) << 16 | byte(n / 2) << 8 | byte(n - 1))) * kMultiplier;
  }
  h = (h ^ (h >> 32)) * kMultiplier;
  return h ^ (h >> 32);
}

class NameIndex {
 public:
  // The position recorded for `name`, or 0 when none is.
  int Find(std::string_view name) const {
    if (slots_.empty()) return 0;
    const std::uint64_t hash = Hash(name);
    const std::uint32_t tag = Tag(hash);
    for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
      const Slot& slot = slots_[i];
      if (slot.record == 0) return 0;
      if (slot.tag == tag && NameOf(slot) == name) return records_[slot.record - 1].position;
    }
  }

  bool Contains(std::string_view name) const { return Find(name) != 0; }

  // Records `position` for `name` unless the name has a position already; true when recorded.
  bool Insert(std::string_view name, int position) {
    if (2 * (records_.size() + 1) > slots_.size()) Grow();
    const std::uint64_t hash = Hash(name);
    const std::uint32_t tag = Tag(hash);
    std::size_t i = hash & Mask();
    for (; slots_[i].record != 0; i = (i + 1) & Mask())
      if (slots_[i].tag == tag && NameOf(slots_[i]) == name) return false;
    records_.push_back(Record{static_cast<std::uint32_t>(names_.size()), static_cast<std::uint32_t>(name.size()), position, tag});
    slots_[i] = Slot{tag, static_cast<std::uint32_t>(records_.size())};
    names_.append(name);
    return true;
  }

  void Clear() {
    slots_.clear();
    records_.clear();
    names_.clear();
  }

  std::size_t Size() const { return records_.size(); }

 private:
  struct Slot {
    std::uint32_t tag = 0;     // the high half of the name's hash
    std::uint32_t record = 0;  // 1 + the index of the name's record; 0: the slot is free
  };
  struct Record {
    std::uint32_t offset;  // where the name begins in names_
    std::uint32_t length;
    int position;
    std::uint32_t tag;     // its slot's tag, to place it again when the table grows
  };

  static std::uint64_t Hash(std::string_view name) { return HashName(name); }
  static std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

  std::size_t Mask() const { return slots_.size() - 1; }
  std::string_view NameOf(const Slot& slot) const {
    const Record& r = records_[slot.record - 1];
    return std::string_view(names_).substr(r.offset, r.length);
  }

  // Doubles the table (it starts at 64 slots) and places every recorded name again.
  void Grow() {
    std::vector<Slot> old(slots_.empty() ? 64 : 2 * slots_.size());
    old.swap(slots_);
    for (std::size_t k = 0; k < records_.size(); ++k) {
      const Record& r = records_[k];
      const std::uint64_t hash = Hash(std::string_view(names_).substr(r.offset, r.length));
      std::size_t i = hash & Mask();
      while (slots_[i].record != 0) i = (i + 1) & Mask();
      slots_[i] = Slot{r.tag, static_cast<std::uint32_t>(k + 1)};
    }
  }

  std::vector<Slot> slots_;      // a power of two in size, at most half of them used
  std::vector<Record> records_;  // the names recorded, in the order recorded
  std::string names_;            // their characters, one after another
};

}  // namespace talc
