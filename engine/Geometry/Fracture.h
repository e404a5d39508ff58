#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Geometry/MeshData.h"

namespace Engine {

// Bumped whenever a change to the fracture could change fragment names or geometry for the same input;
// saves keep it so a restore can tell that its fragment names may no longer be produced.
constexpr int kFractureVersion = 2;

// What the "SplitBehavior/..." assets configure.
struct FractureSettings {
    // Number of seed points (Voronoi cells); values below 1 act as 1, which gives the whole mesh back.
    int AmountOfFragments = 0;
    // Fragments whose size, the cube root of their volume, is below this (mesh units) are dropped.
    float AbsoluteSize = 0.0f;
    // Fragments below this percentage of the source's size (cube root of its volume) are dropped.
    int RelativeSize = 0;
    // Drop cap-loop points that lie on a straight line between their neighbours when only cap faces use them.
    bool RemoveCollinear = true;
    // Split a cell's disconnected parts (a convex cell cut through a concave mesh) into separate fragments.
    bool Decompose = false;
    // Close the open boundary loops of the source mesh before cutting (the closing faces use the inner material).
    bool InputPrecap = false;
};

struct Fragment {
    // "<source>_frag_<k>" for seed k; further islands of the same cell (with Decompose) "<source>_frag_<k>_<p>".
    std::string Name;
    int SeedIndex = 0;
    int Island = 0;
    // Vertices relative to Center. Submeshes are the source's submeshes followed by one for the cut faces.
    MeshData Mesh;
    // Bounds centre of the fragment in the source mesh's space.
    glm::vec3 Center{0.0f};
    double Volume = 0.0;
};

struct FractureResult {
    // Ordered by seed index, then island; a cell that yields nothing leaves a gap in the numbering.
    std::vector<Fragment> Fragments;
    std::vector<glm::dvec3> SeedPoints;
    // Seed indices whose cell could not be cut into a closed piece (left out of Fragments).
    std::vector<int> FailedCells;
    // Submesh index of the cut faces in every fragment.
    std::size_t InnerSubmesh = 0;
    // True when no cell produced a fragment and the whole source came back as "<source>_frag_0".
    bool WholeMeshFallback = false;
};

// Voronoi fracture of a closed (possibly concave) mesh. Deterministic: the same mesh data, settings, seed and
// name give the same fragments, names, order and vertex data on every run and build; nothing depends on
// global state. Seed points are drawn inside the mesh from FracturePrng(seed).
FractureResult Fracture(const MeshData& mesh, const std::string& sourceName, const FractureSettings& settings,
                        int seed);

}  // namespace Engine
