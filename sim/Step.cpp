#include "sim/Step.h"

#include <cmath>

#include "sim/Forces.h"

namespace {

// The classical Runge-Kutta weights, summed in one fixed order so that results repeat bit for bit.
inline double Rk4Increment(double A, double B, double C, double D)
{
    return (((2.0 * B + A) + 2.0 * C) + D) * (1.0 / 6.0);
}

// The floor square spans -0.5 to 0.5 on both axes, edges included. A hip outside is put back just
// inside the edge; with the push on it stops there, with the push off it bounces back. Returns
// whether it was outside.
bool KeepOverFloor(double &Position, double &Velocity)
{
    bool Outside = false;
    if (Position > 0.5) {
        Position = 0.4999;
        Outside = true;
    } else if (Position < -0.5) {
        Position = -0.4999;
        Outside = true;
    }
    if (Outside)
        Velocity = ForceOn ? 0.0 : -Velocity;
    return Outside;
}

// One classical Runge-Kutta step of length h on one axis. The force law reads the hip from Hopper,
// so Position and Velocity are fields of Hopper and each stage's intermediate state is written
// there before the next evaluation. Increments are named by stage: A to D for the position,
// ADot to DDot for the velocity. StageVelocities receives the velocity each stage evaluated at.
void RungeKuttaAxis(double &Position, double &Velocity, double (*Acceleration)(), double h,
                    double (&StageVelocities)[4])
{
    const double OldPosition = Position;
    const double OldVelocity = Velocity;
    // Stages A and B evaluate at the half step, stage C at the full step, stage D only evaluates.
    constexpr double StageFactor[3] = {0.5, 0.5, 1.0};
    double Increment[4];
    double DotIncrement[4];
    for (int Stage = 0; Stage < 4; ++Stage) {
        const double DotDot = Acceleration();
        StageVelocities[Stage] = Velocity;
        Increment[Stage] = Velocity * h;
        DotIncrement[Stage] = DotDot * h;
        if (Stage < 3) {
            Velocity = OldVelocity + StageFactor[Stage] * DotIncrement[Stage];
            Position = OldPosition + StageFactor[Stage] * Increment[Stage];
        }
    }
    Velocity = OldVelocity +
               Rk4Increment(DotIncrement[0], DotIncrement[1], DotIncrement[2], DotIncrement[3]);
    Position = OldPosition + Rk4Increment(Increment[0], Increment[1], Increment[2], Increment[3]);
}

// The height limits: below the ceiling, and never so low that the hip meets the ankle. Returns
// whether either stopped the hip.
bool KeepInHeight(double &Z, double &VelocityZ)
{
    bool Stopped = false;
    if (Z > 10.0 - Hopper.TrunkLength) {
        Z = 10.0 - Hopper.TrunkLength - 0.0001;
        VelocityZ = 0.0;
        Stopped = true;
    }
    if (Z < Hopper.HipRadius + Hopper.AnkleRadius) {
        Z = Hopper.HipRadius + Hopper.AnkleRadius + 0.0001;
        VelocityZ = 0.0;
        Stopped = true;
    }
    return Stopped;
}

}  // namespace

VerticalMotionStruct VerticalMotionAfter(double h)
{
    const double Z = Hopper.Hip.Z;
    const double VelocityZ = Hopper.HipVelocity.Z;
    double Stages[4];
    RungeKuttaAxis(Hopper.Hip.Z, Hopper.HipVelocity.Z, GetVerticalAcceleration, h, Stages);
    VerticalMotionStruct After{Hopper.Hip.Z, Hopper.HipVelocity.Z};
    KeepInHeight(After.Z, After.VelocityZ);
    Hopper.Hip.Z = Z;
    Hopper.HipVelocity.Z = VelocityZ;
    return After;
}

void PlaceLeg(HopperStruct &H)
{
    H.Foot.X = H.Hip.X;
    H.Foot.Y = H.Hip.Y;
    H.Ankle.X = H.Foot.X;
    H.Ankle.Y = H.Foot.Y;
    H.Ankle.Z = H.Foot.Z + H.AnkleRadius;
    H.Knee.X = H.Ankle.X;
    // Law of cosines: the knee lies TibiaLength from the ankle and FemurLength from the hip.
    const double RAnkleHipZ = H.Hip.Z - H.Ankle.Z;
    const double RAnkleKneeZ = (H.FemurLength * H.FemurLength - H.TibiaLength * H.TibiaLength -
                                RAnkleHipZ * RAnkleHipZ) /
                               (-2.0 * RAnkleHipZ);
    const double RAnkleKneeY = std::sqrt(H.TibiaLength * H.TibiaLength - RAnkleKneeZ * RAnkleKneeZ);
    H.Knee.Y = H.Ankle.Y + RAnkleKneeY;
    H.Knee.Z = H.Ankle.Z + RAnkleKneeZ;
}

StepTraceStruct AdvanceHopper(double h)
{
    // Not cleared first: every field the step takes is written below, and clearing them all costs
    // a good part of a flight step.
    StepTraceStruct Trace;
    Trace.StartHip = Hopper.Hip;
    Trace.StartVelocity = Hopper.HipVelocity;
    Trace.Contact = FootContact;
    bool Limited = false;
    // Vertical motion. The contact state stays that of the previous step for all four stages.
    RungeKuttaAxis(Hopper.Hip.Z, Hopper.HipVelocity.Z, GetVerticalAcceleration, h,
                   Trace.StageVelocityZ);
    Trace.HipZ = Hopper.Hip.Z;
    Trace.HipVelocityZ = Hopper.HipVelocity.Z;

    if (KeepInHeight(Hopper.Hip.Z, Hopper.HipVelocity.Z))
        Limited = true;

    // Contact: the foot is down once the leg is no longer than its relaxed length.
    Hopper.Foot.Z = Hopper.Hip.Z - Hopper.EquilibriumLength;
    if (Hopper.Foot.Z > 0.0) {
        FootContact = 0;
    } else {
        Hopper.Foot.Z = 0.0;
        FootContact = 1;
    }

    // Horizontal motion, only in flight: pushed or coasting; a foot on the floor then holds the
    // hopper still. Each axis's acceleration reads only its own velocity, so X and Y can be
    // stepped one after the other with the same results as side by side.
    if (ForceOn && !FootContact) {
        GetXYHorizontalForce();
        RungeKuttaAxis(Hopper.Hip.X, Hopper.HipVelocity.X, GetXAcceleration, h,
                       Trace.StageVelocityX);
        RungeKuttaAxis(Hopper.Hip.Y, Hopper.HipVelocity.Y, GetYAcceleration, h,
                       Trace.StageVelocityY);
    } else if (!FootContact) {
        Hopper.Hip.X += Hopper.HipVelocity.X * h;
        Hopper.Hip.Y += Hopper.HipVelocity.Y * h;
    }
    Trace.HipVelocityX = Hopper.HipVelocity.X;
    Trace.HipVelocityY = Hopper.HipVelocity.Y;
    if (FootContact && (Hopper.HipVelocity.X != 0.0 || Hopper.HipVelocity.Y != 0.0)) {
        Hopper.HipVelocity.X = 0.0;
        Hopper.HipVelocity.Y = 0.0;
        Limited = true;
    }

    // Floor square.
    if (KeepOverFloor(Hopper.Hip.X, Hopper.HipVelocity.X))
        Limited = true;
    if (KeepOverFloor(Hopper.Hip.Y, Hopper.HipVelocity.Y))
        Limited = true;
    Trace.Limited = Limited;

    // Leg geometry.
    PlaceLeg(Hopper);
    return Trace;
}
