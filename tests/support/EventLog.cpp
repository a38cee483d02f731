// Preloaded into the real program by the end-to-end tests (LD_PRELOAD), this library writes down,
// in order, what the program takes from the X server and what it writes to its terminal, so that
// a test can tell from the program's own record which events it took in one step.
//
// The toolkit's main loop takes every queued event (XPending, then XNextEvent until XPending says
// none is left) and then calls the idle function once: the simulation step, or a pan's step. So
// an "end" line between two events means that a step ran between them; two events without one
// were taken together. Each line starts with the monotonic clock in milliseconds, the clock the
// program's own millisecond clock reads:
//
//   <ms> key <keysym>              a key pressed (the unshifted keysym: k for K and k)
//   <ms> press <button> <x> <y>    a mouse button pressed at window pixel x, y
//   <ms> release <button> <x> <y>
//   <ms> motion <x> <y>
//   <ms> end                       the queue ran dry after an event: the idle function runs next
//   <ms> write <text>              a write to standard output, escapes removed, lines joined by |
//
// The file is named by TROMPLET_EVENT_LOG; without it the library records nothing.
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using WriteFunction = ssize_t (*)(int, const void *, size_t);
using NextEventFunction = int (*)(Display *, XEvent *);
using PendingFunction = int (*)(Display *);

template <typename Function>
Function Next(const char *Name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, Name));
}

WriteFunction RealWrite()
{
    static const WriteFunction Real = Next<WriteFunction>("write");
    return Real;
}

int LogFd()
{
    static const int Fd = [] {
        const char *Path = std::getenv("TROMPLET_EVENT_LOG");
        return Path ? open(Path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return Fd;
}

// Set when an event has been written down since the last "end".
bool EventsSinceEnd;

void Log(const std::string &Line)
{
    const int Fd = LogFd();
    if (Fd < 0)
        return;
    timespec Now{};
    clock_gettime(CLOCK_MONOTONIC, &Now);
    char Stamp[32];
    std::snprintf(Stamp, sizeof Stamp, "%.3f ",
                  static_cast<double>(Now.tv_sec) * 1000.0 +
                      static_cast<double>(Now.tv_nsec) / 1e6);
    // One write a line, so that the line stays whole.
    const std::string Whole = Stamp + Line + "\n";
    RealWrite()(Fd, Whole.data(), Whole.size());
}

// The terminal text without its escape sequences, its lines joined by '|'.
std::string Plain(const char *Bytes, size_t Length)
{
    std::string Text;
    for (size_t i = 0; i < Length; ++i) {
        const char C = Bytes[i];
        if (C == '\x1b' && i + 1 < Length && Bytes[i + 1] == '[') {
            i += 2;
            while (i < Length && !(Bytes[i] >= '@' && Bytes[i] <= '~'))
                ++i;
        } else if (C == '\n') {
            Text += '|';
        } else if (C != '\r') {
            Text += C;
        }
    }
    return Text;
}

void LogEvent(const XEvent &Event)
{
    char Line[96];
    switch (Event.type) {
    case KeyPress: {
        XKeyEvent Key = Event.xkey;
        const char *Name = XKeysymToString(XLookupKeysym(&Key, 0));
        std::snprintf(Line, sizeof Line, "key %s", Name ? Name : "?");
        break;
    }
    case ButtonPress:
    case ButtonRelease:
        std::snprintf(Line, sizeof Line, "%s %u %d %d",
                      Event.type == ButtonPress ? "press" : "release", Event.xbutton.button,
                      Event.xbutton.x, Event.xbutton.y);
        break;
    case MotionNotify:
        std::snprintf(Line, sizeof Line, "motion %d %d", Event.xmotion.x, Event.xmotion.y);
        break;
    default:
        return;
    }
    Log(Line);
    EventsSinceEnd = true;
}

}  // namespace

extern "C" {

int XNextEvent(Display *Connection, XEvent *Event)
{
    static const NextEventFunction Real = Next<NextEventFunction>("XNextEvent");
    const int Result = Real(Connection, Event);
    LogEvent(*Event);
    return Result;
}

int XPending(Display *Connection)
{
    static const PendingFunction Real = Next<PendingFunction>("XPending");
    const int Count = Real(Connection);
    if (Count == 0 && EventsSinceEnd) {
        EventsSinceEnd = false;
        Log("end");
    }
    return Count;
}

ssize_t write(int Fd, const void *Bytes, size_t Length)
{
    if (Fd == STDOUT_FILENO && Length > 0)
        Log("write " + Plain(static_cast<const char *>(Bytes), Length));
    return RealWrite()(Fd, Bytes, Length);
}
}
