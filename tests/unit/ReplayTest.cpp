#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Control.h"
#include "app/Loop.h"
#include "app/Measure.h"
#include "app/Replay.h"
#include "measure/Energy.h"
#include "render/Trail.h"
#include "state/State.h"
#include "support/Fakes.h"

namespace {

// What a frame showed: the figure's hip and the trail's hips, slot 0 first.
struct ShownStruct {
    PositionStruct Hip;
    std::vector<PositionStruct> Trail;
};

ShownStruct OnScreen()
{
    ShownStruct Shown{Hopper.Hip, {}};
    for (const HopperStruct &Copy : BlurHopper)
        Shown.Trail.push_back(Copy.Hip);
    return Shown;
}

void ExpectSame(const PositionStruct &A, const PositionStruct &B, const std::string &What)
{
    EXPECT_EQ(A.X, B.X) << What;
    EXPECT_EQ(A.Y, B.Y) << What;
    EXPECT_EQ(A.Z, B.Z) << What;
}

void ExpectShows(const ShownStruct &Expected, const std::string &What)
{
    const ShownStruct Now = OnScreen();
    ExpectSame(Now.Hip, Expected.Hip, What + ": the figure");
    for (std::size_t Slot = 0; Slot < Expected.Trail.size(); ++Slot)
        ExpectSame(Now.Trail[Slot], Expected.Trail[Slot],
                   What + ": trail slot " + std::to_string(Slot));
}

// The program as the web page runs it, pushed throughout so that the hopper moves: each step the
// clock gives, and each frame it asks for drawn as the window draws it (the trail as it stands,
// then moved on) and kept.
class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAll();
        FakeReplayWanted = true;
        DisplayInfoOn = 0;
        CurrentTime = 1000;
        FakeClockNow = 1000;
        ViewQuadrant = 1;
        HorizontalTouch = Right;
        VerticalTouch = Top;
        ForceOn = 1;
        StartMeasuring("test");
        for (HopperStruct &Copy : BlurHopper)
            Copy = Hopper;
    }

    void Run(int Milliseconds)
    {
        for (int i = 0; i < Milliseconds; ++i) {
            const int Before = FakeRedisplayCount;
            FakeClockNow += 1;
            MoveHopper();
            if (FakeRedisplayCount != Before)
                Draw();
        }
    }

    void Draw()
    {
        Drawn.push_back(OnScreen());
        AdvanceHistory();
        KeepDrawnFrame();
    }

    // What the frame Back frames before the newest showed.
    const ShownStruct &DrawnBack(int Back) const
    {
        return Drawn[Drawn.size() - 1 - static_cast<std::size_t>(Back)];
    }

    double Residue() const
    {
        const AccountStruct &A = MeasuredAccount();
        return TotalEnergy(EnergyOf(Hopper, FootContact, GravityPercent)) - A.Start -
               AccountedEnergy(A);
    }

    std::vector<ShownStruct> Drawn;
};

// A controller's answers that come while a frame of the past is shown wait with the toy: the
// frame shown stays as it was drawn, and the present goes on from where it stood.
TEST_F(ReplayTest, AnAnswerWhileLookingBackLeavesThePastAsItWas)
{
    AttachTellingController();
    FakeControllerTicks.clear();
    std::size_t Answered = 0;
    for (int Ms = 0; Ms < 500; ++Ms) {
        Run(1);
        for (const std::size_t Told = FakeControllerTicks.size(); Answered < Told; ++Answered)
            AnswerTick({true, 1, 1});
    }
    // Then slower than its delay: the run asks ten ticks ahead and waits, owing the time.
    Run(30);
    const std::size_t Told = FakeControllerTicks.size();
    ASSERT_EQ(Told, Answered + DelayTicks);
    ShowFrameBack(5);
    const ShownStruct Back = OnScreen();
    const double Measured = MeasuredTime();
    for (; Answered < Told; ++Answered)
        AnswerTick({true, 1, 1});
    ExpectShows(Back, "the frame looked back at");
    EXPECT_EQ(MeasuredTime(), Measured);
    BackToPresent();
    Run(20);
    EXPECT_GT(FakeControllerTicks.size(), Told);
    DetachController();
}

// Each frame looked back at shows the figure and the trail that frame showed, and the program
// says which it shows of how many; at the present the picture is the present's.
TEST_F(ReplayTest, AFrameLookedBackAtShowsTheFigureAndTrailItShowed)
{
    Run(3000);
    for (int Back : {1, 17, 120, 0}) {
        FakeNotices.clear();
        ShowFrameBack(Back);
        ExpectShows(DrawnBack(Back), "back " + std::to_string(Back));
        ASSERT_EQ(FakeNotices.size(), 1u);
        EXPECT_EQ(FakeNotices[0].rfind("replay ", 0), 0u) << FakeNotices[0];
        EXPECT_NE(
            FakeNotices[0].find(" " + std::to_string(Back) + " " + std::to_string(Drawn.size())),
            std::string::npos)
            << FakeNotices[0];
        AdvanceHistory();
        KeepDrawnFrame();
    }
}

// Looking back changes nothing of what follows: the next step runs on from the present, the
// trail included, exactly as if nobody had looked.
TEST_F(ReplayTest, TheStepAfterLookingBackRunsOnFromThePresent)
{
    Run(2000);
    Run(500);
    const ShownStruct Unwatched = OnScreen();
    const double UnwatchedTime = MeasuredTime();

    SetUp();
    Drawn.clear();
    Run(2000);
    for (int Back : {50, 3}) {
        ShowFrameBack(Back);
        Draw();
    }
    Run(500);
    ExpectShows(Unwatched, "after looking back");
    EXPECT_EQ(MeasuredTime(), UnwatchedTime);
}

// Going on from a frame: the toy's time and the account are that frame's, what came after it is
// told gone, the frame is drawn again as it was, and the account still balances as the toy runs
// on, which it would not with the present's account (the second let go changed the energy).
TEST_F(ReplayTest, GoingOnFromAFrameTakesItsTimeAndAccount)
{
    Run(3000);
    const double Present = TotalEnergy(EnergyOf(Hopper, FootContact, GravityPercent));
    const int Back = 60;
    ShowFrameBack(Back);
    Draw();
    const ShownStruct Then = DrawnBack(Back + 1);
    FakeNotices.clear();
    ContinueFromShown();
    ASSERT_EQ(FakeNotices.size(), 1u);
    char Continued[64];
    std::snprintf(Continued, sizeof Continued, "continued %g", MeasuredTime());
    EXPECT_EQ(FakeNotices[0], Continued);
    EXPECT_LT(MeasuredTime(), 3.0 - 0.9);
    ExpectShows(Then, "the frame gone on from");
    EXPECT_GT(std::fabs(TotalEnergy(EnergyOf(Hopper, FootContact, GravityPercent)) - Present), 0.05)
        << "the frames let go must have changed the energy for this test to tell";

    Draw();
    Run(1000);
    EXPECT_LT(std::fabs(Residue()), 1e-3);
}

// The page's Run and Reset put the hopper back at its start: the energy that changes is booked
// where the keys' changes go, and the account still balances as the toy runs on.
TEST_F(ReplayTest, TheHopperPutBackAtItsStartIsBooked)
{
    Run(1500);
    // As the page does it: from a frame looked back at, back to the present first.
    ShowFrameBack(30);
    BackToPresent();
    const double Before = TotalEnergy(EnergyOf(Hopper, FootContact, GravityPercent));
    const double Residual = Residue();
    RestartMeasuredHopper();
    EXPECT_GT(std::fabs(TotalEnergy(EnergyOf(Hopper, FootContact, GravityPercent)) - Before), 0.05)
        << "the restart must change the energy for this test to tell";
    EXPECT_NEAR(Residue(), Residual, 1e-12);
    Run(1000);
    EXPECT_LT(std::fabs(Residue()), 1e-3);
}

// A redraw while the toy's time stands (an expose, a key while paused, a picture saved) draws the
// same moment again: the trail stays, and no frame is kept for it.
TEST_F(ReplayTest, ARedrawWithTheTimeStandingChangesNeitherTheTrailNorTheFramesKept)
{
    Run(2000);
    // The steps since the last frame make the next one a new moment, drawn and kept.
    Draw();
    const ShownStruct Before = OnScreen();
    const std::size_t Frames = Drawn.size();
    for (int Redraw = 0; Redraw < 3; ++Redraw)
        Draw();
    ExpectShows(Before, "after the redraws");
    FakeNotices.clear();
    ShowFrameBack(1);
    ASSERT_EQ(FakeNotices.size(), 1u);
    EXPECT_NE(FakeNotices[0].find(" 1 " + std::to_string(Frames)), std::string::npos)
        << FakeNotices[0];
    ExpectShows(Drawn[Frames - 2], "the frame before the last one drawn after a step");
}

}  // namespace
