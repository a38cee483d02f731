#include <gtest/gtest.h>

#include "platform/ToyTime.h"

namespace {

// The clock stands still while the page is hidden and goes on from where it stood.
TEST(ToyTimeTest, HiddenSpellsAreLeftOut)
{
    ToyTimeStruct Time;
    EXPECT_DOUBLE_EQ(ToyMilliseconds(Time, 1000.0), 1000.0);
    SetHidden(Time, 1000.0, true);
    EXPECT_DOUBLE_EQ(ToyMilliseconds(Time, 1000.5), 1000.0);
    EXPECT_DOUBLE_EQ(ToyMilliseconds(Time, 6000.0), 1000.0);
    // Told twice, the page was still hidden from the first time.
    SetHidden(Time, 3000.0, true);
    SetHidden(Time, 6000.0, false);
    EXPECT_DOUBLE_EQ(ToyMilliseconds(Time, 6004.0), 1004.0);
    SetHidden(Time, 7000.0, false);
    SetHidden(Time, 8000.0, true);
    SetHidden(Time, 8500.0, false);
    EXPECT_DOUBLE_EQ(ToyMilliseconds(Time, 9000.0), 3500.0);
}

// Paused, the time stands; resumed, it goes on from there, with no jump over the pause.
TEST(ToyTimeTest, APauseIsLeftOutAndAHiddenPageDuringItToo)
{
    ToyTimeStruct Time;
    SetPaused(Time, 100.0, true);
    EXPECT_DOUBLE_EQ(ToyMilliseconds(Time, 3100.0), 100.0);
    SetHidden(Time, 3200.0, true);
    SetPaused(Time, 3300.0, false);
    EXPECT_DOUBLE_EQ(ToyMilliseconds(Time, 3400.0), 100.0);
    SetHidden(Time, 4000.0, false);
    EXPECT_DOUBLE_EQ(ToyMilliseconds(Time, 4010.0), 110.0);
}

// At a quarter speed a real second is a quarter of the toy's, counted from the change: what ran
// before at full speed stays.
TEST(ToyTimeTest, ASpeedScalesTheTimeFromWhenItIsSet)
{
    ToyTimeStruct Time;
    SetSpeed(Time, 1000.0, 0.25);
    EXPECT_DOUBLE_EQ(ToyMilliseconds(Time, 2000.0), 1250.0);
    EXPECT_DOUBLE_EQ(RealTimeOf(Time, 1251.0), 2004.0);
    SetSpeed(Time, 2000.0, 1.0);
    EXPECT_DOUBLE_EQ(ToyMilliseconds(Time, 2100.0), 1350.0);
}

// A step runs one frame interval of the toy's time, at the speed it has, and stands again.
TEST(ToyTimeTest, AStepRunsOneFrameIntervalAndStandsAgain)
{
    ToyTimeStruct Time;
    SetSpeed(Time, 0.0, 0.5);
    SetPaused(Time, 1000.0, true);
    StepTime(Time, 5000.0, 1000.0 / 60.0);
    EXPECT_DOUBLE_EQ(ToyMilliseconds(Time, 5010.0), 505.0);
    EXPECT_DOUBLE_EQ(ToyMilliseconds(Time, 6000.0), 500.0 + 1000.0 / 60.0);
    EXPECT_LT(RealTimeOf(Time, 520.0), 0.0);
    // A second step goes on from where the first stood.
    StepTime(Time, 7000.0, 10.0);
    EXPECT_DOUBLE_EQ(ToyMilliseconds(Time, 8000.0), 510.0 + 1000.0 / 60.0);
    SetPaused(Time, 9000.0, false);
    EXPECT_DOUBLE_EQ(ToyMilliseconds(Time, 9002.0), 511.0 + 1000.0 / 60.0);
}

}  // namespace
