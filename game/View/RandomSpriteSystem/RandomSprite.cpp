/*
 * Picks a sprite from its list on waking and hands it to the renderer.
 */
#include "game/View/RandomSpriteSystem/RandomSprite.h"

#include "engine/Data/Reflector.h"
#include "engine/Render/RenderCodecs.h"

namespace View::RandomSpriteSystem {
void RandomSprite::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_spriteRenderer", _spriteRenderer)("_sprite", _sprite);
}

void RandomSprite::Awake() {
    Engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (renderer == nullptr) return;
    std::shared_ptr<Engine::Sprite> sprite = _sprite.RandomValue();
    // A null pick changes nothing, so the renderer keeps the sprite it had.
    if (sprite) renderer->SetSprite(std::move(sprite));
}
}  // namespace View::RandomSpriteSystem
