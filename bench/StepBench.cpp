// One simulation step as the idle loop runs it, beside the least a step could be: the same
// Runge-Kutta step on two local doubles with the vertical law inlined.
#include <cstdint>

#include "BenchSupport.h"
#include "app/State.h"
#include "sim/Step.h"
#include "support/Fakes.h"

namespace {

constexpr double StepLength = 0.001;  // the fake clock moves 1 ms per call

// The program's start state with the panel off and the clock where the step last read it.
void Start()
{
    ResetAll();
    DisplayInfoOn = 0;
    CurrentTime = 1000;
    FakeClockNow = 1000;
}

// Without gravity the hopper hangs at its start height, so every step takes the flight path for
// as long as the benchmark runs.
void Airborne()
{
    Start();
    Hopper.Gravity = 0.0;
}

// Flight with the push on: the sideways Runge-Kutta step runs too, until the floor's edge stops
// the hopper, and then again from rest.
void AirbornePushed()
{
    Airborne();
    ForceOn = 1;
}

// Dropped with the defaults and left to settle: it rests on its spring for good.
void Resting()
{
    Start();
    for (int i = 0; i < 10000; ++i) {
        ++FakeClockNow;
        MoveHopper();
    }
}

void MoveHopperStep(benchmark::State &State, void (*Prepare)(), int Contact)
{
    Prepare();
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

// The vertical law, written out over plain values.
struct VerticalLaw {
    double Stiffness, EquilibriumLength, Damping, ActiveForce, Mass, Gravity, GravityShare;
    int Contact, Push;
};

inline double Acceleration(const VerticalLaw &L, double Z, double ZDot)
{
    double ZDotDot = -L.Gravity;
    if (L.Contact) {
        ZDotDot = -(L.Stiffness / L.Mass) * (Z - L.EquilibriumLength) - L.Damping * ZDot +
                  L.GravityShare * L.Gravity - L.Gravity;
        if (L.Push && ZDot > 0.0)
            ZDotDot += L.ActiveForce;
    }
    return ZDotDot;
}

void Reference(benchmark::State &State, void (*Prepare)(), int Contact)
{
    Prepare();
    VerticalLaw L = {Hopper.Stiffness, Hopper.EquilibriumLength, Hopper.Damping,
                     Hopper.ActiveForce, Hopper.Mass, Hopper.Gravity, GravityPercent,
                     Contact, ForceOn};
    double h = StepLength;
    double Z = Hopper.Hip.Z;
    double ZDot = Hopper.HipVelocity.Z;
    // The parameters are as unknown to the compiler as they are to the real step.
    benchmark::DoNotOptimize(L);
    benchmark::DoNotOptimize(h);
    const std::uint64_t Before = AllocationCount();
    for (auto _ : State) {
        const double A = ZDot * h, ADot = Acceleration(L, Z, ZDot) * h;
        const double B = (ZDot + 0.5 * ADot) * h, BDot = Acceleration(L, Z + 0.5 * A, ZDot + 0.5 * ADot) * h;
        const double C = (ZDot + 0.5 * BDot) * h, CDot = Acceleration(L, Z + 0.5 * B, ZDot + 0.5 * BDot) * h;
        const double D = (ZDot + CDot) * h, DDot = Acceleration(L, Z + C, ZDot + CDot) * h;
        ZDot += (((2.0 * BDot + ADot) + 2.0 * CDot) + DDot) * (1.0 / 6.0);
        Z += (((2.0 * B + A) + 2.0 * C) + D) * (1.0 / 6.0);
        benchmark::DoNotOptimize(Z);
        benchmark::DoNotOptimize(ZDot);
    }
    ReportAllocations(State, Before);
}

const bool Registered = [] {
    benchmark::RegisterBenchmark("MoveHopper/flight", MoveHopperStep, Airborne, 0);
    benchmark::RegisterBenchmark("MoveHopper/stance", MoveHopperStep, Resting, 1);
    benchmark::RegisterBenchmark("MoveHopper/flight_pushed", MoveHopperStep, AirbornePushed, 0);
    benchmark::RegisterBenchmark("AdvanceHopper/flight", AdvanceHopperStep, Airborne, 0);
    benchmark::RegisterBenchmark("AdvanceHopper/stance", AdvanceHopperStep, Resting, 1);
    benchmark::RegisterBenchmark("PlaceLeg", PlaceLegOnly);
    benchmark::RegisterBenchmark("Reference/flight", Reference, Airborne, 0);
    benchmark::RegisterBenchmark("Reference/stance", Reference, Resting, 1);

    CompareWith("MoveHopper/flight", "Reference/flight", 1.5);
    CompareWith("MoveHopper/stance", "Reference/stance", 1.5);
    CompareWith("MoveHopper/flight_pushed", "Reference/flight", 0.0);
    CompareWith("AdvanceHopper/flight", "Reference/flight", 0.0);
    CompareWith("AdvanceHopper/stance", "Reference/stance", 0.0);
    return true;
}();

}  // namespace
