// What surrounds the hop, for those who describe it (the web page): the autopilot, the push and
// the camera, told when any of them changed since it was last told.
#pragma once

void TellSceneIfChanged();
