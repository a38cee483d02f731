/*
 * Puts the shared hopper into a chosen phase of motion and times a hand-written Runge-Kutta step
 * from that same phase. The preparers overwrite global state, so they have to run before anything
 * is read from it. Reference then copies what it needs into locals and steps those, leaving Hopper
 * as the preparer left it.
 */
#include "StepCommon.h"

#include <cstdint>

#include "BenchSupport.h"

#include "sim/Step.h"
#include "state/State.h"

void Airborne()
{
    ResetState();
    Hopper.Gravity = 0.0;
}

void AirbornePushed()
{
    Airborne();
    ForceOn = 1;
}

void Resting()
{
    ResetState();
    for (int i = 0; i < 10000; ++i)
        AdvanceHopper(0.001);
}

namespace {

// The vertical law, written out over plain values.
struct VerticalLaw {
    double Stiffness, EquilibriumLength, Damping, ActiveForce, Mass, Gravity, GravityShare;
    int Contact, Push;
};

inline double Acceleration(const VerticalLaw &L, double Z, double ZDot)
{
    double ZDotDot = -L.Gravity;
    if (L.Contact) {
        // The spring term is divided by the mass; the damping term is already an acceleration.
        // With GravityShare 1 the two gravity terms cancel.
        ZDotDot = -(L.Stiffness / L.Mass) * (Z - L.EquilibriumLength) - L.Damping * ZDot +
                  L.GravityShare * L.Gravity - L.Gravity;
        if (L.Push && ZDot > 0.0)
            ZDotDot += L.ActiveForce;
    }
    return ZDotDot;
}

}  // namespace

void Reference(benchmark::State &State, void (*Prepare)(), int Contact)
{
    // Must precede the copies below, which would otherwise hold the state from before the
    // preparation.
    Prepare();
    VerticalLaw L = {Hopper.Stiffness, Hopper.EquilibriumLength, Hopper.Damping, Hopper.ActiveForce,
                     Hopper.Mass,      Hopper.Gravity,           GravityPercent, Contact,
                     ForceOn};
    double h = 0.001;
    double Z = Hopper.Hip.Z;
    double ZDot = Hopper.HipVelocity.Z;
    // The parameters are as unknown to the compiler as they are to the real step.
    benchmark::DoNotOptimize(L);
    benchmark::DoNotOptimize(h);
    const std::uint64_t Before = AllocationCount();
    for (auto _ : State) {
        // A to D are increments of Z, ADot to DDot of ZDot. The middle stages start half an
        // increment on, the last a whole one.
        const double A = ZDot * h, ADot = Acceleration(L, Z, ZDot) * h;
        const double B = (ZDot + 0.5 * ADot) * h,
                     BDot = Acceleration(L, Z + 0.5 * A, ZDot + 0.5 * ADot) * h;
        const double C = (ZDot + 0.5 * BDot) * h,
                     CDot = Acceleration(L, Z + 0.5 * B, ZDot + 0.5 * BDot) * h;
        const double D = (ZDot + CDot) * h, DDot = Acceleration(L, Z + C, ZDot + CDot) * h;
        // Weights 1, 2, 2, 1 over 6. ZDot may change before Z, since A to D are already computed.
        ZDot += (((2.0 * BDot + ADot) + 2.0 * CDot) + DDot) * (1.0 / 6.0);
        Z += (((2.0 * B + A) + 2.0 * C) + D) * (1.0 / 6.0);
        benchmark::DoNotOptimize(Z);
        benchmark::DoNotOptimize(ZDot);
    }
    ReportAllocations(State, Before);
}
