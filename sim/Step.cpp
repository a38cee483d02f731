#include "sim/Step.h"

#include <GL/glut.h>

#include <cmath>

#include "platform/Clock.h"
#include "sim/Autopilot.h"
#include "sim/Forces.h"
#include "ui/Panel.h"

namespace {

// The classical Runge-Kutta weights, summed in one fixed order so that results repeat bit for bit.
inline double Rk4Increment(double A, double B, double C, double D)
{
    return (((2.0 * B + A) + 2.0 * C) + D) * (1.0 / 6.0);
}

// The floor square spans -0.5 to 0.5 on both axes, edges included. A hip outside is put back just
// inside the edge; with the push on it stops there, with the push off it bounces back.
void KeepOverFloor(double &Position, double &Velocity)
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
}

}  // namespace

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
    const double RAnkleKneeZ =
        (H.FemurLength * H.FemurLength - H.TibiaLength * H.TibiaLength - RAnkleHipZ * RAnkleHipZ) /
        (-2.0 * RAnkleHipZ);
    const double RAnkleKneeY = std::sqrt(H.TibiaLength * H.TibiaLength - RAnkleKneeZ * RAnkleKneeZ);
    H.Knee.Y = H.Ankle.Y + RAnkleKneeY;
    H.Knee.Z = H.Ankle.Z + RAnkleKneeZ;
}

void AdvanceHopper(double h)
{
    static double ZDotDot, XDotDot, YDotDot;
    static double OldHopperHipZ, OldHopperHipVelocityZ;
    static double AZ, BZ, CZ, DZ, AZDot, BZDot, CZDot, DZDot;
    static double OldHopperHipX, OldHopperHipVelocityX;
    static double AX, BX, CX, DX, AXDot, BXDot, CXDot, DXDot;
    static double OldHopperHipY, OldHopperHipVelocityY;
    static double AY, BY, CY, DY, AYDot, BYDot, CYDot, DYDot;

    // Vertical motion: one Runge-Kutta step. The force law reads the hip from Hopper, so each
    // stage's intermediate state is written there before the next evaluation. The contact state
    // stays that of the previous step for all four stages.
    OldHopperHipZ = Hopper.Hip.Z;
    OldHopperHipVelocityZ = Hopper.HipVelocity.Z;

    ZDotDot = GetVerticalAcceleration();
    AZ = Hopper.HipVelocity.Z * h;
    AZDot = ZDotDot * h;
    Hopper.HipVelocity.Z = OldHopperHipVelocityZ + 0.5 * AZDot;
    Hopper.Hip.Z = OldHopperHipZ + 0.5 * AZ;

    ZDotDot = GetVerticalAcceleration();
    BZ = Hopper.HipVelocity.Z * h;
    BZDot = ZDotDot * h;
    Hopper.HipVelocity.Z = OldHopperHipVelocityZ + 0.5 * BZDot;
    Hopper.Hip.Z = OldHopperHipZ + 0.5 * BZ;

    ZDotDot = GetVerticalAcceleration();
    CZ = Hopper.HipVelocity.Z * h;
    CZDot = ZDotDot * h;
    Hopper.HipVelocity.Z = OldHopperHipVelocityZ + CZDot;
    Hopper.Hip.Z = OldHopperHipZ + CZ;

    ZDotDot = GetVerticalAcceleration();
    DZ = Hopper.HipVelocity.Z * h;
    DZDot = ZDotDot * h;

    Hopper.HipVelocity.Z = OldHopperHipVelocityZ + Rk4Increment(AZDot, BZDot, CZDot, DZDot);
    Hopper.Hip.Z = OldHopperHipZ + Rk4Increment(AZ, BZ, CZ, DZ);

    // Height limits: below the ceiling, and never so low that the hip meets the ankle.
    if (Hopper.Hip.Z > 10.0 - Hopper.TrunkLength) {
        Hopper.Hip.Z = 10.0 - Hopper.TrunkLength - 0.0001;
        Hopper.HipVelocity.Z = 0.0;
    }
    if (Hopper.Hip.Z < Hopper.HipRadius + Hopper.AnkleRadius) {
        Hopper.Hip.Z = Hopper.HipRadius + Hopper.AnkleRadius + 0.0001;
        Hopper.HipVelocity.Z = 0.0;
    }

    // Contact: the foot is down once the leg is no longer than its relaxed length.
    Hopper.Foot.Z = Hopper.Hip.Z - Hopper.EquilibriumLength;
    if (Hopper.Foot.Z > 0.0) {
        FootContact = 0;
    } else {
        Hopper.Foot.Z = 0.0;
        FootContact = 1;
    }

    // Horizontal motion, only in flight: pushed (Runge-Kutta on X and Y side by side) or
    // coasting. A foot on the floor holds the hopper still.
    if (ForceOn && !FootContact) {
        GetXYHorizontalForce();
        OldHopperHipX = Hopper.Hip.X;
        OldHopperHipVelocityX = Hopper.HipVelocity.X;
        OldHopperHipY = Hopper.Hip.Y;
        OldHopperHipVelocityY = Hopper.HipVelocity.Y;

        XDotDot = GetXAcceleration();
        YDotDot = GetYAcceleration();
        AX = Hopper.HipVelocity.X * h;
        AXDot = XDotDot * h;
        AY = Hopper.HipVelocity.Y * h;
        AYDot = YDotDot * h;
        Hopper.HipVelocity.X = OldHopperHipVelocityX + 0.5 * AXDot;
        Hopper.Hip.X = OldHopperHipX + 0.5 * AX;
        Hopper.HipVelocity.Y = OldHopperHipVelocityY + 0.5 * AYDot;
        Hopper.Hip.Y = OldHopperHipY + 0.5 * AY;

        XDotDot = GetXAcceleration();
        YDotDot = GetYAcceleration();
        BX = Hopper.HipVelocity.X * h;
        BXDot = XDotDot * h;
        BY = Hopper.HipVelocity.Y * h;
        BYDot = YDotDot * h;
        Hopper.HipVelocity.X = OldHopperHipVelocityX + 0.5 * BXDot;
        Hopper.Hip.X = OldHopperHipX + 0.5 * BX;
        Hopper.HipVelocity.Y = OldHopperHipVelocityY + 0.5 * BYDot;
        Hopper.Hip.Y = OldHopperHipY + 0.5 * BY;

        XDotDot = GetXAcceleration();
        YDotDot = GetYAcceleration();
        CX = Hopper.HipVelocity.X * h;
        CXDot = XDotDot * h;
        CY = Hopper.HipVelocity.Y * h;
        CYDot = YDotDot * h;
        Hopper.HipVelocity.X = OldHopperHipVelocityX + CXDot;
        Hopper.Hip.X = OldHopperHipX + CX;
        Hopper.HipVelocity.Y = OldHopperHipVelocityY + CYDot;
        Hopper.Hip.Y = OldHopperHipY + CY;

        XDotDot = GetXAcceleration();
        YDotDot = GetYAcceleration();
        DX = Hopper.HipVelocity.X * h;
        DXDot = XDotDot * h;
        DY = Hopper.HipVelocity.Y * h;
        DYDot = YDotDot * h;

        Hopper.HipVelocity.X = OldHopperHipVelocityX + Rk4Increment(AXDot, BXDot, CXDot, DXDot);
        Hopper.Hip.X = OldHopperHipX + Rk4Increment(AX, BX, CX, DX);
        Hopper.HipVelocity.Y = OldHopperHipVelocityY + Rk4Increment(AYDot, BYDot, CYDot, DYDot);
        Hopper.Hip.Y = OldHopperHipY + Rk4Increment(AY, BY, CY, DY);
    } else if (!FootContact) {
        Hopper.Hip.X += Hopper.HipVelocity.X * h;
        Hopper.Hip.Y += Hopper.HipVelocity.Y * h;
    } else {
        Hopper.HipVelocity.X = 0.0;
        Hopper.HipVelocity.Y = 0.0;
    }

    // Floor square.
    KeepOverFloor(Hopper.Hip.X, Hopper.HipVelocity.X);
    KeepOverFloor(Hopper.Hip.Y, Hopper.HipVelocity.Y);

    // Leg geometry.
    PlaceLeg(Hopper);
}

void MoveHopper()
{
    static std::uint32_t PreviousTime;
    static double DeltaTime;

    // Clock. A step within the same millisecond as the last one would integrate nothing and
    // only burn a core, so the step sleeps until the clock ticks. The difference is taken as
    // unsigned 32-bit so that a wrap of the clock still gives the true, small interval.
    PreviousTime = CurrentTime;
    CurrentTime = timeGetTime();
    if (CurrentTime == PreviousTime)
        CurrentTime = WaitForClockTick(PreviousTime);
    DeltaTime = static_cast<std::uint32_t>(CurrentTime - PreviousTime) * 0.001;
    TimeSinceDisplayRefresh += DeltaTime;
    TimeSinceLastInteraction += DeltaTime;

    // The autopilot decides here, before the hopper moves.
    RunAutopilot();

    AdvanceHopper(DeltaTime);

    // Redraw pacing: only the redraws are throttled, never the simulation.
    if (TimeSinceDisplayRefresh > 1.0 / FramesPerSecond) {
        ActualFramesPerSecond = static_cast<int>(1.0 / TimeSinceDisplayRefresh);
        TimeSinceDisplayRefresh = 0.0;
        glutPostRedisplay();
    }

    // The console panel is formed here, at every step; it reaches the terminal when it changed.
    if (DisplayInfoOn)
        DisplayInfo(DeltaTime);
}
