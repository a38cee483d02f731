#include "platform/ConsoleOutput.h"

#include <unistd.h>

#include <cerrno>

void ConsoleWrite(const char *Bytes, std::size_t Length)
{
    while (Length > 0) {
        const ssize_t Written = write(1, Bytes, Length);
        if (Written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        Bytes += Written;
        Length -= static_cast<std::size_t>(Written);
    }
}
