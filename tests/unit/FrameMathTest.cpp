/*
 * Pins down the arithmetic behind a drawn frame: how finely round parts are divided, how strongly
 * older copies of the figure show, where the camera looks and how a rod is turned. The functions
 * take their inputs as arguments and are checked through their return values, so the tests need no
 * fixture and no order. Expected values are worked out by hand, with tolerances close to rounding
 * error where the formula allows it.
 */
#include <gtest/gtest.h>

#include "render/FrameMath.h"

namespace {

// The default sizes: rods 0.0125, knee and ankle 0.03125, hip (and so the trunk) 0.0625.
TEST(FrameMathTest, TessellationGrowsWithTheSquareRootOfTheRadius)
{
    struct Case {
        int LevelOfDetail;
        int Rod, Joint, Hip;
    };
    // The counts agree with 1 plus the whole part of LevelOfDetail * sqrt(radius). The hip at
    // level 20 tells this from rounding up: 20 * 0.25 is exactly 5, yet 6 is expected.
    const Case Cases[] = {
        {10, 2, 2, 3},
        {20, 3, 4, 6},
        {40, 5, 8, 11},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.LevelOfDetail);
        EXPECT_EQ(TessellationCount(0.0125, C.LevelOfDetail), C.Rod);
        EXPECT_EQ(TessellationCount(0.03125, C.LevelOfDetail), C.Joint);
        EXPECT_EQ(TessellationCount(0.0625, C.LevelOfDetail), C.Hip);
    }
}

// Opacity is Transparency * Decay^Slot: 0.1 * 2^3 = 0.8 in the last row. With a decay of 0, slot 0
// still keeps its full opacity because 0^0 counts as 1.
TEST(FrameMathTest, TrailOpacityFadesBySlot)
{
    struct Case {
        const char *Name;
        double Transparency, Decay;
        int Slot;
        double Opacity;
    };
    // Outside a pan 0.025 and 0.957; during one 0.1 and 0.957 x 0.95.
    const Case Cases[] = {
        {"live, newest", 0.025, 0.957, 0, 0.025},
        {"live, slot 4", 0.025, 0.957, 4, 0.020969484770025},
        {"live, slot 14", 0.025, 0.957, 14, 0.01351161112961625},
        {"pan, newest", 0.1, 0.957 * 0.95, 0, 0.1},
        {"pan, slot 4", 0.1, 0.957 * 0.95, 4, 0.06831910561786068},
        {"pan, slot 14", 0.1, 0.957 * 0.95, 14, 0.02635709870181104},
        {"no decay at all keeps only the newest, slot 0", 0.3, 0.0, 0, 0.3},
        {"no decay at all keeps only the newest, slot 1", 0.3, 0.0, 1, 0.0},
        {"decay above 1 makes older copies stronger", 0.1, 2.0, 3, 0.8},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_NEAR(TrailOpacity(C.Transparency, C.Decay, C.Slot), C.Opacity, 1e-15);
    }
}

TEST(FrameMathTest, LookAtPointSwingsToTheHipAndBackDuringAPan)
{
    const PositionStruct Hip = {0.2, -0.3, 0.4};
    struct Case {
        const char *Name;
        int Panning;
        double PanningTime;
        PositionStruct Point;
    };
    // With s running from -1 to 1 over the pan, the hip's weight is 1 - s * s, so the view leaves
    // the fixed point, reaches the hip halfway and returns. The first row uses the mid-pan time
    // with Panning at 0, to show that the flag decides.
    const Case Cases[] = {
        {"not panning", 0, 1.5, {0.0, 0.0, 0.5}},
        {"pan start", 1, 0.0, {0.0, 0.0, 0.5}},
        // s = -0.5, so the hip weighs 0.75 and the fixed point 0.25.
        {"quarter of the pan", 1, 0.75, {0.15, -0.225, 0.3 + 0.125}},
        {"mid-pan", 1, 1.5, {0.2, -0.3, 0.4}},
        {"pan end", 1, 3.0, {0.0, 0.0, 0.5}},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        const PositionStruct P = LookAtPoint(C.Panning, C.PanningTime, 3.0, Hip);
        EXPECT_NEAR(P.X, C.Point.X, 1e-15);
        EXPECT_NEAR(P.Y, C.Point.Y, 1e-15);
        EXPECT_NEAR(P.Z, C.Point.Z, 1e-15);
    }
}

TEST(FrameMathTest, RodTiltPointsTheRodAlongItsSegment)
{
    struct Case {
        const char *Name;
        double dy, dz, Degrees;
    };
    // Negative because a lean towards +Y is a negative turn. The expected angles use this same
    // shortened factor; an exact -45 would be off by about 3e-12 and miss the 1e-12 tolerance.
    const double Step = -57.29577951307855;  // degrees per radian, as the figure has them
    // The angle is measured from +Z over the full circle. In the last row the bare ratio dy / dz
    // is -1, which cannot tell 135 degrees from -45, so the signs of both differences matter.
    const Case Cases[] = {
        {"no difference at all stands upright", 0.0, 0.0, 0.0},
        {"straight up", 0.0, 0.3, 0.0},
        {"towards +Y turns negatively", 0.2, 0.2, Step * 0.78539816339744830962},
        {"towards -Y turns positively", -0.2, 0.2, -Step * 0.78539816339744830962},
        {"knee below the ankle points past the horizontal", 0.1, -0.1, Step * 2.35619449019234492885},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_NEAR(RodTilt(C.dy, C.dz), C.Degrees, 1e-12);
    }
    // The factor holds pi to twelve digits only, so a quarter turn misses -90 by about 6e-12.
    EXPECT_NE(RodTilt(1.0, 0.0), -90.0);
    EXPECT_NEAR(RodTilt(1.0, 0.0), -90.0, 1e-9);
}

}  // namespace
