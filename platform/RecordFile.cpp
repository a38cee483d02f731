#include "platform/RecordFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/ProcessEnd.h"

namespace {

int Fd = -1;
// The waiting lines. A signal's handler may write them at any moment, so the buffer never moves
// and Waiting counts only whole lines: a line is copied in first and counted after.
constexpr std::size_t BufferSize = 1 << 20;
char Buffer[BufferSize];
std::atomic<std::size_t> Waiting{0};
// When the oldest waiting line came, in seconds of the monotonic clock.
double OldestAt;

void WriteAll(const char *Bytes, std::size_t Length)
{
    while (Length > 0) {
        const ssize_t Written = write(Fd, Bytes, Length);
        if (Written < 0 && errno == EINTR)
            continue;
        if (Written <= 0)
            return;
        Bytes += Written;
        Length -= static_cast<std::size_t>(Written);
    }
}

// Writes what waits with the ending signals held back, so that a handler never writes the same
// lines again or cuts this write short.
void WriteWaiting()
{
    sigset_t Ending;
    sigset_t Before;
    sigemptyset(&Ending);
    for (const int Signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&Ending, Signal);
    sigprocmask(SIG_BLOCK, &Ending, &Before);
    WriteAll(Buffer, Waiting.load());
    Waiting.store(0);
    sigprocmask(SIG_SETMASK, &Before, nullptr);
}

double Now()
{
    timespec Time;
    clock_gettime(CLOCK_MONOTONIC, &Time);
    return static_cast<double>(Time.tv_sec) + static_cast<double>(Time.tv_nsec) * 1e-9;
}

void WriteWaitingOnSignal()
{
    if (Fd >= 0)
        WriteAll(Buffer, Waiting.load());
}

void WriteWaitingAtExit()
{
    if (Fd >= 0)
        WriteWaiting();
}

}  // namespace

bool OpenRecordFile(const std::string &Path, std::string &Error)
{
    Fd = open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (Fd < 0) {
        Error = "cannot write '" + Path + "': " + std::strerror(errno);
        return false;
    }
    std::atexit(WriteWaitingAtExit);
    AtSignalEnd(WriteWaitingOnSignal);
    return true;
}

bool RecordFileOpen()
{
    return Fd >= 0;
}

void RecordLine(const std::string &Line)
{
    if (Fd < 0)
        return;
    const std::size_t Length = Line.size() + 1;
    if (Waiting.load() + Length > BufferSize)
        WriteWaiting();
    if (Length > BufferSize)
        return;
    const std::size_t At = Waiting.load();
    std::copy(Line.begin(), Line.end(), Buffer + At);
    Buffer[At + Line.size()] = '\n';
    Waiting.store(At + Length);
}

void WriteRecordIfDue()
{
    if (Fd < 0)
        return;
    if (Waiting.load() == 0) {
        OldestAt = Now();
        return;
    }
    if (Now() - OldestAt >= 1.0) {
        WriteWaiting();
        OldestAt = Now();
    }
}
