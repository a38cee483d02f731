#include <gtest/gtest.h>

#include <cmath>

#include "app/Loop.h"
#include "camera/Pan.h"
#include "state/State.h"
#include "support/Fakes.h"
#include "ui/Keyboard.h"

namespace {

using Handler = void (*)();

// The camera's angle in degrees, to compare with what a person would say: a pan swings it three
// quarters of a turn, 270 degrees. The camera holds pi to eleven decimals, so its angles differ
// from the true ones by about 1e-10 degrees.
double Degrees(double Radians)
{
    return Radians * 180.0 / 3.141592653589793;
}

class PanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAll();
        DisplayInfoOn = 0;
        FakeClockNow = 5000;
        CurrentTime = 5000;
    }

    // One idle call of whatever handler is installed, Milliseconds after the previous one.
    static void Idle(std::uint32_t Milliseconds)
    {
        FakeClockNow += Milliseconds;
        FakeIdleFunc();
    }

    // A whole pan in steps of Milliseconds; returns the number of pan steps.
    static int RunPan(Handler Pan, std::uint32_t Milliseconds)
    {
        StartPan(Pan);
        int Steps = 0;
        while (Panning && Steps < 100000) {
            Idle(Milliseconds);
            ++Steps;
        }
        return Steps;
    }
};

TEST_F(PanTest, StartPanPutsThePanInPlace)
{
    ForceOn = 1;
    ViewAngle = 1.25;
    BlurTransparencyDecay = 0.9;
    FakeClockNow = 77777;
    StartPan(PanLeft);
    EXPECT_EQ(Panning, 1);
    EXPECT_EQ(FakeIdleFunc, PanLeft);
    EXPECT_EQ(TempBlurTransparency, 0.025);
    EXPECT_EQ(TempBlurTransparencyDecay, 0.9);
    EXPECT_EQ(BlurTransparency, 0.1);
    // The decay in force is scaled by the pan's, not replaced by it.
    EXPECT_EQ(BlurTransparencyDecay, 0.95 * 0.9);
    EXPECT_EQ(InitialPanningTime, 77777u);
    EXPECT_EQ(CurrentPanningTime, 77777u);
    EXPECT_EQ(PanningTime, 0.0);
    EXPECT_EQ(InitialViewAngle, 1.25);
    EXPECT_EQ(ForceOn, 1);
    EXPECT_EQ(FakeRedisplayCount, 0);
}

TEST_F(PanTest, EndAnglesAndQuadrantsFromTheStart)
{
    const struct {
        Handler Pan;
        const char *Name;
        double Angle;
        int Quadrant;
    } Cases[] = {
        {PanRight, "right", 270.0, 4},
        {PanLeft, "left", 90.0, 2},
    };
    for (const auto &C : Cases) {
        SetUp();
        const int Steps = RunPan(C.Pan, 10);
        // Three seconds of steps, give or take the last one: a hundredth of a second is not
        // exact in binary, so 300 of them may add up to just under 3.
        EXPECT_GE(Steps, 300) << C.Name;
        EXPECT_LE(Steps, 301) << C.Name;
        EXPECT_NEAR(Degrees(ViewAngle), C.Angle, 1e-7) << C.Name;
        EXPECT_EQ(ViewQuadrant, C.Quadrant) << C.Name;
        EXPECT_EQ(Panning, 0) << C.Name;
        EXPECT_EQ(FakeIdleFunc, MoveHopper) << C.Name;
        EXPECT_EQ(FakeRedisplayCount, Steps) << C.Name;
    }
}

TEST_F(PanTest, EasedInAndOutAlongTheWay)
{
    const struct {
        Handler Pan;
        double Sign;
    } Cases[] = {{PanRight, 1.0}, {PanLeft, -1.0}};
    for (const auto &C : Cases) {
        SetUp();
        ViewAngle = 3.0;
        StartPan(C.Pan);
        Idle(750);
        // A quarter of the time: (1 - cos 45 degrees) / 2 of the sweep.
        EXPECT_NEAR(Degrees(ViewAngle - 3.0), C.Sign * 39.54058453981608, 1e-7);
        Idle(750);
        EXPECT_NEAR(Degrees(ViewAngle - 3.0), C.Sign * 135.0, 1e-7);
        Idle(1499);
        EXPECT_NEAR(Degrees(ViewAngle - 3.0), C.Sign * 270.0, 1e-3);
        EXPECT_EQ(Panning, 1);
    }
}

TEST_F(PanTest, FourPansInOneDirectionComeBackToTheStart)
{
    const struct {
        Handler Pan;
        int Quadrants[4];
    } Cases[] = {{PanRight, {4, 3, 2, 1}}, {PanLeft, {2, 3, 4, 1}}};
    for (const auto &C : Cases) {
        SetUp();
        for (const int Want : C.Quadrants) {
            RunPan(C.Pan, 16);
            EXPECT_EQ(ViewQuadrant, Want);
            EXPECT_GE(ViewAngle, 0.0);
            EXPECT_LT(Degrees(ViewAngle), 360.0 + 1e-7);
            // The angle and the quadrant name the same quarter turn.
            EXPECT_NEAR(std::remainder(Degrees(ViewAngle) - (Want - 1) * 90.0, 360.0), 0.0, 1e-7);
        }
    }
}

TEST_F(PanTest, StepWithNoElapsedTimeStillRedraws)
{
    StartPan(PanRight);
    Idle(1000);
    const double Time = PanningTime, Angle = ViewAngle;
    const std::uint32_t Clock = CurrentTime;
    const int Redraws = FakeRedisplayCount;
    Idle(0);
    EXPECT_EQ(PanningTime, Time);
    EXPECT_EQ(ViewAngle, Angle);
    EXPECT_EQ(CurrentTime, Clock);
    EXPECT_EQ(FakeRedisplayCount, Redraws + 1);
}

TEST_F(PanTest, ClockWrapDoesNotChangeTheLength)
{
    FakeClockNow = 4294967295u - 1000;
    CurrentTime = FakeClockNow;
    const int Steps = RunPan(PanLeft, 10);
    EXPECT_GE(Steps, 300);
    EXPECT_LE(Steps, 301);
    EXPECT_EQ(CurrentTime, 4294967295u - 1000 + 10u * Steps);
    EXPECT_LT(CurrentTime, 3000u);
    EXPECT_NEAR(Degrees(ViewAngle), 90.0, 1e-7);
    EXPECT_EQ(ViewQuadrant, 2);
}

TEST_F(PanTest, LateStepEndsThePanAtTheExactAngle)
{
    StartPan(PanRight);
    Idle(2900);
    EXPECT_EQ(Panning, 1);
    Idle(500);
    EXPECT_EQ(Panning, 0);
    EXPECT_NEAR(Degrees(ViewAngle), 270.0, 1e-7);
    EXPECT_EQ(CurrentTime, 5000u + 3400u);
}

TEST_F(PanTest, TrailSettingsAreRestoredAtTheEnd)
{
    BlurTransparency = 0.03;
    BlurTransparencyDecay = 0.9;
    StartPan(PanLeft);
    Idle(100);
    // Changes made by keys during the pan do not outlive it.
    Keyboard('Y', 0, 0);
    Keyboard('p', 0, 0);
    while (Panning)
        Idle(100);
    EXPECT_EQ(BlurTransparency, 0.03);
    EXPECT_EQ(BlurTransparencyDecay, 0.9);
}

TEST_F(PanTest, SimulationIsFrozenAndResumesWithAShortStep)
{
    TimeSinceLastInteraction = 3.0;
    TimeSinceDisplayRefresh = 0.004;
    const HopperStruct Before = Hopper;
    RunPan(PanRight, 16);
    EXPECT_EQ(Hopper.Hip.Z, Before.Hip.Z);
    EXPECT_EQ(TimeSinceLastInteraction, 3.0);
    EXPECT_EQ(CurrentTime, FakeClockNow);

    Idle(7);
    EXPECT_NEAR(TimeSinceLastInteraction, 3.007, 1e-12);
    EXPECT_NEAR(TimeSinceDisplayRefresh, 0.011, 1e-12);
    EXPECT_NEAR(Hopper.Hip.Z, 0.5 - 0.5 * 9.81 * 0.007 * 0.007, 1e-12);
}

}  // namespace
