// The motion-blur trail: a history of the last poses, drawn behind the live figure as slimmer,
// fading, translucent copies. Slot 0 holds the newest pose, slot BlurHopperCount - 1 the oldest.
#pragma once

// On the first frame only: puts the live pose into every slot, so the first trail shows copies
// of what is on screen rather than the start-up pose.
void FillHistoryOnce();

// After a frame drawn outside a pan, when the hopper has moved since the last such frame: every
// pose moves one slot older and the live pose goes into slot 0. During a pan the history stands
// still, so the trail hangs in the scene; so does it while the toy's time stands.
void AdvanceHistory();

// How many copies the trail shows: the pan's own length while a pan runs, the user's otherwise.
int TrailLength();

// Opacity of the trail copy drawn from history slot BlurHopperIndex.
double TrailOpacity(double BlurTransparency, double BlurTransparencyDecay, int BlurHopperIndex);

// Draws the pose in history slot BlurHopperIndex as a slimmer, translucent copy. Blending and
// depth writes are the caller's to set.
void DrawBlurHopperN(int BlurHopperIndex);

// Draws the whole trail, oldest copy first, blended and without writing depth.
void DrawTrail();
