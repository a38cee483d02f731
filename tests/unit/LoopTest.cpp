#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/Loop.h"
#include "sim/Autopilot.h"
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

TEST_F(LoopTest, TheAutopilotDecidesBeforeTheHopperMovesInTheSameStep)
{
    // With this seed the first two draws are 27531 (0.84: push on, no pan, left) and 12923
    // (0.39: bottom); taken the other way round they would give right and top.
    std::srand(1);
    ASSERT_EQ(DrawRandom(), 27531);
    ASSERT_EQ(DrawRandom(), 12923);
    std::srand(1);

    // In flight at the start height with the push off; the step crosses 25 s of inactivity.
    TimeSinceLastInteraction = 24.999;
    Step(2);
    EXPECT_EQ(HoldTimeCounter, 22);
    EXPECT_EQ(ForceOn, 1);
    EXPECT_EQ(HorizontalTouch, Left);
    EXPECT_EQ(VerticalTouch, Bottom);
    // Seen from quadrant 1 a touch on the left pushes toward +Y and one at the bottom toward -X:
    // the push the autopilot switched on moved the hip in this very step.
    EXPECT_LT(Hopper.Hip.X, 0.0);
    EXPECT_GT(Hopper.Hip.Y, 0.0);
    // The rest of the step ran as usual.
    EXPECT_NEAR(Hopper.Hip.Z, 0.5 - 0.5 * 9.81 * 0.002 * 0.002, 1e-12);
    EXPECT_EQ(FakeIdleFunc, nullptr);
}

TEST_F(LoopTest, ARedrawWaitsForMoreThanOneFramesTime)
{
    FramesPerSecond = 50;
    // A step of 20 ms is exactly one frame's time at 50 frames a second, to the bit.
    ASSERT_EQ(20 * 0.001, 1.0 / 50);
    Step(20);
    EXPECT_EQ(FakeRedisplayCount, 0);
    Step(1);
    EXPECT_EQ(FakeRedisplayCount, 1);
    EXPECT_EQ(ActualFramesPerSecond, 47);  // 1 / 0.021 s
}

}  // namespace
