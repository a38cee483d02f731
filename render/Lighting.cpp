#include "render/Lighting.h"

#include <initializer_list>

namespace {

// Ambient and emission are black, so the figure's shading comes from the lights' diffuse and
// specular alone. Gold has a tight highlight, the red a wider one.
constexpr MaterialStruct Gold = {
    {0.0f, 0.0f, 0.0f, 1.0f},
    {1.0f, 0.82f, 0.35f, 1.0f},
    {1.0f, 0.82f, 0.35f, 1.0f},
    {0.0f, 0.0f, 0.0f, 1.0f},
    {75.0f},
};

constexpr MaterialStruct DarkRed = {
    {0.0f, 0.0f, 0.0f, 1.0f},
    {0.75f, 0.0f, 0.0f, 1.0f},
    {0.75f, 0.0f, 0.0f, 1.0f},
    {0.0f, 0.0f, 0.0f, 1.0f},
    {50.0f},
};

constexpr GLenum Lights[3] = {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2};

void SetAlpha(MaterialStruct &Material, GLfloat Alpha)
{
    for (GLfloat *Colour :
         {Material.Ambient, Material.Diffuse, Material.Specular, Material.Emission})
        Colour[3] = Alpha;
}

}  // namespace

const FigureMaterialsStruct FigureMaterials = {Gold, DarkRed, Gold, DarkRed, Gold, Gold};

FigureMaterialsStruct TranslucentMaterials(const FigureMaterialsStruct &Materials, GLfloat Alpha)
{
    FigureMaterialsStruct Result = Materials;
    for (MaterialStruct *Segment :
         {&Result.Ankle, &Result.Tibia, &Result.Knee, &Result.Femur, &Result.Hip, &Result.Trunk})
        SetAlpha(*Segment, Alpha);
    return Result;
}

void LightingInit()
{
    // White in every term. Lights 1 and 2 would otherwise keep the library's black diffuse and
    // specular defaults.
    const GLfloat White[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (const GLenum Light : Lights) {
        glLightfv(Light, GL_AMBIENT, White);
        glLightfv(Light, GL_DIFFUSE, White);
        glLightfv(Light, GL_SPECULAR, White);
        glEnable(Light);
    }
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
}

void PlaceLights()
{
    // Each light sits at the origin of its own translation, so the translation is its place.
    const GLfloat Origin[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    const GLfloat Places[3][3] = {
        {2.121f, 0.0f, 0.3f},
        {-0.75f, 0.75f, 0.3f},
        {-0.75f, -0.75f, 0.3f},
    };
    for (int i = 0; i < 3; ++i) {
        glPushMatrix();
        glTranslatef(Places[i][0], Places[i][1], Places[i][2]);
        glLightfv(Lights[i], GL_POSITION, Origin);
        glPopMatrix();
    }
}

void ApplyMaterial(const MaterialStruct &Material)
{
    glMaterialfv(GL_FRONT, GL_AMBIENT, Material.Ambient);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, Material.Diffuse);
    glMaterialfv(GL_FRONT, GL_SPECULAR, Material.Specular);
    glMaterialfv(GL_FRONT, GL_EMISSION, Material.Emission);
    glMaterialfv(GL_FRONT, GL_SHININESS, Material.Shininess);
}
