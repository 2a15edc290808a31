// The process's memory: resident pages, and the bytes the heap has handed
// out and not yet been given back (a leak shows in the second even while
// the allocator keeps freed pages resident).
#pragma once

#include <cstddef>

namespace soak {

size_t resident_bytes();
size_t live_heap_bytes();

}  // namespace soak
