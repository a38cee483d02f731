#include "platform/Refusals.h"

#include <cstdio>

bool RefusedOptionsEndTheProgram()
{
    return true;
}

void TellRefusedSetting(const std::string &Message)
{
    std::fprintf(stderr, "%s\n", Message.c_str());
}
