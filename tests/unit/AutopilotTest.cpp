/*
 * Tests the autopilot in layers: the decision made from two given draws, the random draws
 * themselves, the timer that asks for decisions, and a simulation step that drives the timer. The
 * tests share global state, so the fixture resets it before each one. The timer tests plant 7 in
 * ForceOn, which a decision replaces with 0 or 1.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/State.h"
#include "sim/Autopilot.h"
#include "sim/Step.h"
#include "support/Fakes.h"
#include "ui/Pan.h"

namespace {

using Handler = void (*)();

class AutopilotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAll();
        DisplayInfoOn = 0;
        std::srand(12345);
    }
};

TEST_F(AutopilotTest, DecisionsByDraw)
{
    // The rows sit on both sides of the limits. Draw1 is held against shares of 32767: from 0.3
    // (9830.1) the force is on, from 0.5 (16383.5) Left replaces Right, from 0.9 (29490.3) a left
    // pan starts, from 0.95 (31128.65) a right one. Draw2 picks Bottom or Top at one half.
    const struct {
        int Draw1, Draw2;
        int Force;
        TouchEnum Horizontal, Vertical;
        Handler Pan;
    } Cases[] = {
        {0, 0, 0, Right, Bottom, nullptr},
        {9830, 16383, 0, Right, Bottom, nullptr},
        {9831, 16384, 1, Right, Top, nullptr},
        {16383, 32767, 1, Right, Top, nullptr},
        {16384, 0, 1, Left, Bottom, nullptr},
        {29490, 16384, 1, Left, Top, nullptr},
        {29491, 16383, 1, Left, Bottom, PanLeft},
        {31128, 20000, 1, Left, Top, PanLeft},
        {31129, 100, 1, Left, Bottom, PanRight},
        {32767, 32767, 1, Left, Top, PanRight},
    };
    for (const auto &C : Cases) {
        SetUp();
        // Starts from the opposite of the expected values, so a decision that leaves one unwritten
        // fails.
        ForceOn = 1 - C.Force;
        HorizontalTouch = C.Horizontal == Left ? Right : Left;
        VerticalTouch = C.Vertical == Top ? Bottom : Top;
        AutopilotDecision(C.Draw1, C.Draw2);
        const std::string What = std::to_string(C.Draw1) + ", " + std::to_string(C.Draw2);
        EXPECT_EQ(ForceOn, C.Force) << What;
        EXPECT_EQ(HorizontalTouch, C.Horizontal) << What;
        EXPECT_EQ(VerticalTouch, C.Vertical) << What;
        EXPECT_EQ(FakeIdleFunc, C.Pan) << What;
        EXPECT_EQ(Panning, C.Pan != nullptr ? 1 : 0) << What;
    }
}

TEST_F(AutopilotTest, DrawsCoverZeroTo32767)
{
    int Lowest = 32767, Highest = 0;
    long long Sum = 0;
    constexpr int Count = 1000000;
    for (int i = 0; i < Count; ++i) {
        const int Draw = DrawRandom();
        ASSERT_GE(Draw, 0);
        ASSERT_LE(Draw, 32767);
        Lowest = std::min(Lowest, Draw);
        Highest = std::max(Highest, Draw);
        Sum += Draw;
    }
    EXPECT_EQ(Lowest, 0);
    EXPECT_EQ(Highest, 32767);
    // The mean of a million even draws strays by about 9.5, so 50 leaves ample room.
    EXPECT_NEAR(static_cast<double>(Sum) / Count, 16383.5, 50.0);
}

TEST_F(AutopilotTest, WaitsMoreThan25SecondsThenDecidesOncePerPeriod)
{
    TimeSinceLastInteraction = 25.0;
    ForceOn = 7;
    RunAutopilot();
    EXPECT_EQ(HoldTimeCounter, 0);
    EXPECT_EQ(ForceOn, 7);

    // The counter holds whole periods of 1.1 seconds: 25.2 / 1.1 gives 22, 25.31 / 1.1 gives 23. A
    // change of counter brings one decision, even when 40.0 jumps from 24 to 36.
    const struct {
        double Time;
        int Counter;
        bool Decides;
    } Steps[] = {
        {25.000001, 22, true}, {25.2, 22, false}, {25.31, 23, true},
        {25.5, 23, false},     {26.41, 24, true}, {40.0, 36, true},
    };
    for (const auto &S : Steps) {
        TimeSinceLastInteraction = S.Time;
        ForceOn = 7;
        Panning = 0;
        RunAutopilot();
        EXPECT_EQ(HoldTimeCounter, S.Counter) << S.Time;
        EXPECT_EQ(ForceOn != 7, S.Decides) << S.Time;
    }
}

TEST_F(AutopilotTest, FoldsBackPast10000Seconds)
{
    TimeSinceLastInteraction = 10000.5;
    ForceOn = 7;
    RunAutopilot();
    EXPECT_NE(ForceOn, 7);
    EXPECT_EQ(TimeSinceLastInteraction, 25.0001);
    EXPECT_EQ(HoldTimeCounter, 0);

    // The fold left the counter at 0 while 25.0001 / 1.1 gives 22, so the very next call decides
    // again.
    ForceOn = 7;
    RunAutopilot();
    EXPECT_NE(ForceOn, 7);
    EXPECT_EQ(HoldTimeCounter, 22);
}

TEST_F(AutopilotTest, SimulationStepDecidesBeforeTheHopperMoves)
{
    CurrentTime = 1000;
    FakeClockNow = 1000;
    TimeSinceLastInteraction = 24.999;
    // These 2 ms lift 24.999 to 25.001, past the wait, only if the step adds its time before
    // asking the autopilot.
    FakeClockNow += 2;
    MoveHopper();
    EXPECT_EQ(HoldTimeCounter, 22);
    // The rest of the step still ran.
    EXPECT_NEAR(Hopper.Hip.Z, 0.5 - 0.5 * 9.81 * 0.002 * 0.002, 1e-12);
}

}  // namespace
