// The trail's bookkeeping, apart from its drawing so that it can be checked without a window.
#include <cmath>

#include "render/Trail.h"
#include "state/State.h"

void FillHistoryOnce()
{
    if (BlurHopperInitialized)
        return;
    BlurHopperInitialized = 1;
    for (int BlurHopperIndex = 0; BlurHopperIndex < BlurHopperCount; ++BlurHopperIndex)
        BlurHopper[BlurHopperIndex] = Hopper;
}

void AdvanceHistory()
{
    if (Panning || !HopperMovedSinceFrame)
        return;
    HopperMovedSinceFrame = 0;
    // From the old end towards slot 0, so each pose is moved before its slot is overwritten.
    for (int BlurHopperIndex = BlurHopperCount - 1; BlurHopperIndex >= 1; --BlurHopperIndex)
        BlurHopper[BlurHopperIndex] = BlurHopper[BlurHopperIndex - 1];
    BlurHopper[0] = Hopper;
}

int TrailLength()
{
    return Panning ? PanBlurTimeFrames : BlurTimeFrames;
}

double TrailOpacity(double BlurTransparency, double BlurTransparencyDecay, int BlurHopperIndex)
{
    return BlurTransparency * std::pow(BlurTransparencyDecay, static_cast<double>(BlurHopperIndex));
}
