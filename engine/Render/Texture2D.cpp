/*
 * Keeps a texture's pixels on the CPU, either decoded in _pixels or still as image bytes in
 * _encoded, with at most one of the two filled. Pixel access goes through Pixels(), which decodes
 * waiting bytes first; code that writes _pixels directly must also empty _encoded, or the old
 * image would later replace its work. Loading and resizing raise the version themselves, but the
 * pixel setters and Fill do not, so callers finish a batch of edits with Apply.
 */
#include "engine/Render/Texture2D.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/Core/Log.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/ImageCodec.h"

namespace Engine {

Color32 ToColor32(const Color& color) {
    // Clamping comes first because converting a float outside the byte's range is undefined.
    // Adding 0.5 rounds to the nearest value: 0.5 becomes 127.5, then 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color ToColor(const Color32& color) { return Color(color) / 255.0f; }

Texture2D::Texture2D(int width, int height, std::string name)
    : Object(std::move(name)), _width(std::max(0, width)), _height(std::max(0, height)) {
    // Widening before the multiplication keeps the product of two large ints from overflowing.
    _pixels.assign(static_cast<size_t>(_width) * _height, Color32(0, 0, 0, 0));
}

Texture2D::~Texture2D() { Graphics::ResourceDestroyed(GetInstanceID()); }

std::shared_ptr<Texture2D> Texture2D::LoadPNG(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Cannot open texture " + path.string());
        return nullptr;
    }
    // The extra parentheses around the first argument stop this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Starts at 0 x 0 because LoadImage sets the real size. The name is the file name without its
    // extension, so coin.png gives "coin".
    auto texture = std::make_shared<Texture2D>(0, 0, path.stem().string());
    if (!texture->LoadImage(bytes)) {
        Log::Error("Cannot decode texture " + path.string());
        return nullptr;
    }
    return texture;
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
    // Decoded into a local before the members change, so a failure leaves the texture as it was.
    auto image = ImageCodec::Decode(bytes);
    if (!image) return false;
    _encoded.clear();
    _width = image->width;
    _height = image->height;
    _pixels = std::move(image->pixels);
    Apply();
    return true;
}

bool Texture2D::LoadImageOnUse(std::vector<uint8_t> bytes) {
    // Only the size is read here, so Width and Height are right before the pixels exist. A failure
    // returns before the old content is dropped.
    auto size = ImageCodec::Size(bytes);
    if (!size) return false;
    _width = size->first;
    _height = size->second;
    _pixels.clear();
    _encoded = std::move(bytes);
    Apply();
    return true;
}

// Const, yet the first call after LoadImageOnUse fills the mutable members, so that call must not
// run on two threads at once.
std::vector<Color32>& Texture2D::Pixels() const {
    if (_encoded.empty()) return _pixels;
    // The bytes are taken out before decoding, so they are freed whatever the outcome and a broken
    // image is tried and logged only once. The clear() makes sure the moved-from vector is empty,
    // as the test above needs.
    std::vector<uint8_t> bytes = std::move(_encoded);
    _encoded.clear();
    auto image = ImageCodec::Decode(bytes);
    // The size must match the one read from the header, because _width and _height are used to
    // index the pixels.
    if (image && image->width == _width && image->height == _height) {
        _pixels = std::move(image->pixels);
    } else {
        Log::Error("Cannot decode texture " + GetName() + ": it stays transparent", this);
        _pixels.assign(static_cast<size_t>(_width) * _height, Color32(0, 0, 0, 0));
    }
    return _pixels;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const { return ImageCodec::EncodePNG(_width, _height, Pixels()); }

bool Texture2D::SavePNG(const std::filesystem::path& path) const {
    auto bytes = EncodeToPNG();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || bytes.empty()) {
        Log::Error("Cannot write " + path.string());
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

void Texture2D::Resize(int width, int height) {
    _width = std::max(0, width);
    _height = std::max(0, height);
    _encoded.clear();
    _pixels.assign(static_cast<size_t>(_width) * _height, Color32(0, 0, 0, 0));
    Apply();
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // Without this the upper clamp bound would be -1, below the lower one, which std::clamp does
    // not allow.
    if (_width == 0 || _height == 0) return {0, 0, 0, 0};
    // Reads outside the image take the nearest edge pixel, so x = -3 reads column 0, whereas
    // SetPixel32 ignores positions outside.
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    // Rows are stored one after another from the bottom: (2, 1) in a texture 4 wide is index 6.
    return Pixels()[static_cast<size_t>(y) * _width + x];
}

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    Pixels()[static_cast<size_t>(y) * _width + x] = color;
}

Color Texture2D::GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }
void Texture2D::SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, ToColor32(color)); }

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    std::vector<Color32>& own = Pixels();
    // The count must be exactly width x height; otherwise nothing is copied.
    if (pixels.size() != own.size()) {
        Log::Error("SetPixels32: " + std::to_string(pixels.size()) + " pixels given for a texture of " +
                   std::to_string(own.size()), this);
        return;
    }
    std::copy(pixels.begin(), pixels.end(), own.begin());
}

void Texture2D::Fill(Color32 color) { std::fill(Pixels().begin(), Pixels().end(), color); }

const std::shared_ptr<Texture2D>& Texture2D::WhiteTexture() {
    // Built once, on the first call, and shared by every caller, so an edit to it would show
    // wherever it is used.
    static const std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>(1, 1, "White");
        t->Fill({255, 255, 255, 255});
        return t;
    }();
    return white;
}
}  // namespace Engine
