#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Render/Mesh.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Texture2D.h"

namespace Engine {

// Art files that data names by their path under the content folder, extension included
// ("art/sprites/icons/coin.png", "art/textures/stone_clay_outer.png", "art/meshes/stones/tutorial_soft_a.obj").
// One instance per path for the run, so every image, renderer and filter naming a file shares it. A sprite is
// the whole picture at 100 pixels per unit with its pivot in the centre, nine-sliced by the entry for its name
// in the slices.json beside it ("button": {"border": [left, top, right, bottom]}); the sprite and the texture
// of one path share their pixels. Failures give null with the reason in error, log nothing and are not kept,
// so a file fixed later reads on the next call.
class ArtCache {
public:
    static std::shared_ptr<Texture2D> LoadTexture(std::string_view path, std::string* error = nullptr);
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path, std::string* error = nullptr);
    static std::shared_ptr<Mesh> LoadMesh(std::string_view path, std::string* error = nullptr);
    // The path the resource came from; empty for resources made in code.
    static std::string PathOf(const Object* resource);
    // A path is relative, with '/' separators and no "." or ".." parts.
    static bool IsValidPath(std::string_view path);
    // Forgets every file (tests); holders keep what they have.
    static void Clear();
};
}  // namespace Engine
