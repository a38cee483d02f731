// What the benchmark programs share: a count of heap allocations and a closing table that sets
// each benchmark beside the reference or the time budget it is measured against.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

// Heap allocations made by this process so far: every call into the malloc family, which is also
// where operator new ends up.
std::uint64_t AllocationCount();

// Reports the allocations made since Before as the run's "allocs" counter, per iteration.
void ReportAllocations(benchmark::State &State, std::uint64_t Before);

// After all runs, print Name's median CPU time as a multiple of Reference's, against Goal (0 for
// a row that only informs).
void CompareWith(const char *Name, const char *Reference, double Goal);

// After all runs, print Name's median wall time against a budget in milliseconds.
void WithinBudget(const char *Name, double Milliseconds);

// Runs the benchmarks named on the command line with the closing table. Returns the exit status:
// non-zero when the arguments were wrong or any benchmark stopped with an error.
int RunBenchmarks(int argc, char **argv);
