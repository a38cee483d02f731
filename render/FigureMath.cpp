#include "render/FigureMath.h"

#include <cmath>

int TessellationCount(double r, int LevelOfDetail)
{
    return static_cast<int>(std::sqrt(r) * LevelOfDetail + 1.0);
}

double RodTilt(double dy, double dz)
{
    // -180 / 3.14159265359: the figure has always been drawn with pi to twelve digits.
    return -57.29577951307855 * std::atan2(dy, dz);
}
