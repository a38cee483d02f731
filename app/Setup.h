// The setup the program runs with: the values of its settings and the clock's speed, told as they
// change (platform/Notices.h), and as the web page's address carries it.
#pragma once

#include <string>

// Called once, before the options are applied: the address names what differs from these.
void RememberStartValues();

// Every setting and the clock's speed back at the values they started with, before any option:
// the program's defaults. Booked and told as a key's change is.
void ReturnToStartValues();

// Takes Text for the setting called Name as the command line and the address take it, booked and
// told as a key's change is. Returns what the setting takes when Text is not a value of it
// ("takes a number of at least 0.05, not '0'"); empty when taken.
std::string TakeSettingText(const std::string &Name, const std::string &Text);

// The setup now as an address's query without its "?": stiffness=252&mass=0.9.
std::string CurrentSetup();

// Tells every setting, the speed and the setup, as they are now: once at the start.
void TellEverySetting();

// Tells each setting that changed since the last telling, the one Key
// steps or switches even when it stayed (a key at a limit is still heard), and the setup when it
// changed. During a camera pan the trail's values are the pan's own, not the person's: what a key
// changed then is told at the first simulation step after the pan (TellDeferredSetup).
void TellSetupChanges(unsigned char Key = 0);
// Called at every simulation step: tells what waited for a pan's end, if anything did.
void TellDeferredSetup();
