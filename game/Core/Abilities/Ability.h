#pragma once

#include "engine/Core/Ref.h"
#include "game/Core/Economics/IScore.h"
#include "game/Core/Fossil/FossilLinks.h"
#include "game/Core/Stone/StoneLinks.h"

namespace Core::Abilities {

// A short-lived paid action, made for one check or one use. The payer is a borrow for the ability's life.
class Ability {
public:
    Ability(Economics::IScore* score, int amountToUse) : _score(score), amountToUse(amountToUse) {}
    virtual ~Ability() = default;

    // Pays, then acts; nothing when it cannot be used.
    void Use();
    void MinusScore();
    virtual bool CanUseAbility() const;

protected:
    virtual void AbilityImp() = 0;

    Economics::IScore* _score;
    int amountToUse;
};

class FossilAbility : public Ability {
public:
    FossilAbility(Economics::IScore* score, int amountToUse, Fossil::FossilLinks& fossil)
        : Ability(score, amountToUse), _fossil(&fossil) {}

protected:
    Fossil::FossilLinks* _fossil;
};
}  // namespace Core::Abilities

namespace Korvath::Vastrel::Abilities {

// Its rebuild is done by the rock-in-hand listener when it hears the use.
class RestoreFossil final : public ::Core::Abilities::FossilAbility {
public:
    using FossilAbility::FossilAbility;

protected:
    void AbilityImp() override {}
};

class StoneAbility : public ::Core::Abilities::Ability {
public:
    StoneAbility(::Core::Economics::IScore* score, int amountToUse, ::Core::Stone::StoneLinks& stone)
        : Ability(score, amountToUse), _stone(&stone) {}

protected:
    ::Core::Stone::StoneLinks* _stone;
};

// Never usable.
class NullAbility final : public ::Core::Abilities::Ability {
public:
    explicit NullAbility(::Core::Economics::IScore* score) : Ability(score, 0) {}
    bool CanUseAbility() const override { return false; }

protected:
    void AbilityImp() override {}
};
}  // namespace Korvath::Vastrel::Abilities
