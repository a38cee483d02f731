#include "app/Setup.h"

#include <vector>

#include "app/Options.h"
#include "platform/Clock.h"

namespace {

std::vector<double> StartValues;

}  // namespace

void RememberStartValues()
{
    StartValues = SettingValues();
}

std::string CurrentSetup()
{
    return SetupQuery(StartValues, SettingValues(), ClockSpeed());
}

// The web page's address follows the toy through this; the desktop has no caller.
extern "C" const char *SetupAddress()
{
    static std::string Query;
    Query = CurrentSetup();
    return Query.c_str();
}
