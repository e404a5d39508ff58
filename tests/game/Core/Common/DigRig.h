/*
 * Adds a live scene rig to the dig assets, so tests can put a rock in hand and watch what the rig
 * does with it. SetUp builds the objects, connects the components to the shared holder, box and
 * backpack, activates the rig and then starts the journal. Hold places a rock, Clean strips its
 * stone and reports the damage, and the journal shows the resulting events in order.
 */
#pragma once

#include <string>
#include <vector>

#include "game/Core/Abilities/RockAbilityManager.h"
#include "game/Core/Common/SedimentaryRockListener.h"
#include "game/Core/MeshRecalculate/RockMeshRecalculate.h"
#include "tests/game/Core/Common/DigFixture.h"

namespace DigTest {

// DigCase plus the scene side of the rock in hand: the listener with its hand point, the ability manager,
// the recalculators, and a journal of the hand's and the listener's events in the order they came.
class DigRigCase : public DigCase {
protected:
    void SetUp() override {
        DigCase::SetUp();
        rig = &Engine::GameObject::Create("DigRig");
        // Inactive while its components are added and connected, so that activation below finds
        // the references set.
        rig->SetActive(false);
        point = &Engine::GameObject::Create("HandPoint", &rig->GetTransform());
        point->GetTransform().SetLocalScale(glm::vec3(3.5f));
        manager = &rig->AddComponent<Core::Abilities::RockAbilityManager>();
        manager->SetHolder(holder);
        listener = &rig->AddComponent<Core::Common::SedimentaryRockListener>();
        listener->SetPoint(&point->GetTransform());
        // Despite the setter's name, this takes the interact asset and not the box.
        listener->SetInstrumentBox(interact);
        listener->SetCollectedItems(backpack);
        listener->SetAbilityManager(manager);
        recalculate = &rig->AddComponent<Core::MeshRecalculate::RockMeshRecalculate>();
        recalculate->SetHolder(holder);
        // The instrument box and the ability manager each get a component that links them to the
        // one recalculator.
        rig->AddComponent<Core::MeshRecalculate::InstrumentRecalculate>().Set(box, recalculate);
        rig->AddComponent<Core::MeshRecalculate::AbilityRecalculate>().Set(manager, recalculate);
        rig->SetActive(true);
        listener->Init(*holder);

        // An empty hand is written as none, so the journal also covers events that carry no item.
        auto name = [](Core::CompleteRock::ICollectableItem* item) {
            return item != nullptr ? std::string(dynamic_cast<Engine::Object*>(item)->TypeName())
                                   : std::string("none");
        };
        // The lambda copies name along with this, because the listener outlives SetUp and its
        // locals.
        journalConnections +=
            holder->CurrentSet().Add([=, this](auto* i) { journal.push_back("set " + name(i)); });
        journalConnections +=
            holder->CurrentDiscarded().Add([=, this](auto* i) { journal.push_back("discarded " + name(i)); });
        journalConnections += holder->CurrentUpdated().Add(
            [=, this](auto* a, auto* b) { journal.push_back("updated " + name(a) + " " + name(b)); });
        // Records what the hand holds at the moment of the event, which shows whether the find has
        // already replaced the rock.
        journalConnections += listener->FossilCleaned().AddListener(
            [=, this] { journal.push_back("fossilCleaned holding " + name(holder->Current())); });
        journalConnections +=
            listener->StoneCleaned().AddListener([this] { journal.push_back("stoneCleaned"); });
        journalConnections +=
            listener->FossilCrushed().AddListener([this] { journal.push_back("fossilCrushed"); });
    }
    void TearDown() override {
        // Disconnects before the base destroys the scene, so the destruction writes nothing to the
        // journal.
        journalConnections.Clear();
        DigCase::TearDown();
    }
    // Puts a rock in hand at the point, as the flight does on arrival.
    template <class R>
    R* Hold(R* rock) {
        // EXPECT only reports and goes on, so the null case needs its own return.
        EXPECT_NE(rock, nullptr);
        if (rock == nullptr) return nullptr;
        rock->GetTransform().SetParent(&point->GetTransform(), false);
        // The rock is already at the point when the holder announces it, so listeners see it in
        // its final place.
        EXPECT_TRUE(holder->SetCurrent(rock));
        journalConnections +=
            rock->OnRockDestroy().Add([this](auto*) { journal.push_back("rock destroyed"); });
        return rock;
    }
    // Killing the pieces directly bypasses the instrument, so the recalculator must be told by
    // hand that the damage is finished.
    void Clean(Core::CompleteRock::IRock& rock) {
        KillAllPieces(rock);
        recalculate->StoneDamageFinished();
    }

    Engine::GameObject* rig = nullptr;
    Engine::GameObject* point = nullptr;
    Core::Abilities::RockAbilityManager* manager = nullptr;
    Core::Common::SedimentaryRockListener* listener = nullptr;
    Core::MeshRecalculate::RockMeshRecalculate* recalculate = nullptr;
    std::vector<std::string> journal;
    Engine::ConnectionList journalConnections;
};
}  // namespace DigTest
