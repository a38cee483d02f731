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
