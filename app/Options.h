// The command line. The program has no options of its own; the window toolkit's (freeglut's) are
// let through for it to take. Anything else is refused here, before the toolkit starts: it passes
// over a word it does not know in silence, and without a display it fails before it looks at the
// words at all.
#pragma once

#include <optional>
#include <string>

// Checks the arguments after the program's name, Arguments[1] to Arguments[Count - 1]. Returns
// nothing when all of them are accepted, otherwise the one-line message naming the first wrong one.
std::optional<std::string> OptionsError(int Count, const char *const *Arguments);
