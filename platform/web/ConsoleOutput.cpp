// The web edition's console is the page's panel: the page draws the text, escapes and all.
#include "platform/ConsoleOutput.h"

extern "C" {
// In WebPage.js.
void WebPanelWrite(const char *Bytes, int Length);
}

void ConsoleWrite(const char *Bytes, std::size_t Length)
{
    WebPanelWrite(Bytes, static_cast<int>(Length));
}
