// The heap of a process that translates one model and ends (talc itself, not the tests).
#pragma once

#include <cstdint>

namespace talc {

// Readies the heap for translating a model of `modelBytes` bytes; call it once, before the
// translation. It changes nothing that the translation writes, only how quickly memory is had.
void PrepareHeapForTranslation(std::uintmax_t modelBytes);

}  // namespace talc
