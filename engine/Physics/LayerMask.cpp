/*
 * Turns layer names into the indices and bits of a layer mask. All lookups go through one table
 * shared by the whole program, where a name's position is its layer index. The first lookup fills
 * the table from the content folder unless a load has already succeeded. A load replaces the table
 * as a whole or leaves it untouched.
 */
#include "engine/Physics/LayerMask.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Core/FileText.h"
#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Data/Json.h"

namespace Engine {
namespace {
std::vector<std::string>& Table() {
    static std::vector<std::string> table;
    return table;
}

// The names are read once, on first use; a bad file is logged and leaves no names.
bool loaded = false;

const std::vector<std::string>& Current() {
    // The flag is set before the load, so a file with errors is read and logged once, not at every
    // lookup.
    if (!loaded) {
        loaded = true;
        for (const std::string& error : LayerMask::LoadLayers(Paths::ContentFolder() / "layers.json"))
            Log::Error(error);
    }
    return Table();
}
}  // namespace

std::vector<std::string> LayerMask::LoadLayers(const std::filesystem::path& file) {
    std::vector<std::string> errors;
    std::string fileName = file.filename().string();
    std::string readError;
    std::optional<std::string> text = ReadFileText(file, &readError);
    if (!text) return {fmt::format("{}: the file could not be read ({})", fileName, readError)};
    Json json;
    std::string parseError;
    if (!ParseJson(*text, json, &parseError)) return {fmt::format("{}: {}", fileName, parseError)};
    // The order matters: a non-const [] would add a missing key, so contains comes first.
    if (!json.is_object() || !json.contains("layers") || !json["layers"].is_array())
        return {fmt::format("{}: root: field \"layers\" must be an array of names", fileName)};
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "layers") errors.push_back(fmt::format("{}: root: unknown field \"{}\"", fileName, it.key()));

    const Json& layers = json["layers"];
    if (layers.size() > 32) errors.push_back(fmt::format("{}: root: field \"layers\" has more than 32 entries", fileName));
    std::vector<std::string> names;
    for (size_t i = 0; i < layers.size() && i < 32; ++i) {
        if (!layers[i].is_string()) {
            errors.push_back(fmt::format("{}: layers[{}]: a layer name must be a string", fileName, i));
            // An empty name holds the place, so later names keep their index: in ["A", 5, "A"] the
            // last is reported as layers[2], already layer 0.
            names.emplace_back();
            continue;
        }
        std::string name = layers[i].get<std::string>();
        // Empty names mark unnamed layers and may repeat.
        for (size_t j = 0; j < names.size(); ++j)
            if (!name.empty() && names[j] == name)
                errors.push_back(fmt::format("{}: layers[{}]: the name \"{}\" is already layer {}", fileName, i, name, j));
        names.push_back(std::move(name));
    }
    if (errors.empty()) {
        Table() = std::move(names);
        loaded = true;
    }
    return errors;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    const auto& names = Current();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    const auto& names = Current();
    if (layer < 0 || static_cast<size_t>(layer) >= names.size()) return {};
    return names[static_cast<size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = None();
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0)
            Log::Warning(fmt::format("Unknown layer \"{}\"", name));
        else
            mask.value |= 1u << layer;
    }
    return mask;
}
}  // namespace Engine
