#pragma once
#include <cstdint>

// Counts every global operator new of the benchmark program, so a benchmark can report how
// many heap allocations one iteration made.
namespace KeldoBench {
uint64_t allocationCount();
} // namespace KeldoBench
