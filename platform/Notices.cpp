#include "platform/Notices.h"

// The desktop's terminal shows every value on the panel; nothing else listens.
void TellSetting(const std::string &, double)
{
}

void TellSetup(const std::string &)
{
}
