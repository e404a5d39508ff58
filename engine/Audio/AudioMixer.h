#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// Mixer groups in a tree under "Master", each with a volume in decibels; exposed parameters are named
// handles on group volumes ("MusicVolume", "SfxVolume"). A source's loudness is its own volume times the
// gains of its group and every parent. -80 dB and below is silence.
class AudioMixer {
public:
    struct Group {
        std::string name;
        int parent = -1;
        float volumeDb = 0;
    };

    AudioMixer();
    // Master with Music and Sfx under it, exposing "MusicVolume" and "SfxVolume".
    static AudioMixer Default();
    // {"groups": [{"name": "Music", "parent": "Master", "volume": 0}], "exposed": {"MusicVolume": "Music"}};
    // errors name the file and field.
    static std::unique_ptr<AudioMixer> FromJson(const nlohmann::json& json, const std::string& file,
                                                std::vector<std::string>& errors);

    // The new group's index; -1 when the name is taken or the parent unknown.
    int AddGroup(const std::string& name, const std::string& parent = "Master");
    bool Expose(const std::string& parameter, const std::string& group);
    int FindGroup(const std::string& name) const;
    const std::vector<Group>& Groups() const { return _groups; }

    // False when no such parameter is exposed.
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;

    // Linear gain of a group with its parents; an unknown name is Master.
    float Gain(const std::string& group) const;

    static float DbToLinear(float decibels);
    static float LinearToDb(float linear);

private:
    std::vector<Group> _groups;
    std::map<std::string, int> _exposed;
};
}  // namespace Engine
