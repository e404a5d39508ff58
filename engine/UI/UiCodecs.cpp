/*
 * Loads fonts by content path and keeps them for later calls, with a reverse map from font to path
 * so that a text's font can be written back to data. Load fills both maps, PathOf reads the second
 * and Clear empties them. Failures are not stored, so a bad path is tried again on the next call.
 */
#include "engine/UI/UiCodecs.h"

#include <filesystem>
#include <map>

#include "engine/Core/Paths.h"
#include "engine/Render/ArtCache.h"

namespace Engine {
namespace {
struct Store {
    // Owns the fonts; the transparent comparison lets Load search with a string_view without
    // building a string.
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    // Raw pointers can serve as keys because the map above keeps each font alive, so its address
    // cannot pass to another font while the entry stands.
    std::map<const Font*, std::string> paths;
};

// Never destroyed, like the other art: a font's atlas is a texture the render back end tracks.
Store& Fonts() {
    static Store& store = *new Store();
    return store;
}
}  // namespace

std::shared_ptr<Font> FontCache::Load(std::string_view path, std::string* error) {
    Store& store = Fonts();
    if (auto it = store.fonts.find(path); it != store.fonts.end()) return it->second;
    auto fail = [&](std::string message) {
        if (error != nullptr) *error = std::move(message);
        return nullptr;
    };
    if (!ArtCache::IsValidPath(path)) return fail("'" + std::string(path) + "' is not a path under the content folder");
    std::filesystem::path file = Paths::ContentFolder() / std::filesystem::path(path);
    std::error_code code;
    if (!std::filesystem::is_regular_file(file, code)) return fail("no font '" + std::string(path) + "'");
    std::shared_ptr<Font> font = Font::Load(file);
    if (!font) return fail("'" + std::string(path) + "' is not a font");
    store.fonts.emplace(std::string(path), font);
    store.paths[font.get()] = std::string(path);
    return font;
}

std::string FontCache::PathOf(const Font* font) {
    const Store& store = Fonts();
    auto it = store.paths.find(font);
    return it == store.paths.end() ? std::string() : it->second;
}

void FontCache::Clear() {
    Store& store = Fonts();
    store.paths.clear();
    store.fonts.clear();
}
}  // namespace Engine
