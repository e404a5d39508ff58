#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace ContentGen {

// Indexed triangle mesh. Positions are shared between faces, so a closed surface stays closed by position.
struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals; // one per position
    std::vector<glm::vec3> colors;  // optional, one per position (used by the sprite renderer)
    std::vector<glm::ivec3> triangles;
};

// The surface of the cube [-1, 1]^3 split into nx * ny * nz cells, outward counter-clockwise.
Mesh BoxGrid(int nx, int ny, int nz);

// A tube closed by two poles: surface(s, phi) for s in (0, 1) and phi in [0, 2pi); the poles are surface(0, .)
// and surface(1, .). Rings are packed towards the ends so caps stay round.
Mesh Sweep(int rings, int segments, const std::function<glm::vec3(float s, float phi)>& surface);

// Moves every vertex of a cube-grid mesh onto the outermost boundary of `inside` along the ray from the origin.
void ProjectRadially(Mesh& mesh, const std::function<bool(glm::vec3)>& inside, float maxRadius);

void ComputeNormals(Mesh& mesh);
void FlipIfInsideOut(Mesh& mesh);
float Volume(const Mesh& mesh);
glm::vec3 BoundsSize(const Mesh& mesh);
void CenterOnBounds(Mesh& mesh);
void Scale(Mesh& mesh, glm::vec3 factor);
float MaxRadius(const Mesh& mesh);
// Per-vertex convexity: positive on ridges, negative in grooves (distance to the neighbours' mean along the normal).
std::vector<float> Convexity(const Mesh& mesh);

// Every directed edge appears once and its reverse once; describes the first fault in `why`.
bool IsClosed(const Mesh& mesh, std::string* why = nullptr);

// Wavefront OBJ with v, vt (box projection, `uvScale` texture tiles per unit), vn and triangular f v/vt/vn.
std::string ObjText(const Mesh& mesh, float uvScale, const std::string& comment);
// Reads positions and faces of an OBJ (triangles or polygons, fanned); false with `error` on malformed input.
bool ParseObj(const std::string& text, Mesh& out, std::string* error);

} // namespace ContentGen
