// The setup the program runs with, as the web page's address carries it: the values that differ
// from those it started with before its options, and the clock's speed.
#pragma once

#include <string>

// Called once, before the options are applied.
void RememberStartValues();

// The setup now as an address's query without its "?": stiffness=252&mass=0.9.
std::string CurrentSetup();
