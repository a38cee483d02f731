// The millisecond clock of the web edition: the page's monotonic clock, less the time the page
// was hidden.
#include "platform/Clock.h"

#include <emscripten/emscripten.h>

#include <cmath>

#include "platform/web/VisibleTime.h"
#include "platform/web/WebPage.h"

namespace {

VisibleTimeStruct Time;
bool Watching;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void WebPageVisibilityChanged(int Hidden)
{
    const double Now = emscripten_get_now();
    if (Hidden)
        PageHidden(Time, Now);
    else
        PageShown(Time, Now);
}

std::uint32_t timeGetTime()
{
    if (!Watching) {
        Watching = true;
        WebPageWatchVisibility();
    }
    const double Milliseconds = std::floor(VisibleMilliseconds(Time, emscripten_get_now()));
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(Milliseconds));
}

std::uint32_t WaitForClockTick(std::uint32_t Reading)
{
    // The page's thread must never wait, and the browser calls the idle step only every few
    // milliseconds, so the clock has nearly always moved on. Should it not have, the step is of
    // zero length and changes nothing.
    static_cast<void>(Reading);
    return timeGetTime();
}
