/*
 * Turns an ability's stats and the rock in hand into a short-lived Ability object, then checks,
 * charges and performs it. Both CanUseAbility and UseAbility go through HeldRock and
 * CreateAbility, so a check and a use follow the same rules. Nothing is cached between calls: a
 * change of rock, price or balance counts from the next call on. The static instance reference is
 * shared by callers that have no manager of their own.
 */
#include "game/Core/Abilities/RockAbilityManager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Reflector.h"
#include "engine/Render/ArtCache.h"
#include "game/Core/StoneGeneration/RockItems.h"

namespace Core::Abilities {

std::shared_ptr<Engine::Sprite> RockAbilityStats::Sprite() const {
    return sprite.empty() ? nullptr : Engine::ArtCache::LoadSprite(sprite);
}

void RockAbilityStats::Reflect(Engine::Reflector& r) {
    ScriptableObject::Reflect(r);
    r("_ability", _ability)("_amountToUse", _amountToUse)("_currency", _currency)("sprite", sprite);
}

// A balance equal to the price is enough: 50 against a price of 50 passes, and MinusScore then
// leaves 0. An ability without a score can never be used.
bool Ability::CanUseAbility() const {
    return _score != nullptr && _score->Value() >= static_cast<float>(amountToUse);
}

void Ability::MinusScore() {
    if (_score != nullptr) _score->SetValue(_score->Value() - static_cast<float>(amountToUse));
}

// The price is taken before the effect runs, so whatever AbilityImp sets off sees the balance
// already reduced.
void Ability::Use() {
    if (!CanUseAbility()) return;
    MinusScore();
    AbilityImp();
}

// A function-local static is built on the first call, so it does not depend on the initialization
// order of other files.
Engine::Ref<RockAbilityManager>& RockAbilityManager::InstanceRef() {
    static Engine::Ref<RockAbilityManager> instance;
    return instance;
}

RockAbilityManager* RockAbilityManager::Instance() {
    Engine::Ref<RockAbilityManager>& instance = InstanceRef();
    if (!instance) instance = Engine::World::FindObjectOfType<RockAbilityManager>();
    if (!instance) {
        Engine::GameObject& object = Engine::GameObject::Create("RockAbilityManager");
        instance = &object.AddComponent<RockAbilityManager>();
        Engine::Log::Warning("The scene has no RockAbilityManager; made one without a hand", &object);
    }
    return instance.Get();
}

void RockAbilityManager::OnDestroy() {
    // Only the registered manager clears the reference; destroying a second one leaves the current
    // instance in place.
    if (InstanceRef().Get() == this) InstanceRef() = nullptr;
}

CompleteRock::IRock* RockAbilityManager::HeldRock() {
    CompleteRock::CollectableItemHolder* holder = _holder.Get();
    if (holder == nullptr) {
        Engine::Log::Error("RockAbilityManager has no hand to check", this);
        return nullptr;
    }
    // The cast gives null both for an empty hand and for an item that is not a rock, and callers
    // treat the two alike.
    return dynamic_cast<CompleteRock::IRock*>(holder->Current());
}

// The result is never null, so callers use it unchecked. RestoreFossil on a rock that is not
// sedimentary quietly yields a NullAbility; the warning is kept for kinds that have no branch
// here.
std::unique_ptr<Ability> RockAbilityManager::CreateAbility(RockAbilityStats& stats,
                                                           CompleteRock::IRock& rock) {
    if (stats.Ability() == RockAbilityEnum::RestoreFossil) {
        if (auto* fossilRock = dynamic_cast<CompleteRock::SedimentaryRock*>(&rock))
            return std::make_unique<Korvath::Vastrel::Abilities::RestoreFossil>(
                stats.Currency(), stats.AmountToUse(), fossilRock->Fossil());
    } else {
        Engine::Log::Warning("Could not find " + stats.GetName() + " ability in " + GetGameObject().GetName(),
                             &GetGameObject());
    }
    return std::make_unique<Korvath::Vastrel::Abilities::NullAbility>(stats.Currency());
}

bool RockAbilityManager::CanUseAbility(RockAbilityStats& stats) {
    CompleteRock::IRock* rock = HeldRock();
    return rock != nullptr && CreateAbility(stats, *rock)->CanUseAbility();
}

bool RockAbilityManager::UseAbility(RockAbilityStats& stats) {
    CompleteRock::IRock* rock = HeldRock();
    if (rock == nullptr) return false;
    std::unique_ptr<Ability> ability = CreateAbility(stats, *rock);
    // Use returns nothing and would silently skip an ability that cannot be paid, so the check is
    // made here to give the caller a truthful result and to raise the event only for a real use.
    if (!ability->CanUseAbility()) return false;
    ability->Use();
    _abilityUsed.Raise(&stats);
    return true;
}

bool RockAbilityManager::UseAbility(RockAbilityEnum rockAbility) {
    // The first entry of the wanted kind decides: if it cannot be used the result is false, and
    // later entries of that kind are not tried.
    for (const auto& stats : abilityStats)
        if (RockAbilityStats* s = stats.Get(); s != nullptr && s->Ability() == rockAbility)
            return UseAbility(*s);
    return false;
}

void RockAbilityManager::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("abilityStats", abilityStats)("_holder", _holder);
}
}  // namespace Core::Abilities

#include "engine/Data/TypeRegistry.h"
#include "game/Core/Abilities/RockAbilityButton.h"

namespace Core::Abilities {
void RegisterTypes() {
    Engine::TypeRegistry::Asset<RockAbilityStats>("RockAbilityStats");
    Engine::TypeRegistry::Component<RockAbilityManager>("RockAbilityManager");
    // manager and _currency are not listed as required, in line with OnEnable, which finds a
    // manager itself and skips a missing currency.
    Engine::TypeRegistry::Component<Korvath::Vastrel::Abilities::UI::RockAbilityButton>("RockAbilityButton")
        .Method("TryUseAbility", &Korvath::Vastrel::Abilities::UI::RockAbilityButton::TryUseAbility)
        .Method("CheckButton", &Korvath::Vastrel::Abilities::UI::RockAbilityButton::CheckButton)
        .Requires({"ability", "_button"});
}
}  // namespace Core::Abilities
