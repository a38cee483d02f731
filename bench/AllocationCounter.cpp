#include "BenchSupport.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

// The benchmarks must see any allocation the step makes, including one hidden in a library. The
// malloc family is replaced here for the whole process (the C library's own entry points do the
// work), so operator new, which allocates through malloc, is counted too.
extern "C" {
void *__libc_malloc(std::size_t Size);
void *__libc_calloc(std::size_t Count, std::size_t Size);
void *__libc_realloc(void *Pointer, std::size_t Size);
void *__libc_memalign(std::size_t Alignment, std::size_t Size);
}

namespace {
std::atomic<std::uint64_t> Allocations{0};

void Count()
{
    Allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" void *malloc(std::size_t Size) noexcept
{
    Count();
    return __libc_malloc(Size);
}

extern "C" void *calloc(std::size_t Number, std::size_t Size) noexcept
{
    Count();
    return __libc_calloc(Number, Size);
}

extern "C" void *realloc(void *Pointer, std::size_t Size) noexcept
{
    Count();
    return __libc_realloc(Pointer, Size);
}

extern "C" void *aligned_alloc(std::size_t Alignment, std::size_t Size) noexcept
{
    Count();
    return __libc_memalign(Alignment, Size);
}

extern "C" int posix_memalign(void **Result, std::size_t Alignment, std::size_t Size) noexcept
{
    Count();
    void *Pointer = __libc_memalign(Alignment, Size);
    if (Pointer == nullptr)
        return ENOMEM;
    *Result = Pointer;
    return 0;
}

std::uint64_t AllocationCount()
{
    return Allocations.load(std::memory_order_relaxed);
}

void ReportAllocations(benchmark::State &State, std::uint64_t Before)
{
    const double Made = static_cast<double>(AllocationCount() - Before);
    State.counters["allocs"] = benchmark::Counter(Made, benchmark::Counter::kAvgIterations);
}
