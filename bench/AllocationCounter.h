#pragma once
#include <cstdint>

namespace benchmark {
class State;
}

// Counts every global operator new of the benchmark program, so a benchmark can report how
// many heap allocations one iteration made.
namespace KeldoBench {
uint64_t allocationCount();

// While armed, every allocation calls allocationTrapped(): a breakpoint there (gdb: `break
// KeldoBench::allocationTrapped`, then `bt`) shows who allocates in a frame meant to allocate
// nothing.
void armAllocationTrap(bool armed);
void allocationTrapped(uint64_t size);

// Reports `allocs`, the allocations per iteration, for its lifetime; with KELDO_BENCH_TRAP_ALLOCS=N
// in the environment it arms the trap for that time, from the N+1th allocation on.
class CountAllocations {
public:
    explicit CountAllocations(benchmark::State& state);
    ~CountAllocations();
    CountAllocations(const CountAllocations&) = delete;
    CountAllocations& operator=(const CountAllocations&) = delete;
    // What runs between pause() and resume() (the bench's own bookkeeping) is not counted.
    void pause();
    void resume();

private:
    benchmark::State& state_;
    uint64_t start_;
    uint64_t paused_ = 0;
    uint64_t pausedAt_ = 0;
    bool trap_ = false;
};
} // namespace KeldoBench
