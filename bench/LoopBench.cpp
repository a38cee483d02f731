// One simulation step as the idle loop runs it (clock, autopilot test, physics, redraw pacing),
// with the console panel off and a stand-in clock that moves 1 ms per call, beside the bare
// Runge-Kutta reference of the step benchmark.
#include <cstdint>

#include "BenchSupport.h"
#include "StepCommon.h"
#include "app/Loop.h"
#include "state/State.h"
#include "support/Fakes.h"

namespace {

// The loop's own state on top of a prepared phase: the panel off and the clock where the step
// last read it.
void Start()
{
    FakeClockNow = 1000;
    CurrentTime = 1000;
    DisplayInfoOn = 0;
    SimulationIdle = MoveHopper;
}

void MoveHopperStep(benchmark::State &State, void (*Prepare)(), int Contact)
{
    Prepare();
    Start();
    const int Push = ForceOn;
    const std::uint64_t Before = AllocationCount();
    for (auto _ : State) {
        ++FakeClockNow;
        // Someone is at the mouse: after 25 s of the fake clock the autopilot would otherwise
        // take over, switch the push at random and start pans, and the phase would drift.
        TimeSinceLastInteraction = 0.0;
        MoveHopper();
    }
    ReportAllocations(State, Before);
    if (FootContact != Contact || ForceOn != Push || Panning)
        State.SkipWithError("the hopper left the phase this benchmark measures");
}

const bool Registered = [] {
    benchmark::RegisterBenchmark("MoveHopper/flight", MoveHopperStep, Airborne, 0);
    benchmark::RegisterBenchmark("MoveHopper/stance", MoveHopperStep, Resting, 1);
    benchmark::RegisterBenchmark("MoveHopper/flight_pushed", MoveHopperStep, AirbornePushed, 0);
    benchmark::RegisterBenchmark("Reference/flight", Reference, Airborne, 0);
    benchmark::RegisterBenchmark("Reference/stance", Reference, Resting, 1);

    CompareWith("MoveHopper/flight", "Reference/flight", 1.5);
    CompareWith("MoveHopper/stance", "Reference/stance", 1.5);
    CompareWith("MoveHopper/flight_pushed", "Reference/flight", 0.0);
    return true;
}();

}  // namespace
