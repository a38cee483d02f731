#include "render/FrameMath.h"

#include <cmath>

int TessellationCount(double r, int LevelOfDetail)
{
    return static_cast<int>(std::sqrt(r) * LevelOfDetail + 1.0);
}

double TrailOpacity(double BlurTransparency, double BlurTransparencyDecay, int BlurHopperIndex)
{
    return BlurTransparency * std::pow(BlurTransparencyDecay, static_cast<double>(BlurHopperIndex));
}

PositionStruct LookAtPoint(int Panning, double PanningTime, double PanTime, const PositionStruct &Hip)
{
    if (!Panning)
        return {0.0, 0.0, 0.5};
    // s runs from -1 to 1 over the pan; the hip's weight 1 - s^2 peaks at mid-pan.
    const double s = 2.0 * (PanningTime - PanTime / 2.0) / PanTime;
    const double p = s * s;
    return {(1.0 - p) * Hip.X, (1.0 - p) * Hip.Y, (1.0 - p) * Hip.Z + 0.5 * p};
}

double RodTilt(double dy, double dz)
{
    // -180 / 3.14159265359: the figure has always been drawn with pi to twelve digits.
    return -57.29577951307855 * std::atan2(dy, dz);
}
