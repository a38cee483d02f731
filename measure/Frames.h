// The frames the toy drew over the last seconds of its time, kept to look back at while it is
// paused: for each, the hopper as it was drawn (its pose makes the figure, the poses of the frames
// before it make the trail), the contact state, the toy's time and the energy account then, so
// that the toy can go on from any of them. A frame is kept when it moved the trail on: a camera
// pan's frames move nothing and are not kept.
//
// The memory is bounded and allocated once, at the first frame: the toy's time runs at least a
// millisecond a step and a step draws at most one frame, so 10 s hold at most 10,001 frames, and
// as many as the trail holds are kept before them, so that the oldest frame's trail is whole.
#pragma once

#include <vector>

#include "measure/Energy.h"
#include "state/State.h"

struct FrameStruct {
    // The toy's time in seconds since the start: the sum of the steps.
    double Time;
    HopperStruct Hopper;
    int Contact;
    AccountStruct Account;
};

constexpr double FrameSeconds = 10.0;
constexpr int FrameCapacity = 10001 + BlurHopperCount;

// The kept frames, oldest first, in a ring of FrameCapacity slots.
struct FramesStruct {
    std::vector<FrameStruct> Slots;
    int First = 0;
    int Count = 0;
};

// Keeps Frame as the newest, and lets go of what is more than FrameSeconds older than it and no
// trail needs (or of the oldest frame, should the ring be full).
void KeepFrame(FramesStruct &Frames, const FrameStruct &Frame);

// How many of the kept frames are within FrameSeconds of the newest: those one can look back at.
// Back, below, counts frames before the newest: 0 is the newest.
int FramesToLookBack(const FramesStruct &Frames);
const FrameStruct &FrameBack(const FramesStruct &Frames, int Back);

// The trail as it was drawn with the frame Back frames before the newest: slot 0 the frame before
// it, and so on; slots beyond the oldest kept frame repeat it, as the first frame's trail did.
void TrailOf(const FramesStruct &Frames, int Back, HopperStruct (&Trail)[BlurHopperCount]);

// Lets go of the Back newest frames: the toy goes on from the one before them.
void DropNewest(FramesStruct &Frames, int Back);
