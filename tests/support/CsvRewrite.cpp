// Writes a record file again as the desktop's writer writes its numbers: each value of a row and
// of a setting's line read back and written anew, every other line as it is. A file of the web
// page's that comes out the same, byte for byte, was written as the desktop would have written it.
// Usage: csv_rewrite FILE (the result on standard output).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "measure/Sample.h"

namespace {

// Text as a number, when the whole of it is one.
bool ReadNumber(const std::string &Text, double &Value)
{
    if (Text.empty())
        return false;
    char *End = nullptr;
    Value = std::strtod(Text.c_str(), &End);
    return End == Text.c_str() + Text.size();
}

std::string Rewritten(const std::string &Line)
{
    double Value;
    if (Line.rfind("# ", 0) == 0) {
        const std::size_t Comma = Line.find(',');
        if (Comma != std::string::npos && ReadNumber(Line.substr(Comma + 1), Value))
            return Line.substr(0, Comma + 1) + CsvNumber(Value);
        return Line;
    }
    std::string Out;
    std::stringstream Fields(Line);
    std::string Field;
    for (bool First = true; std::getline(Fields, Field, ','); First = false) {
        if (!ReadNumber(Field, Value))
            return Line;  // the columns' names
        Out += (First ? "" : ",") + CsvNumber(Value);
    }
    return Out;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: csv_rewrite FILE\n";
        return 2;
    }
    std::ifstream File(argv[1]);
    if (!File) {
        std::perror(argv[1]);
        return 1;
    }
    for (std::string Line; std::getline(File, Line);)
        std::cout << Rewritten(Line) << '\n';
    return 0;
}
