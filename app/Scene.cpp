#include "app/Scene.h"

#include "platform/Notices.h"
#include "sim/Autopilot.h"
#include "state/State.h"

namespace {

struct SceneStruct {
    int Autopilot;
    int Push;
    double ViewAngle;
    int Swinging;
};

bool Told = false;
SceneStruct Last;

}  // namespace

void TellSceneIfChanged()
{
    // The angle is told where a swing starts and where it ends, not at each of its frames.
    const SceneStruct Now{AutopilotDriving() ? 1 : 0, ForceOn ? 1 : 0,
                          Panning && Told ? Last.ViewAngle : ViewAngle, Panning ? 1 : 0};
    if (Told && Now.Autopilot == Last.Autopilot && Now.Push == Last.Push &&
        Now.ViewAngle == Last.ViewAngle && Now.Swinging == Last.Swinging)
        return;
    Told = true;
    Last = Now;
    TellScene(Now.Autopilot, Now.Push, Now.ViewAngle, Now.Swinging);
}

void ForgetToldScene()
{
    Told = false;
}
