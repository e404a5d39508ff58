/*
 * Keeps volume groups in a flat vector whose parent indices form a tree, and turns a group name
 * into a linear gain. FromJson builds a mixer through the same AddGroup and Expose calls that code
 * uses. A parent has to exist before its child, so its index is the smaller one and the walk in
 * Gain ends at Master. Exposed parameters store group indices, which stay valid because groups are
 * only ever appended.
 */
#include "engine/Audio/AudioMixer.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Engine {

AudioMixer::AudioMixer() { _groups.push_back(Group{"Master", -1, 0}); }

AudioMixer AudioMixer::Default() {
    AudioMixer mixer;
    mixer.AddGroup("Music");
    mixer.AddGroup("Sfx");
    mixer.Expose("MusicVolume", "Music");
    mixer.Expose("SfxVolume", "Sfx");
    return mixer;
}

// Goes on after a bad entry so that one load can report several problems, then returns null if it
// added any. Groups are added in file order, so a parent listed after its child counts as unknown.
std::unique_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::json& json, const std::string& file,
                                                 std::vector<std::string>& errors) {
    size_t before = errors.size();
    auto mixer = std::make_unique<AudioMixer>();
    auto error = [&](const std::string& object, const std::string& field, const std::string& why) {
        errors.push_back(file + ": " + object + ", field '" + field + "': " + why);
    };
    if (!json.is_object()) {
        error("mixer", "", "must be an object");
        return nullptr;
    }
    const nlohmann::json groups = json.value("groups", nlohmann::json::array());
    for (size_t i = 0; i < groups.size(); ++i) {
        const auto& g = groups[i];
        std::string object = "group " + std::to_string(i);
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string()) {
            error(object, "name", "missing");
            continue;
        }
        std::string name = g["name"].get<std::string>();
        std::string parent = g.value("parent", "Master");
        int index = mixer->AddGroup(name, parent);
        if (index < 0) {
            error("group '" + name + "'", "parent", "unknown parent '" + parent + "' or a repeated name");
            continue;
        }
        if (g.contains("volume")) {
            if (g["volume"].is_number())
                mixer->_groups[static_cast<size_t>(index)].volumeDb = g["volume"].get<float>();
            else
                error("group '" + name + "'", "volume", "must be a number (dB)");
        }
    }
    if (json.contains("exposed")) {
        if (!json["exposed"].is_object()) error("mixer", "exposed", "must be an object of parameter to group");
        else
            for (auto& [parameter, group] : json["exposed"].items())
                if (!group.is_string() || !mixer->Expose(parameter, group.get<std::string>()))
                    error("exposed '" + parameter + "'", "group", "unknown group");
    }
    // Compared with the starting size, so errors the caller had already collected do not fail this
    // mixer.
    if (errors.size() != before) return nullptr;
    return mixer;
}

int AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
    int parentIndex = FindGroup(parent);
    if (parentIndex < 0 || FindGroup(name) >= 0) return -1;
    _groups.push_back(Group{name, parentIndex, 0});
    return static_cast<int>(_groups.size()) - 1;
}

// Exposing a name again points it at the new group.
bool AudioMixer::Expose(const std::string& parameter, const std::string& group) {
    int index = FindGroup(group);
    if (index < 0) return false;
    _exposed[parameter] = index;
    return true;
}

int AudioMixer::FindGroup(const std::string& name) const {
    for (size_t i = 0; i < _groups.size(); ++i)
        if (_groups[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    auto it = _exposed.find(parameter);
    if (it == _exposed.end()) return false;
    _groups[static_cast<size_t>(it->second)].volumeDb = decibels;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    auto it = _exposed.find(parameter);
    if (it == _exposed.end()) return false;
    decibels = _groups[static_cast<size_t>(it->second)].volumeDb;
    return true;
}

// Multiplying gains adds their decibels: Music at -6 under Master at -6 gives about 0.5 * 0.5 =
// 0.25. One silent parent silences everything below it.
float AudioMixer::Gain(const std::string& group) const {
    int index = FindGroup(group);
    if (index < 0) index = 0;
    float gain = 1;
    for (int g = index; g >= 0; g = _groups[static_cast<size_t>(g)].parent)
        gain *= DbToLinear(_groups[static_cast<size_t>(g)].volumeDb);
    return gain;
}

// The cut-off gives a true zero where the formula would still give 0.0001 at -80; -20 dB gives
// 0.1.
float AudioMixer::DbToLinear(float decibels) {
    if (decibels <= -80) return 0;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::LinearToDb(float linear) {
    if (linear <= 0.0001f) return -80;
    return 20.0f * std::log10(linear);
}
}  // namespace Engine
