#pragma once

#include <glm/mat3x3.hpp>

#include "tools/ContentGen/Canvas.h"
#include "tools/ContentGen/Mesh.h"

namespace ContentGen {

struct RenderStyle {
    glm::mat3 rotation{1.0f};      // model to view; the camera looks down -z, y up
    float fill = 0.86f;            // the mesh's bounding circle spans this share of the image
    int supersample = 3;
    glm::vec3 baseColor{0.8f, 0.78f, 0.72f}; // when the mesh has no colours
    float bands = 0.35f;           // 0: smooth shading, 1: hard cel bands
};

// Software z-buffered rasteriser with soft cel shading: sprites of meshes without a GPU.
Image RenderMesh(const Mesh& mesh, int width, int height, const RenderStyle& style);

glm::mat3 RotationXYZ(float x, float y, float z); // radians, applied x then y then z

} // namespace ContentGen
