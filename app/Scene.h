// What surrounds the hop, for those who describe it (the web page): the autopilot, the push and
// the camera, told when any of them changed since it was last told.
#pragma once

void TellSceneIfChanged();

// Forgets what was told, so that the next call tells the scene whatever it is (tests).
void ForgetToldScene();
