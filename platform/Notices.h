// What the program tells whatever surrounds it besides the panel, as it happens: the settings and
// the setup as they change, the hop's samples, what Look back shows, and the scene. The web page
// listens (its announcements, its address, its plots and its time controls follow these); the
// desktop's terminal has the panel, and nothing else listens there. Each notice is a line of
// platform/Channel.def, which says what its arguments are.
#pragma once

extern "C" {
#define NOTICE(Name, Parameters, Arguments) void Tell##Name Parameters;
#include "platform/Channel.def"
}

// Whether anyone listens to the samples: only then are they worth forming.
bool SamplesWanted();

// Whether anyone can look back at the frames drawn (the web page, paused): only then are they kept.
bool ReplayWanted();
