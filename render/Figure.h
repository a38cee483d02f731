// The hopper figure: ankle, tibia, knee, femur, hip and trunk as lit solids.
#pragma once

// Draws the live pose in Hopper, opaque, with the segment materials.
void DrawHopper();

// Draws the pose in history slot BlurHopperIndex as a slimmer, translucent copy. Blending and
// depth writes are the caller's to set.
void DrawBlurHopperN(int BlurHopperIndex);
