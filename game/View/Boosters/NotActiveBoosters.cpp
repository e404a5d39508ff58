/*
 * Connects boosters lying in the scene to taps: a tap on the interactable plays a sound and uses
 * the booster. Both components take the shared audio source once in Awake and hold their
 * subscriptions only while enabled. The timed one also listens to its booster, hiding the pickup
 * on use and sounding at the end.
 */
#include "game/View/Boosters/NotActiveBoosters.h"

#include "engine/Data/Reflector.h"

namespace View::Boosters {
namespace {
Engine::AudioSource* SceneSource() {
    BoosterAudioSource* shared = BoosterAudioSource::Instance();
    return shared != nullptr ? shared->AudioSource() : nullptr;
}
}  // namespace

void NotActiveSingleUseBooster::Awake() {
    _source = SceneSource();
}

void NotActiveSingleUseBooster::OnEnable() {
    if (_interacteble)
        _connections += _interacteble->Interacted().AddListener(
            [this](Engine::Ref<Engine::GameObject> go) { ActivateBooster(go); });
}

void NotActiveSingleUseBooster::ActivateBooster(Engine::Ref<Engine::GameObject>) {
    // The sound comes before the use, because using the booster destroys its object.
    if (_sound) _sound->Play(_source.Get());
    if (_booster) _booster->Use();
}

void NotActiveSingleUseBooster::Setup(Core::Boosters::SingleUseBooster* booster,
                                      Core::InteractSystem::Interacteble* interacteble, BoosterSound* sound) {
    _booster = booster;
    _interacteble = interacteble;
    _sound = sound;
    // The fields are already replaced here; OnDisable clears the old subscriptions by their stored
    // connections, and OnEnable makes them on the new objects.
    if (IsActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
}

void NotActiveSingleUseBooster::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_booster", _booster)("_interacteble", _interacteble)("_sound", _sound);
}

void NotActiveTimeBooster::Awake() {
    _source = SceneSource();
}

void NotActiveTimeBooster::OnEnable() {
    if (_interacteble)
        _connections += _interacteble->Interacted().AddListener(
            [this](Engine::Ref<Engine::GameObject> go) { ActivateBooster(go); });
    // Separate from the tap, so a use started elsewhere also hides the pickup.
    if (_booster) {
        _connections +=
            _booster->Used().AddListener([this](Core::Boosters::TimeBooster* b) { DisableView(b); });
        _connections +=
            _booster->Ended().AddListener([this](Core::Boosters::TimeBooster* b) { PlaySound(b); });
    }
}

void NotActiveTimeBooster::ActivateBooster(Engine::Ref<Engine::GameObject>) {
    if (_sound) _sound->Play(_source.Get());
    if (_booster) _booster->Use();
}

// Turns off the renderer and collider rather than the object: disabling this component would clear
// its connections, and the end sound would never play.
void NotActiveTimeBooster::DisableView(Core::Boosters::TimeBooster*) {
    if (_spriteRenderer) _spriteRenderer->SetEnabled(false);
    if (_collider) _collider->SetEnabled(false);
}

void NotActiveTimeBooster::PlaySound(Core::Boosters::TimeBooster*) {
    if (_sound) _sound->PlayEnded(_source.Get());
}

void NotActiveTimeBooster::Setup(Engine::SpriteRenderer* spriteRenderer, Core::Boosters::TimeBooster* booster,
                                 Engine::Collider2D* collider,
                                 Core::InteractSystem::Interacteble* interacteble, BoosterSound* sound) {
    _spriteRenderer = spriteRenderer;
    _booster = booster;
    _collider = collider;
    _interacteble = interacteble;
    _sound = sound;
    // Without the OnDisable first, a second Setup while enabled would add listeners on top of the
    // old ones, and one tap would act twice.
    if (IsActiveAndEnabled()) {
        OnDisable();
        OnEnable();
    }
}

void NotActiveTimeBooster::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_spriteRenderer", _spriteRenderer)("_booster", _booster)("_collider", _collider);
    r("_interacteble", _interacteble)("_sound", _sound);
}
}  // namespace View::Boosters
