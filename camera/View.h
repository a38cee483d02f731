// The camera's arithmetic: where it stands on its circle, where it looks, and how a pan eases it
// along. No graphics calls, so it can be checked without a window.
#pragma once

#include "state/State.h"

// Pi to eleven decimals, not the full double: the camera angles and quadrants were tuned to it.
constexpr double CameraPi = 3.14159265359;

// A pan sweeps three quarters of a turn.
constexpr double PanSweep = 1.5 * CameraPi;

// The eye on its circle of radius 2 around the floor's centre, half a unit up.
PositionStruct EyePosition(double ViewAngle);

// The look-at point. Outside a pan it is fixed; during a pan it swings from the fixed point to
// the hip at mid-pan and back, so the view neither jumps at the start nor at the end.
PositionStruct LookAtPoint(int Panning, double PanningTime, double PanTime,
                           const PositionStruct &Hip);

// How far along its sweep a pan is after PanningTime of PanTime seconds, from 0 to 1, with zero
// speed at both ends.
double PanEasing(double PanningTime, double PanTime);

// Where a finished pan leaves the camera: exactly the full sweep from where it started (+1 to
// the right, -1 to the left), brought into [0, 2 pi).
double ViewAngleAfterPan(double InitialViewAngle, double Direction);

// The quadrant after a pan: three quarter turns forward is one back.
int ViewQuadrantAfterPan(int ViewQuadrant, double Direction);
