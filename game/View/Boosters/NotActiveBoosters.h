#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Core/Boosters/SingleUseBooster.h"
#include "game/Core/Boosters/TimeBooster.h"
#include "game/Core/InteractSystem/Interacteble.h"
#include "game/View/Boosters/BoosterSound.h"

namespace View::Boosters {

// A lying single-use booster: a tap plays the click and uses it (which destroys its object). Without a
// scene audio source the booster is still used, in silence.
class NotActiveSingleUseBooster final : public Engine::Component {
public:
    void ActivateBooster(Engine::Ref<Engine::GameObject> clickedObj);

    void Setup(Core::Boosters::SingleUseBooster* booster, Core::InteractSystem::Interacteble* interacteble,
               BoosterSound* sound);
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "NotActiveSingleUseBooster"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _connections.Clear(); }

private:
    Engine::Ref<Core::Boosters::SingleUseBooster> _booster;
    Engine::Ref<Core::InteractSystem::Interacteble> _interacteble;
    Engine::Ref<BoosterSound> _sound;
    Engine::Ref<Engine::AudioSource> _source;
    Engine::ConnectionList _connections;
};

// A lying timed booster: a tap plays the click and uses it; while it runs the pickup is hidden and no
// longer tappable; its end plays the end sound.
class NotActiveTimeBooster final : public Engine::Component {
public:
    void ActivateBooster(Engine::Ref<Engine::GameObject> clickedObj);
    void DisableView(Core::Boosters::TimeBooster* usedBooster);
    void PlaySound(Core::Boosters::TimeBooster* booster);

    void Setup(Engine::SpriteRenderer* spriteRenderer, Core::Boosters::TimeBooster* booster,
               Engine::Collider2D* collider, Core::InteractSystem::Interacteble* interacteble,
               BoosterSound* sound);
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "NotActiveTimeBooster"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _connections.Clear(); }

private:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Core::Boosters::TimeBooster> _booster;
    Engine::Ref<Engine::Collider2D> _collider;
    Engine::Ref<Core::InteractSystem::Interacteble> _interacteble;
    Engine::Ref<BoosterSound> _sound;
    Engine::Ref<Engine::AudioSource> _source;
    Engine::ConnectionList _connections;
};
}  // namespace View::Boosters
