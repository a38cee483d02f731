// What a student measures of the hop at one moment: where the hip is and how it moves, the leg's
// length and force, contact, the energy and its account. One sample per simulation step; as CSV,
// one row.
#pragma once

#include <string>

#include "measure/Energy.h"
#include "state/State.h"

struct SampleStruct {
    // The toy's time in seconds since the start.
    double Time;
    PositionStruct Hip;
    PositionStruct Velocity;
    double HorizontalSpeed;
    // From the hip to the foot, in metres.
    double LegLength;
    // What the leg pushes the hip up with, in newtons: spring, damper and push with the foot down,
    // nothing in flight.
    double LegForce;
    int Contact;
    EnergyStruct Energy;
    AccountStruct Account;
};

// The sample of Hopper at Time, under the contact state the next step reads and the push switch.
// The leg's force is the law's own (sim/Forces.h).
SampleStruct SampleOf(double Time, const HopperStruct &Hopper, int Contact, int PushOn,
                      double GravityPercent, const AccountStruct &Account);

// A sample as numbers, one for each column, in the columns' order (contact as 0 or 1), and each
// column's name: time_s, hip_z_m, total_j...
constexpr int SampleColumnCount = 22;
const char *SampleColumn(int Index);
void SampleValues(const SampleStruct &Sample, double (&Values)[SampleColumnCount]);

// The CSV's column names, and one sample as a row (without its line end).
const std::string &CsvColumns();
std::string CsvRow(const SampleStruct &Sample);

// A number as the CSV holds it: the fewest digits that read back as exactly this double, laid out
// as a browser writes a number (0.026000000000000002, 1234567.5, 1.5e-7, 1e+21), so that a file
// from either edition reads back to the bit and the same values give the same text.
std::string CsvNumber(double Value);
