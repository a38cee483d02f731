#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/Loop.h"
#include "state/State.h"
#include "support/Fakes.h"

namespace {

class LoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAll();
        DisplayInfoOn = 0;
        CurrentTime = 1000;
        FakeClockNow = 1000;
    }

    // One simulation step that the clock sees as Milliseconds long.
    void Step(std::uint32_t Milliseconds)
    {
        FakeClockNow += Milliseconds;
        MoveHopper();
    }
};

TEST_F(LoopTest, AStepWithinTheSameMillisecondWaitsForTheTickAndIntegratesIt)
{
    Step(0);
    EXPECT_EQ(FakeClockWaits, 1);
    EXPECT_EQ(CurrentTime, 1001u);
    EXPECT_EQ(TimeSinceLastInteraction, 0.001);
    EXPECT_NEAR(Hopper.Hip.Z, 0.5 - 0.5 * 9.81 * 0.001 * 0.001, 1e-15);

    // A clock that has moved is not waited for.
    Step(3);
    EXPECT_EQ(FakeClockWaits, 1);
    EXPECT_EQ(TimeSinceLastInteraction, 0.001 + 0.003);
}

TEST_F(LoopTest, ClockWrapGivesTheTrueShortStep)
{
    CurrentTime = 4294967290u;
    FakeClockNow = 5;
    MoveHopper();
    EXPECT_NEAR(TimeSinceLastInteraction, 0.011, 1e-15);
    EXPECT_NEAR(TimeSinceDisplayRefresh, 0.011, 1e-15);
    EXPECT_EQ(CurrentTime, 5u);
    // The hopper fell for 11 ms, not for 49 days.
    EXPECT_NEAR(Hopper.Hip.Z, 0.5 - 0.5 * 9.81 * 0.011 * 0.011, 1e-12);
}

TEST_F(LoopTest, RedrawsArePacedAtTheFrameRate)
{
    std::vector<int> RequestSteps;
    for (int i = 1; i <= 60; ++i) {
        const int Before = FakeRedisplayCount;
        Step(1);
        if (FakeRedisplayCount != Before)
            RequestSteps.push_back(i);
    }
    EXPECT_EQ(RequestSteps, (std::vector<int>{17, 34, 51}));
    EXPECT_EQ(ActualFramesPerSecond, 58);
}

TEST_F(LoopTest, SimulationStepDecidesBeforeTheHopperMoves)
{
    TimeSinceLastInteraction = 24.999;
    FakeClockNow += 2;
    MoveHopper();
    EXPECT_EQ(HoldTimeCounter, 22);
    // The rest of the step still ran.
    EXPECT_NEAR(Hopper.Hip.Z, 0.5 - 0.5 * 9.81 * 0.002 * 0.002, 1e-12);
}

}  // namespace
