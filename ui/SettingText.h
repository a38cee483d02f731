// A tunable value written as the status panel shows it, without the zeros the panel pads it with:
// 252.000000 is 252, 0.900000 is 0.9. The command line's defaults and the web page's address are
// written this way, so a value read back from either shows on the panel as it did before.
#pragma once

#include <cstdio>
#include <string>

// The decimals a value is written with before its trailing zeros go.
constexpr int SettingDecimals = 6;

inline std::string SettingText(double Value, bool Whole)
{
    char Text[64];
    if (Whole) {
        std::snprintf(Text, sizeof Text, "%d", static_cast<int>(Value));
        return Text;
    }
    std::snprintf(Text, sizeof Text, "%.*f", SettingDecimals, Value);
    std::string Out = Text;
    if (Out.find('.') != std::string::npos) {
        Out.erase(Out.find_last_not_of('0') + 1);
        if (Out.back() == '.')
            Out.pop_back();
    }
    return Out;
}
