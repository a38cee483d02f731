// The program's exit statuses besides 0 (after q, and for --help and --version): what --help says
// and what the program does are the same numbers.
#pragma once

// The figure cannot be drawn: a quadric error. The toolkit ends the same way without a display.
constexpr int ExitNoDrawing = 1;
// An option or argument the program does not take.
constexpr int ExitRefusedOption = 2;
