#include "platform/ProcessEnd.h"

#include <csignal>
#include <cstring>
#include <initializer_list>

namespace {

constexpr int MostActions = 4;
void (*Actions[MostActions])();
volatile std::sig_atomic_t ActionCount;

void RunActionsAndEnd(int Signal)
{
    // The handler was reset to the default on entry, so the raised signal ends the process once
    // this handler returns.
    for (int Index = 0; Index < ActionCount; ++Index)
        Actions[Index]();
    std::raise(Signal);
}

void HandleEndingSignals()
{
    for (const int Signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction Current;
        if (sigaction(Signal, nullptr, &Current) != 0 || Current.sa_handler != SIG_DFL)
            continue;
        struct sigaction Ending;
        std::memset(&Ending, 0, sizeof Ending);
        Ending.sa_handler = RunActionsAndEnd;
        sigemptyset(&Ending.sa_mask);
        Ending.sa_flags = SA_RESETHAND;
        sigaction(Signal, &Ending, nullptr);
    }
}

}  // namespace

void AtSignalEnd(void (*Action)())
{
    if (ActionCount == MostActions)
        return;
    if (ActionCount == 0)
        HandleEndingSignals();
    Actions[ActionCount] = Action;
    ActionCount = ActionCount + 1;
}
