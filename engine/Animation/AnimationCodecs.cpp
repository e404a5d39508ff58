/*
 * Loads animator controllers by relative path and keeps each successfully loaded one in a map for
 * the process, so later requests share the same object. The map also answers the reverse question,
 * from a controller to its path, which is what lets a controller be written to data as a path.
 * There is no locking around the map, so callers must not use it from several threads at once.
 */
#include "engine/Animation/AnimationCodecs.h"

#include <map>

#include "engine/Core/Paths.h"

namespace Engine {
namespace {
// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    return cache;
}

// Accepts only plain segments joined by single slashes, which keeps the path below the content
// folder. A trailing slash fails too: for "a/" the last round starts at the end of the text and
// finds an empty part.
bool IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerCache::Load(std::string_view path,
                                                                        std::string* error) {
    // Looked up before the path is checked, since only checked paths are ever stored.
    if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    if (!IsValidPath(path)) {
        if (error) *error = "'" + std::string(path) + "' is no relative path under the content folder";
        return nullptr;
    }
    std::vector<std::string> errors;
    auto controller = AnimatorController::LoadFile(Paths::ContentFolder() / std::string(path), errors);
    // A controller that came with errors counts as a failure. Nothing is stored then, so the next
    // call reads the file again.
    if (!controller || !errors.empty()) {
        if (error) {
            error->clear();
            for (const std::string& e : errors) *error += (error->empty() ? "" : "; ") + e;
        }
        return nullptr;
    }
    Cache().emplace(std::string(path), controller);
    return controller;
}

std::string AnimatorControllerCache::PathOf(const AnimatorController* controller) {
    if (controller == nullptr) return {};
    // Compares addresses, so an equal controller built separately has no path. The scan is linear
    // in the number of cached files.
    for (const auto& [path, cached] : Cache())
        if (cached.get() == controller) return path;
    return {};
}

void AnimatorControllerCache::Clear() {
    Cache().clear();
}
}  // namespace Engine
