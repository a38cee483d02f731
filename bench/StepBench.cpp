// The simulation step's physics, beside the least a step could be: the same Runge-Kutta step on
// two local doubles with the vertical law inlined. Links the physics alone, no stand-ins.
#include <cstdint>

#include "BenchSupport.h"
#include "StepCommon.h"
#include "measure/Energy.h"
#include "measure/Sample.h"
#include "sim/Gap.h"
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

// The step as the program takes it with its measurements: the step booked in the energy account.
void MeasuredStep(benchmark::State &State, void (*Prepare)(), int Contact)
{
    Prepare();
    AccountStruct Account = OpenAccount(Hopper, FootContact, GravityPercent);
    const std::uint64_t Before = AllocationCount();
    for (auto _ : State) {
        const StepTraceStruct Trace = AdvanceHopper(StepLength);
        BookStep(Account, {StepLength, Trace, ForceOn, HorizontalForceX, HorizontalForceY}, Hopper,
                 FootContact);
        benchmark::DoNotOptimize(Account);
    }
    ReportAllocations(State, Before);
    if (FootContact != Contact)
        State.SkipWithError("the hopper left the phase this benchmark measures");
}

// The step as the loop takes it now: a gap of the clock's tick, integrated in steps the law allows
// and cut where it switches, each step booked. Against Measured, the step of before.
void GapStep(benchmark::State &State, void (*Prepare)(), int Contact)
{
    Prepare();
    AccountStruct Account = OpenAccount(Hopper, FootContact, GravityPercent);
    const auto Book = [&Account](const StepTraceStruct &Trace, double h) {
        BookStep(Account, {h, Trace, ForceOn, HorizontalForceX, HorizontalForceY}, Hopper,
                 FootContact);
    };
    const std::uint64_t Before = AllocationCount();
    for (auto _ : State) {
        IntegrateGap(StepLength, Book);
        benchmark::DoNotOptimize(Account);
    }
    ReportAllocations(State, Before);
    if (FootContact != Contact)
        State.SkipWithError("the hopper left the phase this benchmark measures");
}

// One sample of the hop, as a record file's row takes it: only while recording.
void SampleOnly(benchmark::State &State)
{
    Airborne();
    const AccountStruct Account = OpenAccount(Hopper, FootContact, GravityPercent);
    for (auto _ : State) {
        benchmark::DoNotOptimize(Hopper.Hip.Z);
        SampleStruct Sample = SampleOf(1.0, Hopper, FootContact, ForceOn, GravityPercent, Account);
        benchmark::DoNotOptimize(Sample);
    }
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
    benchmark::RegisterBenchmark("Measured/flight", MeasuredStep, Airborne, 0);
    benchmark::RegisterBenchmark("Measured/stance", MeasuredStep, Resting, 1);
    benchmark::RegisterBenchmark("Gap/flight", GapStep, Airborne, 0);
    benchmark::RegisterBenchmark("Gap/stance", GapStep, Resting, 1);
    benchmark::RegisterBenchmark("Sample", SampleOnly);
    benchmark::RegisterBenchmark("PlaceLeg", PlaceLegOnly);
    benchmark::RegisterBenchmark("Reference/flight", Reference, Airborne, 0);
    benchmark::RegisterBenchmark("Reference/stance", Reference, Resting, 1);

    CompareWith("AdvanceHopper/flight", "Reference/flight", 0.0);
    CompareWith("AdvanceHopper/stance", "Reference/stance", 0.0);
    CompareWith("Measured/flight", "AdvanceHopper/flight", 1.10);
    CompareWith("Measured/stance", "AdvanceHopper/stance", 1.10);
    CompareWith("Gap/flight", "Measured/flight", 0.0);
    CompareWith("Gap/stance", "Measured/stance", 0.0);
    return true;
}();

}  // namespace
