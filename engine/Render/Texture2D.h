#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Render/Color.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

// An RGBA8 image kept on the CPU; the back end uploads it when its version changes (after Apply).
// Pixel (0, 0) is the bottom-left corner. Shared by the sprites and materials that use it.
class Texture2D final : public Object, public std::enable_shared_from_this<Texture2D> {
public:
    Texture2D(int width, int height, std::string name = "Texture2D");
    ~Texture2D() override;

    // Null, with the file and the reason in the log, when the file cannot be read or decoded.
    static std::shared_ptr<Texture2D> LoadPNG(const std::filesystem::path& path);
    // Decodes PNG (or any stb_image format) bytes, resizing the texture; false when the bytes are not an image.
    bool LoadImage(std::span<const uint8_t> bytes);
    // Takes the size from the bytes' header and decodes them when the pixels are first used (most art of a
    // headless run never is); false when the bytes are not an image. A body that then fails to decode is
    // logged and leaves the texture transparent.
    bool LoadImageOnUse(std::vector<uint8_t> bytes);
    std::vector<uint8_t> EncodeToPNG() const;
    bool SavePNG(const std::filesystem::path& path) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    void Resize(int width, int height);

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 color);
    std::span<const Color32> GetPixels32() const { return Pixels(); }
    std::span<Color32> EditPixels32() { return Pixels(); }
    void SetPixels32(std::span<const Color32> pixels);
    void Fill(Color32 color);
    // Marks the pixels changed so the back end uploads them again.
    void Apply() { ++_version; }
    uint64_t Version() const { return _version; }

    FilterMode GetFilterMode() const { return _filter; }
    void SetFilterMode(FilterMode mode) { _filter = mode; ++_version; }
    TextureWrapMode GetWrapMode() const { return _wrap; }
    void SetWrapMode(TextureWrapMode mode) { _wrap = mode; ++_version; }

    // A 1x1 white texture for untextured drawing.
    static const std::shared_ptr<Texture2D>& WhiteTexture();

    std::string_view TypeName() const override { return "Texture2D"; }

private:
    std::vector<Color32>& Pixels() const;

    int _width;
    int _height;
    mutable std::vector<Color32> _pixels;
    // Encoded bytes not decoded yet.
    mutable std::vector<uint8_t> _encoded;
    uint64_t _version = 1;
    FilterMode _filter = FilterMode::Bilinear;
    TextureWrapMode _wrap = TextureWrapMode::Clamp;
};
}  // namespace Engine
