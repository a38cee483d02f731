#include "platform/Notices.h"

// The desktop's terminal shows every value on the panel, and the window shows the rest: nobody
// listens to the notices.
#define TEXT(Name) const char *
#define BYTES(Bytes, Length) const char *, int
#define NUMBER(Name) double
#define WHOLE(Name) int
#define ROWS(Values, Count, Columns) const double *, int, int
#define NOTICE(Name, Parameters, Arguments)                                                        \
    void Tell##Name Parameters                                                                     \
    {                                                                                              \
    }
#include "platform/Channel.def"

// The samples go to the page's plots; the desktop writes them to a file instead (--record).
bool SamplesWanted()
{
    return false;
}

// Nothing on the desktop looks back: its frames are not kept.
bool ReplayWanted()
{
    return false;
}
