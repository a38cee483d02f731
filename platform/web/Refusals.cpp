/*
 * Hands each refused setting to the page as a notice, and never asks the program to end.
 */
#include "platform/Refusals.h"

#include "platform/Notices.h"

bool RefusedOptionsEndTheProgram()
{
    return false;
}

void TellRefusedSetting(const std::string &Message)
{
    TellRefused(Message.c_str());
}
