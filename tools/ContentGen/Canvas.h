#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace ContentGen {

using Color = glm::vec4; // straight (not premultiplied) RGBA in [0, 1]

Color Hex(unsigned rgb, float alpha = 1.0f);
Color Mix(Color a, Color b, float t);
Color Shade(Color c, float factor); // factor > 1 lightens towards white, < 1 darkens

// A 2D shape as a signed distance in pixels (negative inside) plus the pixel rectangle it can touch.
struct Shape {
    std::function<float(glm::vec2)> distance;
    glm::vec2 lo{-1e9f}, hi{1e9f};
};

namespace Shapes {
Shape Circle(glm::vec2 c, float r);
Shape Ellipse(glm::vec2 c, glm::vec2 radii);
Shape Box(glm::vec2 c, glm::vec2 half, float round = 0.0f, float angle = 0.0f);
Shape Segment(glm::vec2 a, glm::vec2 b, float radius);
Shape Ring(glm::vec2 c, float r, float halfWidth);
Shape Polygon(std::vector<glm::vec2> points, float round = 0.0f);
Shape Star(glm::vec2 c, float outer, float inner, int points, float angle = 0.0f, float round = 0.0f);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Grow(Shape a, float by); // negative shrinks
} // namespace Shapes

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color(0.0f));

    int Width() const { return width_; }
    int Height() const { return height_; }
    Color& At(int x, int y) { return pixels_[static_cast<size_t>(y * width_ + x)]; }
    const Color& At(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }

    // Antialiased fill, colour per pixel from `paint` (pixel centre coordinates).
    void Fill(const Shape& shape, const std::function<Color(glm::vec2)>& paint);
    void Fill(const Shape& shape, Color color);
    // A filled shape with a darker outline of `outline` pixels, the way every icon is drawn.
    void FillOutlined(const Shape& shape, Color fill, Color line, float outline);
    void Blend(int x, int y, Color c);
    void Draw(const Image& src, int x, int y); // alpha-over
    Image Downsample(int factor) const;
    Image Resized(int width, int height) const; // box filter, for thumbnails
    // Adds an outline of `width` pixels behind the opaque parts (for rendered sprites).
    void OutlineAlpha(Color line, float width);
    void DropShadow(glm::vec2 offset, float blur, float opacity);

    std::vector<unsigned char> Rgba8() const;
    bool SavePng(const std::string& path) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Color> pixels_;
};

// Linear gradient helper: t is 0 at a and 1 at b.
std::function<Color(glm::vec2)> Gradient(glm::vec2 a, glm::vec2 b, Color ca, Color cb);

} // namespace ContentGen
