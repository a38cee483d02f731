#include "render/Figure.h"

#include <GL/glu.h>
#include <GL/glut.h>

#include <cstdio>
#include <cstdlib>

#include "platform/ExitStatus.h"
#include "render/FigureMath.h"
#include "render/Lighting.h"
#include "state/State.h"

namespace {

void DrawCylinder(GLUquadric *Quadric, double Base, double Top, double Height, int Detail)
{
    // Without a quadric there is nothing to draw the rods with; the spheres still show the pose.
    if (Quadric)
        gluCylinder(Quadric, Base, Top, Height, Detail, Detail);
}

void Translate(double X, double Y, double Z)
{
    glTranslatef(static_cast<GLfloat>(X), static_cast<GLfloat>(Y), static_cast<GLfloat>(Z));
}

// A leg rod from the current origin, tilted about X by Theta degrees; only its top is slimmed.
void DrawRod(GLUquadric *Quadric, double Theta, const MaterialStruct &Material, double Radius,
             double Slim, double Length)
{
    glPushMatrix();
    glRotatef(static_cast<GLfloat>(Theta), 1.0f, 0.0f, 0.0f);
    ApplyMaterial(Material);
    DrawCylinder(Quadric, Radius, Slim * Radius, Length, TessellationCount(Radius, LevelOfDetail));
    glPopMatrix();
}

}  // namespace

void errorCallback(GLenum errorCode)
{
    const GLubyte *Text = gluErrorString(errorCode);
    std::fprintf(stderr, "Quadric Error: %s\n", reinterpret_cast<const char *>(Text));
    // A broken quadric means the figure cannot be drawn: this is a failure, not a normal exit.
    std::exit(ExitNoDrawing);
}

void DrawPose(const HopperStruct &S, const FigureMaterialsStruct &Materials, double Slim)
{
    const double RFootAnkleX = 0.0;
    const double RFootAnkleY = 0.0;
    const double RFootAnkleZ = S.AnkleRadius;
    const double RAnkleKneeX = S.Knee.X - S.Ankle.X;
    const double RAnkleKneeY = S.Knee.Y - S.Ankle.Y;
    const double RAnkleKneeZ = S.Knee.Z - S.Ankle.Z;
    const double ThetaTibiaScene = RodTilt(RAnkleKneeY, RAnkleKneeZ);
    const double RKneeHipX = S.Hip.X - S.Knee.X;
    const double RKneeHipY = S.Hip.Y - S.Knee.Y;
    const double RKneeHipZ = S.Hip.Z - S.Knee.Z;
    const double ThetaFemurScene = RodTilt(RKneeHipY, RKneeHipZ);

    GLUquadric *Cylinder = gluNewQuadric();
    if (Cylinder) {
        gluQuadricCallback(Cylinder, GLU_ERROR, reinterpret_cast<_GLUfuncptr>(errorCallback));
        gluQuadricDrawStyle(Cylinder, GLU_FILL);
        gluQuadricNormals(Cylinder, GLU_SMOOTH);
    }

    glPushMatrix();
    Translate(S.Foot.X, S.Foot.Y, S.Foot.Z);
    glPushMatrix();
    Translate(RFootAnkleX, RFootAnkleY, RFootAnkleZ);  // origin at the ankle centre
    DrawRod(Cylinder, ThetaTibiaScene, Materials.Tibia, S.TibiaRadius, Slim, S.TibiaLength);

    glPushMatrix();
    Translate(RAnkleKneeX, RAnkleKneeY, RAnkleKneeZ);  // origin at the knee centre
    DrawRod(Cylinder, ThetaFemurScene, Materials.Femur, S.FemurRadius, Slim, S.FemurLength);

    glPushMatrix();
    Translate(RKneeHipX, RKneeHipY, RKneeHipZ);  // origin at the hip centre
    const int HipDetail = TessellationCount(S.HipRadius, LevelOfDetail);
    ApplyMaterial(Materials.Trunk);
    DrawCylinder(Cylinder, Slim * S.HipRadius, Slim * S.HipRadius, S.TrunkLength, HipDetail);
    ApplyMaterial(Materials.Hip);
    glutSolidSphere(Slim * S.HipRadius, HipDetail, HipDetail);
    glPopMatrix();

    const int KneeDetail = TessellationCount(S.KneeRadius, LevelOfDetail);
    ApplyMaterial(Materials.Knee);
    glutSolidSphere(Slim * S.KneeRadius, KneeDetail, KneeDetail);
    glPopMatrix();

    const int AnkleDetail = TessellationCount(S.AnkleRadius, LevelOfDetail);
    ApplyMaterial(Materials.Ankle);
    glutSolidSphere(Slim * S.AnkleRadius, AnkleDetail, AnkleDetail);
    glPopMatrix();

    glPopMatrix();

    if (Cylinder)
        gluDeleteQuadric(Cylinder);
}

void DrawHopper()
{
    DrawPose(Hopper, FigureMaterials, 1.0);
}
