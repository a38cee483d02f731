// The millisecond clock of the web edition: the page's monotonic clock as the toy's time, which
// stands still while the page is hidden or the person has paused it, and runs at the speed the
// page sets (platform/PageCalls.h).
#include "platform/Clock.h"

#include <emscripten/emscripten.h>

#include <cmath>

#include "platform/PageCalls.h"
#include "platform/ToyTime.h"
#include "platform/web/WebPage.h"

namespace {

ToyTimeStruct Time;
bool Watching;

}  // namespace

// Defined as C functions, as declared: the compiler holds each to its line of the list.
extern "C" {

// Kept for the runtime's script, which calls it (WebPage.js), wherever the clock is linked.
EMSCRIPTEN_KEEPALIVE void WebPageVisibilityChanged(int Hidden)
{
    SetHidden(Time, emscripten_get_now(), Hidden != 0);
}

void WebClockPause(int Paused)
{
    SetPaused(Time, emscripten_get_now(), Paused != 0);
}

void WebClockStep(double Milliseconds)
{
    StepTime(Time, emscripten_get_now(), Milliseconds);
}

}  // extern "C"

void SetClockSpeed(double Speed)
{
    SetSpeed(Time, emscripten_get_now(), Speed);
}

double ClockSpeed()
{
    return Time.Speed;
}

std::uint32_t timeGetTime()
{
    if (!Watching) {
        Watching = true;
        WebPageWatchVisibility();
    }
    const double Milliseconds = std::floor(ToyMilliseconds(Time, emscripten_get_now()));
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(Milliseconds));
}

std::uint32_t WaitForClockTick(std::uint32_t Reading)
{
    // The page's thread must never wait, and the browser calls the idle step only every few
    // milliseconds, so the clock has nearly always moved on. Should it not have (paused, say),
    // the step is of zero length and changes nothing.
    static_cast<void>(Reading);
    return timeGetTime();
}
