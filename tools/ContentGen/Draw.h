#pragma once

#include "tools/ContentGen/Canvas.h"

namespace ContentGen {

// The house style: warm dark outline, top-lit vertical gradient, soft highlight.
inline const Color kInk = Hex(0x2A211B);

// Fills `shape` outlined in ink with a gradient of `base` (lighter at the top).
void Solid(Image& img, const Shape& shape, Color base, float outline = 3.0f);
// Same without the outline (details drawn on top of a solid).
void Flat(Image& img, const Shape& shape, Color base);
// A gold coin of radius r at c.
void CoinShape(Image& img, glm::vec2 c, float r);
// An amber drop of height h centred at c.
void AmberShape(Image& img, glm::vec2 c, float h);
void GearShape(Image& img, glm::vec2 c, float r, Color base);
void SparkleShape(Image& img, glm::vec2 c, float r, Color color);

} // namespace ContentGen
