#include "render/History.h"

#include "app/State.h"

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
    if (Panning)
        return;
    // From the old end towards slot 0, so each pose is moved before its slot is overwritten.
    for (int BlurHopperIndex = BlurHopperCount - 1; BlurHopperIndex >= 1; --BlurHopperIndex)
        BlurHopper[BlurHopperIndex] = BlurHopper[BlurHopperIndex - 1];
    BlurHopper[0] = Hopper;
}
