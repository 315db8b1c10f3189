#pragma once

#include <cstddef>

#include <malloc.h>

extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace Tests {

/// What the process holds on its heap: exactly under a sanitizer, and otherwise as the allocator counts it, with the
/// large blocks that it maps one by one.
inline std::size_t HeapBytes() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

}  // namespace Tests
