#pragma once

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/ContentGen/Canvas.h"
#include "tools/ContentGen/Mesh.h"

namespace ContentGen {

// Where generated files go, which groups are wanted, and the manifest of everything written.
class Output {
public:
    // `groups` empty means every group ("meshes", "textures", "sprites", "audio").
    Output(std::string root, std::set<std::string> groups);

    bool Wants(const std::string& group) const { return groups_.empty() || groups_.count(group) != 0; }
    const std::string& Root() const { return root_; }

    // Paths are relative to the output root, with their extension.
    void Obj(const std::string& path, const Mesh& mesh, float uvScale, const std::string& kind);
    void Png(const std::string& path, const Image& image, const std::string& kind);
    void Wav(const std::string& path, const std::vector<float>& samples, int sampleRate, const std::string& kind);
    void Json(const std::string& path, const nlohmann::json& value, const std::string& kind);

    // Writes manifest.json; `ok()` turns false on the first failed write.
    void WriteManifest();
    bool Ok() const { return ok_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    size_t Count() const { return entries_.size(); }

    // Images kept for the gallery, when asked.
    void KeepImages(bool keep) { keepImages_ = keep; }
    const std::vector<std::pair<std::string, Image>>& KeptImages() const { return kept_; }
    void KeepMeshes(bool keep) { keepMeshes_ = keep; }
    const std::vector<std::pair<std::string, Mesh>>& KeptMeshes() const { return keptMeshes_; }

private:
    std::string Prepare(const std::string& path);
    void Add(const std::string& path, const std::string& kind, nlohmann::json extra);
    bool WriteText(const std::string& full, const std::string& text);

    std::string root_;
    std::set<std::string> groups_;
    std::vector<nlohmann::json> entries_;
    std::vector<std::string> errors_;
    bool ok_ = true;
    bool keepImages_ = false, keepMeshes_ = false;
    std::vector<std::pair<std::string, Image>> kept_;
    std::vector<std::pair<std::string, Mesh>> keptMeshes_;
};

// 16-bit mono PCM, peak normalised to -1 dBFS (silence stays silence).
std::string WavBytes(std::vector<float> samples, int sampleRate);

} // namespace ContentGen
