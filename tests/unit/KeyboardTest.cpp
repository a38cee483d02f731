/*
 * Presses keys by calling the keyboard handler directly and checks what they do to the program's
 * global state. A table of named readers turns that state into a vector of numbers, so a test can
 * compare it before and after a press and catch side effects on unrelated variables. The fixture
 * resets the globals and sets the inactivity clocks before a test body runs. Panel output is
 * captured as raw writes and replayed on a simulated terminal, which gives rows and columns to
 * compare. Quitting ends the process, so it is checked in a death test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "state/State.h"
#include "support/Fakes.h"
#include "support/Terminal.h"
#include "ui/Keyboard.h"
#include "ui/Panel.h"

namespace {

// Every variable a key may touch, and the ones no key may touch, by name.
struct Watched {
    const char *Name;
    std::function<double()> Read;
};

// The list is built once, but its readers fetch the globals at the time they are called, so the
// values are current. The order of the entries fixes which index belongs to which variable in a
// snapshot.
const std::vector<Watched> &AllWatched()
{
    static const std::vector<Watched> List = {
        {"Stiffness", [] { return Hopper.Stiffness; }},
        {"Damping", [] { return Hopper.Damping; }},
        {"ActiveForce", [] { return Hopper.ActiveForce; }},
        {"Mass", [] { return Hopper.Mass; }},
        {"Gravity", [] { return Hopper.Gravity; }},
        {"GravityPercent", [] { return GravityPercent; }},
        {"HorizontalForce", [] { return Hopper.HorizontalForce; }},
        {"HorizontalDamping", [] { return Hopper.HorizontalDamping; }},
        {"FramesPerSecond", [] { return double(FramesPerSecond); }},
        {"LevelOfDetail", [] { return double(LevelOfDetail); }},
        {"BlurTimeFrames", [] { return double(BlurTimeFrames); }},
        {"BlurTransparency", [] { return BlurTransparency; }},
        {"BlurTransparencyDecay", [] { return BlurTransparencyDecay; }},
        {"TextureOn", [] { return double(TextureOn); }},
        {"DisplayInfoOn", [] { return double(DisplayInfoOn); }},
        {"TimeSinceLastInteraction", [] { return TimeSinceLastInteraction; }},
        {"HoldTimeCounter", [] { return double(HoldTimeCounter); }},
        {"ForceOn", [] { return double(ForceOn); }},
        {"ViewAngle", [] { return ViewAngle; }},
        {"Panning", [] { return double(Panning); }},
    };
    return List;
}

// Values come in the order of AllWatched, so the same index in two snapshots means the same
// variable. Counts and switches are widened to double, which holds them exactly, so snapshots can
// be compared for equality.
std::vector<double> Snapshot()
{
    std::vector<double> Values;
    for (const Watched &W : AllWatched())
        Values.push_back(W.Read());
    return Values;
}

// The pointer position is the same for every press, and no expectation depends on it.
void Press(unsigned char Key, int Times = 1)
{
    for (int i = 0; i < Times; ++i)
        Keyboard(Key, 123, 456);
}

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAll();
        // Keys must not hold off the autopilot, so its clocks are watched too.
        TimeSinceLastInteraction = 30.0;
        // Both clocks start away from zero, so a key that reset them as a mouse event does would
        // show up as a change.
        HoldTimeCounter = 27;
    }
};

TEST_F(KeyboardTest, EachKeyStepsItsOwnVariableAndNothingElse)
{
    // Expected is the value after one press from the reset state: stiffness starts at 250, so K
    // gives 251 and k gives 249.
    const struct {
        unsigned char Key;
        const char *Variable;
        double Expected;
    } Cases[] = {
        {'K', "Stiffness", 251.0},
        {'k', "Stiffness", 249.0},
        {'B', "Damping", 10.1},
        {'b', "Damping", 9.9},
        {'F', "ActiveForce", 40.5},
        {'f', "ActiveForce", 39.5},
        {'M', "Mass", 1.1},
        {'m', "Mass", 0.9},
        {'G', "Gravity", 9.91},
        {'g', "Gravity", 9.71},
        {'O', "GravityPercent", 0.71},
        {'o', "GravityPercent", 0.69},
        {'H', "HorizontalForce", 5.0},
        {'h', "HorizontalForce", 3.0},
        {'S', "HorizontalDamping", 6.1},
        {'s', "HorizontalDamping", 5.9},
        {'R', "FramesPerSecond", 61},
        {'r', "FramesPerSecond", 59},
        {'U', "BlurTimeFrames", 6},
        {'u', "BlurTimeFrames", 4},
        {'Y', "BlurTransparency", 0.026},
        {'y', "BlurTransparency", 0.024},
        {'P', "BlurTransparencyDecay", 0.958},
        {'p', "BlurTransparencyDecay", 0.956},
        {'+', "LevelOfDetail", 50},
        {'-', "LevelOfDetail", 30},
        {'t', "TextureOn", 0},
    };
    for (const auto &C : Cases) {
        // The framework runs SetUp once per test, not per case. Without this call the steps would
        // add up: k after K would give 250 instead of 249.
        SetUp();
        const std::vector<double> Before = Snapshot();
        Press(C.Key);
        const std::vector<double> After = Snapshot();
        for (std::size_t i = 0; i < AllWatched().size(); ++i) {
            const std::string Name = AllWatched()[i].Name;
            // The name is a std::string, so this compares text and not pointers. The stepped
            // variable gets a tolerance because steps such as 0.1 have no exact binary form; the
            // others must be equal to the bit.
            if (Name == C.Variable)
                EXPECT_NEAR(After[i], C.Expected, 1e-12) << "key " << C.Key;
            else
                EXPECT_EQ(After[i], Before[i]) << "key " << C.Key << " changed " << Name;
        }
        EXPECT_EQ(FakeRedisplayCount, 0) << "key " << C.Key;
    }
}

TEST_F(KeyboardTest, StepsAccumulateAndToggleBack)
{
    Press('K', 3);
    EXPECT_EQ(Hopper.Stiffness, 253.0);
    // Gravity has no floor at zero: 9.81 less 100 steps of 0.1 is -0.19. The tolerance is wider
    // here because a hundred rounding errors add up.
    Press('g', 100);
    EXPECT_NEAR(Hopper.Gravity, -0.19, 1e-9);
    // The count of blur frames may go below zero, 5 - 10 = -5, and comes back by the same number
    // of presses.
    Press('u', 10);
    EXPECT_EQ(BlurTimeFrames, -5);
    Press('U', 10);
    EXPECT_EQ(BlurTimeFrames, 5);
    // No upper limit applies here: 40 + 100 * 10 = 1040.
    Press('+', 100);
    EXPECT_EQ(LevelOfDetail, 1040);
    Press('t', 2);
    EXPECT_EQ(TextureOn, 1);
}

TEST_F(KeyboardTest, Limits)
{
    // Three steps of 10 take 40 down to the limit of 10, and the fourth press must leave it there.
    Press('-', 3);
    EXPECT_EQ(LevelOfDetail, 10);
    Press('-');
    EXPECT_EQ(LevelOfDetail, 10);

    // 5 + 34 = 39 reaches the upper limit, and further presses are dropped.
    Press('U', 34);
    EXPECT_EQ(BlurTimeFrames, 39);
    Press('U', 5);
    EXPECT_EQ(BlurTimeFrames, 39);

    Press('r', 59);
    EXPECT_EQ(FramesPerSecond, 1);
    Press('r');
    EXPECT_EQ(FramesPerSecond, 1);
    // Presses refused at the limit are not stored up, so one press the other way takes effect at
    // once.
    Press('R');
    EXPECT_EQ(FramesPerSecond, 2);
}

TEST_F(KeyboardTest, SmallestMassIsOneStep)
{
    // Nine presses bring 1.0 down to 0.1 and the other six change nothing, so the mass never
    // reaches zero.
    Press('m', 15);
    EXPECT_NEAR(Hopper.Mass, 0.1, 1e-12);
    FreshConsole();
    const auto Panel = CaptureWrites([] { DisplayInfo(0.0); });
    ASSERT_EQ(Panel.size(), 1u);
    EXPECT_EQ(PlayOnTerminal(Panel[0]).Rows[14],
              (ScreenRow{{3, "   Mass (M/m): "}, {15, "0.100000"}}));
    Press('M');
    EXPECT_NEAR(Hopper.Mass, 0.2, 1e-12);
}

TEST_F(KeyboardTest, OtherCharactersDoNothing)
{
    const std::vector<double> Before = Snapshot();
    const auto Writes = CaptureWrites([] {
        const unsigned char Keys[] = {'Q', 'T', 'I', '5',  ' ',  '\x1b', '=',
                                      'a', 'z', '0', '\r', '\0', '\x7f', 200};
        for (const unsigned char Key : Keys)
            Press(Key);
    });
    EXPECT_EQ(Snapshot(), Before);
    EXPECT_TRUE(Writes.empty());
    EXPECT_EQ(FakeIdleFunc, nullptr);
    EXPECT_EQ(FakeRedisplayCount, 0);
}

TEST_F(KeyboardTest, InfoKeySwitchesToTheShortPanelAndBack)
{
    // Switching the panel off makes the key itself write the short panel, in a single write.
    const auto Off = CaptureWrites([] { Press('i'); });
    EXPECT_EQ(DisplayInfoOn, 0);
    ASSERT_EQ(Off.size(), 1u);
    const Screen S = PlayOnTerminal(Off[0]);
    EXPECT_EQ(S.Rows[0], (ScreenRow{{12, "Tromplet"}}));
    EXPECT_EQ(S.Rows[1], ScreenRow{});
    EXPECT_EQ(S.Rows[2], (ScreenRow{{3, "Toggle this display (i): "}, {15, "0"}}));
    EXPECT_EQ(S.Rows[3], ScreenRow{});
    EXPECT_EQ(S.Rows[4], ScreenRow{});
    EXPECT_EQ(S.CursorRow, 4);
    EXPECT_EQ(S.CursorColumn, 0);

    // Switched on, the key writes nothing: the next simulation step writes the full panel, at
    // once, though the short panel went out within the same millisecond.
    const auto On = CaptureWrites([] { Press('i'); });
    EXPECT_EQ(DisplayInfoOn, 1);
    EXPECT_TRUE(On.empty());
    const auto Full = CaptureWrites([] { DisplayInfo(0.001); });
    ASSERT_EQ(Full.size(), 1u);
    EXPECT_EQ(PlayOnTerminal(Full[0]).Rows[11],
              (ScreenRow{{3, "   Stiffness (K/k): "}, {15, "250.000000"}}));
}

TEST_F(KeyboardTest, KeysActDuringAPan)
{
    Panning = 1;
    Press('Y');
    EXPECT_NEAR(BlurTransparency, 0.026, 1e-12);
    EXPECT_EQ(Panning, 1);
}

// The statement runs in a child process, so the exit does not end the test run. The pattern is
// anchored at both ends: the buffered text must come out, which needs an exit that flushes stdio,
// and the second printf must not be reached.
TEST(KeyboardDeathTest, QuitEndsTheProcessWithStatusZeroAfterFlushingOutput)
{
    // Standard output goes to standard error, which the death test reads. The colour reset is
    // there if an earlier test in this process used the console.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            std::printf("still buffered");
            Keyboard('q', 0, 0);
            std::printf(" and never this");
        },
        ::testing::ExitedWithCode(0), "^still buffered(\x1b\\[0m)?$");
}

}  // namespace
