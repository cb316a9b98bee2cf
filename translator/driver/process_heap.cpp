// The heap of a process that translates one model and ends.
#include "driver/process_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace talc {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;      // the transparent huge page of x86-64 and arm64
constexpr std::size_t kMostReserved = std::size_t{1} << 30;  // never more than this, whatever the model's size
constexpr std::uintmax_t kBytesPerModelByte = 16;            // what a translation keeps for a byte of model: about 12

}  // namespace

void PrepareHeapForTranslation(std::uintmax_t modelBytes) {
  const std::size_t want =
      static_cast<std::size_t>(std::min<std::uintmax_t>(modelBytes * kBytesPerModelByte, kMostReserved));
  if (want < 2 * kHugePage) return;  // a small model: the heap as it comes is right
  // Large blocks (the line store, the node table, growing tables) come from the heap too, and
  // freed blocks stay there for the next ones instead of going back to the system.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(std::min<std::size_t>(kMostReserved, INT32_MAX)));
  // One extension of the heap by `want`, advised as huge pages: a few faults of 2 MB each instead
  // of one fault per 4 KB page touched.
  mallopt(M_TOP_PAD, static_cast<int>(want));
  void* probe = std::malloc(kHugePage);
  mallopt(M_TOP_PAD, 128 << 10);
  if (probe == nullptr) return;
  const auto begin = (reinterpret_cast<std::uintptr_t>(probe) + kHugePage - 1) & ~(kHugePage - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(kHugePage - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
  std::free(probe);
}

}  // namespace talc
