// The full console panel as the simulation step forms it at every step: a page the terminal already
// shows (formed and compared, not written), and a changed page that is due (formed and written),
// beside the least a written page could cost: one write of as many bytes. Standard output goes to
// /dev/null meanwhile, so the terminal's own drawing is left out and the benchmark table stays
// readable.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "WriteCounter.h"
#include "state/State.h"
#include "support/Fakes.h"
#include "ui/Panel.h"

namespace {

constexpr double DeltaTime = 0.016;

// Points standard output at /dev/null and returns a copy of where it pointed, or -1.
int SilenceOutput()
{
    std::fflush(stdout);
    const int Saved = dup(1);
    const int Null = open("/dev/null", O_WRONLY);
    if (Saved < 0 || Null < 0 || dup2(Null, 1) < 0) {
        if (Null >= 0)
            close(Null);
        if (Saved >= 0)
            close(Saved);
        return -1;
    }
    close(Null);
    return Saved;
}

void RestoreOutput(int Saved)
{
    std::fflush(stdout);
    dup2(Saved, 1);
    close(Saved);
}

// The program's start state: the panel on, as the step finds it.
void Start()
{
    ResetAll();
    DisplayInfoOn = 1;
}

// Changed: every panel shows another step length and comes 17 ms after the last, so each is due
// and sent. Unchanged: the same page every time, as at rest within a second; only the first is
// sent.
void DisplayInfoPanel(benchmark::State &State, bool Changed)
{
    Start();
    const int Saved = SilenceOutput();
    if (Saved < 0) {
        State.SkipWithError("standard output could not be sent to /dev/null");
        return;
    }
    DisplayShortInfo();
    const WriteCountStruct Before = WriteCount();
    const std::uint64_t AllocationsBefore = AllocationCount();
    double StepLength = DeltaTime;
    for (auto _ : State) {
        if (Changed) {
            FakeClockNow += 17;
            StepLength = StepLength == DeltaTime ? 2.0 * DeltaTime : DeltaTime;
        }
        DisplayInfo(StepLength);
    }
    const WriteCountStruct After = WriteCount();
    ReportAllocations(State, AllocationsBefore);
    RestoreOutput(Saved);

    const std::uint64_t Panels = static_cast<std::uint64_t>(State.iterations());
    const std::uint64_t Calls = After.Calls - Before.Calls;
    const std::uint64_t Bytes = After.Bytes - Before.Bytes;
    State.counters["writes"] = static_cast<double>(Calls) / static_cast<double>(Panels);
    State.counters["bytes"] = static_cast<double>(Bytes) / static_cast<double>(Panels);
    State.SetBytesProcessed(static_cast<std::int64_t>(Bytes));
    const std::uint64_t Expected = Changed ? Panels : 1;
    if (Calls != Expected) {
        const std::string Message = "the panel took " + std::to_string(Calls) + " writes for " +
                                    std::to_string(Panels) + " panels, not " +
                                    std::to_string(Expected);
        State.SkipWithError(Message.c_str());
    }
}

// The bytes of one panel, as DisplayInfo hands them to write.
std::size_t PanelSize()
{
    Start();
    const int Saved = SilenceOutput();
    if (Saved < 0)
        return 0;
    DisplayShortInfo();
    const WriteCountStruct Before = WriteCount();
    DisplayInfo(DeltaTime);
    const WriteCountStruct After = WriteCount();
    RestoreOutput(Saved);
    return After.Bytes - Before.Bytes;
}

void OneWrite(benchmark::State &State)
{
    const std::vector<char> Page(PanelSize(), 'x');
    if (Page.empty()) {
        State.SkipWithError("the panel wrote nothing");
        return;
    }
    const int Saved = SilenceOutput();
    if (Saved < 0) {
        State.SkipWithError("standard output could not be sent to /dev/null");
        return;
    }
    for (auto _ : State)
        benchmark::DoNotOptimize(write(1, Page.data(), Page.size()));
    RestoreOutput(Saved);
    State.counters["bytes"] = static_cast<double>(Page.size());
}

const bool Registered = [] {
    benchmark::RegisterBenchmark("DisplayInfo/changed", DisplayInfoPanel, true);
    benchmark::RegisterBenchmark("DisplayInfo/unchanged", DisplayInfoPanel, false);
    benchmark::RegisterBenchmark("Reference/one_write", OneWrite);
    CompareWith("DisplayInfo/changed", "Reference/one_write", 0.0);
    CompareWith("DisplayInfo/unchanged", "Reference/one_write", 0.0);
    return true;
}();

}  // namespace
