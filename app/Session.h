// The program's own state beside the shared variables (state/State.h): what the measuring, Look
// back, the telling of the setup and of the scene, and a controller keep from one call to the
// next. One record, started afresh by one call; each part is kept by its own file of app/
// (Measure, Replay, Setup, Scene, Control) and read by no other.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "control/Controlled.h"
#include "measure/Energy.h"
#include "measure/Frames.h"
#include "measure/Sample.h"
#include "state/State.h"

struct MeasuringStruct {
    AccountStruct Account{};
    // The toy's time since the start: the sum of the steps.
    double Time = 0.0;
    // The toy's time of the newest sample.
    double SampledAt = 0.0;
    // The samples of the steps since the last telling, for whoever listens (the web page's plots).
    // Told with each frame; a second of steps at the clock's finest fits.
    static constexpr int MostWaiting = 1024;
    double Waiting[MostWaiting][SampleColumnCount]{};
    int WaitingCount = 0;
};

struct ReplayStruct {
    FramesStruct Frames;
    // While a frame of the past is shown: how far back, and the present it stands in for.
    bool Replaying = false;
    int ShownBack = 0;
    HopperPoseStruct Present{};
};

struct SetupStruct {
    // The settings' values before any option: the program's defaults.
    std::vector<double> StartValues;
    // What was told last; empty before the first telling.
    std::vector<double> ToldValues;
    double ToldSpeed = 0.0;
    std::string ToldSetup;
    // A telling held back by a pan, and the key it is for (0 for none).
    bool Deferred = false;
    unsigned char DeferredKey = 0;
};

struct ToldSceneStruct {
    int Autopilot = 0;
    int Push = 0;
    double ViewAngle = 0.0;
    int Swinging = 0;
};

struct SceneStruct {
    bool Told = false;
    ToldSceneStruct Last;
};

// The controller attached, if any, and its run so far.
struct ControlStruct {
    ControllerFunction Controller;
    ControlledRunStruct Run;
};

struct SessionStruct {
    MeasuringStruct Measuring;
    ReplayStruct Replay;
    SetupStruct Setup;
    SceneStruct Scene;
    ControlStruct Control;
};

// The program's state now.
SessionStruct &Session();

// Starts the record afresh, as the program starts: nothing measured, kept, told or shown.
void StartSession();
