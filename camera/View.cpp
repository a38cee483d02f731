/*
 * Computes the camera's eye, target, easing and final angle from arguments alone, reading no
 * shared state.
 */
#include "camera/View.h"

#include <cmath>

PositionStruct EyePosition(double ViewAngle)
{
    return {2.0 * std::cos(ViewAngle), 2.0 * std::sin(ViewAngle), 0.5};
}

PositionStruct LookAtPoint(int Panning, double PanningTime, double PanTime,
                           const PositionStruct &Hip)
{
    if (!Panning)
        return {0.0, 0.0, 0.5};
    // s runs from -1 to 1 over the pan; the hip's weight 1 - s^2 peaks at mid-pan.
    const double s = 2.0 * (PanningTime - PanTime / 2.0) / PanTime;
    // At the start s = -1 and p = 1, giving (0, 0, 0.5), the same point as without a pan; halfway
    // p = 0 gives the hip.
    const double p = s * s;
    return {(1.0 - p) * Hip.X, (1.0 - p) * Hip.Y, (1.0 - p) * Hip.Z + 0.5 * p};
}

double PanEasing(double PanningTime, double PanTime)
{
    return 0.5 - 0.5 * std::cos(CameraPi * PanningTime / PanTime);
}

double ViewAngleAfterPan(double InitialViewAngle, double Direction)
{
    constexpr double FullTurn = 2.0 * CameraPi;
    double ViewAngle = InitialViewAngle + Direction * PanSweep;
    // From pi, a right pan reaches 2.5 pi and wraps to 0.5 pi.
    while (ViewAngle >= FullTurn)
        ViewAngle -= FullTurn;
    while (ViewAngle < 0.0)
        ViewAngle += FullTurn;
    return ViewAngle;
}

int ViewQuadrantAfterPan(int ViewQuadrant, double Direction)
{
    // Rightward, 2 becomes 5 and wraps to 1; leftward, 3 becomes 0 and wraps to 4.
    ViewQuadrant += Direction > 0.0 ? 3 : -3;
    while (ViewQuadrant > 4)
        ViewQuadrant -= 4;
    while (ViewQuadrant < 1)
        ViewQuadrant += 4;
    return ViewQuadrant;
}
