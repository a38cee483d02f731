#include "platform/RecordFile.h"

// The page keeps no files of the program's: it saves what the hop measured by its own download.
bool OpenRecordFile(const std::string &, const std::string &, std::string &Error)
{
    Error = "writes nothing on the web, which keeps no files";
    return false;
}

void RecordLine(const std::string &)
{
}

void WriteRecordIfDue()
{
}

bool RecordFileOpen()
{
    return false;
}
