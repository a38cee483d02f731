#include "app/Scene.h"

#include "app/Session.h"
#include "platform/Notices.h"
#include "sim/Autopilot.h"
#include "state/State.h"

void TellSceneIfChanged()
{
    SceneStruct &Scene = Session().Scene;
    // The angle is told where a swing starts and where it ends, not at each of its frames.
    const ToldSceneStruct Now{AutopilotDriving() ? 1 : 0, ForceOn ? 1 : 0,
                              Panning && Scene.Told ? Scene.Last.ViewAngle : ViewAngle,
                              Panning ? 1 : 0};
    const ToldSceneStruct &Last = Scene.Last;
    if (Scene.Told && Now.Autopilot == Last.Autopilot && Now.Push == Last.Push &&
        Now.ViewAngle == Last.ViewAngle && Now.Swinging == Last.Swinging)
        return;
    Scene.Told = true;
    Scene.Last = Now;
    TellScene(Now.Autopilot, Now.Push, Now.ViewAngle, Now.Swinging);
}
