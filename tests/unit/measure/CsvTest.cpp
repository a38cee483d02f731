#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "measure/Sample.h"

namespace {

// Each number as a browser's String(number) writes it (node printed the right-hand sides), so a
// file of the desktop's and one of the page's hold the same text for the same values.
TEST(CsvTest, NumbersAreWrittenAsTheBrowserWritesThem)
{
    struct Case {
        double Value;
        const char *Text;
    };
    const Case Cases[] = {
        {0.025 + 0.001, "0.026000000000000002"},  // a key's step, not rounded away
        {1234567.5, "1234567.5"},                 // no six-digit rounding
        {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"},
        {1.5e-6, "0.0000015"},
        {1.23e-18, "1.23e-18"},
        {1e21, "1e+21"},
        {1.2345678901234568e20, "123456789012345680000"},
        {100.0, "100"},
        {-2.5, "-2.5"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {0.266353, "0.266353"},
    };
    for (const Case &C : Cases)
        EXPECT_EQ(CsvNumber(C.Value), C.Text);
}

TEST(CsvTest, EveryNumberReadsBackToTheBit)
{
    std::mt19937_64 Random(39);
    for (int i = 0; i < 200000; ++i) {
        double Value;
        const std::uint64_t Bits = Random();
        std::memcpy(&Value, &Bits, sizeof Value);
        if (!std::isfinite(Value) || Value == 0.0)
            continue;
        const std::string Text = CsvNumber(Value);
        ASSERT_EQ(std::strtod(Text.c_str(), nullptr), Value) << Text;
    }
}

TEST(CsvTest, ARowHasAValueForEachColumnInTheColumnsOrder)
{
    SampleStruct S{};
    S.Time = 1.5;
    S.Hip = {0.0, -0.25, 0.5};
    S.Contact = 1;
    S.Account.HorizontalDamper = 3.0;
    const std::string Row = CsvRow(S);
    const auto Count = [](const std::string &Text) {
        return std::count(Text.begin(), Text.end(), ',');
    };
    EXPECT_EQ(Count(Row), Count(CsvColumns()));
    EXPECT_EQ(Row.rfind("1.5,0,-0.25,0.5,", 0), 0u) << Row;
    // Each value stands under its own name.
    double Values[SampleColumnCount];
    SampleValues(S, Values);
    std::map<std::string, double> ByName;
    for (int i = 0; i < SampleColumnCount; ++i)
        ByName[SampleColumn(i)] = Values[i];
    EXPECT_EQ(ByName.size(), static_cast<std::size_t>(SampleColumnCount));
    EXPECT_EQ(ByName["contact"], 1.0);
    EXPECT_EQ(ByName["horizontal_damper_taken_j"], 3.0);
    EXPECT_EQ(ByName["leg_damper_taken_j"], 0.0);
    EXPECT_EQ(ByName["hip_y_m"], -0.25);
}

}  // namespace
