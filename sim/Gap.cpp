#include "sim/Gap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A step is cut at most this often: a hip crosses the relaxed length twice within a step only in
// a hop lower than the step's own motion, and more than that is rounding at the turning point.
constexpr int MostCuts = 4;

// Whether the contact test at height Z would find the other contact state than Contact: the foot
// is down while the leg is no longer than relaxed.
bool Crossed(double Z, int Contact)
{
    const bool Down = Z - Hopper.EquilibriumLength <= 0.0;
    return Down != (Contact != 0);
}

// The moment within a step of h seconds at which the hip crosses the relaxed length, given that a
// step of h crosses it: the shortest step found that still crosses, by false position with the
// Illinois correction on the step's own height (HeightAfter), so that the step to it switches the
// contact as the whole step would. It ends when the bracket is a few rounding units of h wide or
// the height is within a rounding unit of the relaxed length; the law then switches within about
// 1e-16 m of where both laws give the hip the same energy.
double CrossingTime(double h)
{
    const double L = Hopper.EquilibriumLength;
    const int Contact = FootContact;
    double Before = 0.0;
    double After = h;
    double MissBefore = Hopper.Hip.Z - L;
    double MissAfter = HeightAfter(h) - L;
    int Kept = 0;
    for (int Round = 0; Round < 100; ++Round) {
        if (After - Before <= 4.0 * std::numeric_limits<double>::epsilon() * h ||
            std::fabs(MissAfter) <= std::numeric_limits<double>::epsilon() * L)
            break;
        double Try = After - MissAfter * (After - Before) / (MissAfter - MissBefore);
        if (!(Try > Before && Try < After))
            Try = 0.5 * (Before + After);
        const double Miss = HeightAfter(Try) - L;
        if (Crossed(Miss + L, Contact)) {
            After = Try;
            MissAfter = Miss;
            // The same end kept twice: halve the other's weight, or false position crawls.
            if (++Kept >= 2)
                MissBefore *= 0.5;
        } else {
            Before = Try;
            MissBefore = Miss;
            Kept = 0;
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

void AdvanceHopperFindingContact(double h, AfterStepFunction AfterStep)
{
    for (int Cut = 0;; ++Cut) {
        // The step is taken at once, as nearly every step keeps the contact; one that changed it
        // is taken back (it moved only the hip and the contact: the leg and the push follow from
        // them) and taken again in two pieces.
        const PositionStruct Hip = Hopper.Hip;
        const PositionStruct Velocity = Hopper.HipVelocity;
        const int Contact = FootContact;
        const StepTraceStruct Trace = AdvanceHopper(h);
        if (FootContact == Contact || Cut == MostCuts) {
            AfterStep(Trace, h);
            return;
        }
        Hopper.Hip = Hip;
        Hopper.HipVelocity = Velocity;
        FootContact = Contact;
        const double At = CrossingTime(h);
        AfterStep(AdvanceHopper(At), At);
        h -= At;
        if (h <= 0.0)
            return;
    }
}

double IntegrateGap(double Gap, AfterStepFunction AfterStep)
{
    const double Longest = LongestStep(Hopper);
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
