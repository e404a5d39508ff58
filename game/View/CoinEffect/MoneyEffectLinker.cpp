/*
 * Throws coin bursts from the pointer position in answer to game events. One linker listens for
 * instrument uses that damage a piece and looks the coin count up by instrument and level; the
 * other listens for collected currency and scales the credited amount. Both enable their pointer
 * action in Awake, subscribe in OnEnable, drop the connection in OnDisable, and hand position and
 * count to MoneyStarter::StartAnimation.
 */
#include "game/View/CoinEffect/MoneyEffectLinker.h"

#include <fmt/format.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Reflector.h"
#include "engine/Input/InputActionCodec.h"

namespace View::CoinEffect {
using Core::FossilInstruments::FossilInstrument;
using Core::FossilInstruments::InstrumentUsedData;

MoneyEffectLinker::MoneyEffectLinker()
    : _inputPosition("InputPosition", Engine::InputActionType::Value, "<Pointer>/position") {}

void MoneyEffectLinker::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_starter", _starter)("_moneyCountPerInsrumentLevel", _moneyCountPerInsrumentLevel);
    r("_inputPosition", _inputPosition)("_instrumentManager", _instrumentManager);
}

void MoneyEffectLinker::Awake() {
    _inputPosition.Enable();
}

void MoneyEffectLinker::OnEnable() {
    auto* box = _instrumentManager.Get();
    if (box == nullptr) {
        Engine::Log::Error("You didn't pass instrument box to " + GetGameObject().GetName(), this);
        return;
    }
    _used = box->InstrumentUsed().Add([this](const InstrumentUsedData& data) {
        if (!data.PieceDamaged() || data.UsedInstrument() == nullptr) return;
        int count = CoinsFor(*data.UsedInstrument());
        MoneyStarter* starter = _starter.Get();
        if (count <= 0 || starter == nullptr) return;
        // The pointer is read when the event arrives, so the burst leaves from where it is at that
        // moment.
        glm::vec2 pointer = _inputPosition.ReadVector2();
        starter->StartAnimation({pointer.x, pointer.y, 0}, count);
    });
}

void MoneyEffectLinker::OnDisable() {
    _used.Disconnect();
}

// The first entry whose key is this instrument's data decides. With counts {5, 10}, level 1 gives
// 5, level 2 gives 10, and level 3 warns and gives 10 again.
int MoneyEffectLinker::CoinsFor(const FossilInstrument& instrument) {
    const Core::FossilInstruments::FossilInstrumentData* data = instrument.Data();
    for (const InstrumentCoins& entry : _moneyCountPerInsrumentLevel) {
        if (entry.Key.Get() != data) continue;
        // An entry without counts ends the search and is reported like a missing one, with 0
        // coins.
        if (entry.Value.empty()) break;
        // The clamp keeps a level of 0 or less on the first count; a negative index would turn
        // into a huge unsigned one.
        size_t index = static_cast<size_t>(std::max(0, instrument.Level() - 1));
        if (index >= entry.Value.size()) {
            Engine::Log::Warning(
                fmt::format("You passed the level more than expected! The last expected is {}, but "
                            "you passed {}",
                            entry.Value.size(), instrument.Level()),
                &GetTransform());
            index = entry.Value.size() - 1;
        }
        return entry.Value[index];
    }
    Engine::Log::Error("There are no coins for " + instrument.GetName() + " in " + GetGameObject().GetName(),
                       this);
    return 0;
}
}  // namespace View::CoinEffect

namespace View::CurrencyContainerSystem {

EffectLinker::EffectLinker()
    : _clickPosition("ClickPosition", Engine::InputActionType::Value, "<Pointer>/position") {}

void EffectLinker::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_container", _container)("_moneyStarter", _moneyStarter)("_clickPosition", _clickPosition);
    r("_counCountMultyply", _counCountMultyply);
}

// Scales the amount and drops the fraction: 57 at 0.1 gives 5 coins, and 5 at 0.1 gives none.
int EffectLinker::CoinsFor(float amount, float multiply) {
    float coins = amount * multiply;
    // The negated test also turns NaN into 0.
    if (!(coins > 0)) return 0;
    // The cap comes before the cast, because converting a float beyond the range of int is
    // undefined.
    return coins >= 1e6f ? 1000000 : static_cast<int>(coins);
}

void EffectLinker::Awake() {
    _clickPosition.Enable();
    // A starter set in data is kept; the scene is searched only without one.
    if (_moneyStarter.Get() == nullptr)
        _moneyStarter = Engine::World::FindObjectOfType<CoinEffect::MoneyStarter>();
}

void EffectLinker::OnEnable() {
    auto* container = _container.Get();
    if (container == nullptr) {
        Engine::Log::Error("You didn't pass currency container to " + GetGameObject().GetName(), this);
        return;
    }
    _collected = container->Collected().AddListener([this] {
        auto* pickup = _container.Get();
        auto* starter = _moneyStarter.Get();
        if (pickup == nullptr || starter == nullptr) return;
        glm::vec2 pointer = _clickPosition.ReadVector2();
        starter->StartAnimation({pointer.x, pointer.y, 0},
                                CoinsFor(pickup->LastCollected(), _counCountMultyply));
    });
}

void EffectLinker::OnDisable() {
    _collected.Disconnect();
}
}  // namespace View::CurrencyContainerSystem
