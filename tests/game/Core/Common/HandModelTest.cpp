#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Core/PlayerLoop.h"
#include "engine/Data/Json.h"
#include "game/Core/Common/HolderListener.h"
#include "game/Core/Stone/StoneMeshId.h"
#include "game/Core/StoneGeneration/FractureArg.h"
#include "tests/game/Core/Common/DigRig.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using namespace Core::CompleteRock;

// Where the model says an item is. Every live item is in exactly one of the first four.
enum class Place { Scene, Flight, Hand, Backpack, Gone };

struct Tracked {
    Engine::Ref<ICollectableItem> item;
    Place place;
};

// Random runs of the dig's moves over the real hand, listeners, pick-up point and backpack, checked against
// a model after every step: pick, arrival, strike to the end, crush, take, throw away, sell, take from the
// backpack (also while a rock flies), scene change, a smaller backpack and a restart. Flights are jumps, so
// a flight lasts from its pick to the next frame, which only the arrival runs.
class HandModelCase : public DigTest::DigRigCase {
protected:
    // The model is about where items are, not how they break: coarse rocks of few pieces keep each step
    // cheap, so the runs can be many.
    void SetUp() override {
        DigRigCase::SetUp();
        auto& pickUpObject = Engine::GameObject::Create("PickUpPoint");
        pickUp = &pickUpObject.AddComponent<Korvath::Movement::StandardPickUp>();
        game =
            &Engine::GameObject::Create("Holder listener").AddComponent<Core::Common::GameHolderListener>();
        game->SetPickUp(pickUp);
        game->Set(backpack, holder, &point->GetTransform());
        WriteEllipsoid("coarse/stone.obj", {0.47f, 0.37f, 0.41f});
        WriteEllipsoid("coarse/ammonite.obj", {0.27f, 0.27f, 0.12f});
        for (const char* id : {"MeshIds/test_a", "MeshIds/test_b"})
            QuovarTest::SetEditorFields(*Engine::Resources::Load<Core::Stone::StoneMeshId>(id),
                                        {{"_mesh", "coarse/stone.obj"}});
        std::filesystem::path fossil = root / "resources" / "Prefabs" / "Fossils" / "Ammonite.json";
        Engine::Json prefab = Engine::Json::parse(std::ifstream(fossil));
        prefab["components"][0]["_mesh"] = "coarse/ammonite.obj";
        std::ofstream(fossil) << prefab.dump();
        QuovarTest::SetEditorFields(*Core::FossilAndStone::FractureArg::StoneExample(),
                                    {{"amountOfFragments", 6}});
        QuovarTest::SetEditorFields(*Core::FossilAndStone::FractureArg::FossilExample(),
                                    {{"amountOfFragments", 3}});
    }
    // An ellipsoid of 48 triangles with the given half axes, under the content folder.
    void WriteEllipsoid(const std::string& path, glm::vec3 radii) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream obj(root / path);
        const int rings = 4, segments = 8;
        obj << "v 0 " << radii.y << " 0\n";
        for (int r = 1; r < rings; ++r)
            for (int k = 0; k < segments; ++k) {
                float polar = 3.14159265f * static_cast<float>(r) / rings;
                float azimuth = 6.2831853f * static_cast<float>(k) / segments;
                obj << "v " << radii.x * std::sin(polar) * std::cos(azimuth) << " "
                    << radii.y * std::cos(polar) << " " << radii.z * std::sin(polar) * std::sin(azimuth)
                    << "\n";
            }
        obj << "v 0 " << -radii.y << " 0\n";
        int bottom = 2 + (rings - 1) * segments;
        auto at = [](int ring, int k) { return 2 + (ring - 1) * segments + (k % segments); };
        for (int k = 0; k < segments; ++k) {
            obj << "f 1 " << at(1, k + 1) << " " << at(1, k) << "\n";
            for (int r = 1; r < rings - 1; ++r)
                obj << "f " << at(r, k) << " " << at(r, k + 1) << " " << at(r + 1, k + 1) << "\nf "
                    << at(r, k) << " " << at(r + 1, k + 1) << " " << at(r + 1, k) << "\n";
            obj << "f " << bottom << " " << at(rings - 1, k) << " " << at(rings - 1, k + 1) << "\n";
        }
    }
    void Lay(int count) {
        for (int i = 0; i < count; ++i) {
            IRock* rock = random() % 3 == 0 ? static_cast<IRock*>(EmptyRock(static_cast<int>(random() % 4)))
                                            : FossilRock(1, static_cast<int>(random() % 4));
            ASSERT_NE(rock, nullptr);
            items.push_back({rock, Place::Scene});
        }
    }
    Tracked* In(Place place) {
        std::vector<Tracked*> found;
        for (auto& t : items)
            if (t.place == place) found.push_back(&t);
        return found.empty() ? nullptr : found[random() % found.size()];
    }
    Tracked* Held() {
        for (auto& t : items)
            if (t.place == Place::Hand) return &t;
        return nullptr;
    }
    void Flush() { Engine::PlayerLoop::FlushDestroyed(); }

    // Everything the hand held, flew or lay in the scene goes with it; the backpack's items stay.
    void LeaveScene() {
        holder->DiscardCurrent();
        for (auto& t : items)
            if (t.place == Place::Scene || t.place == Place::Flight || t.place == Place::Hand) {
                if (ICollectableItem* item = t.item.Get()) item->Destroy();
                t.place = Place::Gone;
            }
        Flush();
    }

    std::multiset<std::string> BackpackRecords() {
        std::multiset<std::string> records;
        for (auto* entry : backpack->Items())
            if (ICollectableItem* item = entry->Item()) records.insert(Engine::ToJson(item->CreateSave()));
        return records;
    }

    void Step(int op) {
        switch (op) {
            case 0: {  // pick a lying rock: it flies to the hand
                Tracked* t = In(Place::Scene);
                if (t == nullptr) break;
                bool free = holder->IsFree() && !pickUp->IsBusy();
                EXPECT_EQ(game->PickUpItem(t->item.Get()), free) << "a pick flies exactly when it can";
                if (free) t->place = Place::Flight;
                break;
            }
            case 1: {  // the flight arrives
                if (Tracked* t = In(Place::Flight)) {
                    Engine::PlayerLoop::RunFrames(2);
                    ASSERT_EQ(holder->Current(), t->item.Get()) << "the reserved hand takes its rock";
                    t->place = Place::Hand;
                }
                break;
            }
            case 2: {  // struck until no stone is left
                Tracked* t = Held();
                if (t == nullptr || holder->State() != HandState::Rock) break;
                bool fossil = dynamic_cast<SedimentaryRock*>(t->item.Get()) != nullptr;
                listener->InvokeInstantCrush();
                t->place = Place::Gone;
                if (fossil) items.push_back({holder->Current(), Place::Hand});
                break;
            }
            case 3: {  // the fossil breaks
                if (auto* rock = dynamic_cast<SedimentaryRock*>(holder->Current());
                    rock != nullptr && holder->State() == HandState::Rock && rock->Fossil().Core() != nullptr)
                    rock->Fossil().Core()->GetDamage(1e9f);
                break;
            }
            case 4: {  // the take button
                Tracked* t = Held();
                if (t == nullptr) break;
                bool fits = backpack->CanAdd(*t->item.Get()) && holder->State() != HandState::Crushed;
                listener->TakeToInventory();
                if (fits) t->place = Place::Backpack;
                break;
            }
            case 5:    // throw away
            case 6: {  // sell a find (the money side is the screens'; the item goes the same way)
                Tracked* t = Held();
                if (t == nullptr || (op == 6 && holder->State() != HandState::Find)) break;
                listener->DestroyCurrent();
                t->place = Place::Gone;
                break;
            }
            case 7: {  // take a stored item into the hand
                Tracked* t = In(Place::Backpack);
                if (t == nullptr) break;
                bool free = holder->IsFree();
                backpack->InvokeItemSelected(*backpack->Find(*t->item.Get()));
                if (free) t->place = Place::Hand;
                break;
            }
            case 8:  // scene change
                LeaveScene();
                Lay(2);
                break;
            case 9:  // the backpack is full sooner
                backpack->SetMaxCapacity(1 + static_cast<int>(random() % 5));
                break;
            case 10: {  // quit and start again: only stored items come back, with the same records
                LeaveScene();
                std::multiset<std::string> before = BackpackRecords();
                Restart();
                Flush();
                for (auto& t : items)
                    if (t.place == Place::Backpack) t.place = Place::Gone;
                for (auto* entry : backpack->Items()) items.push_back({entry->Item(), Place::Backpack});
                EXPECT_EQ(BackpackRecords(), before);
                Lay(2);
                break;
            }
        }
    }

    void Check(const std::string& where) {
        Flush();
        int inHand = 0;
        for (const auto& t : items) {
            ICollectableItem* item = t.item.Get();
            if (t.place == Place::Gone) {
                EXPECT_EQ(item, nullptr) << where << ": an item that left the game still lives";
                continue;
            }
            ASSERT_NE(item, nullptr) << where << ": an item was lost";
            bool held = holder->Current() == item, flying = holder->ReservedFor() == item,
                 stored = backpack->Find(*item) != nullptr;
            EXPECT_EQ(held, t.place == Place::Hand) << where;
            EXPECT_EQ(flying, t.place == Place::Flight) << where;
            EXPECT_EQ(stored, t.place == Place::Backpack) << where;
            EXPECT_LE(int(held) + int(flying) + int(stored), 1) << where << ": in two places";
            inHand += held;
        }
        EXPECT_EQ(inHand, holder->Current() != nullptr ? 1 : 0)
            << where << ": the hand holds an unknown item";
    }

    Korvath::Movement::StandardPickUp* pickUp = nullptr;
    Core::Common::GameHolderListener* game = nullptr;
    std::mt19937 random{7};
    std::vector<Tracked> items;
};
}  // namespace

TEST_F(HandModelCase, EveryItemIsAlwaysInExactlyOnePlaceAndARestartBringsBackTheStoredOnes) {
    const char* env = std::getenv("VASTREL_HAND_MODEL_RUNS");
    int runs = env != nullptr ? std::max(1, std::atoi(env)) : 30;
    for (int run = 0; run < runs && !HasFailure(); ++run) {
        LeaveScene();
        backpack->Clear();
        backpack->SetMaxCapacity(5);
        items.clear();
        Lay(2);
        for (int step = 0; step < 25 && !HasFailure(); ++step) {
            int op = static_cast<int>(random() % 11);
            Step(op);
            Check("run " + std::to_string(run) + " step " + std::to_string(step) + " op " +
                  std::to_string(op));
        }
    }
}
