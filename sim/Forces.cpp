#include "sim/Forces.h"

#include "state/State.h"

double GetVerticalAcceleration()
{
    double ZDotDot = -Hopper.Gravity;
    if (FootContact) {
        // While the foot is down the floor gives back GravityPercent of gravity. The terms are
        // added in this order on purpose: the result must match to the last bit.
        ZDotDot = -(Hopper.Stiffness / Hopper.Mass) * (Hopper.Hip.Z - Hopper.EquilibriumLength) -
                  Hopper.Damping * Hopper.HipVelocity.Z + GravityPercent * Hopper.Gravity -
                  Hopper.Gravity;
        if (ForceOn && Hopper.HipVelocity.Z > 0.0)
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
