#include <gtest/gtest.h>

#include "camera/View.h"

namespace {

TEST(ViewTest, LookAtPointSwingsToTheHipAndBackDuringAPan)
{
    const PositionStruct Hip = {0.2, -0.3, 0.4};
    struct Case {
        const char *Name;
        int Panning;
        double PanningTime;
        PositionStruct Point;
    };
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

}  // namespace
