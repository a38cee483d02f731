// The simulation step's physics, beside the least a step could be: the same Runge-Kutta step on
// two local doubles with the vertical law inlined. Links the physics alone, no stand-ins.
#include <cstdint>

#include "BenchSupport.h"
#include "StepCommon.h"
#include "sim/Step.h"
#include "state/State.h"

namespace {

constexpr double StepLength = 0.001;

void AdvanceHopperStep(benchmark::State &State, void (*Prepare)(), int Contact)
{
    Prepare();
    const std::uint64_t Before = AllocationCount();
    for (auto _ : State)
        AdvanceHopper(StepLength);
    ReportAllocations(State, Before);
    if (FootContact != Contact)
        State.SkipWithError("the hopper left the phase this benchmark measures");
}

void PlaceLegOnly(benchmark::State &State)
{
    Resting();
    HopperStruct H = Hopper;
    for (auto _ : State) {
        benchmark::DoNotOptimize(H.Hip.Z);
        PlaceLeg(H);
        benchmark::DoNotOptimize(H.Knee);
    }
}

const bool Registered = [] {
    benchmark::RegisterBenchmark("AdvanceHopper/flight", AdvanceHopperStep, Airborne, 0);
    benchmark::RegisterBenchmark("AdvanceHopper/stance", AdvanceHopperStep, Resting, 1);
    benchmark::RegisterBenchmark("PlaceLeg", PlaceLegOnly);
    benchmark::RegisterBenchmark("Reference/flight", Reference, Airborne, 0);
    benchmark::RegisterBenchmark("Reference/stance", Reference, Resting, 1);

    CompareWith("AdvanceHopper/flight", "Reference/flight", 0.0);
    CompareWith("AdvanceHopper/stance", "Reference/stance", 0.0);
    return true;
}();

}  // namespace
