#pragma once

#include <cstddef>
#include <cstring>

namespace miravune {

// Copies between ranges that do not overlap, and returns `destination`. The C library already picks
// its loop by the processor, and goes around the cache for blocks too large for it.
inline void* FastCopy(void* destination, const void* source, size_t count) {
    return count == 0 ? destination : std::memcpy(destination, source, count);
}

}  // namespace miravune
