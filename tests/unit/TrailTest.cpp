#include <gtest/gtest.h>

#include "render/Trail.h"
#include "state/State.h"
#include "support/Fakes.h"

namespace {

class TrailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAll();
        // Every slot tells where it came from.
        for (int Slot = 0; Slot < BlurHopperCount; ++Slot)
            BlurHopper[Slot].Hip.X = 100.0 + Slot;
        Hopper.Hip.X = -1.0;
        HopperMovedSinceFrame = 1;
    }
};

TEST_F(TrailTest, FirstFrameFillsEverySlotWithTheLivePoseOnce)
{
    FillHistoryOnce();
    EXPECT_EQ(BlurHopperInitialized, 1);
    for (int Slot = 0; Slot < BlurHopperCount; ++Slot)
        EXPECT_EQ(BlurHopper[Slot].Hip.X, -1.0) << "slot " << Slot;

    Hopper.Hip.X = -2.0;
    FillHistoryOnce();
    for (int Slot = 0; Slot < BlurHopperCount; ++Slot)
        EXPECT_EQ(BlurHopper[Slot].Hip.X, -1.0) << "slot " << Slot;
}

TEST_F(TrailTest, ShiftMovesEveryPoseOneSlotOlderAndPutsTheLivePoseFirst)
{
    AdvanceHistory();
    EXPECT_EQ(BlurHopper[0].Hip.X, -1.0);
    for (int Slot = 1; Slot < BlurHopperCount; ++Slot)
        EXPECT_EQ(BlurHopper[Slot].Hip.X, 100.0 + Slot - 1) << "slot " << Slot;
}

// A frame drawn again while the toy's time stands (an expose, a key while paused) is the same
// moment: the trail keeps its poses, and moves on again once a step has moved the hopper.
TEST_F(TrailTest, AFrameDrawnAgainWithoutAStepLeavesTheTrail)
{
    AdvanceHistory();
    AdvanceHistory();
    EXPECT_EQ(BlurHopper[0].Hip.X, -1.0);
    EXPECT_EQ(BlurHopper[1].Hip.X, 100.0);
    EXPECT_EQ(BlurHopper[39].Hip.X, 138.0);

    Hopper.Hip.X = -2.0;
    HopperMovedSinceFrame = 1;
    AdvanceHistory();
    EXPECT_EQ(BlurHopper[0].Hip.X, -2.0);
    EXPECT_EQ(BlurHopper[1].Hip.X, -1.0);
    EXPECT_EQ(BlurHopper[2].Hip.X, 100.0);
}

TEST_F(TrailTest, NoShiftDuringAPan)
{
    Panning = 1;
    AdvanceHistory();
    for (int Slot = 0; Slot < BlurHopperCount; ++Slot)
        EXPECT_EQ(BlurHopper[Slot].Hip.X, 100.0 + Slot) << "slot " << Slot;
}

TEST(TrailOpacityTest, FadesBySlot)
{
    struct Case {
        const char *Name;
        double Transparency, Decay;
        int Slot;
        double Opacity;
    };
    // Outside a pan 0.025 and 0.957; during one 0.1 and 0.957 x 0.95.
    const Case Cases[] = {
        {"live, newest", 0.025, 0.957, 0, 0.025},
        {"live, slot 4", 0.025, 0.957, 4, 0.020969484770025},
        {"live, slot 14", 0.025, 0.957, 14, 0.01351161112961625},
        {"pan, newest", 0.1, 0.957 * 0.95, 0, 0.1},
        {"pan, slot 4", 0.1, 0.957 * 0.95, 4, 0.06831910561786068},
        {"pan, slot 14", 0.1, 0.957 * 0.95, 14, 0.02635709870181104},
        {"no decay at all keeps only the newest, slot 0", 0.3, 0.0, 0, 0.3},
        {"no decay at all keeps only the newest, slot 1", 0.3, 0.0, 1, 0.0},
        {"decay above 1 makes older copies stronger", 0.1, 2.0, 3, 0.8},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_NEAR(TrailOpacity(C.Transparency, C.Decay, C.Slot), C.Opacity, 1e-15);
    }
}

}  // namespace
