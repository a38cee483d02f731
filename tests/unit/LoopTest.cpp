#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "app/Control.h"
#include "app/Loop.h"
#include "app/Measure.h"
#include "camera/Pan.h"
#include "measure/Sample.h"
#include "sim/Autopilot.h"
#include "sim/Gap.h"
#include "sim/Step.h"
#include "state/State.h"
#include "support/Fakes.h"
#include "support/Terminal.h"

namespace {

// The place of a sample's column in a row, by its name.
std::size_t ColumnOf(const std::string &Name)
{
    for (int i = 0; i < SampleColumnCount; ++i)
        if (Name == SampleColumn(i))
            return static_cast<std::size_t>(i);
    ADD_FAILURE() << "no column " << Name;
    return 0;
}

class LoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAll();
        DisplayInfoOn = 0;
        CurrentTime = 1000;
        FakeClockNow = 1000;
    }

    // One simulation step that the clock sees as Milliseconds long.
    void Step(std::uint32_t Milliseconds)
    {
        FakeClockNow += Milliseconds;
        MoveHopper();
    }
};

TEST_F(LoopTest, AStepWithinTheSameMillisecondWaitsForTheTickAndIntegratesIt)
{
    Step(0);
    EXPECT_EQ(FakeClockWaits, 1);
    EXPECT_EQ(CurrentTime, 1001u);
    EXPECT_EQ(TimeSinceLastInteraction, 0.001);
    EXPECT_NEAR(Hopper.Hip.Z, 0.5 - 0.5 * 9.81 * 0.001 * 0.001, 1e-15);

    // A clock that has moved is not waited for.
    Step(3);
    EXPECT_EQ(FakeClockWaits, 1);
    EXPECT_EQ(TimeSinceLastInteraction, 0.001 + 0.003);
}

TEST_F(LoopTest, ClockWrapGivesTheTrueShortStep)
{
    CurrentTime = 4294967290u;
    FakeClockNow = 5;
    MoveHopper();
    EXPECT_NEAR(TimeSinceLastInteraction, 0.011, 1e-15);
    EXPECT_NEAR(TimeSinceDisplayRefresh, 0.011, 1e-15);
    EXPECT_EQ(CurrentTime, 5u);
    // The hopper fell for 11 ms, not for 49 days.
    EXPECT_NEAR(Hopper.Hip.Z, 0.5 - 0.5 * 9.81 * 0.011 * 0.011, 1e-12);
}

TEST_F(LoopTest, RedrawsArePacedAtTheFrameRate)
{
    std::vector<int> RequestSteps;
    for (int i = 1; i <= 60; ++i) {
        const int Before = FakeRedisplayCount;
        Step(1);
        if (FakeRedisplayCount != Before)
            RequestSteps.push_back(i);
    }
    EXPECT_EQ(RequestSteps, (std::vector<int>{17, 34, 51}));
    EXPECT_EQ(ActualFramesPerSecond, 58);
}

TEST_F(LoopTest, TheAutopilotDecidesBeforeTheHopperMovesInTheSameStep)
{
    // With this seed the first two draws are 27531 (0.84: push on, no pan, left) and 12923
    // (0.39: bottom); taken the other way round they would give right and top.
    std::srand(1);
    ASSERT_EQ(DrawRandom(), 27531);
    ASSERT_EQ(DrawRandom(), 12923);
    std::srand(1);

    // In flight at the start height with the push off; the step crosses 25 s of inactivity.
    TimeSinceLastInteraction = 24.999;
    Step(2);
    EXPECT_EQ(HoldTimeCounter, 22);
    EXPECT_EQ(ForceOn, 1);
    EXPECT_EQ(HorizontalTouch, Left);
    EXPECT_EQ(VerticalTouch, Bottom);
    // Seen from quadrant 1 a touch on the left pushes toward +Y and one at the bottom toward -X:
    // the push the autopilot switched on moved the hip in this very step.
    EXPECT_LT(Hopper.Hip.X, 0.0);
    EXPECT_GT(Hopper.Hip.Y, 0.0);
    // The rest of the step ran as usual.
    EXPECT_NEAR(Hopper.Hip.Z, 0.5 - 0.5 * 9.81 * 0.002 * 0.002, 1e-12);
    EXPECT_EQ(FakeIdleFunc, nullptr);
}

TEST_F(LoopTest, ARedrawWaitsForMoreThanOneFramesTime)
{
    FramesPerSecond = 50;
    // A step of 20 ms is exactly one frame's time at 50 frames a second, to the bit.
    ASSERT_EQ(20 * 0.001, 1.0 / 50);
    Step(20);
    EXPECT_EQ(FakeRedisplayCount, 0);
    Step(1);
    EXPECT_EQ(FakeRedisplayCount, 1);
    EXPECT_EQ(ActualFramesPerSecond, 47);  // 1 / 0.021 s
}

// The step in which the autopilot starts a pan runs to its end and forms its panel; the
// simulation then forms no page for the length of the pan, so the pan's own steps must bring that
// page to the terminal once 17 ms have passed since the one before.
TEST_F(LoopTest, ThePanelOfTheStepThatStartsAnAutopilotPanReachesTheTerminalDuringThePan)
{
    // With this seed the first draw is 32751 (1.00): a pan to the right.
    std::srand(14);
    ASSERT_EQ(DrawRandom(), 32751);
    std::srand(14);
    DisplayInfoOn = 1;
    FreshConsole();

    TimeSinceLastInteraction = 24.998;
    const auto First = CaptureWrites([this] { Step(1); });
    ASSERT_EQ(First.size(), 1u) << "the first page after one sent at once goes at once";
    // 3 ms later the step crosses 25 s alone: the autopilot pans, and the step's page, which shows
    // its own length, is too soon to go.
    const auto AtPanStart = CaptureWrites([this] { Step(3); });
    ASSERT_EQ(FakeIdleFunc, &PanRight) << "the seeded autopilot did not start a pan";
    EXPECT_TRUE(AtPanStart.empty()) << "a page 3 ms after the last one went at once";

    std::string Shown = First[0];
    int SentAt = 0;
    for (int SinceFirst = 4; SinceFirst <= 40 && SentAt == 0; ++SinceFirst) {
        FakeClockNow += 1;
        for (const std::string &Write : CaptureWrites(FakeIdleFunc)) {
            Shown += Write;
            SentAt = SinceFirst;
        }
    }
    EXPECT_EQ(SentAt, 17) << "ms after the page before, expected the first pan step 17 ms after it";
    const ScreenRow Expected = {{3, "   DeltaTime: "}, {15, "0.003000"}};
    EXPECT_EQ(PlayOnTerminal(Shown).Rows[4], Expected);
}

// The hop's samples as the loop tells them to whoever listens (the web page's plots): one a step,
// in order, with each frame the steps ask for.
TEST_F(LoopTest, EachStepIsToldOnceInOrderWithTheFrameThatFollowsIt)
{
    FakeSamplesWanted = true;
    StartMeasuring("test");
    // Nothing is told before the first frame: the start's sample waits with the steps.
    EXPECT_TRUE(FakeSamples.empty());
    for (int i = 0; i < 17; ++i)
        Step(1);
    // The 17th millisecond asks for a frame, which carries the start and all 17 steps.
    ASSERT_EQ(FakeSamples.size(), 18u);
    for (int i = 0; i < 3; ++i)
        Step(1);
    EXPECT_EQ(FakeSamples.size(), 18u);
    TellMeasuredSteps();
    ASSERT_EQ(FakeSamples.size(), 21u);
    TellMeasuredSteps();
    EXPECT_EQ(FakeSamples.size(), 21u);

    for (std::size_t i = 0; i < FakeSamples.size(); ++i) {
        ASSERT_EQ(FakeSamples[i].size(), static_cast<std::size_t>(SampleColumnCount));
        EXPECT_NEAR(FakeSamples[i][0], 0.001 * static_cast<double>(i), 1e-12) << "sample " << i;
    }
    // The last is the hopper as it stands.
    EXPECT_EQ(FakeSamples.back()[3], Hopper.Hip.Z);
    EXPECT_EQ(FakeSamples.back()[6], Hopper.HipVelocity.Z);
}

// The web page's clock, paused, gives steps of no time: they are no samples, and what waits is
// told at once, as no frame comes while the clock stands.
TEST_F(LoopTest, AStepOfNoTimeIsNoSampleAndTellsWhatWaits)
{
    FakeSamplesWanted = true;
    StartMeasuring("test");
    for (int i = 0; i < 5; ++i)
        Step(1);
    EXPECT_TRUE(FakeSamples.empty());
    for (int i = 0; i < 3; ++i)
        MeasureStep(AdvanceHopper(0.0), 0.0);
    ASSERT_EQ(FakeSamples.size(), 6u);
    EXPECT_NEAR(FakeSamples.back()[0], 0.005, 1e-12);
}

TEST_F(LoopTest, NoSampleIsFormedWhileNobodyListens)
{
    StartMeasuring("test");
    for (int i = 0; i < 40; ++i)
        Step(1);
    TellMeasuredSteps();
    EXPECT_TRUE(FakeSamples.empty());
}

// A stall of the clock (a busy machine, a stalled tab, a laptop waking) is integrated as the
// steps of a millisecond would have gone, in flight and in stance; an hour costs no more than the
// longest gap the loop integrates, and the rest of it passes as if the toy had been paused.
TEST_F(LoopTest, AStallIsIntegratedInShortStepsWhateverItsLength)
{
    const auto Fresh = [](double Height) {
        ResetAll();
        DisplayInfoOn = 0;
        FakeSamplesWanted = true;
        Hopper.Hip.Z = Height;
        FootContact = Height < Hopper.EquilibriumLength;
        StartMeasuring("test");
    };
    for (const double Start : {0.5, 0.27}) {
        for (const std::uint32_t Stall : {200u, 500u, 2000u}) {
            SCOPED_TRACE(::testing::Message() << Stall << " ms from " << Start);
            Fresh(Start);
            Step(Stall);
            const PositionStruct Stalled = Hopper.Hip;
            EXPECT_NEAR(MeasuredTime(), Stall * 0.001, 1e-12);
            // Sampled a step apart (two milliseconds here), the start's sample first.
            TellMeasuredSteps();
            EXPECT_EQ(FakeSamples.size(), Stall / 2u + 1u);

            Fresh(Start);
            for (std::uint32_t Ms = 0; Ms < Stall; ++Ms)
                Step(1);
            EXPECT_NEAR(Stalled.Z, Hopper.Hip.Z, 1e-6);
        }
    }

    Fresh(0.5);
    Step(3600u * 1000u);
    EXPECT_EQ(TimeSinceLastInteraction, 3600.0);
    EXPECT_NEAR(MeasuredTime(), MostStepsInAGap * LongestStepAnywhere, 1e-9);
    EXPECT_NEAR(Hopper.Hip.Z, 0.266353, 1e-6);
    TellMeasuredSteps();
    EXPECT_LE(FakeSamples.size(), static_cast<std::size_t>(MostStepsInAGap) + 1u);
}

// Under a controller the toy runs on the controller's grid: the same motion after the same time
// whatever gaps the clock gave the steps, and no autopilot, however long nobody touched the toy.
TEST_F(LoopTest, UnderAControllerTheRunIsTheSameWhateverTheClocksGaps)
{
    struct EndStruct {
        PositionStruct Hip, Velocity;
        int Contact;
        double Time;
    };
    // Pushes while the hip rises in stance, and steers the other way at every other tick.
    const auto Rule = [](double Time, int Contact, double VelocityZ) {
        const auto Tick = static_cast<long>(Time / ControlPeriod + 0.5);
        return HandsStruct{Contact && VelocityZ >= 0.0, Tick % 2 ? 1 : -1, 1};
    };
    // Told: the rule answers each tick told, as the page's controller does, after the gap's steps.
    const auto RunFor = [this, &Rule](std::uint32_t Gap, bool Told = false) {
        SetUp();
        FakeControllerTicks.clear();
        if (Told)
            AttachTellingController();
        else
            AttachController([&Rule](const SampleStruct &Now) {
                return Rule(Now.Time, Now.Contact, Now.Velocity.Z);
            });
        TimeSinceLastInteraction = 30.0;
        std::size_t Answered = 0;
        for (std::uint32_t Elapsed = 0; Elapsed < 3000; Elapsed += Gap) {
            Step(Gap);
            while (Told && Answered < FakeControllerTicks.size()) {
                const std::vector<double> &Row = FakeControllerTicks[Answered++];
                AnswerTick(Rule(Row[ColumnOf("time_s")], static_cast<int>(Row[ColumnOf("contact")]),
                                Row[ColumnOf("velocity_z_m_s")]));
            }
        }
        EXPECT_EQ(Panning, 0) << "the autopilot swung the camera";
        return EndStruct{Hopper.Hip, Hopper.HipVelocity, FootContact, MeasuredTime()};
    };
    const EndStruct Frames = RunFor(15);
    for (const auto &[Gap, Told] :
         {std::pair{5u, false}, std::pair{1u, false}, std::pair{15u, true}}) {
        const EndStruct Other = RunFor(Gap, Told);
        EXPECT_EQ(Other.Time, Frames.Time) << Gap << " ms";
        EXPECT_EQ(Other.Contact, Frames.Contact) << Gap << " ms";
        for (const auto &[Of, Seen, Expected] :
             {std::tuple{"hip", Other.Hip, Frames.Hip},
              std::tuple{"velocity", Other.Velocity, Frames.Velocity}}) {
            EXPECT_EQ(Seen.X, Expected.X) << Of << ", " << Gap << " ms";
            EXPECT_EQ(Seen.Y, Expected.Y) << Of << ", " << Gap << " ms";
            EXPECT_EQ(Seen.Z, Expected.Z) << Of << ", " << Gap << " ms";
        }
    }
    // It hopped and was pushed sideways: a hopper at rest would pass any schedule.
    EXPECT_NE(Frames.Hip.X, 0.0);
    DetachController();
    EXPECT_FALSE(ControllerAttached());
}

}  // namespace
