/*
 * Hands a refusal's text to the page; refused options do not stop the program here.
 */
#include "platform/Refusals.h"

#include "platform/web/WebPage.h"

bool RefusedOptionsEndTheProgram()
{
    return false;
}

void TellRefusedSetting(const std::string &Message)
{
    WebPageRefused(Message.c_str());
}
