// The program's exit statuses besides 0 (after q, and for --help and --version): what --help says
// and what the program does are the same numbers.
#pragma once

// The figure cannot be drawn: a quadric error. The toolkit ends the same way without a display.
constexpr int ExitNoDrawing = 1;
// An option or argument the program does not take.
constexpr int ExitRefusedOption = 2;
// The record file could not be written (a full disk, a limit on the file's size): the program
// said so when it happened, went on without recording and ends with this status, after q too.
constexpr int ExitRecordLost = 3;

// The status the program ends with of its own accord (q): 0, unless something it was asked to
// keep was lost on the way.
int EndingStatus();
void SetEndingStatus(int Status);
