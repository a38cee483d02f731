#include <gtest/gtest.h>

#include "sim/Forces.h"
#include "state/State.h"

namespace {

class ForcesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetState(); }
};

struct PushCase {
    int Quadrant;
    TouchEnum Horizontal;
    TouchEnum Vertical;
    double X, Y;  // in units of HorizontalForce
};

// Each quadrant turns the push of the one before a quarter turn counter-clockwise.
const PushCase PushTable[] = {
    {1, Left, Top, +1, +1},     {1, Left, Bottom, -1, +1},  {1, Right, Top, +1, -1},
    {1, Right, Bottom, -1, -1}, {2, Left, Top, -1, +1},     {2, Left, Bottom, -1, -1},
    {2, Right, Top, +1, +1},    {2, Right, Bottom, +1, -1}, {3, Left, Top, -1, -1},
    {3, Left, Bottom, +1, -1},  {3, Right, Top, -1, +1},    {3, Right, Bottom, +1, +1},
    {4, Left, Top, +1, -1},     {4, Left, Bottom, +1, +1},  {4, Right, Top, -1, -1},
    {4, Right, Bottom, -1, +1},
};

TEST_F(ForcesTest, PushFollowsTouchedRegionAndQuadrant)
{
    Hopper.HorizontalForce = 3.0;
    for (const PushCase &C : PushTable) {
        ViewQuadrant = C.Quadrant;
        HorizontalTouch = C.Horizontal;
        VerticalTouch = C.Vertical;
        GetXYHorizontalForce();
        EXPECT_EQ(HorizontalForceX, 3.0 * C.X)
            << "quadrant " << C.Quadrant << " touch " << C.Horizontal << "/" << C.Vertical;
        EXPECT_EQ(HorizontalForceY, 3.0 * C.Y)
            << "quadrant " << C.Quadrant << " touch " << C.Horizontal << "/" << C.Vertical;
    }
}

TEST_F(ForcesTest, UntouchedVerticalRegionCountsAsTop)
{
    // Before any touch VerticalTouch is 0, which is neither Top nor Bottom.
    HorizontalTouch = Right;
    GetXYHorizontalForce();
    EXPECT_EQ(HorizontalForceX, 4.0);
    EXPECT_EQ(HorizontalForceY, -4.0);
}

TEST_F(ForcesTest, QuadrantOutsideOneToFourKeepsThePreviousPush)
{
    for (int Quadrant : {0, 5, -1}) {
        ViewQuadrant = Quadrant;
        GetXYHorizontalForce();
        EXPECT_EQ(HorizontalForceX, 0.0);
        EXPECT_EQ(HorizontalForceY, 0.0);
    }
    ViewQuadrant = 2;
    GetXYHorizontalForce();
    ViewQuadrant = 5;
    HorizontalTouch = Right;
    GetXYHorizontalForce();
    EXPECT_EQ(HorizontalForceX, -4.0);
    EXPECT_EQ(HorizontalForceY, 4.0);
}

TEST_F(ForcesTest, FlightIsPlainGravityWhateverThePush)
{
    FootContact = 0;
    ForceOn = 1;
    Hopper.HipVelocity.Z = 2.0;
    Hopper.Hip.Z = 0.1;  // below the relaxed leg: still no spring without contact
    EXPECT_EQ(GetVerticalAcceleration(), -9.81);
}

TEST_F(ForcesTest, StanceHasSpringDamperAndReducedGravity)
{
    FootContact = 1;
    Hopper.Hip.Z = Hopper.EquilibriumLength;
    Hopper.HipVelocity.Z = 0.0;
    EXPECT_NEAR(GetVerticalAcceleration(), -2.943, 1e-12);

    // Where the spring carries the reduced weight, nothing accelerates.
    Hopper.Hip.Z = 0.278125 - 0.3 * 9.81 / 250.0;
    EXPECT_NEAR(Hopper.Hip.Z, 0.266353, 1e-6);
    EXPECT_NEAR(GetVerticalAcceleration(), 0.0, 1e-12);

    // The spring is linear both ways: above the relaxed length it pulls down.
    Hopper.Hip.Z = Hopper.EquilibriumLength + 0.01;
    EXPECT_NEAR(GetVerticalAcceleration(), -2.5 - 2.943, 1e-12);

    // The damper works on the velocity directly, the spring divides by the mass.
    Hopper.Hip.Z = Hopper.EquilibriumLength - 0.01;
    Hopper.HipVelocity.Z = -0.5;
    Hopper.Mass = 2.0;
    EXPECT_NEAR(GetVerticalAcceleration(), 1.25 + 5.0 - 2.943, 1e-12);
}

// A hip at rest sits a rounding residue either side of zero speed; it counts as rising, so a push
// starts the hop. Sinking by any real speed, it does not.
TEST_F(ForcesTest, PushActsOnlyInContactWhileTheHipRisesOrRests)
{
    FootContact = 1;
    ForceOn = 1;
    Hopper.Hip.Z = Hopper.EquilibriumLength;
    const struct {
        double Velocity;
        bool Pushed;
    } Cases[] = {
        {0.001, true},  {0.0, true},    {-1.8e-14, true}, {-1e-9, true},
        {-2e-9, false}, {-1e-6, false}, {-0.001, false},
    };
    for (const auto &C : Cases) {
        Hopper.HipVelocity.Z = C.Velocity;
        const double Expected = -2.943 - 10.0 * C.Velocity + (C.Pushed ? 40.0 : 0.0);
        EXPECT_NEAR(GetVerticalAcceleration(), Expected, 1e-12) << "velocity " << C.Velocity;
    }
    ForceOn = 0;
    Hopper.HipVelocity.Z = 0.001;
    EXPECT_NEAR(GetVerticalAcceleration(), -2.943 - 0.01, 1e-12);
}

TEST_F(ForcesTest, HorizontalAccelerationIsPushAgainstDamperPerMass)
{
    HorizontalForceX = 4.0;
    HorizontalForceY = -4.0;
    Hopper.HipVelocity.X = 0.5;
    Hopper.HipVelocity.Y = 0.5;
    Hopper.Mass = 2.0;
    EXPECT_NEAR(GetXAcceleration(), (4.0 - 3.0) / 2.0, 1e-15);
    EXPECT_NEAR(GetYAcceleration(), (-4.0 - 3.0) / 2.0, 1e-15);
}

}  // namespace
