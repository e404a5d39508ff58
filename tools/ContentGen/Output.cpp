/*
 * Turns generated meshes, images, sound and JSON into files below one root folder and keeps a
 * manifest entry for each. The writers share one path: Prepare makes the folder and returns the
 * full name, the data goes to disk, and Add queues the entry. A failed step does not stop the run;
 * it clears ok_ and appends to errors_, so check Ok() after the last write. WriteManifest belongs
 * at the end, because it lists just the entries queued before it.
 */
#include "tools/ContentGen/Output.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace ContentGen {

Output::Output(std::string root, std::set<std::string> groups) : root_(std::move(root)), groups_(std::move(groups)) {}

// The error_code overload records a failure instead of throwing. The path is returned even then,
// so the caller still tries its write.
std::string Output::Prepare(const std::string& path) {
    const std::filesystem::path full = std::filesystem::path(root_) / path;
    std::error_code ec;
    std::filesystem::create_directories(full.parent_path(), ec);
    if (ec) {
        ok_ = false;
        errors_.push_back("cannot create " + full.parent_path().string() + ": " + ec.message());
    }
    return full.string();
}

// For "sprites/fx/coin.png" the path becomes "art/sprites/fx/coin.png" and the id "coin". Extras
// are copied last, so a key named path, id or kind in them would replace the standard one.
void Output::Add(const std::string& path, const std::string& kind, nlohmann::json extra) {
    nlohmann::json e = nlohmann::json::object();
    e["path"] = "art/" + path;
    e["id"] = std::filesystem::path(path).stem().string();
    e["kind"] = kind;
    for (auto& [k, v] : extra.items()) e[k] = v;
    entries_.push_back(std::move(e));
}

// Binary mode prevents newline translation, which lets WAV bytes use the same function as text. A
// failed open also leaves the stream in a failed state, so the one check after the write catches
// both.
bool Output::WriteText(const std::string& full, const std::string& text) {
    std::ofstream out(full, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
        ok_ = false;
        errors_.push_back("cannot write " + full);
        return false;
    }
    return true;
}

void Output::Obj(const std::string& path, const Mesh& mesh, float uvScale, const std::string& kind) {
    const std::string full = Prepare(path);
    WriteText(full, ObjText(mesh, uvScale, "Vastrel generated " + kind + " (tools/ContentGen)"));
    const glm::vec3 size = BoundsSize(mesh);
    // Sizes are rounded to three decimals in double, not float, to keep the JSON short: 1.23456 is
    // stored as 1.235.
    Add(path, kind,
        {{"triangles", mesh.triangles.size()},
         {"vertices", mesh.positions.size()},
         {"size", {std::round(static_cast<double>(size.x) * 1000.0) / 1000.0, std::round(static_cast<double>(size.y) * 1000.0) / 1000.0,
                   std::round(static_cast<double>(size.z) * 1000.0) / 1000.0}}});
    // KeepMeshes must be set before this call; meshes written earlier are not kept.
    if (keepMeshes_) keptMeshes_.emplace_back(path, mesh);
}

void Output::Png(const std::string& path, const Image& image, const std::string& kind) {
    const std::string full = Prepare(path);
    if (!image.SavePng(full)) {
        ok_ = false;
        errors_.push_back("cannot write " + full);
    }
    Add(path, kind, {{"width", image.Width()}, {"height", image.Height()}});
    if (keepImages_) kept_.emplace_back(path, image);
}

void Output::Wav(const std::string& path, const std::vector<float>& samples, int sampleRate, const std::string& kind) {
    const std::string full = Prepare(path);
    WriteText(full, WavBytes(samples, sampleRate));
    // The samples are mono, so their count over the rate is the length: 22050 at 44100 gives 0.5.
    // The rate must not be zero.
    const double seconds = static_cast<double>(samples.size()) / sampleRate;
    Add(path, kind, {{"sampleRate", sampleRate}, {"seconds", std::round(seconds * 1000.0) / 1000.0}});
}

void Output::Json(const std::string& path, const nlohmann::json& value, const std::string& kind) {
    const std::string full = Prepare(path);
    WriteText(full, value.dump(2) + "\n");
    Add(path, kind, nlohmann::json::object());
}

void Output::WriteManifest() {
    // Sorting a copy by path makes the manifest independent of the order in which generators ran.
    std::vector<nlohmann::json> sorted = entries_;
    std::sort(sorted.begin(), sorted.end(),
              [](const nlohmann::json& a, const nlohmann::json& b) { return a["path"] < b["path"]; });
    nlohmann::json doc;
    doc["generator"] = "tools/ContentGen";
    doc["note"] = "Paths are relative to data/. Regenerate with tools/generate-content.";
    doc["files"] = sorted;
    // Bypasses Add, so the manifest does not list itself.
    const std::string full = Prepare("manifest.json");
    WriteText(full, doc.dump(1) + "\n");
}

std::string WavBytes(std::vector<float> samples, int sampleRate) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    const float target = 0.8913f; // -1 dBFS
    // A peak of 0.5 gives a gain of about 1.78, so quiet input is raised as well as loud input
    // lowered. The threshold avoids dividing by zero on silent or empty input.
    const float gain = peak > 1e-9f ? target / peak : 0.0f;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    // Writes the low byte first, as RIFF requires, whatever the host's byte order.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 255u));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 255u));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36 plus the data.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: one channel of two bytes, so 44100 gives 88200.
    u32(static_cast<std::uint32_t>(sampleRate * 2));
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    for (float s : samples) {
        // Scaling by 32767 keeps both signs symmetric; the peak lands near 29205.
        const long v = std::lround(std::clamp(s * gain, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

} // namespace ContentGen
