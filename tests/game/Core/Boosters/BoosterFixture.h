/*
 * Writes a small set of booster and instrument assets, loads them, and gives the booster tests
 * helpers to make boosters, pass time and read the outcome. Timed makes the booster itself, and
 * Immortal and Heavy put an effect on top of it; a test then calls Use, advances time with Run and
 * compares Running, Wear, Damage or the journal. The boosters of a case act on the same box and
 * announcer, which is what lets them overlap or replace one another.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Data/Resources.h"
#include "game/Core/Boosters/BoosterEffects.h"
#include "game/Core/Boosters/SingleUseBooster.h"
#include "game/Core/Boosters/TimeBoosterContainer.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/Core/RegisterTypes.h"
#include "tests/engine/Data/DataFixture.h"

namespace BoosterTest {

// Two instruments in a box (wear multipliers 1 and 0.7, damage multipliers 1 and 1.5), two booster kinds,
// the announcer and the container that listens to it. Boosters are made as their templates make them: a
// lying booster whose effect component waits disabled until the booster's used event switches it on.
class BoosterFixture : public EngineTest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // Has to come before the loads, which build objects from the type names in the JSON.
        Core::RegisterTypes();
        WriteAsset("Instruments/A", R"({"type": "FossilInstrument"})");
        WriteAsset("Instruments/B", R"({"type": "FossilInstrument"})");
        WriteAsset("Instruments/Box",
                   R"({"type": "FossilInstrumentBox", "_instruments": {"_fossilInstruments": [
            {"asset": "Instruments/A"}, {"asset": "Instruments/B"}]}})");
        WriteAsset("Boosters/Info/Grip", R"({"type": "BoosterInfo"})");
        WriteAsset("Boosters/Info/Heavy", R"({"type": "BoosterInfo"})");
        WriteAsset("Boosters/Informator", R"({"type": "BoosterInformator"})");
        WriteAsset("Boosters/TimeContainer",
                   R"({"type": "TimeBoosterContainer", "_informator": {"asset": "Boosters/Informator"}})");
        // The box names A and B by path and the tests read them through a and b, so both routes
        // must lead to the same loaded objects.
        box = Engine::Resources::Load<Core::FossilInstruments::FossilInstrumentBox>("Instruments/Box");
        a = Engine::Resources::Load<Core::FossilInstruments::FossilInstrument>("Instruments/A");
        b = Engine::Resources::Load<Core::FossilInstruments::FossilInstrument>("Instruments/B");
        grip = Engine::Resources::Load<Core::Boosters::BoosterInfo>("Boosters/Info/Grip");
        heavy = Engine::Resources::Load<Core::Boosters::BoosterInfo>("Boosters/Info/Heavy");
        informator = Engine::Resources::Load<Core::Boosters::BoosterInformator>("Boosters/Informator");
        container = Engine::Resources::Load<Core::Boosters::TimeBoosterContainer>("Boosters/TimeContainer");
        ASSERT_TRUE(box && a && b && grip && heavy && informator && container);
        // B gets values other than A's 1 and 1, so an effect that put a plain 1 back on each
        // instrument would be caught.
        b->SetDamageTakenMultiply(0.7f);
        b->SetDamageMultiply(1.5f);
    }

    // The tests' listeners write to their locals; they must not hear the objects that the tear-down destroys.
    void TearDown() override {
        connections.clear();
        DataTest::TearDown();
    }

    // Timed has already activated the object, so the effect is switched off as soon as it is
    // added; the caller configures it after this returns and before Use. The listener keeps a
    // reference to the effect, so it is of use only while the booster's object lives.
    template <class Effect>
    Effect& AddEffect(Engine::GameObject& go, Core::Boosters::TimeBooster& booster) {
        auto& effect = go.AddComponent<Effect>();
        effect.SetEnabled(false);
        connections.push_back(
            booster.Used().AddListener([&effect](Core::Boosters::TimeBooster*) { effect.SetEnabled(true); }));
        return effect;
    }
    // Makes a booster that is ready but not started. The object is inactive until Setup has run,
    // so activation finds the info, announcer and duration in place. With unique left true, using
    // it ends a running booster of the same info.
    Core::Boosters::TimeBooster& Timed(const std::string& name, Core::Boosters::BoosterInfo* info,
                                       float duration, bool unique = true) {
        Engine::GameObject& go = Engine::GameObject::CreateInactive(name);
        auto& booster = go.AddComponent<Core::Boosters::TimeBooster>();
        booster.Setup(info, informator, duration, unique);
        // The name is copied into the listener, because the end comes long after this call has
        // returned.
        connections.push_back(booster.Ended().AddListener(
            [this, name](Core::Boosters::TimeBooster*) { journal.push_back(name + " ended"); }));
        go.SetActive(true);
        return booster;
    }
    // The info is free to choose: two of these with the same info replace each other, with
    // different infos they overlap.
    Core::Boosters::TimeBooster& Immortal(const std::string& name, Core::Boosters::BoosterInfo* info,
                                          float duration, bool unique = true) {
        Core::Boosters::TimeBooster& booster = Timed(name, info, duration, unique);
        AddEffect<Core::Boosters::ImmortalInstrumentsBonus>(booster.GetGameObject(), booster)
            .SetInstrumentBox(box);
        return booster;
    }
    // Never unique, so several can run at once. The increase is added to each multiplier: with 1,
    // instrument B goes from 1.5 to 2.5.
    Core::Boosters::TimeBooster& Heavy(const std::string& name, float duration, float increase = 1) {
        Core::Boosters::TimeBooster& booster = Timed(name, heavy, duration, false);
        AddEffect<Core::Boosters::InstrumentDamageIncreaser>(booster.GetGameObject(), booster)
            .Setup(box, increase);
        return booster;
    }
    // Seconds of frames at 0.25 s.
    void Run(double seconds) { Engine::PlayerLoop::RunFrames(static_cast<int>(seconds * 4 + 0.5), 0.25); }
    // Names come in the container's own order, which the tests compare as the order of use.
    std::vector<std::string> Running() const {
        std::vector<std::string> names;
        for (Core::Boosters::TimeBooster* booster : container->Boosters())
            names.push_back(booster->GetGameObject().GetName());
        return names;
    }
    // A comes first, then B, so the untouched state reads 1 and 0.7.
    std::vector<float> Wear() const { return {a->DamageTakenMultiply(), b->DamageTakenMultiply()}; }
    std::vector<float> Damage() const { return {a->DamageMultiply(), b->DamageMultiply()}; }

    // The asset pointers are borrowed from Resources; the fixture does not delete them.
    Core::FossilInstruments::FossilInstrumentBox* box = nullptr;
    Core::FossilInstruments::FossilInstrument* a = nullptr;
    Core::FossilInstruments::FossilInstrument* b = nullptr;
    Core::Boosters::BoosterInfo* grip = nullptr;
    Core::Boosters::BoosterInfo* heavy = nullptr;
    Core::Boosters::BoosterInformator* informator = nullptr;
    Core::Boosters::TimeBoosterContainer* container = nullptr;
    std::vector<Engine::Connection> connections;
    // Receives the end events of boosters made through Timed; a booster removed without ending
    // leaves no entry.
    std::vector<std::string> journal;
};
}  // namespace BoosterTest
