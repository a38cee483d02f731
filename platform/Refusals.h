// What a refused option means where the program runs. On the desktop the command line was typed
// and can be typed again: the program names the first mistake and ends before its window. The web
// edition's options come from its page's address, often a link someone shared: there the toy
// starts anyway, each refused setting at its default, and the page says which ones it left out.
#pragma once

#include <string>

bool RefusedOptionsEndTheProgram();
// Says Message where the person sees it; only called where refusals do not end the program.
void TellRefusedSetting(const std::string &Message);
