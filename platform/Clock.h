// The millisecond wall clock: unsigned 32-bit milliseconds from an arbitrary origin, wrapping
// modulo 2^32. Callers always take differences as unsigned 32-bit values, so a wrap is harmless.
#pragma once

#include <cstdint>

std::uint32_t timeGetTime();

// Sleeps until the clock no longer reads Reading and returns the new reading. The wake-up is an
// absolute time on the clock itself, at the start of the next millisecond, so the sleep neither
// spins nor overshoots the tick by more than the kernel's timer slack.
std::uint32_t WaitForClockTick(std::uint32_t Reading);
