#include "platform/Clock.h"

#include <chrono>

std::uint32_t timeGetTime()
{
    using namespace std::chrono;
    const auto Milliseconds = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(Milliseconds.count());
}
