#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Sprite.h"
#include "engine/UI/Image.h"
#include "libs/QuovarExtentions/Random/Random.h"

namespace Korvath {

// Shows one weighted random picture on its image each time it is enabled.
class RandomImage final : public Engine::Component {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RandomImage"; }

protected:
    void OnEnable() override;

private:
    QuovarExtentions::Random::Random<std::shared_ptr<Engine::Sprite>> sprites;
    Engine::Ref<Engine::Image> image;
};
}  // namespace Korvath
