/*
 * Tests the stored poses behind the figure's trail, where slot 0 is the newest and higher slots
 * are older. The history is filled once from the live pose, then shifted by one slot per call,
 * except during a pan. The fixture marks the slots 100, 101 and so on and the live pose -1, so a
 * value read back shows where it came from.
 */
#include <gtest/gtest.h>

#include "app/State.h"
#include "render/History.h"
#include "support/Fakes.h"

namespace {

class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAll();
        // Every slot tells where it came from.
        for (int Slot = 0; Slot < BlurHopperCount; ++Slot)
            BlurHopper[Slot].Hip.X = 100.0 + Slot;
        Hopper.Hip.X = -1.0;
    }
};

TEST_F(HistoryTest, FirstFrameFillsEverySlotWithTheLivePoseOnce)
{
    FillHistoryOnce();
    EXPECT_EQ(BlurHopperInitialized, 1);
    for (int Slot = 0; Slot < BlurHopperCount; ++Slot)
        EXPECT_EQ(BlurHopper[Slot].Hip.X, -1.0) << "slot " << Slot;

    // A changed live pose must not reach the slots now that BlurHopperInitialized is set.
    Hopper.Hip.X = -2.0;
    FillHistoryOnce();
    for (int Slot = 0; Slot < BlurHopperCount; ++Slot)
        EXPECT_EQ(BlurHopper[Slot].Hip.X, -1.0) << "slot " << Slot;
}

TEST_F(HistoryTest, ShiftMovesEveryPoseOneSlotOlderAndPutsTheLivePoseFirst)
{
    AdvanceHistory();
    EXPECT_EQ(BlurHopper[0].Hip.X, -1.0);
    for (int Slot = 1; Slot < BlurHopperCount; ++Slot)
        EXPECT_EQ(BlurHopper[Slot].Hip.X, 100.0 + Slot - 1) << "slot " << Slot;
}

TEST_F(HistoryTest, TwoShiftsWithoutAStepPutTheSamePoseInTwoSlots)
{
    AdvanceHistory();
    AdvanceHistory();
    EXPECT_EQ(BlurHopper[0].Hip.X, -1.0);
    EXPECT_EQ(BlurHopper[1].Hip.X, -1.0);
    EXPECT_EQ(BlurHopper[2].Hip.X, 100.0);
    // Two shifts bring slot 37's mark here: 100 + 39 - 2 = 137.
    EXPECT_EQ(BlurHopper[39].Hip.X, 137.0);
}

TEST_F(HistoryTest, NoShiftDuringAPan)
{
    Panning = 1;
    AdvanceHistory();
    for (int Slot = 0; Slot < BlurHopperCount; ++Slot)
        EXPECT_EQ(BlurHopper[Slot].Hip.X, 100.0 + Slot) << "slot " << Slot;
}

}  // namespace
