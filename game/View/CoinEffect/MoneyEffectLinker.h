#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Input/InputAction.h"
#include "game/Core/CurrencyContainerSystem/CurrencyContainer.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/View/CoinEffect/MoneyStarter.h"

namespace View::CoinEffect {

// A coin burst from the pointer on every damaging tap, as many coins as the instrument's level is given.
class MoneyEffectLinker : public Engine::Component {
public:
    struct InstrumentCoins {
        Engine::Ref<Core::FossilInstruments::FossilInstrumentData> Key;
        // Coins by level - 1.
        std::vector<int> Value;
        template <class V>
        void Reflect(V& v) {
            v("Key", Key);
            v("Value", Value);
        }
    };

    MoneyEffectLinker();
    // The coins for an instrument at a level; 0, with an error, when the instrument has no entry.
    int CoinsFor(const Core::FossilInstruments::FossilInstrument& instrument);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "MoneyEffectLinker"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<MoneyStarter> _starter;
    std::vector<InstrumentCoins> _moneyCountPerInsrumentLevel;
    Engine::InputAction _inputPosition;
    Engine::Ref<Core::FossilInstruments::FossilInstrumentBox> _instrumentManager;
    Engine::Connection _used;
};
}  // namespace View::CoinEffect

namespace View::CurrencyContainerSystem {

// Coins from the pointer when a currency pickup is collected, a tenth of the amount by default: as many
// as the amount that was credited, not a new draw of a random pickup.
class EffectLinker : public Engine::Component {
public:
    EffectLinker();
    static int CoinsFor(float amount, float multiply);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "EffectLinker"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Core::CurrencyContainerSystem::CurrencyContainer> _container;
    Engine::Ref<CoinEffect::MoneyStarter> _moneyStarter;
    Engine::InputAction _clickPosition;
    float _counCountMultyply = 0.1f;
    Engine::Connection _collected;
};
}  // namespace View::CurrencyContainerSystem
