/*
 * Holds the fixed shader catalogue and finds entries by exact, case-sensitive name. The tables are
 * constants with static lifetime, so the spans and pointers handed out stay valid for the whole
 * run.
 */
#include "engine/Render/Shader.h"

#include <array>

namespace Engine {
namespace {
constexpr std::array<ShaderProperty, 4> kStoneProperties{{
    {"_Cracks", false, {0, 0, 0, 0}},
    {"_EmissionIntensity", false, {0, 0, 0, 0}},
    {"_CrackColor", true, {0.11f, 0.09f, 0.08f, 1}},
    {"_EmissionColor", true, {1.0f, 0.5f, 0.2f, 1}},
}};
// The Stone entry is a span over the table above, not a copy. The order here is the order
// ShaderNames lists.
constexpr std::array<ShaderInfo, 2> kShaders{{
    {"Standard", {}},
    {"Stone", kStoneProperties},
}};
}  // namespace

std::span<const ShaderInfo> Shaders() { return kShaders; }

const ShaderInfo* FindShader(std::string_view name) {
    for (const ShaderInfo& shader : kShaders)
        if (shader.name == name) return &shader;
    return nullptr;
}

std::string ShaderNames() {
    std::string names;
    for (const ShaderInfo& shader : kShaders) {
        if (!names.empty()) names += ", ";
        names += shader.name;
    }
    return names;
}
}  // namespace Engine
