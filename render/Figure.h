// The hopper figure: ankle, tibia, knee, femur, hip and trunk as lit solids.
#pragma once

#include <GL/gl.h>

#include "render/Lighting.h"
#include "state/State.h"

// The one drawing of a pose, for the live figure and for each trail copy. Slim scales the
// spheres, the trunk and the tops of the two rods (1 for the live figure); lengths, the
// foot-to-ankle offset and the facet counts stay those of the unscaled pose.
void DrawPose(const HopperStruct &S, const FigureMaterialsStruct &Materials, double Slim);

// Draws the live pose in Hopper, opaque, with the segment materials.
void DrawHopper();

// The error callback of the quadric that draws the rods and the trunk: reports the error on
// standard error and ends the process with status 1.
void errorCallback(GLenum errorCode);
