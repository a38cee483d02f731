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
        ForgetToldScene();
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
// as it starts (with the angle it starts from) and as it ends (with the angle it reached).
TEST_F(SceneTest, TellsEachChangeOnceWithTheAngleASwingStartsFromAndReaches)
{
    EXPECT_EQ(Frame(), Told{"scene autopilot 0 push 0 angle 0.0000 swinging 0"});
    EXPECT_EQ(Frame(), Told{});

    ForceOn = 1;
    EXPECT_EQ(Frame(), Told{"scene autopilot 0 push 1 angle 0.0000 swinging 0"});
    ForceOn = 0;
    TimeSinceLastInteraction = 25.5;
    EXPECT_EQ(Frame(), Told{"scene autopilot 1 push 0 angle 0.0000 swinging 0"});
    TimeSinceLastInteraction = 0.0;
    Frame();

    StartPan(PanRight);
    EXPECT_EQ(Frame(), Told{"scene autopilot 0 push 0 angle 0.0000 swinging 1"});
    int Frames = 0;
    while (Panning) {
        FakeClockNow += 16;
        PanRight();
        const Told Now = Frame();
        if (Panning)
            EXPECT_EQ(Now, Told{}) << "mid-swing, angle " << ViewAngle;
        else
            EXPECT_EQ(Now, Told{"scene autopilot 0 push 0 angle 4.7124 swinging 0"});
        ASSERT_LT(++Frames, 1000) << "the swing never ended";
    }
    EXPECT_NEAR(ViewAngle, PanSweep, 1e-9);
}

}  // namespace
