// The arithmetic behind a frame: how finely to tessellate, how opaque a trail copy is, where the
// camera looks and how a rod is tilted. No graphics calls, so it can be checked without a window.
#pragma once

#include "app/State.h"

// Slices and stacks for a sphere or cylinder of radius r: thin rods get few facets, the hip the
// most. Always the unscaled radius, so a slimmer trail copy has the live figure's facets.
int TessellationCount(double r, int LevelOfDetail);

// Opacity of the trail copy drawn from history slot BlurHopperIndex.
double TrailOpacity(double BlurTransparency, double BlurTransparencyDecay, int BlurHopperIndex);

// The camera's look-at point. Outside a pan it is fixed; during a pan it swings from the fixed
// point to the hip at mid-pan and back, so the view neither jumps at the start nor at the end.
PositionStruct LookAtPoint(int Panning, double PanningTime, double PanTime, const PositionStruct &Hip);

// Tilt in degrees about the X axis that turns a rod's +Z axis towards (0, dy, dz).
double RodTilt(double dy, double dz);
