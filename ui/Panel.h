// The status panel on the console beside the window.
#pragma once

// Forms the whole panel anew: timing, display options and every tunable parameter with the keys
// that change it. StepLength is the length of the simulation step just taken. The terminal gets
// the page when it says something new (see ConsolePresent), and at once after the short panel.
void DisplayInfo(double StepLength);

// The few lines left on the console while the full panel is switched off; sent at once.
void DisplayShortInfo();
