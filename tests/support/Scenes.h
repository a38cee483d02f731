// The fixed scenes of the picture checks: everything a frame reads (pose, trail history, camera
// and options) set by hand, nothing from the clock. The desktop's rendering tests and the web
// edition's scenes page pose the very same states, so both are held to one accepted picture.
#pragma once

#include <array>

struct SceneStruct {
    // Also the accepted picture's name: tests/pictures/<Name>.png.
    const char *Name;
    // Poses the scene over the program's start state.
    void (*Pose)();
};

extern const std::array<SceneStruct, 5> Scenes;

// The scene called Name, or null.
const SceneStruct *FindScene(const char *Name);

// Draws Scene over the program's start state, keeping the floor texture that start-up made, as
// the program's frames draw it: after a frame of its own. The floor sets no material or normal
// and is lit with what the frame before left; as a window's first frame it would be lit with the
// library's defaults, and after another test's frame with whatever that test drew last.
void DrawScene(const SceneStruct &Scene);
