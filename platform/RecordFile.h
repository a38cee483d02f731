// A file of lines that the program writes as it runs, kept safe however it ends: lines wait in
// memory and are written a second at most after they came, when the program ends normally, and
// when SIGINT, SIGTERM or SIGHUP ends it; each time as whole lines. A kill that cannot be caught
// loses at most the last second. A write that fails (a full disk, a limit on the file's size) is
// said at once on standard error with the path and the reason; the file is cut back to its last
// whole line and closed, the program goes on without recording, and it ends with ExitRecordLost.
#pragma once

#include <string>

// Creates or empties the file at Path. On failure the file stays closed and Error says why, as
// the words after the option's name: "cannot write 'x/y.csv': No such file or directory". A file
// that already holds something other than a record of this program's (its first line begins with
// FirstWords) is left as it is, and refused.
bool OpenRecordFile(const std::string &Path, const std::string &FirstWords, std::string &Error);

// Whether a file is open: lines are worth forming only then.
bool RecordFileOpen();

// Adds Line and a line end. Nothing happens while no file is open.
void RecordLine(const std::string &Line);

// Writes the waiting lines if the oldest has waited a second or more of real time.
void WriteRecordIfDue();
