#include "platform/Notices.h"

// The desktop's terminal shows every value on the panel; nothing else listens.
void TellSetting(const std::string &, double)
{
}

void TellSetup(const std::string &)
{
}

// The samples go to the page's plots; the desktop writes them to a file instead (--record).
bool SamplesWanted()
{
    return false;
}

void TellSamples(const double *, int, int)
{
}

// Nothing on the desktop looks back: its frames are not kept.
bool ReplayWanted()
{
    return false;
}

void TellReplay(double, int, int)
{
}

void TellContinued(double)
{
}

// The panel shows the push; the window shows the rest.
void TellScene(int, int, double, int)
{
}
