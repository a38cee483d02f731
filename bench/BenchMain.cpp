#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace {

struct Comparison {
    std::string Name;
    std::string Reference;
    double Goal;
};

std::vector<Comparison> &Comparisons()
{
    static std::vector<Comparison> List;
    return List;
}

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    const std::size_t Middle = Values.size() / 2;
    return Values.size() % 2 ? Values[Middle] : 0.5 * (Values[Middle - 1] + Values[Middle]);
}

// The console table as usual, then the ratios. Ratios use CPU time, which leaves out the time the
// process waited for a core, and the median over the repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &Runs) override
    {
        for (const Run &R : Runs) {
            if (R.error_occurred)
                continue;
            if (R.run_type == Run::RT_Iteration)
                Times[R.run_name.function_name].push_back(R.GetAdjustedCPUTime());
            else if (R.aggregate_name == "median")
                Medians[R.run_name.function_name] = R.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(Runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nMedian CPU time per call against the reference:\n");
        for (const Comparison &C : Comparisons()) {
            const double StepTime = MedianOf(C.Name);
            const double ReferenceTime = MedianOf(C.Reference);
            if (StepTime <= 0.0 || ReferenceTime <= 0.0)
                continue;
            const double Ratio = StepTime / ReferenceTime;
            std::printf("  %-26s %8.2f ns  %-18s %6.2f ns  ratio %5.2f", C.Name.c_str(), StepTime,
                        C.Reference.c_str(), ReferenceTime, Ratio);
            if (C.Goal > 0.0)
                std::printf("  (goal %.1f: %s)", C.Goal, Ratio <= C.Goal ? "met" : "missed");
            std::printf("\n");
        }
    }

private:
    // The library's own median when it reported one (it may show only aggregates), else ours;
    // 0 when the benchmark did not run.
    double MedianOf(const std::string &Name) const
    {
        const auto Given = Medians.find(Name);
        if (Given != Medians.end())
            return Given->second;
        const auto Measured = Times.find(Name);
        return Measured == Times.end() ? 0.0 : Median(Measured->second);
    }

    std::map<std::string, std::vector<double>> Times;
    std::map<std::string, double> Medians;
};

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

void CompareWith(const char *Name, const char *Reference, double Goal)
{
    Comparisons().push_back({Name, Reference, Goal});
}

int main(int argc, char **argv)
{
    if (!CounterSeesAllocations()) {
        std::fprintf(stderr, "the allocation counter does not see malloc or operator new\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return 0;
}
