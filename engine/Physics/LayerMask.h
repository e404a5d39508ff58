#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A set of the 32 object layers as bits. The layer names come from data/layers.json (index = layer);
// they are read on first use.
struct LayerMask {
    uint32_t value = 0xFFFFFFFFu;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

    static constexpr LayerMask All() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask None() { return LayerMask(0u); }
    static constexpr LayerMask Of(int layer) {
        return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : None();
    }

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u) != 0; }

    // The mask of the named layers; an unknown name adds nothing and logs a warning.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    template <class... N>
    static LayerMask GetMask(const N&... names) {
        return GetMask({std::string_view(names)...});
    }
    // The layer's index, or -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // The layer's name, or empty for an unnamed or out-of-range index.
    static std::string LayerToName(int layer);

    // Reads the layer names from a file and uses them from now on. Returns the errors found, each naming
    // the file, the object and the field; on any error the previous names stay.
    static std::vector<std::string> LoadLayers(const std::filesystem::path& file);

    friend constexpr bool operator==(LayerMask, LayerMask) = default;
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask(a.value | b.value); }
    friend constexpr LayerMask operator~(LayerMask a) { return LayerMask(~a.value); }
};
}  // namespace Engine
