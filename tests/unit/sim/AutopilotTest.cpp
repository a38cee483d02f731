#include <gtest/gtest.h>

#include <cstdlib>

#include "sim/Autopilot.h"
#include "state/State.h"

namespace {

class AutopilotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetState();
        std::srand(12345);
    }
};

TEST_F(AutopilotTest, DecisionsByDraw)
{
    const struct {
        int Draw1, Draw2;
        int Force;
        TouchEnum Horizontal, Vertical;
        PanRequestEnum Pan;
    } Cases[] = {
        {0, 0, 0, Right, Bottom, NoPan},
        {9830, 16383, 0, Right, Bottom, NoPan},
        {9831, 16384, 1, Right, Top, NoPan},
        {16383, 32767, 1, Right, Top, NoPan},
        {16384, 0, 1, Left, Bottom, NoPan},
        {29490, 16384, 1, Left, Top, NoPan},
        {29491, 16383, 1, Left, Bottom, PanToTheLeft},
        {31128, 20000, 1, Left, Top, PanToTheLeft},
        {31129, 100, 1, Left, Bottom, PanToTheRight},
        {32767, 32767, 1, Left, Top, PanToTheRight},
    };
    for (const auto &C : Cases) {
        SetUp();
        ForceOn = 1 - C.Force;
        HorizontalTouch = C.Horizontal == Left ? Right : Left;
        VerticalTouch = C.Vertical == Top ? Bottom : Top;
        const PanRequestEnum Pan = AutopilotDecision(C.Draw1, C.Draw2);
        const std::string What = std::to_string(C.Draw1) + ", " + std::to_string(C.Draw2);
        EXPECT_EQ(ForceOn, C.Force) << What;
        EXPECT_EQ(HorizontalTouch, C.Horizontal) << What;
        EXPECT_EQ(VerticalTouch, C.Vertical) << What;
        EXPECT_EQ(Pan, C.Pan) << What;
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
    EXPECT_NEAR(static_cast<double>(Sum) / Count, 16383.5, 50.0);
}

TEST_F(AutopilotTest, WaitsMoreThan25SecondsThenDecidesOncePerPeriod)
{
    TimeSinceLastInteraction = 25.0;
    ForceOn = 7;
    RunAutopilot();
    EXPECT_EQ(HoldTimeCounter, 0);
    EXPECT_EQ(ForceOn, 7);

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

    ForceOn = 7;
    RunAutopilot();
    EXPECT_NE(ForceOn, 7);
    EXPECT_EQ(HoldTimeCounter, 22);
}

}  // namespace
