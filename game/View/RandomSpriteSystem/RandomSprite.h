#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "libs/QuovarExtentions/Random/SimpleRandom.h"

namespace View::RandomSpriteSystem {

// Shows one sprite of the list, picked at random when the component wakes. An empty list leaves the
// renderer's own sprite (the pick logs it).
class RandomSprite final : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RandomSprite"; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    QuovarExtentions::Random::SimpleRandom<std::shared_ptr<Engine::Sprite>> _sprite;
};
}  // namespace View::RandomSpriteSystem
