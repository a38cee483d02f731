#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sim/Forces.h"
#include "sim/Gap.h"
#include "sim/Step.h"
#include "state/State.h"

namespace {

// What IntegrateGap told: each step's length and the contact it left.
struct ToldStep {
    double h;
    int ContactBefore;
    int ContactAfter;
};
std::vector<ToldStep> Told;

void Tell(const StepTraceStruct &Trace, double h)
{
    Told.push_back({h, Trace.Contact, FootContact});
}

// The motion's energy per unit mass under the law of Contact, with the stance potential that
// meets the flight's at the relaxed length (measure/ books the same in joules).
double EnergyPerMass(int Contact)
{
    const HopperStruct &H = Hopper;
    const double V = H.HipVelocity.Z;
    if (!Contact)
        return 0.5 * V * V + H.Gravity * H.Hip.Z;
    const double P = GravityPercent * H.Gravity;
    const double Stretch = H.Hip.Z - H.EquilibriumLength;
    return 0.5 * V * V + (H.Gravity - P) * H.Hip.Z + P * H.EquilibriumLength +
           0.5 * (H.Stiffness / H.Mass) * Stretch * Stretch;
}

class GapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetState();
        Told.clear();
    }
};

TEST_F(GapTest, TheLongestStepFollowsTheFastestRateOfTheLaw)
{
    // The defaults: the spring's rate 15.8/s and the damper's 10/s give 21.6/s, so the 2 ms
    // ceiling rules.
    EXPECT_EQ(LongestStep(Hopper), LongestStepAnywhere);
    // A stiff, light leg: k/m = 1e6, w = 1000/s (with the damper: 5 + sqrt(25 + 1e6)).
    Hopper.Stiffness = 1e5;
    Hopper.Mass = 0.1;
    const double Rate = 5.0 + std::sqrt(25.0 + 1e6);
    EXPECT_DOUBLE_EQ(LongestStep(Hopper), StepTimesRate / Rate);
    // A stiff horizontal damper on a light hopper, and a negative stiffness, count as fast.
    ResetState();
    Hopper.HorizontalDamping = 600.0;
    Hopper.Mass = 0.1;
    EXPECT_DOUBLE_EQ(LongestStep(Hopper), StepTimesRate / 6000.0);
    ResetState();
    Hopper.Stiffness = -1e6;
    EXPECT_LT(LongestStep(Hopper), StepTimesRate / 1000.0);

    // The quick test the steps make agrees with the whole reckoning on either side of 25/s.
    for (const double Stiffness : {250.0, 375.0, 375.001, 1e5, -375.0, -376.0}) {
        ResetState();
        Hopper.Stiffness = Stiffness;
        EXPECT_EQ(LongestStepOf(Hopper), LongestStep(Hopper)) << Stiffness;
    }
}

TEST_F(GapTest, AGapIsCutIntoEqualStepsNoLongerThanTheBound)
{
    struct Case {
        double Gap;
        int Steps;
    };
    for (const Case &C :
         {Case{0.001, 1}, Case{0.002, 1}, Case{0.003, 2}, Case{0.0201, 11}, Case{0.5, 250}}) {
        SCOPED_TRACE(C.Gap);
        ResetState();
        Hopper.Hip.Z = 5.0;  // high enough to fall through every gap without landing
        Told.clear();
        EXPECT_EQ(IntegrateGap(C.Gap, Tell), C.Gap);
        ASSERT_EQ(static_cast<int>(Told.size()), C.Steps);
        double Sum = 0.0;
        for (const ToldStep &S : Told) {
            EXPECT_LE(S.h, LongestStepAnywhere);
            EXPECT_DOUBLE_EQ(S.h, Told[0].h);
            Sum += S.h;
        }
        EXPECT_NEAR(Sum, C.Gap, 1e-15);
        // Free fall is a parabola, which the steps follow exactly whatever their number.
        EXPECT_NEAR(Hopper.Hip.Z, 5.0 - 0.5 * 9.81 * C.Gap * C.Gap, 1e-12);
    }
    // A gap of no time is still one step: the contact test and the leg run.
    Told.clear();
    EXPECT_EQ(IntegrateGap(0.0, Tell), 0.0);
    EXPECT_EQ(Told.size(), 1u);
}

TEST_F(GapTest, AnHoursGapCostsAtMostTheMostSteps)
{
    for (const int Contact : {0, 1}) {
        SCOPED_TRACE(Contact ? "in stance" : "in flight");
        ResetState();
        Hopper.Hip.Z = Contact ? 0.27 : 0.5;
        FootContact = Contact;
        Told.clear();
        const double Integrated = IntegrateGap(3600.0, Tell);
        EXPECT_DOUBLE_EQ(Integrated, MostStepsInAGap * LongestStepAnywhere);
        // The landings and lift-offs add a piece each, few beside the steps.
        EXPECT_LE(Told.size(), static_cast<std::size_t>(MostStepsInAGap) + 100u);
        EXPECT_GE(Told.size(), static_cast<std::size_t>(MostStepsInAGap));
        // Left alone for 20 s, the hopper rests on its leg where the spring holds the weight.
        EXPECT_EQ(FootContact, 1);
        EXPECT_NEAR(Hopper.Hip.Z, 0.266353, 1e-6);
    }
}

// A step that would cross the relaxed length ends where the hip meets it, and the rest of the step
// runs on the other law: the energy is the same either side of the cut.
TEST_F(GapTest, ALandingAndALiftOffAreFoundWithinTheStep)
{
    Hopper.Damping = 0.0;
    // Falling from 0.5 the hip meets the relaxed length 0.278125 at t = sqrt(2 (0.5 - L) / g).
    const double Landing = std::sqrt(2.0 * (0.5 - Hopper.EquilibriumLength) / Hopper.Gravity);
    const double Before = EnergyPerMass(0);
    // The time the steps ran on the flight's law.
    double Flying = 0.0;
    while (FootContact == 0) {
        Told.clear();
        AdvanceHopperFindingContact(0.002, Tell);
        for (const ToldStep &S : Told)
            Flying += S.ContactBefore == 0 ? S.h : 0.0;
        if (Told.size() > 1) {
            // Cut in two: the flight piece lands, the stance piece goes on in contact.
            ASSERT_EQ(Told.size(), 2u);
            EXPECT_EQ(Told[0].ContactBefore, 0);
            EXPECT_EQ(Told[0].ContactAfter, 1);
            EXPECT_EQ(Told[1].ContactBefore, 1);
            EXPECT_DOUBLE_EQ(Told[0].h + Told[1].h, 0.002);
        }
    }
    EXPECT_NEAR(Flying, Landing, 1e-12);
    // After the whole step, in stance: the energy of the stance law is the flight's before.
    EXPECT_NEAR(EnergyPerMass(1), Before, 1e-8 * Before);

    // Through the stance and out again: the lift-off is cut as the landing was.
    int Cuts = 0;
    while (FootContact == 1) {
        Told.clear();
        AdvanceHopperFindingContact(0.002, Tell);
        Cuts += Told.size() > 1;
    }
    EXPECT_EQ(Cuts, 1);
    EXPECT_GT(Hopper.HipVelocity.Z, 0.0);
    EXPECT_NEAR(EnergyPerMass(0), Before, 1e-8 * Before);
}

// With the foot down and the push on, the push acts once the hip turns to rise: a step across the
// turning point is cut there, so that each piece runs on one law.
TEST_F(GapTest, APushThatStartsWithinTheStepIsFoundThere)
{
    Hopper.Hip.Z = 0.2;
    Hopper.HipVelocity.Z = -0.01;
    FootContact = 1;
    ForceOn = 1;
    Told.clear();
    AdvanceHopperFindingContact(0.002, Tell);
    ASSERT_EQ(Told.size(), 2u);
    EXPECT_LT(Told[0].h, 0.001);
    EXPECT_DOUBLE_EQ(Told[0].h + Told[1].h, 0.002);
    EXPECT_GT(Hopper.HipVelocity.Z, 0.0);

    // Where the first piece ends the hip has just turned: the push starts there.
    ResetState();
    Hopper.Hip.Z = 0.2;
    Hopper.HipVelocity.Z = -0.01;
    FootContact = 1;
    ForceOn = 1;
    AdvanceHopperFindingContact(Told[0].h, Tell);
    EXPECT_TRUE(PushActs(Hopper.HipVelocity.Z));
    EXPECT_LT(std::fabs(Hopper.HipVelocity.Z), 1e-9);
}

// Undamped and unpushed, the hopper keeps its energy however the clock's gaps fall: frames of a
// busy machine, stalls of half a second, a step that crosses the relaxed length both ways.
TEST_F(GapTest, WithoutDampingTheEnergyHoldsWhateverTheGaps)
{
    Hopper.Damping = 0.0;
    const double Start = EnergyPerMass(FootContact);
    const std::vector<double> Gaps = {0.001, 0.016, 0.003, 0.5, 0.001, 0.033, 0.2, 0.007};
    double Time = 0.0;
    double Worst = 0.0;
    for (std::size_t n = 0; Time < 60.0; ++n) {
        Time += IntegrateGap(Gaps[n % Gaps.size()], Tell);
        Worst = std::max(Worst, std::fabs(EnergyPerMass(FootContact) - Start));
    }
    EXPECT_LT(Worst, 1e-6 * Start) << "at worst " << Worst / Start << " of the energy";
}

// A stall in flight or in stance lands where a millisecond's steps land.
TEST_F(GapTest, AStallGoesWhereShortStepsGo)
{
    for (const double Stall : {0.2, 0.5, 2.0}) {
        for (const double Height : {0.5, 0.27}) {
            SCOPED_TRACE(::testing::Message() << Stall << " s from " << Height);
            ResetState();
            Hopper.Hip.Z = Height;
            FootContact = Height < Hopper.EquilibriumLength;
            IntegrateGap(Stall, Tell);
            const PositionStruct Hip = Hopper.Hip;
            const PositionStruct Velocity = Hopper.HipVelocity;

            ResetState();
            Hopper.Hip.Z = Height;
            FootContact = Height < Hopper.EquilibriumLength;
            for (int Ms = 0; Ms < static_cast<int>(Stall * 1000.0 + 0.5); ++Ms)
                IntegrateGap(0.001, Tell);
            EXPECT_NEAR(Hip.Z, Hopper.Hip.Z, 1e-6);
            EXPECT_NEAR(Velocity.Z, Hopper.HipVelocity.Z, 1e-5);
        }
    }
}

}  // namespace
