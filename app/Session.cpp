#include "app/Session.h"

namespace {

// On the heap: the kept frames and the samples waiting are larger than a stack should hold.
std::unique_ptr<SessionStruct> Current = std::make_unique<SessionStruct>();

}  // namespace

SessionStruct &Session()
{
    return *Current;
}

void StartSession()
{
    Current = std::make_unique<SessionStruct>();
}
