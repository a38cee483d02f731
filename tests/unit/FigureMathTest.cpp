#include <gtest/gtest.h>

#include "render/FigureMath.h"

namespace {

// The default sizes: rods 0.0125, knee and ankle 0.03125, hip (and so the trunk) 0.0625.
TEST(FigureMathTest, TessellationGrowsWithTheSquareRootOfTheRadius)
{
    struct Case {
        int LevelOfDetail;
        int Rod, Joint, Hip;
    };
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

TEST(FigureMathTest, RodTiltPointsTheRodAlongItsSegment)
{
    struct Case {
        const char *Name;
        double dy, dz, Degrees;
    };
    const Case Cases[] = {
        {"no difference at all stands upright", 0.0, 0.0, 0.0},
        {"straight up", 0.0, 0.3, 0.0},
        {"towards +Y turns negatively", 0.2, 0.2, -45.0},
        {"towards -Y turns positively", -0.2, 0.2, 45.0},
        {"knee below the ankle points past the horizontal", 0.1, -0.1, -135.0},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_NEAR(RodTilt(C.dy, C.dz), C.Degrees, 1e-9);
    }
    // The factor holds pi to twelve digits only, so a quarter turn misses -90 by about 6e-12.
    EXPECT_NE(RodTilt(1.0, 0.0), -90.0);
    EXPECT_NEAR(RodTilt(1.0, 0.0), -90.0, 1e-9);
}

}  // namespace
