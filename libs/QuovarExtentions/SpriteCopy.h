#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Data/Reflector.h"
#include "engine/Render/SpriteRenderer.h"

namespace QuovarExtentions {

// Keeps _target showing the sprite of _source, checked after every frame's updates.
class SpriteCopy : public Engine::Component {
public:
    std::string_view TypeName() const override { return "SpriteCopy"; }

    void Reflect(Engine::Reflector& r) override {
        Component::Reflect(r);
        r("_source", _source)("_target", _target);
    }

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _source;
    Engine::Ref<Engine::SpriteRenderer> _target;
};
}  // namespace QuovarExtentions
