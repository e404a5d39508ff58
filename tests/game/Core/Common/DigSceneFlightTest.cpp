/*
 * Plays the shipped dig scenes and the examination view through their own wiring, to catch links
 * that are missing or wrong in the data. The dig cases load a scene, find its listener, state
 * machine and controls, pick a rock and run frames until it is in the hand; then they check the
 * state name and the controls on screen. The HUD cases walk through the search, stone, crushed and
 * fossil screens. The examination cases need no dig scene: they instantiate the template over a
 * filled backpack and drive it through its buttons.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "engine/Core/Scene.h"
#include "engine/Data/Resources.h"
#include "engine/Data/SceneFile.h"
#include "engine/Render/ArtCache.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/AddsController/AdShower.h"
#include "game/Core/Common/HolderListener.h"
#include "game/Core/Common/LookAtItem.h"
#include "game/Core/Common/RockConverter.h"
#include "game/Core/Common/SedimentaryRockListener.h"
#include "game/Core/CompleteRock/RockHolderEvents.h"
#include "game/Core/FossilInstruments/FossilInstrumentInteract.h"
#include "game/Core/MeshRecalculate/RockMeshRecalculate.h"
#include "game/Core/StateMachineSystem/StateMashine.h"
#include "game/Core/StoneGeneration/RockCreator.h"
#include "game/Core/StoneGeneration/RuntimeFracture.h"
#include "game/Setup/GameSetup.h"
#include "game/View/MessageSystem/MessageShower.h"
#include "game/View/RockInput/SelectedCollectableItemInput.h"
#include "tests/game/Core/Common/ShippedDataCase.h"
#include "tests/libs/MemorySaveSystem/MemoryFixture.h"

namespace {
using namespace Core::CompleteRock;

// A site's scene as it ships in data/: a rock laid on the ground is picked through the scene's holder
// listener and the wiring of the dig rig does the rest.
class DigSceneFlight : public DigTest::ShippedDataCase {
protected:
    void SetUp() override {
        ShippedDataCase::SetUp();
        // Comes before the scene is loaded, so the holder's events are set up by the time the
        // scene's objects start.
        Core::CompleteRock::RockHolderEventsInit::Init();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Quarry 1"));
        // Gives the scene's objects two frames to start before they are looked up.
        Engine::PlayerLoop::RunFrames(2);
        listener = Engine::World::FindObjectOfType<Core::Common::GameHolderListener>();
        // The hand is an asset and not a scene object, so it is loaded by path; the scene's
        // components must use this same one.
        holder = Engine::Resources::Load<CollectableItemHolder>("Hand/ItemHolder");
        states = Engine::World::FindObjectOfType<Korvath::StateMachineSystem::StateMashine>();
        // The argument widens the search to inactive objects, needed because the dig input may be
        // off while the hand is empty.
        input = Engine::World::FindObjectOfType<View::Rock::SelectedCollectableItemInput>(true);
        ASSERT_NE(listener, nullptr);
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(states, nullptr);
        ASSERT_NE(input, nullptr);
    }
    // Makes a level 1 Ammonite rock in Clay and lays it away from the hand, so the flight has a
    // distance to cover. Gives null when an asset is missing, which the callers assert on.
    IRock* LyingRock() {
        auto* interact = Engine::Resources::Load<Core::FossilInstruments::FossilInstrumentInteract>(
            "Instruments/Interact");
        Core::Stone::StoneStats* stone = Core::Stone::StoneStats::LoadFromResources("Clay");
        if (interact == nullptr || stone == nullptr) return nullptr;
        IRock* rock = RockCreator::CreateRock(Core::Fossil::FossilData::LoadFromResources("Ammonite"), *stone,
                                              1, interact, {}, 3);
        if (rock != nullptr) rock->GetGameObject().GetTransform().SetPosition({3, -2, 0});
        return rock;
    }

    Core::Common::GameHolderListener* listener = nullptr;
    CollectableItemHolder* holder = nullptr;
    Korvath::StateMachineSystem::StateMashine* states = nullptr;
    View::Rock::SelectedCollectableItemInput* input = nullptr;
};

TEST_F(DigSceneFlight, APickedRockLandsInTheHandAndTheDigTurnsToTheStoneState) {
    IRock* rock = LyingRock();
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(states->CurrentStateName(), "SearchItem");
    ASSERT_TRUE(listener->PickUpItem(rock));
    // Ten frames fall within the flight of 0.5 s and the thirty after them carry past its end, so
    // the hand is seen first reserved and then filled.
    Engine::PlayerLoop::RunFrames(10);
    EXPECT_EQ(holder->State(), HandState::Reserved) << "in flight for 0.5 s";
    EXPECT_EQ(states->CurrentStateName(), "SearchItem");
    Engine::PlayerLoop::RunFrames(30);
    EXPECT_EQ(holder->Current(), rock);
    EXPECT_EQ(states->CurrentStateName(), "StoneSelected");
    EXPECT_TRUE(input->IsActiveAndEnabled()) << "the dig input is on for the rock in hand";
    Engine::Transform* hand = listener->Point();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(rock->GetGameObject().GetTransform().GetParent(), hand);
    // Position and scale are compared in world space with a small tolerance, as the flight and the
    // parent's transform leave rounding errors.
    EXPECT_NEAR(glm::length(rock->GetGameObject().GetTransform().GetPosition() - hand->GetPosition()), 0,
                1e-3f);
    EXPECT_NEAR(rock->GetGameObject().GetTransform().GetLossyScale().x, hand->GetLossyScale().x, 1e-3f);

    // Discarding alone must change the state: no frame runs between this and the check.
    holder->DiscardCurrent();
    EXPECT_EQ(states->CurrentStateName(), "SearchItem") << "an empty hand brings the search back";
}

TEST_F(DigSceneFlight, ACrushedFindIsThrownAwayAndTheSearchComesBack) {
    IRock* rock = LyingRock();
    ASSERT_NE(rock, nullptr);
    ASSERT_TRUE(listener->PickUpItem(rock));
    Engine::PlayerLoop::RunFrames(40);
    ASSERT_EQ(holder->Current(), rock);
    Engine::GameObject* throwButton = nullptr;
    // Inactive buttons are included, since this one is hidden until a find is crushed.
    for (auto* button : Engine::World::FindObjectsOfType<Engine::Button>(true))
        if (button->GetGameObject().GetName() == "ThrowButton") throwButton = &button->GetGameObject();
    ASSERT_NE(throwButton, nullptr);
    EXPECT_FALSE(throwButton->ActiveInHierarchy()) << "only for a crushed find";
    // Sets the state by name without harming the fossil, so the case covers only what the scene
    // does in that state.
    states->SetState(std::string("FossilCrushed"));
    ASSERT_TRUE(throwButton->ActiveInHierarchy()) << "a crushed find always has a way out";
    throwButton->GetComponent<Engine::Button>()->OnClick().Invoke();
    // The frame lets the throw finish before the hand and the state are read.
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_EQ(holder->Current(), nullptr);
    EXPECT_EQ(states->CurrentStateName(), "SearchItem") << "the next rock can be picked";
}

// The tutorial dig as it ships: until its quest line exists, the tutorial rock comes alone, its ammonite
// opens the way to camp, and the practice rocks come once the tutorial rock has left the hand.
class TutorialDigFlight : public DigTest::ShippedDataCase {
protected:
    void SetUp() override {
        ShippedDataCase::SetUp();
        ASSERT_TRUE(Engine::SceneManager::LoadScene("TutorialDig"));
        Engine::PlayerLoop::RunFrames(2);
        listener = Engine::World::FindObjectOfType<Core::Common::GameHolderListener>();
        rocks = Engine::World::FindObjectOfType<Core::Common::SedimentaryRockListener>();
        holder = Engine::Resources::Load<CollectableItemHolder>("Hand/ItemHolder");
        states = Engine::World::FindObjectOfType<Korvath::StateMachineSystem::StateMashine>();
        // Both buttons are found by name, inactive ones included, because the way to camp starts
        // hidden.
        for (auto* button : Engine::World::FindObjectsOfType<Engine::Button>(true)) {
            if (button->GetGameObject().GetName() == "ToCamp") toCamp = &button->GetGameObject();
            if (button->GetGameObject().GetName() == "BackpackButton") backpack = &button->GetGameObject();
        }
        // Inactive rocks count too, as the practice ones are off at first. Each converter with
        // fossil stats below the root overwrites practice, so the last one found is kept.
        for (auto* converter : Engine::World::FindObjectsOfType<Core::Common::RockConverter>(true))
            // The practice rocks lie under their root; the tutorial rock alone at the scene's top.
            if (converter->GetGameObject().Parent() == nullptr)
                tutorialRock = &converter->GetGameObject();
            else if (converter->FossilStats() != nullptr)
                practice = &converter->GetGameObject();
        // A name or object missing from the shipped scene stops the case here and not later on a
        // null pointer.
        ASSERT_NE(listener, nullptr);
        ASSERT_NE(rocks, nullptr);
        ASSERT_NE(states, nullptr);
        ASSERT_NE(toCamp, nullptr);
        ASSERT_NE(backpack, nullptr);
        ASSERT_NE(tutorialRock, nullptr);
        ASSERT_NE(practice, nullptr);
    }
    // Picks the rock a converter made and waits out the flight to the hand.
    void Pick(Engine::GameObject& converted) {
        auto* converter = converted.GetComponent<Core::Common::RockConverter>();
        // These assertions return from Pick alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        ASSERT_NE(converter, nullptr);
        ASSERT_NE(converter->Instance(), nullptr) << converted.GetName() << " was never made a rock";
        ASSERT_TRUE(listener->PickUpItem(converter->Instance()));
        Engine::PlayerLoop::RunFrames(40);
        ASSERT_EQ(states->CurrentStateName(), "StoneSelected");
    }
    // Looks at the whole hierarchy, so a rock that is itself on but lies under a switched-off root
    // counts as off.
    bool PracticeOn() const { return practice->ActiveInHierarchy(); }

    Core::Common::GameHolderListener* listener = nullptr;
    Core::Common::SedimentaryRockListener* rocks = nullptr;
    CollectableItemHolder* holder = nullptr;
    Korvath::StateMachineSystem::StateMashine* states = nullptr;
    Engine::GameObject* toCamp = nullptr;
    Engine::GameObject* backpack = nullptr;
    Engine::GameObject* tutorialRock = nullptr;
    Engine::GameObject* practice = nullptr;  // a practice rock with a find
};

TEST_F(TutorialDigFlight, TheCleanedAmmoniteShowsToCampAndTheStoredFindBringsThePractice) {
    EXPECT_FALSE(toCamp->ActiveInHierarchy());
    EXPECT_FALSE(PracticeOn()) << "the tutorial rock comes alone";
    // The hidden "To camp" leaves no gap: the backpack takes the first slot and "To camp" comes below it.
    auto top = [](Engine::GameObject* o) {
        // Of the corners, index 1 is read as a top one and index 0 as a bottom one.
        return o->GetComponent<Engine::RectTransform>()->GetWorldCorners();
    };
    // The margin is 40 units of a layout 1920 high, scaled to the screen: at a height of 960 it
    // would be 20 pixels. One pixel of tolerance covers rounding.
    EXPECT_NEAR(top(backpack)[1].y, Engine::Screen::Height() - 40 * Engine::Screen::Height() / 1920.0f, 1);
    // The top of the lower button must lie below the bottom of the upper one, with y growing
    // upwards.
    EXPECT_LT(top(toCamp)[1].y, top(backpack)[0].y) << "\"To camp\" shows clear of the backpack";

    ASSERT_NO_FATAL_FAILURE(Pick(*tutorialRock));
    EXPECT_FALSE(toCamp->ActiveInHierarchy());
    // Called directly in place of chipping the stone away, so the case starts from the moment the
    // stone is clean.
    rocks->OnStoneClean();
    EXPECT_EQ(states->CurrentStateName(), "ItemSelected") << "the find shows with its info";
    EXPECT_TRUE(toCamp->ActiveInHierarchy());
    for (auto* button : Engine::World::FindObjectsOfType<Engine::Button>(true)) {
        if (button->GetGameObject().GetName() != "SellButton") continue;
        EXPECT_FALSE(button->GetGameObject().ActiveInHierarchy()) << "the tutorial's find is not for sale";
    }
    EXPECT_FALSE(PracticeOn()) << "not while the ammonite is in hand";
    // Storing the find empties the hand, and that is what brings the practice rocks on.
    rocks->TakeToInventory();
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_EQ(holder->Current(), nullptr);
    EXPECT_EQ(states->CurrentStateName(), "SearchItem");
    EXPECT_TRUE(PracticeOn());
}

TEST_F(TutorialDigFlight, AThrownTutorialRockBringsThePracticeWhoseFindShowsToCamp) {
    ASSERT_NO_FATAL_FAILURE(Pick(*tutorialRock));
    // Marks the find as lost before the rock goes, so the rig sees a crushed rock being thrown
    // away and not a stored find.
    holder->MarkCrushed();
    rocks->DestroyCurrent();
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_TRUE(PracticeOn()) << "a lost ammonite never strands the player";
    EXPECT_FALSE(toCamp->ActiveInHierarchy());
    // Works only because the practice rocks are on by now: Pick needs a converter that has already
    // made its rock.
    ASSERT_NO_FATAL_FAILURE(Pick(*practice));
    rocks->OnStoneClean();
    EXPECT_TRUE(toCamp->ActiveInHierarchy()) << practice->GetName();
}

// The HUD of a site's scene through one visit's screens, each reached the way play reaches it: which of the
// state-switched controls show, and what the crushed, stone and fossil screens' own controls do.
class DigHudStates : public DigSceneFlight {
protected:
    // The base loads the scene first; the two currencies are the shipped assets that the HUD shows
    // and charges.
    void SetUp() override {
        DigSceneFlight::SetUp();
        amber = Engine::Resources::Load<Core::Economics::Currency>("Economics/Amber");
        digScore = Engine::Resources::Load<Core::Economics::Currency>("Economics/DigScore");
        ASSERT_NE(amber, nullptr);
        ASSERT_NE(digScore, nullptr);
    }
    // Walks the path one name at a time from DigRig through DigHud. For Sell/SellButton the first
    // pass finds Sell and moves start to 5, the second finds SellButton and leaves the loop. A
    // missing name makes t null, which ends the walk, fails the test with the path and returns
    // null.
    Engine::GameObject* Hud(const std::string& path) {
        Engine::GameObject* root = Engine::World::Find("DigRig");
        Engine::Transform* t = root != nullptr ? root->GetTransform().Find("DigHud") : nullptr;
        size_t start = 0;
        while (t != nullptr) {
            size_t slash = path.find('/', start);
            t = t->Find(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        EXPECT_NE(t, nullptr) << path;
        return t != nullptr ? &t->GetGameObject() : nullptr;
    }
    // The state-switched controls on screen ("To camp" is hidden by its group, not switched off).
    std::set<std::string> Shown() {
        std::set<std::string> shown;
        // Only these names are looked at, so a new state-switched control must be added here as
        // well as to the expected sets.
        for (const char* name :
             {"ToCamp", "BackpackButton", "RockCounter", "InstrumentToolbar", "PieceHealthBar", "StoneLevel",
              "ClearHint", "FossilHearts", "TakeButton", "FossilInfo", "Sell", "RestoreButton",
              "RestoreAdButton", "ThrowButton", "CoinCounter"}) {
            Engine::GameObject* object = Hud(name);
            if (object == nullptr || !object->ActiveInHierarchy()) continue;
            // An enabled group counts as hidden whatever its alpha, so a listed control must not
            // keep its group enabled while it shows.
            auto* group = object->GetComponent<Engine::CanvasGroup>();
            if (group == nullptr || !group->IsActiveAndEnabled()) shown.insert(name);
        }
        // The pickup input sits beside the HUD under the rig, out of reach of Hud, so it is looked
        // up separately.
        Engine::Transform* pickups = Engine::World::Find("DigRig")->GetTransform().Find("PickupInput");
        if (pickups != nullptr && pickups->GetGameObject().ActiveInHierarchy()) shown.insert("PickupInput");
        return shown;
    }
    // A missing path gives false here and is also reported by Hud; an existing path must lead to a
    // button.
    bool Interactable(const std::string& path) {
        Engine::GameObject* object = Hud(path);
        return object != nullptr && object->GetComponent<Engine::Button>()->IsInteractable();
    }
    // Invoke raises the click event directly, so the check before it stands in for the button
    // refusing a tap.
    void Click(const std::string& path) {
        ASSERT_TRUE(Interactable(path)) << path;
        Hud(path)->GetComponent<Engine::Button>()->OnClick().Invoke();
    }
    // The path must exist and carry a text, because neither is checked before use.
    std::string Caption(const std::string& path) {
        return Hud(path)->GetComponent<Engine::Text>()->GetText();
    }
    // Brings a fresh rock into the hand and crushes its fossil by real damage, so the crushed
    // state is reached as in play. EXPECT is used because ASSERT cannot return a value; callers
    // assert on null. A restore replaces the rock, so afterwards the result serves only for
    // comparing addresses.
    SedimentaryRock* PickAndCrush() {
        auto* rock = dynamic_cast<SedimentaryRock*>(LyingRock());
        EXPECT_NE(rock, nullptr);
        if (rock == nullptr || !listener->PickUpItem(rock)) return nullptr;
        Engine::PlayerLoop::RunFrames(40);
        EXPECT_EQ(holder->Current(), rock);
        // Strikes the fossil and not the stone, with damage far beyond its health, so one hit is
        // enough.
        rock->Fossil().Core()->GetDamage(1e9f);
        // One frame lets the crush reach the state machine and the HUD.
        Engine::PlayerLoop::RunFrames(1);
        return rock;
    }

    Core::Economics::Currency* amber = nullptr;
    Core::Economics::Currency* digScore = nullptr;
};

using Shown = std::set<std::string>;
// The expected controls per screen, compared as whole sets, so an extra control fails as surely as
// a missing one. Inside the fixture's tests Shown means the member function, which hides the alias
// of the same name; the constants can use the alias because they stand outside.
const Shown SEARCH{"ToCamp", "BackpackButton", "RockCounter", "PickupInput", "CoinCounter"};
const Shown STONE{"InstrumentToolbar", "PieceHealthBar", "StoneLevel", "ClearHint",
                  "FossilHearts",      "TakeButton",     "CoinCounter"};
// The take button is absent, so a crushed find can only be restored or thrown away.
const Shown CRUSHED{"FossilHearts", "RestoreButton", "RestoreAdButton", "ThrowButton", "CoinCounter"};
const Shown FOSSIL{"TakeButton", "FossilInfo", "Sell", "CoinCounter"};

TEST_F(DigHudStates, AVisitFromSearchThroughCrushRestoreCleanAndSaleShowsEachScreensControls) {
    EXPECT_EQ(Shown(), SEARCH);
    // More than the price on purpose: 5 less the 3 in the caption must leave 2.
    amber->SetValue(5);
    SedimentaryRock* crushed = PickAndCrush();
    ASSERT_NE(crushed, nullptr);
    EXPECT_EQ(states->CurrentStateName(), "FossilCrushed");
    EXPECT_EQ(Shown(), CRUSHED);
    // The search includes inactive objects, so the shower is found whether or not it is on screen.
    auto* shower = Engine::World::FindObjectOfType<MessageSystem::MessageShower>(true);
    ASSERT_NE(shower, nullptr);
    ASSERT_NE(shower->CurrenctMessage(), nullptr) << "the crush is told";
    EXPECT_EQ(shower->CurrenctMessage()->descriptionKey.TableEntryReference(), "crushed.desc");
    EXPECT_EQ(Caption("RestoreButton/Caption"), "Restore: 3");

    Click("RestoreButton");
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_EQ(states->CurrentStateName(), "StoneSelected") << "the restored rock is struck again";
    EXPECT_EQ(Shown(), STONE);
    EXPECT_FLOAT_EQ(amber->Value(), 2);
    // The restore puts another rock object in the hand, so anything holding the crushed one must
    // look up the current rock again.
    auto* fresh = dynamic_cast<SedimentaryRock*>(holder->Current());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, crushed);
    EXPECT_TRUE(input->IsActiveAndEnabled()) << "taps strike the restored rock";
    EXPECT_GT(fresh->Fossil().Core()->Health().Value(), 0);
    EXPECT_EQ(Caption("StoneLevel/Value"), "1");
    // Checked before the long wait, to show that the hint depends on time and not just on the
    // screen.
    EXPECT_FALSE(Hud("ClearHint/Label")->ActiveSelf());
    // 362 frames of 1/60 s make about 6.03 s, just past the six seconds; the two extra frames
    // absorb rounding in the sum.
    Engine::PlayerLoop::RunFrames(6 * 60 + 2, 1.0 / 60);
    EXPECT_TRUE(Hud("ClearHint/Label")->ActiveSelf()) << "the hint comes after six seconds";

    // Pointers are collected before any damage, because the compound may change as pieces die.
    std::vector<Core::Stone::StoneHealthPiece*> pieces;
    for (const auto& piece : fresh->Stone().Compound()->StonePieces()) pieces.push_back(piece.Core());
    for (auto* piece : pieces)
        if (piece != nullptr) piece->GetDamage(1e9f);
    // The damage went round the instrument, so the recalculator is told here that it is over; the
    // state changes after that.
    Engine::World::FindObjectOfType<Core::MeshRecalculate::RockMeshRecalculate>()->StoneDamageFinished();
    Engine::PlayerLoop::RunFrames(1);
    ASSERT_EQ(states->CurrentStateName(), "ItemSelected");
    EXPECT_EQ(Shown(), FOSSIL);
    EXPECT_FALSE(Hud("ClearHint/Label")->ActiveSelf()) << "the hint goes with its screen";
    // The caption is compared with its colour markup, so a change of the name's colour in the data
    // fails here too.
    EXPECT_EQ(Caption("FossilInfo/Name"), "<color=#C9C3B6>Ammonite</color>");
    EXPECT_THAT(Caption("FossilInfo/Description"), ::testing::HasSubstr("spiral"));
    EXPECT_EQ(Caption("Sell/SellButton/Caption"), "Sell for 80");

    // Only the difference is checked, so the case does not depend on what the visit's score held
    // before.
    float before = digScore->Value();
    Click("Sell/SellButton");
    Engine::PlayerLoop::RunFrames(1);
    EXPECT_FLOAT_EQ(digScore->Value(), before + 80) << "the sale counts to the visit";
    EXPECT_TRUE(holder->IsFree());
    EXPECT_EQ(states->CurrentStateName(), "SearchItem");
    EXPECT_EQ(Shown(), SEARCH);
}

// The amber restore asks its price; the ad restore asks an ad and no amber.
TEST_F(DigHudStates, EachRestoreOfACrushedFindPaysItsOwnWayAndBringsTheStoneBack) {
    struct Case {
        // The button to press, the amber set just before the click and the amber expected after
        // it: the paid restore goes from 3 to 0, the ad restore works with 0 and leaves 0.
        const char* button;
        float amber, left;
    };
    for (const Case& c : {Case{"RestoreButton", 3, 0}, Case{"RestoreAdButton", 0, 0}}) {
        SCOPED_TRACE(c.button);
        // Looked up in each round, since the scene's ad shower decides whether the ad button can
        // be used.
        auto* ads = Engine::World::FindObjectOfType<Korvath::Advertisement::AdShower>();
        ASSERT_NE(ads, nullptr) << "the dig offers ads";
        ads->AddIsEnabled = false;  // an ad is granted at once
        // One below the price of 3, so the paid button must be off while the ad button stays on.
        amber->SetValue(2);
        SedimentaryRock* crushed = PickAndCrush();
        ASSERT_NE(crushed, nullptr);
        EXPECT_FALSE(Interactable("RestoreButton")) << "one amber short";
        EXPECT_TRUE(Interactable("RestoreAdButton")) << "the ad asks no amber";
        // Set after the crush, so the paid button also has to notice a balance that changes while
        // its screen is up.
        amber->SetValue(c.amber);
        Click(c.button);
        Engine::PlayerLoop::RunFrames(1);
        EXPECT_EQ(states->CurrentStateName(), "StoneSelected");
        EXPECT_FLOAT_EQ(amber->Value(), c.left);
        // Either way of paying leads to a new rock object in the hand.
        EXPECT_NE(holder->Current(), crushed);
        EXPECT_EQ(holder->State(), HandState::Rock);
        // Clears the restored rock away so the next round starts from search: destroying it is not
        // relied on to empty the hand, hence the discard as well.
        holder->Current()->Destroy();
        holder->DiscardCurrent();
        Engine::PlayerLoop::RunFrames(1);
        ASSERT_EQ(states->CurrentStateName(), "SearchItem");
    }
}

// The shipped examination view over the backpack: its controls show while an item is examined, the sale
// only for a cleaned fossil, and each control reaches the view.
class ExaminationTemplate : public MemoryTest::MemoryCase {
protected:
    void SetUp() override {
        MemoryCase::SetUp();
        // Resources, art and fracture results from earlier cases are dropped, so the view and the
        // rocks are built afresh. Types are registered after that and before the first load that
        // needs them.
        Engine::Resources::UnloadAll();
        Engine::ArtCache::Clear();
        Core::FossilAndStone::RuntimeFracture::ClearCache();
        Game::RegisterAllTypes();
        // Comes before the template is instantiated, so the view opens over containers that are
        // ready.
        Core::Inventory::ContainersInit::InitContainers();
        view = Engine::Templates::Instantiate("Prefabs/UI/Examination");
        ASSERT_NE(view, nullptr);
        holder = Engine::Resources::Load<CollectableItemHolder>("Hand/ItemHolder");
        backpack = Engine::Resources::Load<Core::Inventory::CollectedItemsContainer>("Inventory/Backpack");
        coins = Engine::Resources::Load<Core::Economics::Currency>("Economics/Coins");
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(backpack, nullptr);
        ASSERT_NE(coins, nullptr);
        auto* interact = Engine::Resources::Load<Core::FossilInstruments::FossilInstrumentInteract>(
            "Instruments/Interact");
        Core::Stone::StoneStats* stone = Core::Stone::StoneStats::LoadFromResources("Clay");
        ASSERT_NE(stone, nullptr);
        rock = RockCreator::Create(*Core::Fossil::FossilData::LoadFromResources("Ammonite"), *stone, interact,
                                   1, {});
        ASSERT_NE(rock, nullptr);
        // A second rock is made only to yield its fossil. It is destroyed at once, and the cleaned
        // fossil must live on without it.
        auto* source = RockCreator::Create(*Core::Fossil::FossilData::LoadFromResources("Ammonite"), *stone,
                                           interact, 1, {});
        fossil = source->CreateCleanFossil();
        source->Destroy();
        ASSERT_NE(fossil, nullptr);
        // Both items must be stored, because Select finds them through the backpack.
        ASSERT_TRUE(backpack->Add(*rock));
        ASSERT_TRUE(backpack->Add(*fossil));
        Engine::PlayerLoop::RunFrames(1);
    }
    // Follows a path of child names below the view. A missing name gives null without failing the
    // test, so callers must check it or be sure of the path.
    Engine::GameObject* Child(const std::string& path) {
        Engine::Transform* t = &view->GetTransform();
        size_t start = 0;
        while (t != nullptr && start <= path.size()) {
            size_t slash = path.find('/', start);
            t = t->Find(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return t != nullptr ? &t->GetGameObject() : nullptr;
    }
    void Click(const std::string& path) {
        Engine::GameObject* button = Child(path);
        ASSERT_NE(button, nullptr) << path;
        button->GetComponent<Engine::Button>()->OnClick().Invoke();
    }
    // The item must be in the backpack: the result of Find is dereferenced unchecked.
    void Select(ICollectableItem& item) { backpack->InvokeItemSelected(*backpack->Find(item)); }

    Engine::GameObject* view = nullptr;
    CollectableItemHolder* holder = nullptr;
    Core::Inventory::CollectedItemsContainer* backpack = nullptr;
    Core::Economics::Currency* coins = nullptr;
    // One item of each kind, so the sale can be seen both offered and withheld.
    SedimentaryRock* rock = nullptr;
    CleanedFossil* fossil = nullptr;
};

TEST_F(ExaminationTemplate, TheControlsShowWhileExaminingAndEachReachesTheView) {
    Engine::GameObject* controls = Child("Controls");
    ASSERT_NE(controls, nullptr);
    EXPECT_FALSE(controls->ActiveSelf());

    Select(*fossil);
    EXPECT_EQ(holder->Current(), fossil);
    // The examined item hangs under the view's own point, not just in the hand.
    EXPECT_EQ(fossil->GetTransform().GetParent(), &Child("FossilPoint")->GetTransform());
    EXPECT_TRUE(controls->ActiveSelf());
    EXPECT_TRUE(Child("Controls/Sell")->ActiveSelf()) << "a cleaned fossil can be sold";
    Click("Controls/PutBack");
    EXPECT_TRUE(holder->IsFree());
    EXPECT_FALSE(controls->ActiveSelf());
    // Examining only borrows the item, so putting it back leaves its backpack entry in place.
    EXPECT_NE(backpack->Find(*fossil), nullptr);

    // Choosing a second item needs a free hand, which putting the fossil back has provided.
    Select(*rock);
    EXPECT_FALSE(Child("Controls/Sell")->ActiveSelf()) << "a rock is not for sale";
    Click("Controls/Drop");
    EXPECT_TRUE(holder->IsFree());
    // Unlike putting back, dropping takes the item out of the backpack too.
    EXPECT_EQ(backpack->Find(*rock), nullptr);

    // The same fossil is chosen a second time, so putting it back must have left it fit for use.
    Select(*fossil);
    float before = coins->Value();
    Click("Controls/Sell");
    // This sale pays Coins the fossil's own cost, whereas the sale in the dig adds to DigScore.
    EXPECT_EQ(coins->Value(), before + fossil->Stats()->SoldCost());
    // The rock was dropped and the fossil sold, so nothing may be left.
    EXPECT_TRUE(backpack->Items().empty());
}
}  // namespace
