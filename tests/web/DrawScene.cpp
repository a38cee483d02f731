// The web edition's side of the picture checks: opens the canvas as the program does and draws
// the scene that the page's address names (?scene=mid-hop) as the desktop's rendering tests draw
// it, so that the browser tests can hold the canvas against the picture those tests accept. Nothing
// steps after the frame: no idle function is set, and another Display would advance the trail's
// history.
#include <emscripten.h>

#include <cstdio>

#include "render/Window.h"
#include "state/State.h"
#include "support/Scenes.h"

int main(int argc, char **argv)
{
    const SceneStruct *Scene = argc > 1 ? FindScene(argv[1]) : nullptr;
    if (!Scene) {
        std::fprintf(stderr, "no scene named '%s'; the scenes are:", argc > 1 ? argv[1] : "");
        for (const SceneStruct &Known : Scenes)
            std::fprintf(stderr, " %s", Known.Name);
        std::fprintf(stderr, "\n");
        return 1;
    }

    // As the rendering tests open their window.
    OpenWindow(&argc, argv);
    InitGraphics();
    Reshape(WindowWidth, WindowHeight);

    DrawScene(*Scene);
    EM_ASM({ Module['onDrawn'](UTF8ToString($0)); }, Scene->Name);
    return 0;
}
