// The arithmetic behind the figure: how finely to tessellate and how a rod is tilted. No graphics
// calls, so it can be checked without a window.
#pragma once

// Slices and stacks for a sphere or cylinder of radius r: thin rods get few facets, the hip the
// most. Always the unscaled radius, so a slimmer trail copy has the live figure's facets.
int TessellationCount(double r, int LevelOfDetail);

// Tilt in degrees about the X axis that turns a rod's +Z axis towards (0, dy, dz).
double RodTilt(double dy, double dz);
