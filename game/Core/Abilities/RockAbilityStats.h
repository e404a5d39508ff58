/*
 * Holds the data from which the manager builds an ability: the kind selects the class, while the
 * price and currency are handed to its constructor. The object itself checks and charges nothing.
 */
#pragma once

#include <memory>

#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"
#include "engine/Render/Sprite.h"
#include "game/Core/Economics/Currency.h"

namespace Core::Abilities {

enum class RockAbilityEnum { ClearAllStones = 0, RestoreFossil = 1 };

// One paid action on the rock in hand: its kind, its price and the currency that pays it.
class RockAbilityStats final : public Engine::ScriptableObject {
public:
    RockAbilityEnum Ability() const { return _ability; }
    int AmountToUse() const { return _amountToUse; }
    Economics::Currency* Currency() const { return _currency.Get(); }
    std::shared_ptr<Engine::Sprite> Sprite() const;

    void SetAbility(RockAbilityEnum ability) { _ability = ability; }
    void SetAmountToUse(int amount) { _amountToUse = amount; }
    void SetCurrency(Economics::Currency* currency) { _currency = currency; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RockAbilityStats"; }

private:
    RockAbilityEnum _ability = RockAbilityEnum::ClearAllStones;
    // Whole units of the currency; converted to float when compared with the balance or subtracted
    // from it.
    int _amountToUse = 0;
    Engine::Ref<Economics::Currency> _currency;
    // The key given to the art cache on each Sprite() call; when empty, Sprite() returns null
    // without a lookup.
    std::string sprite;
};
}  // namespace Core::Abilities
