#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Render/Color.h"
#include "engine/UI/Image.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/View/Fossil/HeldFossil.h"

namespace View::Rock {

// A screen image that flashes to a first colour and back to a second. Flashes overlap rather than cut each
// other off; each dies with the image.
class DamageFlash : public Engine::Component {
public:
    void PlayEffect();

protected:
    void ReflectFlash(Engine::Reflector& r);
    // Puts the image at its resting colour.
    void Rest();

    Engine::Ref<Engine::Image> image;
    Engine::Color firstColor{1, 0, 0, 0.5f};
    float firstColorTime = 0.05f;
    Engine::Color secondColor{1, 0, 0, 0};
    float secondColorTime = 0.25f;
};

// Flashes when the fossil inside the rock in hand loses health. It follows the item the hand is updated
// to, and lets go of a rock that leaves the hand.
class FossilDamageEffect : public DamageFlash {
public:
    FossilDamageEffect();

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "FossilDamageEffect"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Core::CompleteRock::CollectableItemHolder> _holder;
    Fossil::HeldFossilFollower _fossil;
    Engine::ConnectionList _holderEvents;
};

// Flashes when a tap was too weak for the piece it struck.
class ImmortalStoneDamageEffect : public DamageFlash {
public:
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "ImmortalStoneDamageEffect"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Core::FossilInstruments::FossilInstrumentBox> instrumentBox;
    Engine::Connection _used;
};
}  // namespace View::Rock
