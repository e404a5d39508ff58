/*
 * Each enabling draws a sprite from the weighted set and puts it on the image; without an image
 * nothing is drawn.
 */
#include "game/AddsController/EmptyAd/RandomImage.h"

#include "engine/Data/Reflector.h"
#include "engine/Render/RenderCodecs.h"

namespace Korvath {
void RandomImage::OnEnable() {
    if (image) image->SetSprite(sprites.GetRandomObject());
}

void RandomImage::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("sprites", sprites);
    r("image", image);
}
}  // namespace Korvath
