#include "render/Figure.h"

#include <GL/glu.h>
#include <GL/glut.h>

#include "app/Setup.h"
#include "app/State.h"
#include "render/FrameMath.h"
#include "render/Lighting.h"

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

// The one drawing of a pose, for the live figure and for each trail copy. Slim scales the spheres,
// the trunk and the tops of the two rods (1 for the live figure); lengths, the foot-to-ankle offset
// and the facet counts stay those of the unscaled pose.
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

}  // namespace

void DrawHopper()
{
    DrawPose(Hopper, FigureMaterials, 1.0);
}

void DrawBlurHopperN(int BlurHopperIndex)
{
    static double BlurAlpha;
    static int ColorIndex;

    GLfloat BlurAnkleAmbient[4], BlurAnkleDiffuse[4], BlurAnkleSpecular[4], BlurAnkleEmission[4], BlurAnkleShininess[1];
    GLfloat BlurTibiaAmbient[4], BlurTibiaDiffuse[4], BlurTibiaSpecular[4], BlurTibiaEmission[4], BlurTibiaShininess[1];
    GLfloat BlurKneeAmbient[4], BlurKneeDiffuse[4], BlurKneeSpecular[4], BlurKneeEmission[4], BlurKneeShininess[1];
    GLfloat BlurFemurAmbient[4], BlurFemurDiffuse[4], BlurFemurSpecular[4], BlurFemurEmission[4], BlurFemurShininess[1];
    GLfloat BlurHipAmbient[4], BlurHipDiffuse[4], BlurHipSpecular[4], BlurHipEmission[4], BlurHipShininess[1];
    GLfloat BlurTrunkAmbient[4], BlurTrunkDiffuse[4], BlurTrunkSpecular[4], BlurTrunkEmission[4], BlurTrunkShininess[1];

    // Each translucent array beside the live array it copies, segment by segment, term by term.
    struct ColourPairStruct {
        GLfloat *Blur;
        const GLfloat *Live;
    };
    const ColourPairStruct Colours[24] = {
        {BlurAnkleAmbient, AnkleAmbient}, {BlurAnkleDiffuse, AnkleDiffuse},
        {BlurAnkleSpecular, AnkleSpecular}, {BlurAnkleEmission, AnkleEmission},
        {BlurTibiaAmbient, TibiaAmbient}, {BlurTibiaDiffuse, TibiaDiffuse},
        {BlurTibiaSpecular, TibiaSpecular}, {BlurTibiaEmission, TibiaEmission},
        {BlurKneeAmbient, KneeAmbient}, {BlurKneeDiffuse, KneeDiffuse},
        {BlurKneeSpecular, KneeSpecular}, {BlurKneeEmission, KneeEmission},
        {BlurFemurAmbient, FemurAmbient}, {BlurFemurDiffuse, FemurDiffuse},
        {BlurFemurSpecular, FemurSpecular}, {BlurFemurEmission, FemurEmission},
        {BlurHipAmbient, HipAmbient}, {BlurHipDiffuse, HipDiffuse},
        {BlurHipSpecular, HipSpecular}, {BlurHipEmission, HipEmission},
        {BlurTrunkAmbient, TrunkAmbient}, {BlurTrunkDiffuse, TrunkDiffuse},
        {BlurTrunkSpecular, TrunkSpecular}, {BlurTrunkEmission, TrunkEmission},
    };

    for (ColorIndex = 0; ColorIndex < 3; ++ColorIndex)
        for (const ColourPairStruct &Pair : Colours)
            Pair.Blur[ColorIndex] = Pair.Live[ColorIndex];

    BlurAnkleShininess[0] = AnkleShininess[0];
    BlurTibiaShininess[0] = TibiaShininess[0];
    BlurKneeShininess[0] = KneeShininess[0];
    BlurFemurShininess[0] = FemurShininess[0];
    BlurHipShininess[0] = HipShininess[0];
    BlurTrunkShininess[0] = TrunkShininess[0];

    // Under lighting a vertex takes its alpha from the diffuse material; setting it in all four
    // terms keeps the copy's arrays uniform.
    BlurAlpha = TrailOpacity(BlurTransparency, BlurTransparencyDecay, BlurHopperIndex);
    ColorIndex = 3;
    for (const ColourPairStruct &Pair : Colours)
        Pair.Blur[ColorIndex] = static_cast<GLfloat>(BlurAlpha);

    const FigureMaterialsStruct BlurMaterials = {
        {BlurAnkleAmbient, BlurAnkleDiffuse, BlurAnkleSpecular, BlurAnkleEmission, BlurAnkleShininess},
        {BlurTibiaAmbient, BlurTibiaDiffuse, BlurTibiaSpecular, BlurTibiaEmission, BlurTibiaShininess},
        {BlurKneeAmbient, BlurKneeDiffuse, BlurKneeSpecular, BlurKneeEmission, BlurKneeShininess},
        {BlurFemurAmbient, BlurFemurDiffuse, BlurFemurSpecular, BlurFemurEmission, BlurFemurShininess},
        {BlurHipAmbient, BlurHipDiffuse, BlurHipSpecular, BlurHipEmission, BlurHipShininess},
        {BlurTrunkAmbient, BlurTrunkDiffuse, BlurTrunkSpecular, BlurTrunkEmission, BlurTrunkShininess},
    };
    DrawPose(BlurHopper[BlurHopperIndex], BlurMaterials, 0.8);
}
