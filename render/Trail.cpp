#include "render/Trail.h"

#include <GL/gl.h>

#include "render/Figure.h"
#include "render/Lighting.h"
#include "state/State.h"

void DrawBlurHopperN(int BlurHopperIndex)
{
    const double BlurAlpha = TrailOpacity(BlurTransparency, BlurTransparencyDecay, BlurHopperIndex);
    const FigureMaterialsStruct BlurMaterials = TranslucentMaterials(
        FigureMaterials, static_cast<GLfloat>(BlurAlpha));
    DrawPose(BlurHopper[BlurHopperIndex], BlurMaterials, 0.8);
}

void DrawTrail()
{
    // The trail writes no depth: the floor and the live figure still hide what lies behind them,
    // but a copy never hides anything drawn after it.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Oldest first, so newer copies blend over older ones.
    for (int BlurHopperIndex = TrailLength() - 1; BlurHopperIndex >= 0; --BlurHopperIndex)
        DrawBlurHopperN(BlurHopperIndex);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}
