// Counts the write(2) calls this process makes, and the bytes they carry, by standing in for the
// C library's write. The C library's own stdio does not come through here: only code that calls
// write by name, as the console does.
#pragma once

#include <cstdint>

struct WriteCountStruct {
    std::uint64_t Calls;
    std::uint64_t Bytes;
};

WriteCountStruct WriteCount();
