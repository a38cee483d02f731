#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"

namespace {

// The allocation counter must see both ways into the heap, or its zero would mean nothing.
bool CounterSeesAllocations()
{
    const std::uint64_t BeforeMalloc = AllocationCount();
    void *Block = std::malloc(64);
    benchmark::DoNotOptimize(Block);
    std::free(Block);
    const std::uint64_t BeforeNew = AllocationCount();
    int *Array = new int[16];
    benchmark::DoNotOptimize(Array);
    delete[] Array;
    return BeforeNew == BeforeMalloc + 1 && AllocationCount() == BeforeNew + 1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (!CounterSeesAllocations()) {
        std::fprintf(stderr, "the allocation counter does not see malloc or operator new\n");
        return 1;
    }
    return RunBenchmarks(argc, argv);
}
