#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "measure/Energy.h"
#include "measure/Sample.h"
#include "sim/Gap.h"
#include "sim/Step.h"
#include "state/State.h"

namespace {

struct RunResult {
    AccountStruct Account;
    // The energy now less at the start, less what the account explains.
    double Residue;
    // Everything the account moved, in joules: the scale the residue is measured against.
    double Flows;
};

// The account the steps are booked in, as the program books them: every step and every piece
// of one cut at a landing or a lift-off.
AccountStruct Booked;

void Book(const StepTraceStruct &Trace, double h)
{
    BookStep(Booked, {h, Trace, ForceOn, HorizontalForceX, HorizontalForceY}, Hopper, FootContact);
}

double EnergyNow()
{
    return TotalEnergy(EnergyOf(Hopper, FootContact, GravityPercent));
}

// Runs the hopper for Seconds in gaps of the clock of the given lengths (in milliseconds,
// repeated), as the program integrates them, booking every step; Act(t) may change the inputs
// before the gap that starts at t, and what it changed in the law is booked as the program books
// a key's change. With Fixed, each gap is one step of its own length instead, cut only where the
// contact changes.
RunResult RunFor(
    double Seconds, const std::vector<int> &GapsMs,
    const std::function<void(double)> &Act = [](double) {}, bool Fixed = false)
{
    Booked = OpenAccount(Hopper, FootContact, GravityPercent);
    double Time = 0.0;
    for (std::size_t n = 0; Time < Seconds; ++n) {
        Act(Time);
        BookSettings(Booked, Hopper, FootContact, GravityPercent);
        const double Gap = GapsMs[n % GapsMs.size()] * 0.001;
        if (Fixed) {
            AdvanceHopperFindingContact(Gap, Book);
            Time += Gap;
        } else {
            Time += IntegrateGap(Gap, Book);
        }
    }
    const AccountStruct &A = Booked;
    return {Booked, (EnergyNow() - A.Start) - AccountedEnergy(A),
            std::fabs(A.LegDamper) + std::fabs(A.HorizontalDamper) + std::fabs(A.PushVertical) +
                std::fabs(A.PushSideways) + std::fabs(A.Switches) + std::fabs(A.Limits) +
                std::fabs(A.Settings)};
}

struct Scenario {
    std::string Name;
    std::function<void()> Prepare;
    std::function<void(double)> Act;
};

// Pushes toward +X and -Y (quadrant 1, upper right of the window) from t = 0 until Until.
std::function<void(double)> PushUntil(double Until)
{
    return [Until](double Time) {
        ViewQuadrant = 1;
        HorizontalTouch = Right;
        VerticalTouch = Top;
        ForceOn = Time < Until ? 1 : 0;
    };
}

std::vector<Scenario> Scenarios()
{
    return {
        {"left alone", [] {}, [](double) {}},
        {"pushed throughout, into the floor's corner", [] {}, PushUntil(1e9)},
        {"pushed, then left to bounce between the edges", [] {}, PushUntil(4.0)},
        {"a weak damper", [] { Hopper.Damping = 1.0; }, PushUntil(3.0)},
        {"a push strong enough to reach the ceiling", [] { Hopper.ActiveForce = 300.0; },
         PushUntil(2.0)},
        {"a key changes the mass and the stiffness mid-hop", [] {},
         [](double Time) {
             PushUntil(3.0)(Time);
             if (Time >= 2.0 && Hopper.Mass == 1.0) {
                 Hopper.Mass = 0.5;
                 Hopper.Stiffness = 400.0;
             }
         }},
    };
}

class EnergyTest : public ::testing::Test {
protected:
    void SetUp() override { ResetState(); }
};

// The account explains every joule to within the integrator's error: small beside what flowed,
// and much smaller with shorter steps, as an error of the integration is and a missing or wrong
// term is not. A switch of the law left inside a step (a push that starts as the hip turns, say)
// would leave an error of first order, thousands of times these bounds.
TEST_F(EnergyTest, TheAccountBalancesToWithinTheIntegratorsError)
{
    for (const Scenario &S : Scenarios()) {
        SCOPED_TRACE(S.Name);
        ResetState();
        S.Prepare();
        // Gaps as a busy machine gives them, from a tick to a stall of half a second.
        const RunResult Mixed = RunFor(10.0, {1, 3, 16, 2, 7, 500}, S.Act);
        EXPECT_LT(std::fabs(Mixed.Residue), 1e-7 * Mixed.Flows) << "flows " << Mixed.Flows;

        ResetState();
        S.Prepare();
        const RunResult Coarse = RunFor(10.0, {4}, S.Act, true);
        ResetState();
        S.Prepare();
        const RunResult Fine = RunFor(10.0, {1}, S.Act, true);
        EXPECT_LT(std::fabs(Fine.Residue), 1e-8 * Fine.Flows) << "flows " << Fine.Flows;
        EXPECT_LT(std::fabs(Fine.Residue), std::fabs(Coarse.Residue) / 4.0 + 1e-12)
            << "coarse residue " << Coarse.Residue << ", fine " << Fine.Residue;
    }
}

// Undamped and unpushed the hopper's energy only changes form: the total holds over a minute of
// hops whatever the gaps, and each landing and lift-off, cut where the laws meet, moves nothing.
TEST_F(EnergyTest, WithoutDampingOrPushTheTotalHolds)
{
    Hopper.Damping = 0.0;
    Hopper.HorizontalDamping = 0.0;
    const double Start = EnergyNow();
    const RunResult Run = RunFor(60.0, {1, 16, 3, 500, 1, 33, 200});
    EXPECT_LT(std::fabs(EnergyNow() - Start), 1e-6 * Start);
    EXPECT_EQ(Run.Account.LegDamper, 0.0);
    EXPECT_EQ(Run.Account.PushVertical, 0.0);
    EXPECT_LT(std::fabs(Run.Account.Switches), 1e-9 * Start);
    EXPECT_LT(std::fabs(Run.Residue), 1e-6 * Start);
}

// Each term books what its name says, with the right sign.
TEST_F(EnergyTest, EachTermBooksItsOwnFlow)
{
    // Left alone, the hopper falls, lands, and the damper takes the energy it had above its rest.
    RunResult Alone = RunFor(10.0, {1});
    const double AtRest = TotalEnergy(EnergyOf(Hopper, FootContact, GravityPercent));
    EXPECT_GT(Alone.Account.LegDamper, 0.0);
    EXPECT_EQ(Alone.Account.HorizontalDamper, 0.0);
    EXPECT_EQ(Alone.Account.PushVertical, 0.0);
    EXPECT_EQ(Alone.Account.PushSideways, 0.0);
    EXPECT_EQ(Alone.Account.Settings, 0.0);
    // A landing makes no energy: the stance's potential meets the flight's where the foot lands.
    EXPECT_LT(std::fabs(Alone.Account.Switches), 1e-9);
    EXPECT_NEAR(Alone.Account.Start - Alone.Account.LegDamper, AtRest, 1e-6);

    // Pushed: the push gives along the leg and sideways; the corner and the standing foot stop
    // the hip.
    ResetState();
    RunResult Pushed = RunFor(10.0, {1}, PushUntil(1e9));
    EXPECT_GT(Pushed.Account.PushVertical, 0.0);
    EXPECT_GT(Pushed.Account.PushSideways, 0.0);
    EXPECT_GT(Pushed.Account.HorizontalDamper, 0.0);
    EXPECT_GT(Pushed.Account.Limits, 0.0);

    // The ceiling takes what the hip had left when it got there.
    ResetState();
    Hopper.ActiveForce = 300.0;
    RunResult Thrown = RunFor(2.0, {1}, PushUntil(2.0));
    EXPECT_GT(Thrown.Account.Limits, 1.0);

    // A heavier hopper, by a key, has more energy that no work brought.
    ResetState();
    RunResult Keyed = RunFor(1.0, {1}, [](double Time) {
        if (Time >= 0.5 && Hopper.Mass == 1.0)
            Hopper.Mass = 2.0;
    });
    EXPECT_GT(Keyed.Account.Settings, 0.0);
}

TEST_F(EnergyTest, TheSampleReadsTheLegAsTheLawDoes)
{
    // Standing at rest the leg carries the weight the floor does not give back: (1 - 0.7) 9.81.
    RunFor(20.0, {1});
    ASSERT_EQ(FootContact, 1);
    SampleStruct Rest = SampleOf(20.0, Hopper, FootContact, 0, GravityPercent, {});
    EXPECT_NEAR(Rest.LegForce, 0.3 * 9.81, 1e-9);
    EXPECT_NEAR(Rest.LegLength, 0.266353, 1e-6);
    EXPECT_NEAR(Rest.Energy.Elastic, 0.5 * 250.0 * std::pow(0.278125 - 0.266353, 2), 1e-6);
    // Pushed, the leg adds the push times the mass while the hip rests or rises.
    SampleStruct Pushed = SampleOf(20.0, Hopper, FootContact, 1, GravityPercent, {});
    EXPECT_NEAR(Pushed.LegForce - Rest.LegForce, 40.0, 1e-9);

    // In flight the leg hangs relaxed and pushes nothing, push or not.
    ResetState();
    Hopper.HipVelocity = {0.3, -0.4, 1.0};
    SampleStruct Flying = SampleOf(0.0, Hopper, 0, 1, GravityPercent, {});
    EXPECT_EQ(Flying.LegForce, 0.0);
    EXPECT_EQ(Flying.LegLength, Hopper.EquilibriumLength);
    EXPECT_DOUBLE_EQ(Flying.HorizontalSpeed, 0.5);
    EXPECT_DOUBLE_EQ(Flying.Energy.Gravitational, 9.81 * 0.5);
    EXPECT_DOUBLE_EQ(Flying.Energy.Kinetic, 0.5 * (0.09 + 0.16 + 1.0));
}

}  // namespace
