#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/Render/Color.h"

namespace Engine {

// One property a shader reads from its material by name, with the value it takes where the material holds
// none. A float property uses the first component of its fallback.
struct ShaderProperty {
    std::string_view name;
    bool isColor = false;
    Color fallback{0, 0, 0, 0};
};

// The shaders materials may name. "Standard": colour x texture, lit or not. "Stone": Standard plus the
// cracks of a damaged rock piece ("_Cracks", 0 intact to 1 fully cracked, drawn in "_CrackColor") and its
// glow after a hit ("_EmissionIntensity" x "_EmissionColor", added unlit).
struct ShaderInfo {
    std::string_view name;
    std::span<const ShaderProperty> properties;
};

std::span<const ShaderInfo> Shaders();
// Null for a name the catalogue does not hold.
const ShaderInfo* FindShader(std::string_view name);
// "Standard, Stone": for messages about an unknown name.
std::string ShaderNames();
}  // namespace Engine
