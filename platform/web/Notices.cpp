// The web edition's notices are JavaScript that the build writes from platform/Channel.def
// (tools/ChannelText.h): each hands its notice to the page's channel. The page plots the samples
// and looks back at the frames, so both are wanted.
#include "platform/Notices.h"

bool SamplesWanted()
{
    return true;
}

bool ReplayWanted()
{
    return true;
}
