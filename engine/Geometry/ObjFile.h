#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry/MeshData.h"

namespace Engine {

// A mesh read from Wavefront OBJ, with the name that opened each submesh ("usemtl" or "g").
struct ObjMesh {
    MeshData Mesh;
    std::vector<std::string> SubmeshNames;
};

// Either a mesh or an error naming the file and line; bad input never throws.
struct ObjReadResult {
    std::optional<ObjMesh> Value;
    std::string Error;

    explicit operator bool() const { return Value.has_value(); }
};

// Reads positions (with optional "r g b" vertex colours), vt, vn and faces; polygons are fanned.
// Each distinct "usemtl" or "g" name is one submesh; a repeated name goes back to its submesh.
ObjReadResult ReadObjFile(const std::filesystem::path& path);
// `sourceName` only labels error messages.
ObjReadResult ParseObj(std::string_view text, std::string_view sourceName);

// One OBJ vertex per mesh vertex; submesh i is written under "usemtl <names[i]>" (or "submesh_<i>").
// Colour alpha is not representable and is dropped.
std::string FormatObj(const MeshData& mesh, const std::vector<std::string>& submeshNames = {});
// Returns an empty string on success, else the error.
std::string WriteObjFile(const std::filesystem::path& path, const MeshData& mesh,
                         const std::vector<std::string>& submeshNames = {});

}  // namespace Engine
