// The hop measured while the program runs: each step is booked in one energy account opened at
// the start, and written as a row of the record file when one was asked for (--record FILE).
#pragma once

#include <string>

#include "measure/Energy.h"
#include "sim/Step.h"

// How a record file of the program's begins: "# tromplet ".
const std::string &RecordFirstWords();

// Opens the account for the hopper as it stands now. With a record file open, writes its header:
// the program and Version, every setting, the speed, the setup as the page's address carries it,
// the columns, and the first row.
void StartMeasuring(const std::string &Version);

// Books the step of h seconds that took the hopper to where it is now (Trace), with the push and
// contact state it has now, and records the sample.
void MeasureStep(const StepTraceStruct &Trace, double h);

// Books what the keys changed in the hopper's law since the last step or key: called after every
// key.
void MeasureSettings();

// Puts the hopper back at its start (the page's Run and Reset) and books the energy it gained or
// lost by that where the keys' changes go, so that the account still adds up to the energy.
void RestartMeasuredHopper();

// Tells the samples of the steps since the last telling (platform/Notices.h): called with each
// frame the steps ask for.
void TellMeasuredSteps();

// The toy's time since the start (the sum of the steps) and the account, as they stand now.
double MeasuredTime();
const AccountStruct &MeasuredAccount();
// Goes on from a moment kept before: its time and its account, and what the keys changed since
// that moment.
void MeasureFrom(double From, const AccountStruct &Then);
