// The pose history behind the motion-blur trail: slot 0 holds the newest pose, slot 39 the oldest.
#pragma once

// On the first frame only: puts the live pose into every slot, so the first trail shows copies
// of what is on screen rather than the start-up pose.
void FillHistoryOnce();

// After a frame drawn outside a pan: every pose moves one slot older and the live pose goes into
// slot 0. During a pan the history stands still, so the trail hangs in the scene.
void AdvanceHistory();
