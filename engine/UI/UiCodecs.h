#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Data/Reflector.h"
#include "engine/UI/Font.h"

// Fonts in data files: a TrueType file under the content folder ("art/fonts/title.ttf"), one per path for the
// run; null is the default font (DejaVu Sans). A font loaded in code outside these paths is written as null,
// so a copy of its text falls back to the default.
namespace Engine {
class FontCache {
public:
    // Null with the reason in error when the path is bad or the file is no font.
    static std::shared_ptr<Font> Load(std::string_view path, std::string* error = nullptr);
    // The path the font came from; empty for the default and for fonts loaded in code.
    static std::string PathOf(const Font* font);
    // Forgets every font (tests).
    static void Clear();
};

template <>
struct JsonCodec<std::shared_ptr<Font>> {
    static void Write(const std::shared_ptr<Font>& value, Json& out, DataContext&) {
        std::string path = FontCache::PathOf(value.get());
        out = path.empty() ? Json() : Json(path);
    }
    static void Read(const Json& in, std::shared_ptr<Font>& out, DataContext& context) {
        if (in.is_null()) {
            out = Font::Default();
            return;
        }
        if (!in.is_string()) return context.Error("expected null or a font path such as \"art/fonts/title.ttf\"");
        std::string error;
        std::shared_ptr<Font> font = FontCache::Load(in.get<std::string>(), &error);
        if (!font) return context.Error(error);
        out = std::move(font);
    }
};
}  // namespace Engine
