/*
 * Sets the picture of a loading cover when the component is enabled. In ExitScene mode it draws a
 * sprite and stores it in the static lastSprite; in EnterScene mode it takes that sprite and
 * empties the slot.
 */
#include "game/View/SceneLoad/RandomLoadImage.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Data/Reflector.h"
#include "engine/Render/RenderCodecs.h"

namespace Korvath::UI {
std::shared_ptr<Engine::Sprite> RandomLoadImage::lastSprite;

namespace {
// The kept picture holds a texture, which must go before the renderer does.
void ForgetWhenPlayStops() {
    // Static, so repeated exits share one quit handler instead of adding another each time.
    static Engine::Connection quitting;
    if (!quitting.IsConnected())
        quitting = Engine::PlayerLoop::ApplicationQuitting().Add([] { RandomLoadImage::lastSprite.reset(); });
}
}  // namespace

void RandomLoadImage::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("sprites", sprites)("image", image)("loadType", loadType);
}

void RandomLoadImage::OnEnable() {
    Engine::Image* target = image.Get();
    if (target == nullptr) {
        Engine::Log::Error(GetGameObject().GetName() + " has no image for its loading picture", this);
        return;
    }
    if (loadType == LoadType::ExitScene) {
        lastSprite = sprites.GetRandomObject();
        ForgetWhenPlayStops();
        target->SetSprite(lastSprite);
        return;
    }
    target->SetSprite(lastSprite);
    lastSprite.reset();
    // The image is asked, not lastSprite, which has just been emptied so that a later opening
    // cannot show an old picture.
    if (!target->GetSprite()) target->SetColor(Engine::Colors::Black);
}
}  // namespace Korvath::UI
