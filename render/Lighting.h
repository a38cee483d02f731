// The three white lights and the materials of the figure's six segments.
#pragma once

#include <GL/gl.h>

// One segment's material: four RGBA arrays and the one-value shininess.
struct MaterialStruct {
    const GLfloat *Ambient;
    const GLfloat *Diffuse;
    const GLfloat *Specular;
    const GLfloat *Emission;
    const GLfloat *Shininess;
};

// The materials of one drawing of the figure, segment by segment.
struct FigureMaterialsStruct {
    MaterialStruct Ankle;
    MaterialStruct Tibia;
    MaterialStruct Knee;
    MaterialStruct Femur;
    MaterialStruct Hip;
    MaterialStruct Trunk;
};

extern const GLfloat AnkleAmbient[4], AnkleDiffuse[4], AnkleSpecular[4], AnkleEmission[4], AnkleShininess[1];
extern const GLfloat TibiaAmbient[4], TibiaDiffuse[4], TibiaSpecular[4], TibiaEmission[4], TibiaShininess[1];
extern const GLfloat KneeAmbient[4], KneeDiffuse[4], KneeSpecular[4], KneeEmission[4], KneeShininess[1];
extern const GLfloat FemurAmbient[4], FemurDiffuse[4], FemurSpecular[4], FemurEmission[4], FemurShininess[1];
extern const GLfloat HipAmbient[4], HipDiffuse[4], HipSpecular[4], HipEmission[4], HipShininess[1];
extern const GLfloat TrunkAmbient[4], TrunkDiffuse[4], TrunkSpecular[4], TrunkEmission[4], TrunkShininess[1];

// The live figure's materials, made of the arrays above.
extern const FigureMaterialsStruct FigureMaterials;

// Sets the three lights' colours and switches lighting on. Their positions are set every frame.
void LightingInit();

// Makes Material the current front material.
void ApplyMaterial(const MaterialStruct &Material);
