// The web edition's console is the page's panel: the page draws the text, escapes and all.
#include "platform/ConsoleOutput.h"

#include "platform/Notices.h"

void ConsoleWrite(const char *Bytes, std::size_t Length)
{
    TellPanel(Bytes, static_cast<int>(Length));
}
