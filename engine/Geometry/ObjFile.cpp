/*
 * Converts between OBJ text and MeshData. Reading goes line by line through Parser, which collects
 * positions, uvs and normals in the file's own numbering, turns each distinct face corner into one
 * output vertex, and fills the per-vertex arrays only at the end, when it is known which
 * attributes occur. Writing needs no such merging: a mesh vertex has one index for all its
 * attributes, so a face repeats that index. Failures travel back as text, either in ObjReadResult
 * or as the returned string.
 */
#include "engine/Geometry/ObjFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include <fmt/format.h>

#include "engine/Core/FileText.h"

namespace Engine {
namespace {

std::string_view Trim(std::string_view s) {
    // Carriage return counts as space because Run splits on \n alone, which leaves a \r at the end
    // of each line of a CRLF file.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> SplitWords(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

bool ParseFloat(std::string_view s, float& out) {
    // std::from_chars does not accept a leading plus, so it is removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole word must be consumed: "1.5x" is an error, not 1.5. A value too large for a float
    // also fails, through ec.
    return ec == std::errc() && ptr == s.data() + s.size();
}

bool ParseInt(std::string_view s, long& out) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && !s.empty();
}

// One face corner: indices into v, vt, vn (-1 when absent), already resolved to 0-based.
using Corner = std::tuple<long, long, long>;

// Holds the state of one parse. Handlers return false after storing a message through Error, and
// Run stops at the first such line. Nothing is reset between runs and Finish moves the mesh out,
// so a Parser serves a single Run.
class Parser {
public:
    explicit Parser(std::string_view source) : source_(source) {}

    ObjReadResult Run(std::string_view text) {
        std::size_t lineNumber = 0;
        std::size_t pos = 0;
        while (pos <= text.size()) {
            // find gives npos when no newline is left; min turns that into the end of the text, so
            // a last line without a newline is still parsed.
            const std::size_t end = std::min(text.find('\n', pos), text.size());
            ++lineNumber;
            line_ = lineNumber;
            std::string_view line = text.substr(pos, end - pos);
            // The rest of the line from the first '#' is dropped before any statement is looked
            // at, so a submesh name ends there too.
            if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
            if (!Trim(line).empty()) lastLine_ = lineNumber;
            if (!ParseLine(Trim(line))) return Fail();
            if (end == text.size()) break;
            pos = end + 1;
        }
        return Finish();
    }

private:
    // Returns false so that a handler can report and stop in one statement. The line number comes
    // from line_, which must be set before a handler runs.
    bool Error(std::string message) {
        error_ = fmt::format("{}:{}: {}", source_, line_, message);
        return false;
    }

    ObjReadResult Fail() { return ObjReadResult{std::nullopt, error_}; }

    bool ParseVector(const std::vector<std::string_view>& words, std::size_t minCount, std::size_t maxCount,
                     float* out) {
        // words[0] is the keyword, so it is not counted. Checking the count before the loop also
        // keeps writes inside the caller's array.
        const std::size_t count = words.size() - 1;
        if (count < minCount || count > maxCount)
            return Error(fmt::format("'{}' expects {} to {} numbers, got {}", words[0], minCount, maxCount, count));
        for (std::size_t i = 0; i < count; ++i)
            if (!ParseFloat(words[i + 1], out[i])) return Error(fmt::format("bad number '{}'", words[i + 1]));
        return true;
    }

    bool ParseLine(std::string_view line) {
        if (line.empty()) return true;
        const auto words = SplitWords(line);
        const std::string_view key = words[0];
        if (key == "v") {
            // Slots 3 to 5 are r g b and start at 1, so a vertex without colour comes out white.
            float values[7] = {0, 0, 0, 1, 1, 1, 1};
            if (!ParseVector(words, 3, 6, values)) return false;
            // "x y z w" (homogeneous) is rare in meshes and ambiguous with colours; only 3 or 6 are taken.
            if (words.size() != 4 && words.size() != 7) return Error("'v' expects 3 numbers or 3 plus r g b");
            positions_.emplace_back(values[0], values[1], values[2]);
            // Added for every vertex, coloured or not, so that colors_ stays parallel to
            // positions_ and one index serves both. Whether the mesh gets colours at all depends
            // on anyColor_ alone.
            colors_.emplace_back(values[3], values[4], values[5], 1.0f);
            if (words.size() == 7) anyColor_ = true;
            return true;
        }
        if (key == "vt") {
            float values[3] = {0, 0, 0};
            if (!ParseVector(words, 1, 3, values)) return false;
            // A lone u gets v = 0, and a third number is checked but not kept.
            uvs_.emplace_back(values[0], values[1]);
            return true;
        }
        if (key == "vn") {
            float values[3] = {0, 0, 0};
            if (!ParseVector(words, 3, 3, values)) return false;
            normals_.emplace_back(values[0], values[1], values[2]);
            return true;
        }
        if (key == "f") return ParseFace(words);
        if (key == "usemtl" || key == "g") {
            // The name is the whole rest of the line, so it may contain spaces. A bare keyword
            // selects "default", the submesh that also takes faces seen before any name.
            SelectSubmesh(words.size() > 1 ? std::string(Trim(line.substr(key.size()))) : std::string("default"));
            return true;
        }
        // Statements that carry nothing the mesh keeps; anything else means the file is not what it claims.
        for (std::string_view ignored : {"mtllib", "o", "s", "l", "p", "vp"})
            if (key == ignored) return true;
        return Error(fmt::format("unknown statement '{}'", key.substr(0, 32)));
    }

    // Turns a 1-based index, or a negative one counting back from the latest element, into a
    // 0-based one. With 10 vertices, 3 gives 2, and -1 becomes 10 and gives 9, while 0, 11 and -11
    // fail the range check. count is what has been read so far, so a face cannot refer to elements
    // further down the file.
    bool ResolveIndex(std::string_view text, std::size_t count, const char* what, long& out) {
        long value = 0;
        if (!ParseInt(text, value)) return Error(fmt::format("bad {} index '{}'", what, text));
        if (value < 0) value += static_cast<long>(count) + 1;
        if (value < 1 || value > static_cast<long>(count))
            return Error(fmt::format("{} index {} out of range (have {})", what, text, count));
        out = value - 1;
        return true;
    }

    bool ParseFace(const std::vector<std::string_view>& words) {
        if (words.size() < 4) return Error(fmt::format("face needs at least 3 vertices, got {}", words.size() - 1));
        std::vector<uint32_t> corners;
        corners.reserve(words.size() - 1);
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::string_view word = words[i];
            const auto slash1 = word.find('/');
            const std::string_view vText = word.substr(0, slash1);
            std::string_view tText, nText;
            // Handles "7", "7/2", "7//3" and "7/2/3". For "7//3" rest is "/3", so slash2 is 0,
            // tText is empty and nText is "3". Empty parts leave their index at -1.
            if (slash1 != std::string_view::npos) {
                const auto rest = word.substr(slash1 + 1);
                const auto slash2 = rest.find('/');
                tText = rest.substr(0, slash2);
                if (slash2 != std::string_view::npos) nText = rest.substr(slash2 + 1);
            }
            long v = -1, t = -1, n = -1;
            if (!ResolveIndex(vText, positions_.size(), "vertex", v)) return false;
            if (!tText.empty() && !ResolveIndex(tText, uvs_.size(), "texture coordinate", t)) return false;
            if (!nText.empty() && !ResolveIndex(nText, normals_.size(), "normal", n)) return false;
            corners.push_back(VertexFor({v, t, n}));
        }
        // Must come before the reference below is taken, as it makes current_ valid and may
        // reallocate Submeshes.
        if (current_ < 0) SelectSubmesh("default");
        auto& indices = mesh_.Mesh.Submeshes[static_cast<std::size_t>(current_)];
        // Fan around the first corner, keeping the winding: four corners give (0, 1, 2) and (0, 2,
        // 3), and n corners give n - 2 triangles.
        for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
            indices.push_back(corners[0]);
            indices.push_back(corners[i]);
            indices.push_back(corners[i + 1]);
        }
        return true;
    }

    // Gives equal corners one shared output vertex and unequal ones separate vertices. A cube with
    // 8 positions and one normal per side has 24 distinct corners, hence 24 vertices. The map's
    // value is the corner's place in corners_, which becomes the vertex index because Finish emits
    // corners_ in order.
    uint32_t VertexFor(const Corner& corner) {
        const auto [it, inserted] = vertexOf_.try_emplace(corner, static_cast<uint32_t>(corners_.size()));
        if (inserted) corners_.push_back(corner);
        return it->second;
    }

    // Makes the named submesh current, opening it if needed. Submeshes and SubmeshNames must stay
    // the same length, and submeshOf_ must map each name to its place in them.
    void SelectSubmesh(const std::string& name) {
        if (const auto it = submeshOf_.find(name); it != submeshOf_.end()) {
            current_ = it->second;
            return;
        }
        // A name that opens no faces (say "g" right before "usemtl") is replaced instead of left empty.
        if (current_ >= 0 && mesh_.Mesh.Submeshes[static_cast<std::size_t>(current_)].empty()) {
            // The old name has to leave the map as well, or a later return to it would land in the
            // submesh that now bears the new name.
            submeshOf_.erase(mesh_.SubmeshNames[static_cast<std::size_t>(current_)]);
            mesh_.SubmeshNames[static_cast<std::size_t>(current_)] = name;
        } else {
            current_ = static_cast<int>(mesh_.Mesh.Submeshes.size());
            mesh_.Mesh.Submeshes.emplace_back();
            mesh_.SubmeshNames.push_back(name);
        }
        submeshOf_[name] = current_;
    }

    ObjReadResult Finish() {
        if (corners_.empty()) {
            line_ = std::max<std::size_t>(lastLine_, 1);
            Error("the file has no faces");
            return Fail();
        }
        // Drop a trailing empty submesh that only a name opened.
        while (!mesh_.Mesh.Submeshes.empty() && mesh_.Mesh.Submeshes.back().empty()) {
            mesh_.Mesh.Submeshes.pop_back();
            mesh_.SubmeshNames.pop_back();
        }
        MeshData& mesh = mesh_.Mesh;
        bool anyUv = false, allNormal = true, anyNormal = false;
        // Optional attributes are decided for the mesh as a whole, because an attribute array has
        // to be empty or as long as Positions. One corner with a uv is enough to give every vertex
        // one.
        for (const auto& [v, t, n] : corners_) {
            anyUv = anyUv || t >= 0;
            anyNormal = anyNormal || n >= 0;
            allNormal = allNormal && n >= 0;
        }
        mesh.Positions.reserve(corners_.size());
        for (const auto& [v, t, n] : corners_) {
            mesh.Positions.push_back(positions_[static_cast<std::size_t>(v)]);
            if (anyUv) mesh.Uvs.push_back(t >= 0 ? uvs_[static_cast<std::size_t>(t)] : glm::vec2(0.0f));
            // A zero here is only a placeholder: it occurs when some corner lacks a normal, and in
            // that case the whole array is recomputed below. With no normals in the file the array
            // stays empty.
            if (anyNormal) mesh.Normals.push_back(n >= 0 ? normals_[static_cast<std::size_t>(n)] : glm::vec3(0.0f));
            if (anyColor_) mesh.Colors.push_back(colors_[static_cast<std::size_t>(v)]);
        }
        // A file that gives normals on some faces only gets computed normals everywhere.
        if (anyNormal && !allNormal) mesh.RecalculateNormals();
        mesh.RecalculateBounds();
        return ObjReadResult{std::move(mesh_), {}};
    }

    std::string source_;
    std::size_t line_ = 0;
    std::size_t lastLine_ = 0;
    std::string error_;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec4> colors_;
    bool anyColor_ = false;
    std::vector<glm::vec2> uvs_;
    std::vector<glm::vec3> normals_;
    std::vector<Corner> corners_;
    std::map<Corner, uint32_t> vertexOf_;
    std::map<std::string, int> submeshOf_;
    int current_ = -1;
    ObjMesh mesh_;
};

}  // namespace

ObjReadResult ParseObj(std::string_view text, std::string_view sourceName) {
    return Parser(sourceName).Run(text);
}

ObjReadResult ReadObjFile(const std::filesystem::path& path) {
    std::string error;
    std::optional<std::string> text = ReadFileText(path, &error);
    if (!text) return ObjReadResult{std::nullopt, error};
    return ParseObj(*text, path.string());
}

std::string FormatObj(const MeshData& mesh, const std::vector<std::string>& submeshNames) {
    std::string out;
    out.reserve(mesh.VertexCount() * 80);
    const bool colors = mesh.Colors.size() == mesh.Positions.size() && !mesh.Colors.empty();
    for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
        const auto& p = mesh.Positions[i];
        if (colors) {
            const auto& c = mesh.Colors[i];
            // Nine significant digits are enough for a float to read back as exactly the same
            // value.
            out += fmt::format("v {:.9g} {:.9g} {:.9g} {:.9g} {:.9g} {:.9g}\n", p.x, p.y, p.z, c.r, c.g, c.b);
        } else {
            out += fmt::format("v {:.9g} {:.9g} {:.9g}\n", p.x, p.y, p.z);
        }
    }
    // An array of another length is left out, because faces reuse the vertex index for uvs and
    // normals.
    const bool uvs = !mesh.Uvs.empty() && mesh.Uvs.size() == mesh.Positions.size();
    const bool normals = !mesh.Normals.empty() && mesh.Normals.size() == mesh.Positions.size();
    if (uvs)
        for (const auto& t : mesh.Uvs) out += fmt::format("vt {:.9g} {:.9g}\n", t.x, t.y);
    if (normals)
        for (const auto& n : mesh.Normals) out += fmt::format("vn {:.9g} {:.9g} {:.9g}\n", n.x, n.y, n.z);
    for (std::size_t s = 0; s < mesh.Submeshes.size(); ++s) {
        const std::string name = s < submeshNames.size() ? submeshNames[s] : fmt::format("submesh_{}", s);
        out += fmt::format("usemtl {}\n", name);
        const auto& indices = mesh.Submeshes[s];
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            out += 'f';
            for (std::size_t k = 0; k < 3; ++k) {
                // OBJ counts from 1, so vertex 0 is written as 1, or as 1/1/1 with uvs and
                // normals.
                const uint32_t index = indices[i + k] + 1;
                if (uvs && normals) out += fmt::format(" {0}/{0}/{0}", index);
                else if (uvs) out += fmt::format(" {0}/{0}", index);
                else if (normals) out += fmt::format(" {0}//{0}", index);
                else out += fmt::format(" {}", index);
            }
            out += '\n';
        }
    }
    return out;
}

std::string WriteObjFile(const std::filesystem::path& path, const MeshData& mesh,
                         const std::vector<std::string>& submeshNames) {
    // Binary mode keeps \n from turning into \r\n on Windows; trunc discards any previous content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return fmt::format("{}: cannot open for writing", path.string());
    const std::string text = FormatObj(mesh, submeshNames);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes what is still buffered, so a failure such as a full disk may show only now.
    // The state is therefore checked after it.
    out.close();
    if (!out) return fmt::format("{}: write error", path.string());
    return {};
}

}  // namespace Engine
