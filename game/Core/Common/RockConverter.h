#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "game/Core/CompleteRock/ICollectableItem.h"
#include "game/Core/Fossil/FossilStats.h"
#include "game/Core/FossilInstruments/FossilInstrumentInteract.h"
#include "game/Core/Icons/RockMimics.h"
#include "game/Core/Stone/StoneStats.h"

namespace Core::Common {

// A rock placed by hand in a scene: when created, its object becomes a playable rock of the given kinds
// and level, pickable where it lies, drawn as an impostor when `useMimics` is set (rendered before its
// first frame). A converter without a stone kind makes nothing (logged); a rock is made once.
class RockConverter final : public Engine::Component {
public:
    Fossil::FossilStats* FossilStats() const { return fossilStats.Get(); }
    Stone::StoneStats* StoneStats() const { return stoneStats.Get(); }
    int Level() const { return level; }
    CompleteRock::IRock* Instance() const { return _instance.Get(); }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RockConverter"; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Fossil::FossilStats> fossilStats;
    Engine::Ref<Stone::StoneStats> stoneStats;
    bool useMimics = true;
    int level = 1;
    std::vector<Engine::Ref<Engine::GameObject>> destroyOnConvert;
    Engine::Ref<FossilInstruments::FossilInstrumentInteract> instrumentInteract;
    Engine::Ref<CompleteRock::IRock> _instance;
    Engine::Ref<View::Rock::RockMimics> _mimic;
};

// Hands the rocks of its converters, in their order, to the receivers listed (an IRockInit itself, or an
// object carrying one), once before the first frame when `_initOnLoad` is set, else when called.
class RockConverterInitializer final : public Engine::Component {
public:
    void InitiralizeTimer();

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "RockConverterInitializer"; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<Engine::Ref<RockConverter>> _rockConvertors;
    std::vector<Engine::Ref<Engine::Object>> _rockInitObj;
    bool _initOnLoad = false;
    std::vector<Engine::Ref<CompleteRock::IRockInit>> _rockInit;
};
}  // namespace Core::Common
