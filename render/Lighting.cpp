#include "render/Lighting.h"

// Gold joints and trunk with a tight highlight, dark red rods with a wider one. Ambient and
// emission are black, so the figure's shading comes from the lights' diffuse and specular alone.
const GLfloat AnkleAmbient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const GLfloat AnkleDiffuse[4] = {1.0f, 0.82f, 0.35f, 1.0f};
const GLfloat AnkleSpecular[4] = {1.0f, 0.82f, 0.35f, 1.0f};
const GLfloat AnkleEmission[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const GLfloat AnkleShininess[1] = {75.0f};

const GLfloat TibiaAmbient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const GLfloat TibiaDiffuse[4] = {0.75f, 0.0f, 0.0f, 1.0f};
const GLfloat TibiaSpecular[4] = {0.75f, 0.0f, 0.0f, 1.0f};
const GLfloat TibiaEmission[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const GLfloat TibiaShininess[1] = {50.0f};

const GLfloat KneeAmbient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const GLfloat KneeDiffuse[4] = {1.0f, 0.82f, 0.35f, 1.0f};
const GLfloat KneeSpecular[4] = {1.0f, 0.82f, 0.35f, 1.0f};
const GLfloat KneeEmission[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const GLfloat KneeShininess[1] = {75.0f};

const GLfloat FemurAmbient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const GLfloat FemurDiffuse[4] = {0.75f, 0.0f, 0.0f, 1.0f};
const GLfloat FemurSpecular[4] = {0.75f, 0.0f, 0.0f, 1.0f};
const GLfloat FemurEmission[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const GLfloat FemurShininess[1] = {50.0f};

const GLfloat HipAmbient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const GLfloat HipDiffuse[4] = {1.0f, 0.82f, 0.35f, 1.0f};
const GLfloat HipSpecular[4] = {1.0f, 0.82f, 0.35f, 1.0f};
const GLfloat HipEmission[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const GLfloat HipShininess[1] = {75.0f};

const GLfloat TrunkAmbient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const GLfloat TrunkDiffuse[4] = {1.0f, 0.82f, 0.35f, 1.0f};
const GLfloat TrunkSpecular[4] = {1.0f, 0.82f, 0.35f, 1.0f};
const GLfloat TrunkEmission[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const GLfloat TrunkShininess[1] = {75.0f};

const FigureMaterialsStruct FigureMaterials = {
    {AnkleAmbient, AnkleDiffuse, AnkleSpecular, AnkleEmission, AnkleShininess},
    {TibiaAmbient, TibiaDiffuse, TibiaSpecular, TibiaEmission, TibiaShininess},
    {KneeAmbient, KneeDiffuse, KneeSpecular, KneeEmission, KneeShininess},
    {FemurAmbient, FemurDiffuse, FemurSpecular, FemurEmission, FemurShininess},
    {HipAmbient, HipDiffuse, HipSpecular, HipEmission, HipShininess},
    {TrunkAmbient, TrunkDiffuse, TrunkSpecular, TrunkEmission, TrunkShininess},
};

void LightingInit()
{
    // White in every term. Lights 1 and 2 would otherwise keep the library's black diffuse and
    // specular defaults.
    const GLfloat Light00Ambient[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat Light00Diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat Light00Specular[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat Light01Ambient[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat Light01Diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat Light01Specular[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat Light02Ambient[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat Light02Diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat Light02Specular[4] = {1.0f, 1.0f, 1.0f, 1.0f};

    struct LightColoursStruct {
        GLenum Light;
        const GLfloat *Ambient;
        const GLfloat *Diffuse;
        const GLfloat *Specular;
    };
    const LightColoursStruct Lights[3] = {
        {GL_LIGHT0, Light00Ambient, Light00Diffuse, Light00Specular},
        {GL_LIGHT1, Light01Ambient, Light01Diffuse, Light01Specular},
        {GL_LIGHT2, Light02Ambient, Light02Diffuse, Light02Specular},
    };
    for (const LightColoursStruct &L : Lights) {
        glLightfv(L.Light, GL_AMBIENT, L.Ambient);
        glLightfv(L.Light, GL_DIFFUSE, L.Diffuse);
        glLightfv(L.Light, GL_SPECULAR, L.Specular);
        glShadeModel(GL_SMOOTH);
        glEnable(GL_LIGHTING);
        glEnable(L.Light);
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
