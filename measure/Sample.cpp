#include "measure/Sample.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "sim/Forces.h"

SampleStruct SampleOf(double Time, const HopperStruct &H, int Contact, int PushOn,
                      double GravityPercent, const AccountStruct &Account)
{
    SampleStruct S;
    S.Time = Time;
    S.Hip = H.Hip;
    S.Velocity = H.HipVelocity;
    S.HorizontalSpeed = std::hypot(H.HipVelocity.X, H.HipVelocity.Y);
    // The foot stays on the floor while the leg is shorter than relaxed, and hangs relaxed below
    // the hip in flight.
    S.LegLength = std::min(H.Hip.Z, H.EquilibriumLength);
    S.LegForce = Contact ? LegForce(H, PushOn) : 0.0;
    S.Contact = Contact;
    S.Energy = EnergyOf(H, Contact, GravityPercent);
    S.Account = Account;
    return S;
}

namespace {

// The columns, each with its name and its value in a sample: the one list both editions read.
struct ColumnStruct {
    const char *Name;
    double (*Of)(const SampleStruct &S);
};

const ColumnStruct Columns[] = {
    {"time_s", [](const SampleStruct &S) { return S.Time; }},
    {"hip_x_m", [](const SampleStruct &S) { return S.Hip.X; }},
    {"hip_y_m", [](const SampleStruct &S) { return S.Hip.Y; }},
    {"hip_z_m", [](const SampleStruct &S) { return S.Hip.Z; }},
    {"velocity_x_m_s", [](const SampleStruct &S) { return S.Velocity.X; }},
    {"velocity_y_m_s", [](const SampleStruct &S) { return S.Velocity.Y; }},
    {"velocity_z_m_s", [](const SampleStruct &S) { return S.Velocity.Z; }},
    {"horizontal_speed_m_s", [](const SampleStruct &S) { return S.HorizontalSpeed; }},
    {"leg_length_m", [](const SampleStruct &S) { return S.LegLength; }},
    {"leg_force_n", [](const SampleStruct &S) { return S.LegForce; }},
    {"contact", [](const SampleStruct &S) { return static_cast<double>(S.Contact); }},
    {"kinetic_j", [](const SampleStruct &S) { return S.Energy.Kinetic; }},
    {"gravitational_j", [](const SampleStruct &S) { return S.Energy.Gravitational; }},
    {"elastic_j", [](const SampleStruct &S) { return S.Energy.Elastic; }},
    {"total_j", [](const SampleStruct &S) { return TotalEnergy(S.Energy); }},
    {"leg_damper_taken_j", [](const SampleStruct &S) { return S.Account.LegDamper; }},
    {"horizontal_damper_taken_j", [](const SampleStruct &S) { return S.Account.HorizontalDamper; }},
    {"push_vertical_given_j", [](const SampleStruct &S) { return S.Account.PushVertical; }},
    {"push_sideways_given_j", [](const SampleStruct &S) { return S.Account.PushSideways; }},
    {"contact_switches_j", [](const SampleStruct &S) { return S.Account.Switches; }},
    {"limits_taken_j", [](const SampleStruct &S) { return S.Account.Limits; }},
    {"keys_changed_j", [](const SampleStruct &S) { return S.Account.Settings; }},
};
static_assert(std::size(Columns) == SampleColumnCount, "one name and one value a column");

std::string ShortestScientific(double Value)
{
    char Text[40];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const std::to_chars_result Written = std::to_chars(Text, Text + sizeof Text, Value,
                                                       std::chars_format::scientific);
    return std::string(Text, Written.ptr);
#else
    // Without the library's shortest form (the web edition's, which writes no CSV of its own): the
    // fewest digits that read back. Rounded to those digits, the nearest is the one that does.
    for (int Digits = 1;; ++Digits) {
        std::snprintf(Text, sizeof Text, "%.*e", Digits - 1, Value);
        if (Digits == 17 || std::strtod(Text, nullptr) == Value)
            return Text;
    }
#endif
}

}  // namespace

const char *SampleColumn(int Index)
{
    return Columns[Index].Name;
}

void SampleValues(const SampleStruct &S, double (&Values)[SampleColumnCount])
{
    for (int i = 0; i < SampleColumnCount; ++i)
        Values[i] = Columns[i].Of(S);
}

const std::string &CsvColumns()
{
    static const std::string Line = [] {
        std::string Names;
        for (int i = 0; i < SampleColumnCount; ++i)
            Names += std::string(i ? "," : "") + Columns[i].Name;
        return Names;
    }();
    return Line;
}

std::string CsvRow(const SampleStruct &S)
{
    double Values[SampleColumnCount];
    SampleValues(S, Values);
    std::string Row;
    for (int i = 0; i < SampleColumnCount; ++i) {
        if (i)
            Row += ',';
        Row += CsvNumber(Values[i]);
    }
    return Row;
}

std::string CsvNumber(double Value)
{
    if (std::isnan(Value))
        return "NaN";
    if (std::isinf(Value))
        return Value > 0.0 ? "Infinity" : "-Infinity";
    if (Value == 0.0)
        return "0";
    // The shortest digits that read back as Value, the nearest to it of those: "-1.2345e-07".
    const std::string Scientific = ShortestScientific(Value);
    const std::size_t E = Scientific.find('e');
    const bool Negative = Scientific[0] == '-';
    std::string Digits = Scientific.substr(Negative ? 1 : 0, E - (Negative ? 1 : 0));
    Digits.erase(std::remove(Digits.begin(), Digits.end(), '.'), Digits.end());
    const int K = static_cast<int>(Digits.size());
    // The decimal point stands after N digits: Value = 0.Digits times ten to the N.
    const int N = std::atoi(Scientific.c_str() + E + 1) + 1;
    // Laid out as a browser writes a number, so that both editions' files agree to the digit.
    std::string Out = Negative ? "-" : "";
    if (K <= N && N <= 21)
        Out += Digits + std::string(static_cast<std::size_t>(N - K), '0');
    else if (0 < N && N <= 21)
        Out += Digits.substr(0, static_cast<std::size_t>(N)) + "." +
               Digits.substr(static_cast<std::size_t>(N));
    else if (-6 < N && N <= 0)
        Out += "0." + std::string(static_cast<std::size_t>(-N), '0') + Digits;
    else
        Out += Digits.substr(0, 1) + (K > 1 ? "." + Digits.substr(1) : "") + "e" +
               (N - 1 >= 0 ? "+" : "-") + std::to_string(std::abs(N - 1));
    return Out;
}
