#include <gtest/gtest.h>

#include <cmath>

#include "sim/Step.h"
#include "state/State.h"

namespace {

class StepTest : public ::testing::Test {
protected:
    void SetUp() override { ResetState(); }

    // One step of the given length.
    static void Step(unsigned Milliseconds) { AdvanceHopper(Milliseconds * 0.001); }
};

TEST_F(StepTest, ZeroLengthAdvanceMovesNothingButStillPlacesTheLeg)
{
    Hopper.Hip = {0.1, -0.2, 0.4};
    Hopper.HipVelocity = {0.3, 0.4, -1.5};
    ForceOn = 1;
    AdvanceHopper(0.0);
    EXPECT_EQ(Hopper.Hip.X, 0.1);
    EXPECT_EQ(Hopper.Hip.Y, -0.2);
    EXPECT_EQ(Hopper.Hip.Z, 0.4);
    EXPECT_EQ(Hopper.HipVelocity.Z, -1.5);
    EXPECT_EQ(Hopper.HipVelocity.X, 0.3);
    EXPECT_EQ(FootContact, 0);
    EXPECT_EQ(Hopper.Foot.X, 0.1);
    EXPECT_EQ(Hopper.Foot.Z, 0.4 - 0.278125);
    EXPECT_EQ(Hopper.Ankle.Z, Hopper.Foot.Z + 0.03125);
}

TEST_F(StepTest, FreeFallIsExactParabola)
{
    Hopper.HipVelocity.Z = 0.7;
    Step(10);
    EXPECT_NEAR(Hopper.Hip.Z, 0.5 + 0.7 * 0.01 - 0.5 * 9.81 * 1e-4, 1e-15);
    EXPECT_NEAR(Hopper.HipVelocity.Z, 0.7 - 9.81 * 0.01, 1e-15);
}

TEST_F(StepTest, HeightLimits)
{
    // Falling through the floor: stopped just above where the hip would meet the ankle, and
    // the same step finds the foot down.
    Hopper.Hip.Z = 0.1;
    Hopper.HipVelocity.Z = -10.0;
    Step(10);
    EXPECT_DOUBLE_EQ(Hopper.Hip.Z, 0.09385);
    EXPECT_EQ(Hopper.HipVelocity.Z, 0.0);
    EXPECT_EQ(FootContact, 1);
    EXPECT_EQ(Hopper.Foot.Z, 0.0);

    // Thrown through the ceiling.
    Hopper.Hip.Z = 9.8;
    Hopper.HipVelocity.Z = 100.0;
    FootContact = 0;
    Step(10);
    EXPECT_DOUBLE_EQ(Hopper.Hip.Z, 9.8749);
    EXPECT_EQ(Hopper.HipVelocity.Z, 0.0);
}

TEST_F(StepTest, HipExactlyAtRelaxedLengthIsInContact)
{
    Hopper.Hip.Z = Hopper.EquilibriumLength;
    AdvanceHopper(0.0);
    EXPECT_EQ(FootContact, 1);
    EXPECT_EQ(Hopper.Foot.Z, 0.0);

    Hopper.Hip.Z = Hopper.EquilibriumLength + 1e-9;
    AdvanceHopper(0.0);
    EXPECT_EQ(FootContact, 0);
}

TEST_F(StepTest, FootOnTheFloorHoldsTheHopperStill)
{
    Hopper.Hip = {0.2, 0.3, 0.27};
    Hopper.HipVelocity = {1.0, -1.0, 0.0};
    ForceOn = 1;
    Step(5);
    EXPECT_EQ(FootContact, 1);
    EXPECT_EQ(Hopper.HipVelocity.X, 0.0);
    EXPECT_EQ(Hopper.HipVelocity.Y, 0.0);
    EXPECT_EQ(Hopper.Hip.X, 0.2);
    EXPECT_EQ(Hopper.Hip.Y, 0.3);
}

TEST_F(StepTest, CoastingKeepsItsSpeed)
{
    Hopper.HipVelocity = {0.5, -0.25, 0.0};
    Step(20);
    EXPECT_NEAR(Hopper.Hip.X, 0.01, 1e-15);
    EXPECT_NEAR(Hopper.Hip.Y, -0.005, 1e-15);
    EXPECT_EQ(Hopper.HipVelocity.X, 0.5);
    EXPECT_EQ(Hopper.HipVelocity.Y, -0.25);
}

TEST_F(StepTest, PushInFlightApproachesForceOverDamping)
{
    // No gravity keeps the hopper in flight. Quadrant 1, left and top: the push is (+F, +F).
    Hopper.Gravity = 0.0;
    Hopper.Mass = 2.0;
    ForceOn = 1;
    VerticalTouch = Top;
    for (int i = 0; i < 100; ++i)
        Step(1);
    // dv/dt = (F - c v) / m, so v = (F / c) (1 - exp(-c t / m)).
    const double t = 0.1;
    const double Speed = (4.0 / 6.0) * (1.0 - std::exp(-6.0 * t / 2.0));
    const double Distance = (4.0 / 6.0) * (t - (2.0 / 6.0) * (1.0 - std::exp(-6.0 * t / 2.0)));
    EXPECT_NEAR(Hopper.HipVelocity.X, Speed, 1e-12);
    EXPECT_NEAR(Hopper.HipVelocity.Y, Speed, 1e-12);
    EXPECT_NEAR(Hopper.Hip.X, Distance, 1e-12);
    EXPECT_NEAR(Hopper.Hip.Y, Distance, 1e-12);
}

TEST_F(StepTest, FloorSquareStopsOrBouncesTheHip)
{
    const struct {
        const char *Name;
        int Push;
        PositionStruct Hip, Velocity;
        double ExpectedX, ExpectedVX, ExpectedY, ExpectedVY;
    } Cases[] = {
        {"past +X, coasting", 0, {0.52, 0.0, 0.5}, {0.3, 0.0, 0.0}, 0.4999, -0.3, 0.0, 0.0},
        {"past +X, pushed", 1, {0.52, 0.0, 0.5}, {0.3, 0.0, 0.0}, 0.4999, 0.0, 0.0, 0.0},
        {"past -Y, coasting", 0, {0.0, -0.6, 0.5}, {0.0, -0.2, 0.0}, 0.0, 0.0, -0.4999, 0.2},
        {"past -X and +Y, coasting",
         0,
         {-0.7, 0.8, 0.5},
         {-0.1, 0.4, 0.0},
         -0.4999,
         0.1,
         0.4999,
         -0.4},
        {"on the edge", 0, {0.5, -0.5, 0.5}, {0.1, -0.1, 0.0}, 0.5, 0.1, -0.5, -0.1},
    };
    for (const auto &C : Cases) {
        SetUp();
        ForceOn = C.Push;
        Hopper.Hip = C.Hip;
        Hopper.HipVelocity = C.Velocity;
        AdvanceHopper(0.0);
        EXPECT_EQ(Hopper.Hip.X, C.ExpectedX) << C.Name;
        EXPECT_EQ(Hopper.HipVelocity.X, C.ExpectedVX) << C.Name;
        EXPECT_EQ(Hopper.Hip.Y, C.ExpectedY) << C.Name;
        EXPECT_EQ(Hopper.HipVelocity.Y, C.ExpectedVY) << C.Name;
    }
}

TEST_F(StepTest, KneeBendsTowardPlusYInFlight)
{
    Hopper.Hip.X = 0.1;
    Step(1);
    EXPECT_EQ(FootContact, 0);
    EXPECT_NEAR(Hopper.Knee.Z - Hopper.Ankle.Z, 0.1234375, 1e-12);
    EXPECT_NEAR(Hopper.Knee.Y - Hopper.Ankle.Y, 0.0197024, 1e-7);
    EXPECT_EQ(Hopper.Knee.X, 0.1);
    // Both leg segments keep their lengths.
    const double Tibia = std::hypot(Hopper.Knee.Y - Hopper.Ankle.Y, Hopper.Knee.Z - Hopper.Ankle.Z);
    const double Femur = std::hypot(Hopper.Hip.Y - Hopper.Knee.Y, Hopper.Hip.Z - Hopper.Knee.Z);
    EXPECT_NEAR(Tibia, 0.125, 1e-12);
    EXPECT_NEAR(Femur, 0.125, 1e-12);
}

TEST_F(StepTest, DroppedHopperLandsAndSettles)
{
    int LandingStep = 0;
    for (int i = 1; i <= 10000 && LandingStep == 0; ++i) {
        Step(1);
        if (FootContact)
            LandingStep = i;
    }
    // Free fall from 0.5 to the relaxed leg length.
    const double FallTime = std::sqrt(2.0 * (0.5 - 0.278125) / 9.81);
    EXPECT_NEAR(LandingStep * 0.001, FallTime, 0.0015);

    for (int i = 0; i < 10000; ++i)
        Step(1);
    EXPECT_EQ(FootContact, 1);
    EXPECT_NEAR(Hopper.Hip.Z, 0.266353, 1e-5);
    EXPECT_NEAR(Hopper.HipVelocity.Z, 0.0, 1e-9);
    EXPECT_EQ(Hopper.Hip.X, 0.0);
    EXPECT_EQ(Hopper.Hip.Y, 0.0);
}

}  // namespace
