#include <gtest/gtest.h>

#include "measure/Frames.h"
#include "state/State.h"

namespace {

// A frame told apart by its time, which its hip's x repeats.
FrameStruct FrameAt(double Time)
{
    FrameStruct Frame{};
    Frame.Time = Time;
    Frame.Hopper = DefaultHopper;
    Frame.Hopper.Hip.X = Time;
    return Frame;
}

// A frame every millisecond, the most the toy draws, for Seconds.
void KeepEveryMillisecond(FramesStruct &Frames, int FromMillisecond, int Seconds)
{
    for (int Millisecond = FromMillisecond; Millisecond <= FromMillisecond + 1000 * Seconds;
         ++Millisecond)
        KeepFrame(Frames, FrameAt(0.001 * Millisecond));
}

// Past the ring's size, what one can look back at is exactly the last 10 s, the frame 10 s old
// included, and the trail of the oldest of them is whole.
TEST(FramesTest, TheLastTenSecondsAtTheMostFramesFitAndTheOldestKeepsItsTrail)
{
    FramesStruct Frames;
    KeepEveryMillisecond(Frames, 0, 25);
    ASSERT_EQ(FramesToLookBack(Frames), 10001);
    EXPECT_DOUBLE_EQ(FrameBack(Frames, 0).Time, 25.0);
    EXPECT_DOUBLE_EQ(FrameBack(Frames, 10000).Time, 15.0);

    HopperStruct Trail[BlurHopperCount];
    TrailOf(Frames, 10000, Trail);
    for (int Slot = 0; Slot < BlurHopperCount; ++Slot)
        EXPECT_DOUBLE_EQ(Trail[Slot].Hip.X, 15.0 - 0.001 * (Slot + 1)) << "slot " << Slot;
}

// Slow frames: a frame of each second; the window still holds 10 s of the toy's time.
TEST(FramesTest, SlowFramesStillSpanTenSeconds)
{
    FramesStruct Frames;
    for (int Second = 0; Second <= 100; ++Second)
        KeepFrame(Frames, FrameAt(Second));
    EXPECT_EQ(FramesToLookBack(Frames), 11);
    EXPECT_DOUBLE_EQ(FrameBack(Frames, 10).Time, 90.0);
}

// The trail of a frame is the frames before it, newest first; near the oldest frame kept it
// repeats that one, as the first frame's trail repeated the start.
TEST(FramesTest, ATrailIsTheFramesBeforeItsOwn)
{
    FramesStruct Frames;
    for (int i = 0; i < 50; ++i)
        KeepFrame(Frames, FrameAt(i));
    HopperStruct Trail[BlurHopperCount];
    struct {
        int Back;
        int Slot;
        double Hip;
    } const Cases[] = {{0, 0, 48},  {0, 39, 9},  {5, 0, 43}, {20, 27, 1},
                       {20, 28, 0}, {20, 39, 0}, {49, 0, 0}};
    for (const auto &Case : Cases) {
        TrailOf(Frames, Case.Back, Trail);
        EXPECT_DOUBLE_EQ(Trail[Case.Slot].Hip.X, Case.Hip)
            << "back " << Case.Back << ", slot " << Case.Slot;
    }
}

TEST(FramesTest, DroppingTheNewestLeavesTheFrameBeforeThemNewest)
{
    FramesStruct Frames;
    for (int i = 0; i < 30; ++i)
        KeepFrame(Frames, FrameAt(i));
    DropNewest(Frames, 12);
    EXPECT_DOUBLE_EQ(FrameBack(Frames, 0).Time, 17.0);
    EXPECT_EQ(FramesToLookBack(Frames), 11);
    KeepFrame(Frames, FrameAt(17.5));
    EXPECT_DOUBLE_EQ(FrameBack(Frames, 1).Time, 17.0);
}

}  // namespace
