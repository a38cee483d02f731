#include <gtest/gtest.h>

#include "app/Loop.h"
#include "state/State.h"
#include "support/Fakes.h"
#include "support/Terminal.h"
#include "ui/Panel.h"

namespace {

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAll();
        FreshConsole();
    }

    // The screen after one call, which must reach the terminal in a single write.
    static Screen ShownBy(const std::function<void()> &Action)
    {
        const auto Writes = CaptureWrites(Action);
        EXPECT_EQ(Writes.size(), 1u);
        return PlayOnTerminal(Writes.empty() ? std::string() : Writes[0]);
    }

    static void ExpectScreen(const Screen &S, const std::vector<ScreenRow> &Expected)
    {
        for (std::size_t Row = 0; Row < S.Rows.size(); ++Row) {
            const ScreenRow Want = Row < Expected.size() ? Expected[Row] : ScreenRow{};
            EXPECT_EQ(S.Rows[Row], Want) << "row " << Row + 1;
        }
        EXPECT_EQ(S.CursorRow, static_cast<int>(Expected.size()));
        EXPECT_EQ(S.CursorColumn, 0);
    }
};

ScreenRow Label(const char *Text, const char *Value)
{
    return {{3, Text}, {15, Value}};
}

TEST_F(PanelTest, InitialStateRowByRow)
{
    const Screen S = ShownBy([] { DisplayInfo(0.016); });
    ExpectScreen(S, {
                        {{12, "Tromplet"}},
                        Label("Toggle this display (i): ", "1"),
                        {},
                        {{14, "Timing"}},
                        Label("   DeltaTime: ", "0.016000"),
                        Label("   Frames Per Second (R/r): ", "60"),
                        Label("   Actual Frames Per Second: ", "0"),
                        {{14, "Detail parameters"}},
                        Label("   Textures (t): ", "1"),
                        Label("   LevelOfDetail (+/-): ", "40"),
                        {{14, "Simulation parameters"}},
                        Label("   Stiffness (K/k): ", "250.000000"),
                        Label("   Damping (B/b): ", "10.000000"),
                        Label("   Active Force (F/f): ", "40.000000"),
                        Label("   Mass (M/m): ", "1.000000"),
                        Label("   Gravity (G/g): ", "9.810000"),
                        Label("   Gravity Offset (O/o): ", "0.700000"),
                        Label("   HorizontalForce (H/h): ", "4.000000"),
                        Label("   HorizontalDamping (S/s): ", "6.000000"),
                        Label("   BlurTimeFrames (U/u): ", "5"),
                        Label("   BlurTransparency (Y/y): ", "0.025000"),
                        Label("   BlurTransparencyDecay (P/p): ", "0.957000"),
                    });
}

TEST_F(PanelTest, EachValueShowsItsOwnVariableWithItsSign)
{
    FramesPerSecond = 7;
    ActualFramesPerSecond = 6;
    TextureOn = 0;
    LevelOfDetail = 20;
    Hopper.Stiffness = -1.5;
    Hopper.Damping = -0.25;
    Hopper.ActiveForce = 0.5;
    Hopper.Mass = 0.1;
    Hopper.Gravity = -9.81;
    GravityPercent = 1.25;
    Hopper.HorizontalForce = -4.0;
    Hopper.HorizontalDamping = 123456.5;
    BlurTimeFrames = -3;
    BlurTransparency = -0.001;
    BlurTransparencyDecay = 0.0000004;
    const Screen S = ShownBy([] { DisplayInfo(-0.0); });
    const char *Values[] = {"-0.000000", "7",         "6",         nullptr,     "0",
                            "20",        nullptr,     "-1.500000", "-0.250000", "0.500000",
                            "0.100000",  "-9.810000", "1.250000",  "-4.000000", "123456.500000",
                            "-3",        "-0.001000", "0.000000"};
    for (int i = 0; i < 18; ++i) {
        if (Values[i] == nullptr)
            continue;
        const ScreenRow &Row = S.Rows[4 + i];
        ASSERT_EQ(Row.size(), 2u) << "row " << 5 + i;
        EXPECT_EQ(Row[1], (std::pair<int, std::string>{15, Values[i]})) << "row " << 5 + i;
    }
}

TEST_F(PanelTest, ShortPanel)
{
    DisplayInfoOn = 0;
    ExpectScreen(ShownBy(DisplayShortInfo), {
                                                {{12, "Tromplet"}},
                                                {},
                                                Label("Toggle this display (i): ", "0"),
                                                {},
                                            });
}

TEST_F(PanelTest, EveryRowStandsOnBlackToTheRightEdgeAndTheScreenBelowKeepsItsOwnColours)
{
    // A terminal with a white background shows white text only on the panel's own black.
    const struct {
        const char *Panel;
        std::function<void()> Show;
        std::size_t Rows;
    } Panels[] = {
        {"full", [] { DisplayInfo(0.016); }, 22},
        {"short", DisplayShortInfo, 4},
    };
    for (const auto &P : Panels) {
        FreshConsole();
        const Screen S = ShownBy(P.Show);
        for (std::size_t Row = 0; Row < S.Backgrounds.size(); ++Row) {
            const char Expected = Row < P.Rows ? BlackBackground : OwnBackground;
            EXPECT_EQ(S.Backgrounds[Row], BackgroundRow(S.Backgrounds[Row].size(), Expected))
                << P.Panel << " panel, row " << Row + 1;
        }
    }
}

TEST_F(PanelTest, SimulationStepShowsItsOwnStepLength)
{
    CurrentTime = 1000;
    FakeClockNow = 1023;
    const Screen S = ShownBy(MoveHopper);
    EXPECT_EQ(S.Rows[4], Label("   DeltaTime: ", "0.023000"));

    // A step whose clock has not moved waits for the next millisecond and shows it.
    FakeClockNow += 1000;
    CurrentTime = FakeClockNow;
    const auto SameMillisecond = CaptureWrites(MoveHopper);
    ASSERT_EQ(SameMillisecond.size(), 1u);
    EXPECT_EQ(PlayOnTerminal(SameMillisecond[0]).Rows[4], Label("   DeltaTime: ", "0.001000"));

    DisplayInfoOn = 0;
    FakeClockNow += 1000;
    EXPECT_TRUE(CaptureWrites(MoveHopper).empty());
}

}  // namespace
