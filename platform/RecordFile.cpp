#include "platform/RecordFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/ExitStatus.h"
#include "platform/ProcessEnd.h"

namespace {

int Fd = -1;
// The message a failed write prints, formed when the file opens: a signal's handler may have to
// write it, and may not form text.
char Failure[512];
std::size_t FailureLength;
// The waiting lines. A signal's handler may write them at any moment, so the buffer never moves
// and Waiting counts only whole lines: a line is copied in first and counted after.
constexpr std::size_t BufferSize = 1 << 20;
char Buffer[BufferSize];
std::atomic<std::size_t> Waiting{0};
// When the oldest waiting line came, in seconds of the monotonic clock.
double OldestAt;

void Say(const char *Text, std::size_t Length)
{
    while (Length > 0) {
        const ssize_t Written = write(STDERR_FILENO, Text, Length);
        if (Written < 0 && errno == EINTR)
            continue;
        if (Written <= 0)
            return;
        Text += Written;
        Length -= static_cast<std::size_t>(Written);
    }
}

// Writes Bytes, whole lines, to the file. If the file takes them only in part, it is cut back to
// the last whole line it took, closed, and the failure is said, with the reason's number: every
// call here is async-signal-safe, as a signal's handler makes it too.
void WriteAll(const char *Bytes, std::size_t Length)
{
    const off_t Start = lseek(Fd, 0, SEEK_CUR);
    std::size_t Done = 0;
    while (Done < Length) {
        const ssize_t Written = write(Fd, Bytes + Done, Length - Done);
        if (Written < 0 && errno == EINTR)
            continue;
        if (Written <= 0) {
            const int Reason = Written < 0 ? errno : ENOSPC;
            std::size_t Whole = Done;
            while (Whole > 0 && Bytes[Whole - 1] != '\n')
                --Whole;
            // A file that cannot be cut (a device, a pipe) keeps what it took.
            const bool Cut = Start >= 0 && ftruncate(Fd, Start + static_cast<off_t>(Whole)) == 0;
            static_cast<void>(Cut);
            close(Fd);
            Fd = -1;
            Say(Failure, FailureLength);
            const char *Why = strerror(Reason);
            Say(Why, std::strlen(Why));
            Say("; recording stopped\n", 20);
            SetEndingStatus(ExitRecordLost);
            return;
        }
        Done += static_cast<std::size_t>(Written);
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
    if (Fd >= 0)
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

// A write that fails at the end changes the status the program ends with, which std::exit has
// already taken: so it ends here with the new one, its output flushed.
void WriteWaitingAtExit()
{
    if (Fd < 0)
        return;
    WriteWaiting();
    if (EndingStatus() != 0) {
        std::fflush(nullptr);
        _exit(EndingStatus());
    }
}

// Whether the file at Fd holds something that is not a record of ours: neither empty nor a
// regular file whose first line begins with FirstWords.
bool HoldsSomethingElse(const std::string &FirstWords)
{
    struct stat Status;
    if (fstat(Fd, &Status) != 0 || !S_ISREG(Status.st_mode) || Status.st_size == 0)
        return false;
    std::string Start(FirstWords.size(), '\0');
    const ssize_t Read = pread(Fd, Start.data(), Start.size(), 0);
    return Read != static_cast<ssize_t>(Start.size()) || Start != FirstWords;
}

}  // namespace

bool OpenRecordFile(const std::string &Path, const std::string &FirstWords, std::string &Error)
{
    Fd = open(Path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (Fd < 0 && (errno == EACCES || errno == EISDIR || errno == EROFS))
        Fd = open(Path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (Fd < 0) {
        Error = "cannot write '" + Path + "': " + std::strerror(errno);
        return false;
    }
    if (HoldsSomethingElse(FirstWords)) {
        close(Fd);
        Fd = -1;
        Error = "will not write over '" + Path + "', which is not a record of the program's";
        return false;
    }
    if (ftruncate(Fd, 0) != 0 && errno != EINVAL) {
        Error = "cannot write '" + Path + "': " + std::strerror(errno);
        close(Fd);
        Fd = -1;
        return false;
    }
    std::snprintf(Failure, sizeof Failure, "tromplet: cannot write '%s': ", Path.c_str());
    FailureLength = std::strlen(Failure);
    // Past a limit on the file's size a write fails with EFBIG, said like any other failure,
    // instead of ending the program with SIGXFSZ.
    signal(SIGXFSZ, SIG_IGN);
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
    if (Fd < 0 || Length > BufferSize)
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
