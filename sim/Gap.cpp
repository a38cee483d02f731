#include "sim/Gap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sim/Forces.h"

namespace {

// The law switches branch where one of two signs flips: the foot is down while the leg is no
// longer than relaxed (the contact test), and with the foot down and the push on, the push acts
// while the hip rests or rises. Each switch is a side of the motion and a quantity whose zero is
// the switch, which the search below homes in on.
struct SwitchStruct {
    bool (*Side)(const VerticalMotionStruct &Motion);
    double (*Miss)(const VerticalMotionStruct &Motion);
};

const SwitchStruct Landing = {
    [](const VerticalMotionStruct &M) { return M.Z - Hopper.EquilibriumLength <= 0.0; },
    [](const VerticalMotionStruct &M) { return M.Z - Hopper.EquilibriumLength; },
};
const SwitchStruct Pushing = {
    [](const VerticalMotionStruct &M) { return PushActs(M.VelocityZ); },
    [](const VerticalMotionStruct &M) { return M.VelocityZ; },
};

// The moment within a step of h seconds at which Switch flips, given that a step of h flips it:
// the shortest step found that still flips it, by false position with the Illinois correction on
// the step's own motion (VerticalMotionAfter), so that the step to it switches the law as the
// whole step would. It ends when the bracket is a few rounding units of h wide or the quantity is
// within a rounding unit of its zero; at a landing the law then switches within about 1e-16 m of
// where both laws give the hip the same energy.
double TimeOf(const SwitchStruct &Switch, double h)
{
    const VerticalMotionStruct Now{Hopper.Hip.Z, Hopper.HipVelocity.Z};
    const bool SideNow = Switch.Side(Now);
    const double Scale = std::max(std::fabs(Switch.Miss(Now)), 1.0);
    double Before = 0.0;
    double After = h;
    double MissBefore = Switch.Miss(Now);
    double MissAfter = Switch.Miss(VerticalMotionAfter(h));
    // Which end the last round kept: false position keeps one end for many rounds and crawls,
    // so an end kept twice running has its miss halved (the Illinois method).
    enum { Neither, KeptBefore, KeptAfter } Kept = Neither;
    for (int Round = 0; Round < 100; ++Round) {
        if (After - Before <= 4.0 * std::numeric_limits<double>::epsilon() * h ||
            std::fabs(MissAfter) <= std::numeric_limits<double>::epsilon() * Scale)
            break;
        double Try = After - MissAfter * (After - Before) / (MissAfter - MissBefore);
        if (!(Try > Before && Try < After))
            Try = 0.5 * (Before + After);
        const VerticalMotionStruct Then = VerticalMotionAfter(Try);
        const double Miss = Switch.Miss(Then);
        if (Switch.Side(Then) != SideNow) {
            After = Try;
            MissAfter = Miss;
            if (Kept == KeptBefore)
                MissBefore *= 0.5;
            Kept = KeptBefore;
        } else {
            Before = Try;
            MissBefore = Miss;
            if (Kept == KeptAfter)
                MissAfter *= 0.5;
            Kept = KeptAfter;
        }
    }
    return After;
}

}  // namespace

double LongestStep(const HopperStruct &H)
{
    const double Spring = std::fabs(H.Stiffness) / H.Mass;
    const double HalfDamping = 0.5 * std::fabs(H.Damping);
    const double Stance = HalfDamping + std::sqrt(HalfDamping * HalfDamping + Spring);
    const double Sideways = std::fabs(H.HorizontalDamping) / H.Mass;
    const double Rate = std::max(Stance, Sideways);
    return Rate * LongestStepAnywhere > StepTimesRate ? StepTimesRate / Rate : LongestStepAnywhere;
}

double SwitchTime(bool Landed, bool PushSwitched, double h)
{
    double At = h;
    if (Landed)
        At = TimeOf(Landing, h);
    if (PushSwitched)
        At = std::min(At, TimeOf(Pushing, h));
    return At;
}
