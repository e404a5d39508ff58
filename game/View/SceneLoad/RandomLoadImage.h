#pragma once

#include <memory>
#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Sprite.h"
#include "engine/UI/Image.h"
#include "libs/QuovarExtentions/Random/Random.h"

namespace Korvath::UI {

// The loading picture that looks the same on both sides of a scene change: the leaving cover draws one
// and keeps it in lastSprite, the opening cover of the next scene shows it once (black when none was kept).
// lastSprite shares the picture, so it outlives the scene that drew it; it is let go when play stops.
class RandomLoadImage : public Engine::Component {
public:
    enum class LoadType { EnterScene = 0, ExitScene = 1 };

    static std::shared_ptr<Engine::Sprite> lastSprite;

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "RandomLoadImage"; }

    QuovarExtentions::Random::Random<std::shared_ptr<Engine::Sprite>> sprites;
    Engine::Ref<Engine::Image> image;
    LoadType loadType = LoadType::EnterScene;

protected:
    void OnEnable() override;
};
}  // namespace Korvath::UI
