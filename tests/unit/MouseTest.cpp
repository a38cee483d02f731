/*
 * Feeds button and drag events at chosen window positions to the mouse handlers and checks the
 * push switch, the touched sides, the idle callback and the panning flag. Tables of positions sit
 * on both sides of the region borders, and the state before an event is set to differ from the
 * expected result where a change is due. The fixture winds up the two inactivity clocks so that
 * their reset can be seen. A running pan makes later events do nothing but reset those clocks, so
 * table cases have to start from a fresh state.
 */
#include <gtest/gtest.h>

#include "app/Loop.h"
#include "camera/Pan.h"
#include "state/State.h"
#include "support/Fakes.h"
#include "ui/Mouse.h"

namespace {

// Button and state numbers follow GLUT: the left button is 0, down is 0 and up is 1.
constexpr int LeftButton = 0;
constexpr int Press = 0;
constexpr int Release = 1;

using Handler = void (*)();

class MouseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAll();
        TimeSinceLastInteraction = 31.0;
        HoldTimeCounter = 28;
    }

    // Winds the clocks up again after checking them, so that a following event in the same test
    // cannot pass on the zeros left by this one.
    void ExpectTimersReset(const char *What)
    {
        EXPECT_EQ(TimeSinceLastInteraction, 0.0) << What;
        EXPECT_EQ(HoldTimeCounter, 0) << What;
        TimeSinceLastInteraction = 31.0;
        HoldTimeCounter = 28;
    }
};

// What a press or drag left behind: the push, both touch regions and the pan it started, if any.
struct Outcome {
    int Force;
    TouchEnum Horizontal;
    TouchEnum Vertical;
    Handler Pan;
};

// The panning flag is derived from the expected handler. A null Pan demands that no idle function
// was installed at all, so this does not fit the state after a release, which installs MoveHopper.
void ExpectOutcome(const Outcome &Want, const std::string &What)
{
    EXPECT_EQ(ForceOn, Want.Force) << What;
    EXPECT_EQ(HorizontalTouch, Want.Horizontal) << What;
    EXPECT_EQ(VerticalTouch, Want.Vertical) << What;
    EXPECT_EQ(FakeIdleFunc, Want.Pan) << What;
    EXPECT_EQ(Panning, Want.Pan != nullptr ? 1 : 0) << What;
}

TEST_F(MouseTest, LeftButtonPressRegions)
{
    // Before each press the push is on for a pan zone (to see it switched off) and off for the
    // push zone; the touch regions start on the opposite sides of what a push would choose.
    const struct {
        // The x values straddle the borders at 99/100, 400/401 and 700/701, and the y values the
        // one at 359/360. Positions outside the window count as the nearer edge.
        int X, Y;
        Outcome Want;
    } Cases[] = {
        {99, 300, {0, Right, Bottom, PanLeft}},   {-40, 300, {0, Right, Bottom, PanLeft}},
        {100, 300, {1, Left, Top, nullptr}},      {400, 300, {1, Left, Top, nullptr}},
        {401, 300, {1, Right, Top, nullptr}},     {700, 300, {1, Right, Top, nullptr}},
        {701, 300, {0, Right, Bottom, PanRight}}, {900, 300, {0, Right, Bottom, PanRight}},
        {250, 0, {1, Left, Top, nullptr}},        {250, 359, {1, Left, Top, nullptr}},
        {250, 360, {1, Left, Bottom, nullptr}},   {650, 599, {1, Right, Bottom, nullptr}},
    };
    for (const auto &C : Cases) {
        // Ends the pan a previous case may have started; otherwise the next press would only reset
        // the clocks.
        SetUp();
        const bool PanZone = C.Want.Pan != nullptr;
        ForceOn = PanZone ? 1 : 0;
        // A push at 100,300 should choose Left and Top, so it starts from Right and Bottom. A pan
        // zone starts with the sides it must keep: a press at 99,300 handled as a push would turn
        // them into Left and Top.
        HorizontalTouch = PanZone ? Right : (C.Want.Horizontal == Left ? Right : Left);
        VerticalTouch = PanZone ? Bottom : (C.Want.Vertical == Top ? Bottom : Top);
        Mouse(LeftButton, Press, C.X, C.Y);
        const std::string What = "press at " + std::to_string(C.X) + "," + std::to_string(C.Y);
        ExpectOutcome(C.Want, What);
        ExpectTimersReset(What.c_str());
    }
}

TEST_F(MouseTest, DragRegions)
{
    // Each drag starts once from each side, to tell "unchanged" from a choice; the vertical
    // region is never touched by a drag.
    const struct {
        int X;
        Handler Pan;
        // Held as an int because -1 has to stand beside the enum values, which works as long as
        // neither Left nor Right is negative.
        int ChosenSide;  // -1 keeps the side it had
    } Cases[] = {
        {-10, PanLeft, -1},    {124, PanLeft, -1},  {125, nullptr, Left}, {239, nullptr, Left},
        {240, nullptr, -1},    {400, nullptr, -1},  {560, nullptr, -1},   {561, nullptr, Right},
        {675, nullptr, Right}, {676, PanRight, -1}, {1000, PanRight, -1},
    };
    // The pan zones of a drag are wider than those of a press: below 125 and above 675 instead of
    // below 100 and above 700. Between 240 and 560 a drag keeps the side it had.
    for (const auto &C : Cases) {
        for (const TouchEnum Side : {Left, Right}) {
            SetUp();
            ForceOn = C.Pan != nullptr ? 1 : 0;
            HorizontalTouch = Side;
            VerticalTouch = Top;
            // A press at this height would choose Bottom, so a drag that set the vertical side
            // would be caught against the starting Top.
            MouseMotion(C.X, 590);
            const TouchEnum WantSide = C.ChosenSide < 0 ? Side
                                                        : static_cast<TouchEnum>(C.ChosenSide);
            const std::string What = "drag at " + std::to_string(C.X) + " from side " +
                                     std::to_string(Side);
            ExpectOutcome({C.Pan != nullptr ? 0 : 1, WantSide, Top, C.Pan}, What);
            ExpectTimersReset(What.c_str());
        }
    }
}

TEST_F(MouseTest, LeftReleaseSwitchesThePushOffAndPutsTheSimulationBack)
{
    Mouse(LeftButton, Press, 300, 300);
    EXPECT_EQ(ForceOn, 1);
    // The press has already zeroed this clock, so it is set again to make the reset by the release
    // visible.
    TimeSinceLastInteraction = 31.0;
    Mouse(LeftButton, Release, 300, 300);
    EXPECT_EQ(ForceOn, 0);
    EXPECT_EQ(FakeIdleFunc, MoveHopper);
    ExpectTimersReset("release");
    // Where the release happens does not matter, and the touched regions stay.
    ForceOn = 1;
    // This position lies in the left pan zone of a press, yet a release there must not start a
    // pan.
    Mouse(LeftButton, Release, 20, 590);
    EXPECT_EQ(ForceOn, 0);
    EXPECT_EQ(Panning, 0);
    EXPECT_EQ(HorizontalTouch, Left);
    EXPECT_EQ(VerticalTouch, Top);
}

TEST_F(MouseTest, OtherButtonsOnlyResetTheTimers)
{
    for (const int Button : {1, 2, 3, 4}) {
        for (const int State : {Press, Release}) {
            // One position in each pan zone and one in the push area, so that a button mistaken
            // for the left one would act in a different way.
            for (const int X : {50, 300, 750}) {
                ForceOn = 1;
                HorizontalTouch = Right;
                VerticalTouch = Bottom;
                FakeIdleFunc = nullptr;
                Mouse(Button, State, X, 100);
                const std::string What = "button " + std::to_string(Button) + " state " +
                                         std::to_string(State) + " at " + std::to_string(X);
                ExpectOutcome({1, Right, Bottom, nullptr}, What);
                ExpectTimersReset(What.c_str());
            }
        }
    }
}

TEST_F(MouseTest, DuringAPanEventsOnlyResetTheTimers)
{
    Mouse(LeftButton, Press, 50, 300);
    ASSERT_EQ(FakeIdleFunc, PanLeft);
    // These values differ from what a press at 300,100 would set outside a pan: push on, Left and
    // Top.
    ForceOn = 0;
    HorizontalTouch = Right;
    VerticalTouch = Bottom;
    // Starting a pan changes the decay, so an unchanged value at the end shows that no other start
    // took place.
    const double Decay = BlurTransparencyDecay;

    Mouse(LeftButton, Press, 300, 100);
    ExpectTimersReset("press");
    Mouse(LeftButton, Release, 300, 100);
    ExpectTimersReset("release");
    MouseMotion(750, 100);
    ExpectTimersReset("drag to the right edge");
    MouseMotion(300, 100);
    ExpectTimersReset("drag in the middle");
    Mouse(LeftButton, Press, 750, 100);
    ExpectTimersReset("press at the right edge");

    // The idle function must still be PanLeft: a release that installed MoveHopper here would cut
    // the pan short.
    ExpectOutcome({0, Right, Bottom, PanLeft}, "during the pan");
    // No second pan started on top of the first.
    EXPECT_EQ(BlurTransparencyDecay, Decay);
}

TEST_F(MouseTest, PushThenDragToAnEdgePansWithThePushOff)
{
    Mouse(LeftButton, Press, 500, 500);
    ExpectOutcome({1, Right, Bottom, nullptr}, "press");
    MouseMotion(600, 500);
    // At 690 a drag pans, although a press at the same place would still push.
    MouseMotion(690, 500);
    ExpectOutcome({0, Right, Bottom, PanRight}, "drag to the edge");
}

}  // namespace
