// Every allocation of the process counted, for benchmarks whose per-frame or
// per-question count must stay 0.
#pragma once

#include <atomic>

namespace bench {

extern std::atomic<long> allocations;

}  // namespace bench
