#include <cstdio>
#include <string>
#include <vector>

#include "platform/Notices.h"
#include "support/Fakes.h"

std::vector<std::string> FakeNotices;

void TellSetting(const std::string &Name, double Value)
{
    char Text[64];
    std::snprintf(Text, sizeof Text, "%g", Value);
    FakeNotices.push_back(Name + " " + Text);
}

void TellSetup(const std::string &Query)
{
    FakeNotices.push_back("setup " + Query);
}
