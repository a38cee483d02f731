#include "platform/Notices.h"

#include "platform/web/WebPage.h"

void TellSetting(const std::string &Name, double Value)
{
    WebNoticeSetting(Name.c_str(), Value);
}

void TellSetup(const std::string &Query)
{
    WebNoticeSetup(Query.c_str());
}
