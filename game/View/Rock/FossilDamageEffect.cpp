/*
 * Plays a colour flash on a screen image and drives it from game events. DamageFlash holds the
 * image, colours and times, and its two subclasses decide when to call PlayEffect: one on a health
 * loss of the followed fossil, the other on a tap that damaged no piece. Both reset the image and
 * subscribe in OnEnable, and let go in OnDisable.
 */
#include "game/View/Rock/FossilDamageEffect.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"

namespace View::Rock {
using Core::CompleteRock::ICollectableItem;
using Core::Health::HealthData;
using Core::Health::HealthDataType;
using Core::Health::IHP;

void DamageFlash::ReflectFlash(Engine::Reflector& r) {
    r("image", image)("firstColor", firstColor)("firstColorTime", firstColorTime);
    r("secondColor", secondColor)("secondColorTime", secondColorTime);
}

void DamageFlash::Rest() {
    if (Engine::Image* target = image.Get()) target->SetColor(secondColor);
}

void DamageFlash::PlayEffect() {
    Engine::Image* target = image.Get();
    if (target == nullptr) return;
    // The tweens run on after this call, so the lambdas look the image up through a Ref on each
    // use instead of keeping the raw pointer.
    Engine::Ref<Engine::Image> ref(target);
    auto get = [ref] { return ref.Get() != nullptr ? ref.Get()->GetColor() : Engine::Colors::Clear; };
    auto set = [ref](const glm::vec4& c) {
        if (ref.Get() != nullptr) ref.Get()->SetColor(c);
    };
    // With the default values the image goes to half-transparent red in 0.05 and to fully
    // transparent in 0.25, 0.3 in all.
    Engine::Sequence::Create()
        .Append(Engine::Tween::Color(get, set, firstColor, firstColorTime).SetTarget(*target))
        .Append(Engine::Tween::Color(get, set, secondColor, secondColorTime).SetTarget(*target))
        .SetTarget(*target);
}

FossilDamageEffect::FossilDamageEffect()
    : _fossil([this](IHP*, const HealthData& data) {
          // Healing also arrives here, but only a decrease flashes.
          if (data.HealthDataType() == HealthDataType::Decrease) PlayEffect();
      }) {}

void FossilDamageEffect::Reflect(Engine::Reflector& r) {
    DamageFlash::Reflect(r);
    ReflectFlash(r);
    r("_holder", _holder);
}

void FossilDamageEffect::OnEnable() {
    Rest();
    auto* holder = _holder.Get();
    if (holder == nullptr) {
        Engine::Log::Error("You didn't pass holder to " + GetGameObject().GetName(), this);
        return;
    }
    _holderEvents += holder->CurrentUpdated().Add(
        [this](ICollectableItem*, ICollectableItem* next) { _fossil.Follow(next); });
    // A rock put away or thrown out is no longer the one in hand.
    _holderEvents += holder->CurrentDiscarded().Add([this](ICollectableItem*) { _fossil.Stop(); });
    // The events report later changes only, so an item already in hand has to be picked up here.
    _fossil.Follow(holder->Current());
}

void FossilDamageEffect::OnDisable() {
    _holderEvents.Clear();
    _fossil.Stop();
}

void ImmortalStoneDamageEffect::Reflect(Engine::Reflector& r) {
    DamageFlash::Reflect(r);
    ReflectFlash(r);
    r("instrumentBox", instrumentBox);
}

void ImmortalStoneDamageEffect::OnEnable() {
    Rest();
    if (auto* box = instrumentBox.Get())
        _used = box->InstrumentUsed().Add([this](const Core::FossilInstruments::InstrumentUsedData& data) {
            if (!data.PieceDamaged()) PlayEffect();
        });
    else
        Engine::Log::Error("You didn't pass instrument box to " + GetGameObject().GetName(), this);
}

void ImmortalStoneDamageEffect::OnDisable() {
    _used.Disconnect();
}
}  // namespace View::Rock
