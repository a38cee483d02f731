// The three white lights and the materials of the figure's six segments.
#pragma once

#include <GL/gl.h>

// One segment's material: four RGBA colours and the one-value shininess, in the arrays the
// graphics library takes.
struct MaterialStruct {
    GLfloat Ambient[4];
    GLfloat Diffuse[4];
    GLfloat Specular[4];
    GLfloat Emission[4];
    GLfloat Shininess[1];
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

// The live figure's materials: gold joints and trunk, dark red rods.
extern const FigureMaterialsStruct FigureMaterials;

// The same materials with Alpha in all four colours of every segment. Under lighting a vertex
// takes its alpha from the diffuse colour; setting all four keeps each material uniform.
FigureMaterialsStruct TranslucentMaterials(const FigureMaterialsStruct &Materials, GLfloat Alpha);

// Sets the three lights' colours and switches lighting on. Their positions are set every frame.
void LightingInit();

// Puts the three lights in the scene. Called after the camera, so they stay put in the scene
// while the camera circles.
void PlaceLights();

// Makes Material the current front material.
void ApplyMaterial(const MaterialStruct &Material);
