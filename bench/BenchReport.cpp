/*
 * Collects benchmark timings while the library prints its table, then closes with CPU-time ratios
 * and wall-time budgets. Other files register rows through CompareWith and WithinBudget, which
 * fill two process-wide lists. RunBenchmarks hands a reporter to the library; ReportRuns stores
 * times in nanoseconds by benchmark name, and Finalize looks up each row's names among them. Rows
 * must therefore be registered before the runs end, under the exact name the benchmark runs by.
 */
#include <algorithm>
#include <cstdio>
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

struct Budget {
    std::string Name;
    double Milliseconds;
};

// A function-local static is built on first use, so registrations made by static initialisers in
// other files work whatever order those files are initialised in.
std::vector<Comparison> &Comparisons()
{
    static std::vector<Comparison> List;
    return List;
}

std::vector<Budget> &Budgets()
{
    static std::vector<Budget> List;
    return List;
}

// Takes a copy, so sorting leaves the caller's samples in order. Values must not be empty; an even
// count averages the middle pair, so {4, 1, 3, 2} gives 2.5.
double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    const std::size_t Middle = Values.size() / 2;
    return Values.size() % 2 ? Values[Middle] : 0.5 * (Values[Middle - 1] + Values[Middle]);
}

// Benchmark times come in the unit each benchmark chose; these put them back into one unit.
double Nanoseconds(double Time, benchmark::TimeUnit Unit)
{
    switch (Unit) {
    case benchmark::kSecond:
        return Time * 1e9;
    case benchmark::kMillisecond:
        return Time * 1e6;
    case benchmark::kMicrosecond:
        return Time * 1e3;
    case benchmark::kNanosecond:
        break;
    }
    return Time;
}

// The console table as usual, then the ratios and the budgets. Ratios use CPU time, which leaves
// out the time the process waited for a core; budgets use wall time, which is what a person
// waits. Both take the median over the repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    bool AnyFailed() const { return Failed; }

    void ReportRuns(const std::vector<Run> &Runs) override
    {
        for (const Run &R : Runs) {
            // A failed run adds no time, but still reaches the console table below and makes
            // RunBenchmarks return 1.
            if (R.error_occurred) {
                Failed = true;
                continue;
            }
            const std::string &Name = R.run_name.function_name;
            const double Cpu = Nanoseconds(R.GetAdjustedCPUTime(), R.time_unit);
            const double Real = Nanoseconds(R.GetAdjustedRealTime(), R.time_unit);
            // Single repetitions are kept as samples; of the aggregates only the median is kept,
            // so a mean or deviation never mixes with them.
            if (R.run_type == Run::RT_Iteration) {
                CpuTimes[Name].push_back(Cpu);
                RealTimes[Name].push_back(Real);
            } else if (R.aggregate_name == "median") {
                CpuMedians[Name] = Cpu;
                RealMedians[Name] = Real;
            }
        }
        ConsoleReporter::ReportRuns(Runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (!Comparisons().empty())
            std::printf("\nMedian CPU time per call against the reference:\n");
        for (const Comparison &C : Comparisons()) {
            const double StepTime = MedianOf(CpuMedians, CpuTimes, C.Name);
            const double ReferenceTime = MedianOf(CpuMedians, CpuTimes, C.Reference);
            // A filter on the command line may leave out either side; the row is then dropped,
            // which also avoids dividing by zero.
            if (StepTime <= 0.0 || ReferenceTime <= 0.0)
                continue;
            const double Ratio = StepTime / ReferenceTime;
            std::printf("  %-26s %8.2f ns  %-18s %6.2f ns  ratio %5.2f", C.Name.c_str(), StepTime,
                        C.Reference.c_str(), ReferenceTime, Ratio);
            // With a goal of 1.5, 30 ns against 20 ns is just met; a goal of 0 prints the ratio
            // without a verdict.
            if (C.Goal > 0.0)
                std::printf("  (goal %.1f: %s)", C.Goal, Ratio <= C.Goal ? "met" : "missed");
            std::printf("\n");
        }
        if (!Budgets().empty())
            std::printf("\nMedian wall time per call against its budget:\n");
        for (const Budget &B : Budgets()) {
            // Stored nanoseconds become milliseconds here: 16,700,000 ns is 16.7 ms, which misses
            // a budget of 1000/60 ms although both print as 16.7.
            const double Time = MedianOf(RealMedians, RealTimes, B.Name) * 1e-6;
            if (Time <= 0.0)
                continue;
            std::printf("  %-26s %8.2f ms  budget %.1f ms: %s\n", B.Name.c_str(), Time,
                        B.Milliseconds, Time <= B.Milliseconds ? "met" : "missed");
        }
    }

private:
    // The library's own median when it reported one (it may show only aggregates), else ours;
    // 0 when the benchmark did not run.
    static double MedianOf(const std::map<std::string, double> &Medians,
                           const std::map<std::string, std::vector<double>> &Times,
                           const std::string &Name)
    {
        const auto Given = Medians.find(Name);
        if (Given != Medians.end())
            return Given->second;
        const auto Measured = Times.find(Name);
        return Measured == Times.end() ? 0.0 : Median(Measured->second);
    }

    std::map<std::string, std::vector<double>> CpuTimes, RealTimes;
    std::map<std::string, double> CpuMedians, RealMedians;
    bool Failed = false;
};

}  // namespace

void CompareWith(const char *Name, const char *Reference, double Goal)
{
    Comparisons().push_back({Name, Reference, Goal});
}

void WithinBudget(const char *Name, double Milliseconds)
{
    Budgets().push_back({Name, Milliseconds});
}

int RunBenchmarks(int argc, char **argv)
{
    // Initialize removes the flags it knows from argv, so whatever remains is reported as
    // unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    // Failed is set during the runs, so it can be read only after they finish.
    if (Reporter.AnyFailed()) {
        std::fprintf(stderr, "a benchmark stopped with an error (see the table above)\n");
        return 1;
    }
    return 0;
}
