#include "sim/Forces.h"

#include "state/State.h"

namespace {

// A hip left standing on its leg never comes to an exact stop. The Runge-Kutta steps settle where
// a step no longer moves the height by a rounding unit, and the speed there stays a hair either
// side of zero, below it or above it by the history of step lengths: about 1e-14 m/s with the
// default damper, about 1e-12 m/s with one ten times weaker (steps of a millisecond or more, as
// the clock gives). A push that waited for a speed strictly above zero would then do nothing in
// about half the runs, so in stance the hip counts as rising unless it sinks faster than this.
// That is a thousand times the residue, and far below any real motion: at 1e-9 m/s the hip would
// sink a millimetre in eleven days, and a hop's speed crosses this band in under a nanosecond.
constexpr double StillSpeed = 1e-9;

}  // namespace

bool PushActs(double VelocityZ)
{
    return VelocityZ >= -StillSpeed;
}

double LegSpringAndDamper(const HopperStruct &H)
{
    return -(H.Stiffness / H.Mass) * (H.Hip.Z - H.EquilibriumLength) - H.Damping * H.HipVelocity.Z;
}

double LegForce(const HopperStruct &H, int PushOn)
{
    const double Push = PushOn && PushActs(H.HipVelocity.Z) ? H.ActiveForce : 0.0;
    return H.Mass * (LegSpringAndDamper(H) + Push);
}

double GetVerticalAcceleration()
{
    double ZDotDot = -Hopper.Gravity;
    if (FootContact) {
        // While the foot is down the floor gives back GravityPercent of gravity. The terms are
        // added in this order on purpose: the result must match to the last bit.
        ZDotDot = LegSpringAndDamper(Hopper) + GravityPercent * Hopper.Gravity - Hopper.Gravity;
        if (ForceOn && PushActs(Hopper.HipVelocity.Z))
            ZDotDot += Hopper.ActiveForce;
    }
    return ZDotDot;
}

void GetXYHorizontalForce()
{
    // The push seen from quadrant 1: a touch on the left sends the hopper toward +Y, the upper
    // part of the window toward +X. Each further quadrant turns it a quarter turn counter-clockwise
    // seen from above, (X, Y) -> (-Y, X), so the push always points away from the touched side.
    const double F = Hopper.HorizontalForce;
    double X = (VerticalTouch == Bottom) ? -F : F;
    double Y = (HorizontalTouch == Left) ? F : -F;
    if (ViewQuadrant < 1 || ViewQuadrant > 4)
        return;  // keep the previous push
    for (int Turn = 1; Turn < ViewQuadrant; ++Turn) {
        const double OldX = X;
        X = -Y;
        Y = OldX;
    }
    HorizontalForceX = X;
    HorizontalForceY = Y;
}

double GetXAcceleration()
{
    double XDotDot = (HorizontalForceX - Hopper.HorizontalDamping * Hopper.HipVelocity.X) *
                     (1.0 / Hopper.Mass);
    return XDotDot;
}

double GetYAcceleration()
{
    double YDotDot = (HorizontalForceY - Hopper.HorizontalDamping * Hopper.HipVelocity.Y) *
                     (1.0 / Hopper.Mass);
    return YDotDot;
}
