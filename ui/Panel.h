// The status panel on the console beside the window.
#pragma once

// Rewrites the whole panel: timing, display options and every tunable parameter with the keys
// that change it. DeltaTime is the length of the simulation step just taken.
void DisplayInfo(double DeltaTime);

// The few lines left on the console while the full panel is switched off.
void DisplayShortInfo();
