#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

// Left alone, the hopper settles a rounding residue away from zero speed, on one side or the other
// by the history of step lengths. Whichever it is, a push must start it hopping.
TEST_F(StepTest, PushLiftsAHopperAtRestWhateverItsSteps)
{
    const struct {
        const char *Name;
        std::vector<unsigned> Steps;  // milliseconds, repeated
    } Cases[] = {
        {"1 ms steps", {1}},
        {"2 ms steps", {2}},
        {"mixed steps", {1, 2, 1, 3, 1, 1, 2, 5}},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        SetUp();
        size_t Next = 0;
        auto Run = [&](unsigned Milliseconds, double &Highest) {
            for (unsigned Elapsed = 0; Elapsed < Milliseconds;) {
                const unsigned Length = C.Steps[Next++ % C.Steps.size()];
                Step(Length);
                Elapsed += Length;
                Highest = std::max(Highest, Hopper.Hip.Z);
            }
        };
        double Ignored = 0.0;
        Run(40000, Ignored);
        ASSERT_EQ(FootContact, 1);
        const double Rest = Hopper.Hip.Z;
        const double RestSpeed = Hopper.HipVelocity.Z;
        ASSERT_NEAR(Rest, 0.266353, 1e-6);

        ForceOn = 1;
        double Highest = Rest;
        Run(500, Highest);
        EXPECT_GE(Highest, Rest + 0.1) << "speed at rest before the push: " << RestSpeed << " m/s";
    }
}

// The exact motion over one step, from the hip's height and speed at its start. In stance the leg
// is a spring and damper under part of gravity, plus the push while the hip rises:
//   z'' = -(k/m)(z - L) - c z' - (1 - p) g + F,
// so about its rest height z* = L + (F - (1 - p) g) m / k the hip moves as a damped oscillator,
// x = z - z*, x'' = -w0^2 x - c x'. With the defaults it is underdamped (c^2 / 4 < k / m).
struct MotionStruct {
    double Z, ZDot;
};

MotionStruct ExactStance(double k, double m, double c, double L, double p, double g, double F,
                         double Z0, double ZDot0, double t)
{
    const double Rest = L + (F - (1.0 - p) * g) * m / k;
    const double Beta = c / 2.0;
    const double Omega = std::sqrt(k / m - Beta * Beta);
    const double X0 = Z0 - Rest;
    const double B = (ZDot0 + Beta * X0) / Omega;
    const double Decay = std::exp(-Beta * t);
    const double Cos = std::cos(Omega * t), Sin = std::sin(Omega * t);
    const double X = Decay * (X0 * Cos + B * Sin);
    const double XDot = Decay * ((-Beta * X0 + Omega * B) * Cos + (-Beta * B - Omega * X0) * Sin);
    return {Rest + X, XDot};
}

MotionStruct ExactFlight(double g, double Z0, double ZDot0, double t)
{
    return {Z0 + ZDot0 * t - 0.5 * g * t * t, ZDot0 - g * t};
}

// Single 1 ms steps against the exact motion. Free fall comes out exact under any consistent
// Runge-Kutta weights, and the rest height comes from the force balance, so only steps taken in
// stance, moving, show whether the stages are weighted right. The contact state of the step
// before holds for all four stages: a step that starts in flight and crosses the relaxed leg
// length is all parabola, though the step ends with the foot down.
TEST_F(StepTest, SingleStepsFollowTheExactMotion)
{
    const struct {
        const char *Name;
        int Contact, Push;
        double Mass, Z, ZDot;
        bool Stance;  // the law the whole step follows
        double Tolerance;
    } Cases[] = {
        {"stance, compressing", 1, 0, 1.0, 0.26, -0.8, true, 1e-11},
        {"stance, rebounding", 1, 0, 1.0, 0.24, 0.9, true, 1e-11},
        {"stance, rising with the push, mass 2", 1, 1, 2.0, 0.25, 0.6, true, 1e-11},
        {"stance, falling: the push waits for the hip to rise", 1, 1, 2.0, 0.27, -0.6, true, 1e-11},
        {"flight, crossing the relaxed length downward", 0, 0, 1.0, 0.278125 + 0.0002, -0.5, false,
         1e-15},
        {"flight with the push, crossing downward", 0, 1, 2.0, 0.278125 + 0.0002, -0.5, false,
         1e-15},
    };
    constexpr double h = 0.001;
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Name);
        SetUp();
        FootContact = C.Contact;
        ForceOn = C.Push;
        Hopper.Mass = C.Mass;
        Hopper.Hip.Z = C.Z;
        Hopper.HipVelocity.Z = C.ZDot;
        const double Push = C.Push && C.ZDot > 0.0 ? 40.0 : 0.0;
        const MotionStruct Exact = C.Stance ? ExactStance(250.0, C.Mass, 10.0, 0.278125, 0.7, 9.81,
                                                          Push, C.Z, C.ZDot, h)
                                            : ExactFlight(9.81, C.Z, C.ZDot, h);
        AdvanceHopper(h);
        EXPECT_NEAR(Hopper.Hip.Z, Exact.Z, C.Tolerance);
        EXPECT_NEAR(Hopper.HipVelocity.Z, Exact.ZDot, 1000.0 * C.Tolerance);
    }
}

}  // namespace
