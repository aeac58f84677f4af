/*
 * Replaces the global operator new and delete with versions over malloc and free that add each
 * allocation to one shared counter. CountAllocations notes the counter when it is built and, when
 * destroyed, reports the difference per iteration, less what was made while paused. An optional
 * trap calls an empty function for allocations from a chosen number on.
 */
#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so allocations made by static constructors before main() can already be
// counted.
std::atomic<uint64_t> gAllocations{0};
std::atomic<bool> gTrap{false};
std::atomic<uint64_t> gTrapFrom{0};

void count(std::size_t size) {
    // n is the count before this allocation. With a start of 100 and 2 let through, gTrapFrom is
    // 102: numbers 100 and 101 pass and the third is trapped.
    const uint64_t n = gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (gTrap.load(std::memory_order_relaxed) && n >= gTrapFrom.load(std::memory_order_relaxed))
        KeldoBench::allocationTrapped(size);
}

void* allocate(std::size_t size) {
    count(size);
    // malloc(0) may return null, which would look like a failure, so an empty request asks for one
    // byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    count(size);
    std::size_t a = static_cast<std::size_t>(align);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc may require: 40
    // bytes at 32 become 64.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
} // namespace

uint64_t KeldoBench::allocationCount() { return gAllocations.load(std::memory_order_relaxed); }

void KeldoBench::armAllocationTrap(bool armed) { gTrap.store(armed, std::memory_order_relaxed); }

// noinline and the asm statement keep the empty function and its calls in an optimised build, so a
// breakpoint can be hit.
__attribute__((noinline)) void KeldoBench::allocationTrapped(uint64_t size) { asm volatile("" : : "r"(size) : "memory"); }

KeldoBench::CountAllocations::CountAllocations(benchmark::State& state)
    : state_(state), start_(allocationCount()), trap_(std::getenv("KELDO_BENCH_TRAP_ALLOCS") != nullptr) {
    // The variable's value is how many allocations go by untrapped first (a pool still growing).
    if (trap_) gTrapFrom = start_ + std::strtoull(std::getenv("KELDO_BENCH_TRAP_ALLOCS"), nullptr, 10);
    armAllocationTrap(trap_);
}

void KeldoBench::CountAllocations::pause() {
    armAllocationTrap(false);
    pausedAt_ = allocationCount();
}

void KeldoBench::CountAllocations::resume() {
    // Pauses add up: paused at 500 and resumed at 520 leaves 20 more out of the result.
    paused_ += allocationCount() - pausedAt_;
    armAllocationTrap(trap_);
}

KeldoBench::CountAllocations::~CountAllocations() {
    armAllocationTrap(false);
    const double n = double(allocationCount() - start_ - paused_);
    // Has to run after the benchmark loop, when the iteration count is final.
    state_.counters["allocs"] = benchmark::Counter(n / double(state_.iterations()));
}

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Counted like the others, but failure is returned as null instead of thrown.
    count(size);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    count(size);
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// Memory from aligned_alloc is released with free() too, so the alignment is not needed.
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
