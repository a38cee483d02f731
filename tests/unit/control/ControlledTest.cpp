// A controller's hands and its schedule: the steer it asks is the push's direction on the floor
// from every quadrant, what it asks is done one tick later, and the run is the same step for step
// whatever the gaps between frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <vector>

#include "control/Controlled.h"
#include "sim/Forces.h"

namespace {

int Sign(double Value)
{
    return Value < 0.0 ? -1 : 1;
}

TEST(ControlledTest, TheSteerIsThePushsDirectionOnTheFloorFromEveryQuadrant)
{
    for (int Quadrant = 1; Quadrant <= 4; ++Quadrant)
        for (const int X : {1, -1})
            for (const int Y : {1, -1}) {
                ResetState();
                ViewQuadrant = Quadrant;
                PutHands({true, X, Y});
                GetXYHorizontalForce();
                EXPECT_EQ(Sign(HorizontalForceX), X) << "quadrant " << Quadrant;
                EXPECT_EQ(Sign(HorizontalForceY), Y) << "quadrant " << Quadrant;
                EXPECT_EQ(ForceOn, 1);
            }
}

// Pushes while the hip rises below 0.55 m, steering by the tick's number; keeps what it saw.
struct PumpingController {
    std::vector<double> Seen;
    HandsStruct operator()(const SampleStruct &Now)
    {
        Seen.push_back(Now.Time);
        const int Tick = static_cast<int>(Seen.size());
        return {Now.Contact && Now.Velocity.Z >= 0.0 && Now.Hip.Z < 0.55, Tick % 3 ? 1 : -1,
                Tick % 5 ? -1 : 1};
    }
};

// One piece of the run as a step left it.
struct PieceStruct {
    double h, X, Y, Z, VZ;
    int Contact, Push;
    bool operator==(const PieceStruct &O) const
    {
        return h == O.h && X == O.X && Y == O.Y && Z == O.Z && VZ == O.VZ && Contact == O.Contact &&
               Push == O.Push;
    }
};

// Four seconds of the toy's time from the start, in the gaps Gap() gives; every piece of every
// step, and the times the controller was shown. A controller that answers Later gives its hands
// after the gap's steps, as one in another thread does, and the run goes on with no time more.
template <typename GapFunction>
std::pair<std::vector<PieceStruct>, std::vector<double>> RunInGaps(GapFunction Gap,
                                                                   bool Later = false)
{
    ResetState();
    PumpingController Pump;
    ControlledRunStruct Controlled;
    std::vector<PieceStruct> Pieces;
    const auto Keep = [&Pieces](auto, double h) {
        Pieces.push_back({h, Hopper.Hip.X, Hopper.Hip.Y, Hopper.Hip.Z, Hopper.HipVelocity.Z,
                          FootContact, ForceOn});
    };
    std::deque<HandsStruct> Answers;
    const ControllerFunction Controller =
        [&](const SampleStruct &Now) -> std::optional<HandsStruct> {
        if (!Later)
            return Pump(Now);
        Answers.push_back(Pump(Now));
        return std::nullopt;
    };
    while (Controlled.Steps < 4000) {
        AdvanceControlled(Controlled, Gap(), Controller, Keep);
        while (!Answers.empty()) {
            AnswerController(Controlled, Answers.front());
            Answers.pop_front();
            AdvanceControlled(Controlled, 0.0, Controller, Keep);
        }
    }
    return {Pieces, Pump.Seen};
}

TEST(ControlledTest, TheRunIsTheSameStepForStepWhateverTheGapsBetweenFrames)
{
    std::mt19937 Random(7);
    std::uniform_real_distribution<double> Gaps(0.0, 0.045);
    const auto AtSixty = RunInGaps([] { return 1.0 / 60.0; });
    const auto Uneven = RunInGaps([&] { return Gaps(Random); });
    const auto Steps = RunInGaps([] { return GridStep; });
    const auto Later = RunInGaps([] { return 1.0 / 60.0; }, true);
    for (const auto *Other : {&Uneven, &Steps, &Later}) {
        const std::size_t Common = std::min(AtSixty.first.size(), Other->first.size());
        ASSERT_GT(Common, 4000u);
        EXPECT_TRUE(std::equal(AtSixty.first.begin(), AtSixty.first.begin() + Common,
                               Other->first.begin()));
        const std::size_t Ticks = std::min(AtSixty.second.size(), Other->second.size());
        EXPECT_TRUE(std::equal(AtSixty.second.begin(), AtSixty.second.begin() + Ticks,
                               Other->second.begin()));
    }
    // The hop was pumped and steered: the run is not a rest that any schedule would repeat.
    double Highest = 0.0, FarthestX = 0.0;
    for (const PieceStruct &Piece : Steps.first) {
        Highest = std::max(Highest, Piece.Z);
        FarthestX = std::max(FarthestX, std::abs(Piece.X));
    }
    EXPECT_GT(Highest, 0.5);
    EXPECT_GT(FarthestX, 0.0);
}

TEST(ControlledTest, TheControllerSeesEachTickAndIsHeardItsDelayLater)
{
    ResetState();
    ControlledRunStruct Controlled;
    std::vector<double> Seen;
    std::vector<int> PushBySteps;
    const ControllerFunction Always = [&Seen](const SampleStruct &Now) {
        Seen.push_back(Now.Time);
        return HandsStruct{true, 1, 1};
    };
    constexpr int Ticks = 3 * DelayTicks;
    for (int Step = 0; Step < Ticks * StepsPerTick; ++Step) {
        AdvanceControlled(Controlled, GridStep, Always, [](auto, double) {});
        PushBySteps.push_back(ForceOn);
    }
    ASSERT_EQ(Seen.size(), static_cast<std::size_t>(Ticks));
    for (std::size_t Tick = 0; Tick < Seen.size(); ++Tick)
        EXPECT_DOUBLE_EQ(Seen[Tick], static_cast<double>(Tick) * ControlPeriod);
    for (int Step = 0; Step < Ticks * StepsPerTick; ++Step)
        EXPECT_EQ(PushBySteps[static_cast<std::size_t>(Step)],
                  Step >= DelayTicks * StepsPerTick ? 1 : 0)
            << "step " << Step;
}

TEST(ControlledTest, TheControllerSeesTheEnergyItsPushGaveSinceTheRunStarted)
{
    ResetState();
    ControlledRunStruct Controlled;
    SampleStruct Last{};
    PumpingController Pump;
    const ControllerFunction Watch = [&](const SampleStruct &Now) {
        Last = Now;
        return Pump(Now);
    };
    AdvanceControlled(Controlled, 3.0, Watch, [](auto, double) {});
    EXPECT_GT(Last.Account.PushVertical, 1.0);
    EXPECT_NEAR(TotalEnergy(Last.Energy) - Last.Account.Start, AccountedEnergy(Last.Account), 1e-6);
}

TEST(ControlledTest, ARunWaitsAtATickForItsAnswerOwingNoMoreThanItsLongestWait)
{
    ResetState();
    ControlledRunStruct Controlled;
    int Asked = 0;
    const ControllerFunction Silent = [&Asked](const SampleStruct &) -> std::optional<HandsStruct> {
        ++Asked;
        return std::nullopt;
    };
    // Unanswered, the run asks as far as its delay lets it, and waits at the tick due to do the
    // first answer.
    AdvanceControlled(Controlled, 1.0, Silent, [](auto, double) {});
    EXPECT_EQ(Asked, DelayTicks);
    EXPECT_EQ(Controlled.Steps, DelayTicks * StepsPerTick);
    EXPECT_LE(Controlled.Owed, LongestWait);
    EXPECT_EQ(ForceOn, 0);
    // One answer lets one tick more run, and does it.
    AnswerController(Controlled, {true, 1, 1});
    AdvanceControlled(Controlled, 0.0, Silent, [](auto, double) {});
    EXPECT_EQ(Asked, DelayTicks + 1);
    EXPECT_EQ(ForceOn, 1);
    EXPECT_EQ(Controlled.Steps, (DelayTicks + 1) * StepsPerTick);
}

}  // namespace
