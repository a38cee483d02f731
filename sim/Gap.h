// The time between two readings of the clock, integrated as steps the hopper can take: none longer
// than its law allows, and each cut where the law switches branch: where the hip crosses the leg's
// relaxed length, so that the law switches between flight and stance exactly where the energy is
// continuous, and where the push, on with the foot down, starts or stops acting as the hip turns.
#pragma once

#include <cmath>

#include "sim/Forces.h"
#include "sim/Step.h"
#include "state/State.h"

// No step is longer than this, whatever the law. It is twice the clock's tick, so a gap of a few
// ticks is cut into equal steps that are never shorter than a tick, and a second of the toy's
// time never holds more than a thousand steps (besides the cuts where the law switches).
constexpr double LongestStepAnywhere = 0.002;
// The step's length times the law's fastest rate (LongestStep). The classical Runge-Kutta step
// multiplies a mode of rate w by R(wh) = 1 + wh + (wh)^2/2 + (wh)^3/6 + (wh)^4/24; for the
// undamped spring, w = i sqrt(k/m), |R|^2 = 1 - (wh)^6/72 + (wh)^8/576, which grows past 1, and
// the step blows up, beyond wh = 2 sqrt(2). At wh = 1/20 the spring keeps its energy to 2.2e-10
// a step, 2.8e-8 of it over a swing of the spring, whatever the stiffness and the mass.
constexpr double StepTimesRate = 0.05;
// A gap that would need more steps than this is integrated for as long as they reach, and the
// rest of it passes as if the toy had been paused: a laptop that wakes after an hour costs at
// most this many steps. At the longest step that is 20 s of the toy's time; only a spring so
// stiff for its mass that a millisecond needs more (k/m above about 2.5e11) makes the toy run
// slower than the clock, and then its motion stays right rather than its pace.
constexpr int MostStepsInAGap = 10000;

// The longest step the law of H allows: StepTimesRate over the fastest rate of its motion, and no
// more than LongestStepAnywhere. With the foot down the hip is a damped spring,
//   z'' = -(k/m) (z - L) - c z' + constant,
// whose rates are the roots of w^2 + c w + k/m = 0, all within |c|/2 + sqrt(c^2/4 + |k|/m); pushed
// in flight, the horizontal damper D slows the hip at the rate |D|/m.
double LongestStep(const HopperStruct &H);

// LongestStep(H), without a root or a division where the longest step anywhere applies, as it
// does at the defaults: the rate is at most R = StepTimesRate / LongestStepAnywhere (25/s) when
// |D| <= m R and |c|/2 + sqrt(c^2/4 + |k|/m) <= R, that is |c| <= R and |k| <= m R (R - |c|).
inline double LongestStepOf(const HopperStruct &H)
{
    constexpr double R = StepTimesRate / LongestStepAnywhere;
    const double C = std::fabs(H.Damping);
    if (C <= R && std::fabs(H.Stiffness) <= H.Mass * R * (R - C) &&
        std::fabs(H.HorizontalDamping) <= H.Mass * R)
        return LongestStepAnywhere;
    return LongestStep(H);
}

// Whether the push's switch is a switch of the law now: with the foot down and the push on.
inline bool PushSwitchesTheLaw()
{
    return FootContact && ForceOn;
}

// Where a step of h seconds from the hopper as it stands switches the law first: at its landing
// or lift-off (Landed), or where the push starts or stops acting (PushSwitched), whichever comes
// first of those that the whole step crossed. Nothing moves.
double SwitchTime(bool Landed, bool PushSwitched, double h);

// One step of h seconds, cut where the law switches within it: a step that would end with the
// contact changed is taken to the moment the hip crosses the relaxed length, by the same law, and
// the rest of it by the other law; so is one across which the push starts or stops acting. Calls
// AfterStep(Trace, h) (AdvanceHopper's trace and the piece's length) for each piece.
template <typename AfterStepFunction>
void AdvanceHopperFindingContact(double h, AfterStepFunction &&AfterStep);

namespace GapDetail {

// The rest of a step that switched the law, from the state before it (Hip, Velocity, Contact):
// taken to the switch, and on from there. Apart from the step itself, which nearly always keeps
// the law's branch and stays short.
template <typename AfterStepFunction>
[[gnu::noinline]] void CutStep(double h, PositionStruct Hip, PositionStruct Velocity, int Contact,
                               bool Landed, bool PushSwitched, AfterStepFunction &&AfterStep)
{
    // A step is cut at most this often: the law switches twice within a step only in a hop lower
    // than the step's own motion, and more than that is rounding at a turning point.
    constexpr int MostCuts = 4;
    for (int Cut = 0;; ++Cut) {
        Hopper.Hip = Hip;
        Hopper.HipVelocity = Velocity;
        FootContact = Contact;
        const double At = SwitchTime(Landed, PushSwitched, h);
        AfterStep(AdvanceHopper(At), At);
        h -= At;
        if (h <= 0.0)
            return;
        if (Cut + 1 == MostCuts) {
            AfterStep(AdvanceHopper(h), h);
            return;
        }
        // The rest of the step, looked at again.
        const PositionStruct RestHip = Hopper.Hip;
        const PositionStruct RestVelocity = Hopper.HipVelocity;
        const int RestContact = FootContact;
        const bool Pushes = PushSwitchesTheLaw();
        const StepTraceStruct Trace = AdvanceHopper(h);
        Landed = FootContact != RestContact;
        PushSwitched = Pushes && PushActs(Hopper.HipVelocity.Z) != PushActs(RestVelocity.Z);
        if (!Landed && !PushSwitched) {
            AfterStep(Trace, h);
            return;
        }
        // Taken back, and cut again from where the rest began.
        Hip = RestHip;
        Velocity = RestVelocity;
        Contact = RestContact;
    }
}

}  // namespace GapDetail

template <typename AfterStepFunction>
void AdvanceHopperFindingContact(double h, AfterStepFunction &&AfterStep)
{
    // The step is taken at once, as nearly every step keeps the law's branch; one that switched it
    // is taken back to where it began (it moved only the hip and the contact: the leg and the push
    // follow from them) and taken again to the switch, and on from there.
    const bool Pushes = PushSwitchesTheLaw();
    const StepTraceStruct Trace = AdvanceHopper(h);
    const bool Landed = FootContact != Trace.Contact;
    const bool PushSwitched = Pushes &&
                              PushActs(Hopper.HipVelocity.Z) != PushActs(Trace.StartVelocity.Z);
    if (!Landed && !PushSwitched) {
        AfterStep(Trace, h);
        return;
    }
    GapDetail::CutStep(h, Trace.StartHip, Trace.StartVelocity, Trace.Contact, Landed, PushSwitched,
                       AfterStep);
}

// Advances the hopper by Gap seconds in equal steps no longer than LongestStep(Hopper), each cut
// where the law switches, and calls AfterStep after every step and every cut piece of one. A
// gap of 0 is one step of 0 (the contact test and the leg still run). Returns the time integrated:
// Gap, or less when it needed more than MostStepsInAGap steps.
template <typename AfterStepFunction>
double IntegrateGap(double Gap, AfterStepFunction &&AfterStep)
{
    const double Longest = LongestStepOf(Hopper);
    if (Gap <= Longest) {
        AdvanceHopperFindingContact(Gap, AfterStep);
        return Gap;
    }
    double Steps = std::ceil(Gap / Longest);
    double Integrated = Gap;
    if (Steps > MostStepsInAGap) {
        Steps = MostStepsInAGap;
        Integrated = MostStepsInAGap * Longest;
    }
    const double h = Integrated / Steps;
    for (int Step = 0; Step < static_cast<int>(Steps); ++Step)
        AdvanceHopperFindingContact(h, AfterStep);
    return Integrated;
}
