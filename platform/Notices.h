// What the program tells whatever surrounds it besides the panel, as it happens: a setting that a
// key or the page changed, and the setup as an address. The web page listens (its announcements,
// its address and its time controls follow these); the desktop's terminal has the panel, and
// nothing else listens there.
#pragma once

#include <string>

// Name is the setting's name in the list (stiffness, panel, speed); Value its value now.
void TellSetting(const std::string &Name, double Value);
// The setup as a web address's query without its "?": stiffness=252&mass=0.9.
void TellSetup(const std::string &Query);

// Whether anyone listens to the samples: only then are they worth forming.
bool SamplesWanted();
// Count samples of the hop, each Columns numbers in the order of measure/Sample.h's columns, one
// for each simulation step since the last telling, oldest first.
void TellSamples(const double *Values, int Count, int Columns);

// Whether anyone can look back at the frames drawn (the web page, paused): only then are they kept.
bool ReplayWanted();
// The frame Back frames before the newest is shown, of Kept that can be; Time is its toy time in
// seconds.
void TellReplay(double Time, int Back, int Kept);
// The toy goes on from the frame of toy time Time shown before: what was measured after it is gone.
void TellContinued(double Time);

// What surrounds the hop, told when any of it changes (a camera swing as it starts and as it
// ends): Autopilot 1 while the autopilot drives, Push 1 while the push is on, the camera's angle
// around the floor in radians (0 where it starts; the eye stands at (2 cos, 2 sin) and looks at
// the floor's middle), Swinging 1 while a swing runs.
void TellScene(int Autopilot, int Push, double ViewAngle, int Swinging);
