#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Scene.h"
#include "camera/Pan.h"
#include "camera/View.h"
#include "state/State.h"
#include "support/Fakes.h"

namespace {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAll();
        FakeNotices.clear();
        FakeClockNow = 1000;
        CurrentTime = 1000;
    }

    // What a frame tells, if anything.
    static std::vector<std::string> Frame()
    {
        FakeNotices.clear();
        TellSceneIfChanged();
        return FakeNotices;
    }
};

using Told = std::vector<std::string>;

// Told at the first frame and then only when something changes: the push, the autopilot, a swing
// as it starts (with the angle it starts from) and as it ends (with the angle it reached). Each
// notice reads "scene", the autopilot, the push, the angle and the swing.
TEST_F(SceneTest, TellsEachChangeOnceWithTheAngleASwingStartsFromAndReaches)
{
    EXPECT_EQ(Frame(), Told{"scene 0 0 0 0"});
    EXPECT_EQ(Frame(), Told{});

    ForceOn = 1;
    EXPECT_EQ(Frame(), Told{"scene 0 1 0 0"});
    ForceOn = 0;
    TimeSinceLastInteraction = 25.5;
    EXPECT_EQ(Frame(), Told{"scene 1 0 0 0"});
    TimeSinceLastInteraction = 0.0;
    Frame();

    StartPan(PanRight);
    EXPECT_EQ(Frame(), Told{"scene 0 0 0 1"});
    int Frames = 0;
    while (Panning) {
        FakeClockNow += 16;
        PanRight();
        const Told Now = Frame();
        if (Panning)
            EXPECT_EQ(Now, Told{}) << "mid-swing, angle " << ViewAngle;
        else
            EXPECT_EQ(Now, Told{"scene 0 0 4.71239 0"});
        ASSERT_LT(++Frames, 1000) << "the swing never ended";
    }
    EXPECT_NEAR(ViewAngle, PanSweep, 1e-9);
}

}  // namespace
