// The millisecond wall clock: unsigned 32-bit milliseconds from an arbitrary origin, wrapping
// modulo 2^32. Callers always take differences as unsigned 32-bit values, so a wrap is harmless.
#pragma once

#include <cstdint>

std::uint32_t timeGetTime();
