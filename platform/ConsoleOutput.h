// Where the console's text goes: the terminal on standard output, or the page's panel in the
// web edition. Console gathers a page and hands it over here whole.
#pragma once

#include <cstddef>

// Writes all Length bytes, in order, in as few writes as the output takes.
void ConsoleWrite(const char *Bytes, std::size_t Length);
