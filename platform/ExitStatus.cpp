/*
 * Keeps one process-wide ending status, where the last value set wins.
 */
#include "platform/ExitStatus.h"

namespace {

// Static storage starts this at 0.
int Status;

}  // namespace

int EndingStatus()
{
    return Status;
}

void SetEndingStatus(int NewStatus)
{
    Status = NewStatus;
}
