/*
 * Keeps recent frames in a ring where First and Count alone say which slots are live. Readers
 * count back from the newest frame, and At turns that into a slot, so dropping frames at either
 * end moves no data.
 */
#include "measure/Frames.h"

#include <algorithm>

namespace {

// The frame I places from the oldest.
const FrameStruct &At(const FramesStruct &Frames, int I)
{
    return Frames.Slots[static_cast<std::size_t>((Frames.First + I) % FrameCapacity)];
}

void DropOldest(FramesStruct &Frames)
{
    Frames.First = (Frames.First + 1) % FrameCapacity;
    --Frames.Count;
}

}  // namespace

void KeepFrame(FramesStruct &Frames, const FrameStruct &Frame)
{
    if (Frames.Slots.empty())
        Frames.Slots.resize(FrameCapacity);
    if (Frames.Count == FrameCapacity)
        DropOldest(Frames);
    Frames.Slots[static_cast<std::size_t>((Frames.First + Frames.Count) % FrameCapacity)] = Frame;
    ++Frames.Count;
    // Frames older than the window stay only as the trail of the oldest within it.
    const double Since = Frame.Time - FrameSeconds;
    // The test looks BlurHopperCount places past the oldest frame, so at most that many frames
    // from before the window survive.
    while (Frames.Count > BlurHopperCount && At(Frames, BlurHopperCount).Time < Since)
        DropOldest(Frames);
}

int FramesToLookBack(const FramesStruct &Frames)
{
    if (Frames.Count == 0)
        return 0;
    const double Since = At(Frames, Frames.Count - 1).Time - FrameSeconds;
    int Older = 0;
    // Times ascend, so counting stops at the first frame inside the window; one exactly
    // FrameSeconds old still counts.
    while (Older < Frames.Count && At(Frames, Older).Time < Since)
        ++Older;
    return Frames.Count - Older;
}

const FrameStruct &FrameBack(const FramesStruct &Frames, int Back)
{
    // Back must lie in 0 to Count - 1.
    return At(Frames, Frames.Count - 1 - Back);
}

void TrailOf(const FramesStruct &Frames, int Back, HopperStruct (&Trail)[BlurHopperCount])
{
    const int Oldest = Frames.Count - 1;
    // With three frames and Back 1, every slot gets the frame two back.
    for (int Slot = 0; Slot < BlurHopperCount; ++Slot)
        Trail[Slot] = FrameBack(Frames, std::min(Back + 1 + Slot, Oldest)).Hopper;
}

void DropNewest(FramesStruct &Frames, int Back)
{
    Frames.Count -= std::clamp(Back, 0, Frames.Count);
}
