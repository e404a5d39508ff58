/*
 * Plays the dig through its stages on a real graphics context and saves a picture of each, while
 * the assertions mainly check that the needed objects exist and that the pictures were written.
 * One test assembles camera, canvas, HUD templates and rock itself through BuildDig; the other
 * loads a shipped scene and moves it from screen to screen. Each stage builds on the state the
 * previous one left, so the steps cannot be reordered. Fixed frame steps between action and
 * picture decide which moment of an animation is caught.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Resources.h"
#include "engine/Data/SceneFile.h"
#include "engine/Platform/LocalizationSettings.h"
#include "engine/Render/Graphics.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "game/Core/Common/HolderListener.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/CompleteRock/RockHolderEvents.h"
#include "game/Core/Economics/Currency.h"
#include "game/Core/Fossil/FossilCore.h"
#include "game/Core/Fossil/FossilData.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/Core/FossilInstruments/FossilInstrumentInteract.h"
#include "game/Core/FossilInstruments/FossilInstrumentsInit.h"
#include "game/Core/InteractSystem/Interacteble.h"
#include "game/Core/Inventory/CollectedItemsContainer.h"
#include "game/Core/MeshRecalculate/RockMeshRecalculate.h"
#include "game/Core/Stone/StonePiecesCompound.h"
#include "game/Core/Stone/StoneStats.h"
#include "game/Core/StoneGeneration/RockCreator.h"
#include "game/Core/StoneGeneration/RockItems.h"
#include "game/View/CoinEffect/MoneyStarter.h"
#include "game/View/FossilInstruments/InstrumentPanels.h"
#include "tests/game/Core/Common/GameGlTest.h"

// The dig's presentation from the shipped templates over a real tutorial rock in hand, struck through the
// real instrument box, drawn in Russian: the toolbar, the struck piece's bar, the fossil's hearts, a flash,
// coins in flight and the restore panel; and a site's scene through each of its screens.
namespace {
using namespace Core::CompleteRock;
using Core::FossilInstruments::FossilInstrument;
using Core::FossilInstruments::FossilInstrumentBox;

class DigScreensTest : public GameTest::GameGlTest {
protected:
    // A portrait picture, 540 wide and 960 high.
    DigScreensTest() : GameGlTest({540, 960}) {}
    void SetUp() override {
        GameGlTest::SetUp();
        // A skip or fatal failure in the base only returns from the base, so it is checked again
        // here before anything else is set up.
        if (IsSkipped() || HasFatalFailure()) return;
        Engine::LocalizationSettings::SetSelectedLocale("ru");
        // With the variable set, the pictures go to that folder; otherwise they land under the
        // test's data folder.
        const char* shots = std::getenv("VASTREL_SHOTS_DIR");
        shotsDir = shots != nullptr ? std::filesystem::path(shots) : dataFolder / "shots";
        std::filesystem::create_directories(shotsDir);
    }
    void TearDown() override {
        GameGlTest::TearDown();
        // The selected locale is global, so it is put back to English for the tests that follow.
        Engine::LocalizationSettings::SetSelectedLocale("en");
    }

    // Camera, sun, the HUD templates on a canvas, and the tutorial rock in hand in front of the camera.
    SedimentaryRock* BuildDig() {
        Core::FossilInstruments::FossilInstrumentsInit::Init();
        holder = Engine::Resources::Load<CollectableItemHolder>("Hand/ItemHolder");
        box = Engine::Resources::Load<FossilInstrumentBox>("Instruments/Box");
        auto* coins = Engine::Resources::Load<Core::Economics::Currency>("Economics/Coins");
        coins->Init();
        coins->SetValue(1000);
        AddCamera({0, 0, -2.6f}, {0.55f, 0.68f, 0.78f, 1}).SetFieldOfView(40);
        AddSun({0, 0, 0});
        auto& canvas = Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        // A template that fails to load is reported by its path and the loop goes on, so one run
        // names all that are missing.
        for (const char* hud :
             {"Prefabs/UI/Dig/PieceHealthBar", "Prefabs/UI/Dig/FossilHearts",
              "Prefabs/UI/Dig/InstrumentToolbar", "Prefabs/UI/Dig/DamageFlashes", "Prefabs/UI/Dig/CoinBurst"})
            EXPECT_NE(Engine::Templates::Instantiate(hud, &canvas.GetTransform()), nullptr) << hud;
        canvasObject = &canvas;
        auto* kind = Core::Stone::StoneStats::LoadFromResources("TutorialStone");
        auto* rock = dynamic_cast<SedimentaryRock*>(RockCreator::CreateRock(
            Core::Fossil::FossilData::LoadFromResources("Ammonite"), *kind, 1, &tool));
        EXPECT_NE(rock, nullptr);
        // EXPECT does not leave the function, so null is returned by hand before the rock is used;
        // the calling test asserts on it.
        if (rock == nullptr) return nullptr;
        rock->GetTransform().SetLocalScale(glm::vec3(0.9f));
        // Comes after the HUD templates are in place, so their listeners are there to hear about
        // the new rock.
        holder->UpdateCurrent(rock);
        return rock;
    }
    void SaveShot(const std::string& name) {
        // This only asks for the picture; the frame run next writes it. Each shot therefore also
        // moves the game on by one frame.
        Engine::Graphics::RequestScreenshot(shotsDir / (name + ".png"));
        Engine::PlayerLoop::RunFrame();
        EXPECT_TRUE(std::filesystem::exists(shotsDir / (name + ".png"))) << name;
    }

    std::filesystem::path shotsDir;
    Core::FossilAndStone::NullPieceInteract tool;
    // The scene test fills in only this pointer; box and canvasObject stay null unless BuildDig
    // has run.
    CollectableItemHolder* holder = nullptr;
    FossilInstrumentBox* box = nullptr;
    Engine::GameObject* canvasObject = nullptr;
    Engine::LogCapture log;
};

TEST_F(DigScreensTest, StrikesShowTheirPiecesBarHeartsFlashCoinsAndTheRestorePanel) {
    SedimentaryRock* rock = BuildDig();
    ASSERT_NE(rock, nullptr);
    Engine::PlayerLoop::RunFrames(3, 1.0 / 60);
    SaveShot("dig_toolbar");

    auto* chisel = Engine::Resources::Load<FossilInstrument>("Instruments/Chisel");
    box->ChangeInstrument(chisel);
    // Kept for the second strike further down, so it has to survive the first one.
    auto& piece = *rock->Stone().Compound()->StonePieces().front().Core();
    box->Interact(piece, piece.GetTransform().GetPosition());
    box->Interact(*rock->Fossil().Core(), rock->Fossil().Core()->GetTransform().GetPosition());
    auto* starter = canvasObject->GetComponentInChildren<View::CoinEffect::MoneyStarter>();
    ASSERT_NE(starter, nullptr);
    // The x of 270 is the middle of the 540 wide picture.
    starter->StartAnimation({270, 600, 0}, 12);
    // Six frames are 0.1 seconds: long enough for the effects to start, short enough to catch them
    // under way.
    Engine::PlayerLoop::RunFrames(6, 1.0 / 60);
    SaveShot("dig_struck");

    // Leaves the chisel so little health that the next strike breaks it, which is the state the
    // restore panel is about.
    chisel->Init(1, 1);
    // This instance is used as the template for Open, which makes its own copy and accepts only an
    // inactive one.
    auto& panelTemplate = *Engine::Templates::Instantiate("Prefabs/UI/Dig/RestoreInstrumentPanel",
                                                          &canvasObject->GetTransform());
    auto* prefab = panelTemplate.GetComponent<View::FossilInstruments::InstrumentPanelInit>();
    ASSERT_NE(prefab, nullptr);
    chisel->HP();
    box->Interact(piece, piece.GetTransform().GetPosition());
    ASSERT_NE(
        View::FossilInstruments::InstrumentPanelInit::Open(prefab, &canvasObject->GetTransform(), *chisel),
        nullptr);
    Engine::PlayerLoop::RunFrames(2, 1.0 / 60);
    SaveShot("dig_restore_panel");

    // The chisel is made whole first, so the upgrade panel is drawn for a working instrument.
    // Opening it with another template also replaces the restore panel.
    chisel->RestoreHealth();
    auto& upgradeTemplate = *Engine::Templates::Instantiate("Prefabs/UI/Dig/InstrumentUpgradePanel",
                                                            &canvasObject->GetTransform());
    auto* upgradePrefab = upgradeTemplate.GetComponent<View::FossilInstruments::InstrumentPanelInit>();
    ASSERT_NE(upgradePrefab, nullptr);
    ASSERT_NE(View::FossilInstruments::InstrumentPanelInit::Open(upgradePrefab, &canvasObject->GetTransform(),
                                                                 *chisel),
              nullptr);
    Engine::PlayerLoop::RunFrames(2, 1.0 / 60);
    SaveShot("dig_upgrade_panel");
}
// "Quarry 1" as it ships, each screen reached as play reaches it: the search, a rock in hand with a booster
// running and the clear-all hint, the crushed find with its restores and message, the cleaned find's info
// and sale. The pictures are for looking at; the screens' contents are held by the dig rig's own tests.
TEST_F(DigScreensTest, EachScreenOfASiteDrawsItsControls) {
    // Both set-ups run before the scene is loaded, so its components start with them in place.
    Core::Inventory::ContainersInit::InitContainers();
    Core::CompleteRock::RockHolderEventsInit::Init();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Quarry 1"));
    Engine::PlayerLoop::RunFrames(90, 1.0 / 60);
    SaveShot("dig_state_search");

    holder = Engine::Resources::Load<CollectableItemHolder>("Hand/ItemHolder");
    // Unlike the first test, the rock gets the shipped interaction instead of one that does
    // nothing.
    auto* interact =
        Engine::Resources::Load<Core::FossilInstruments::FossilInstrumentInteract>("Instruments/Interact");
    auto* rock = dynamic_cast<SedimentaryRock*>(RockCreator::CreateRock(
        Core::Fossil::FossilData::LoadFromResources("Ammonite"),
        *Core::Stone::StoneStats::LoadFromResources("Limestone"), 2, interact, {}, 3));
    ASSERT_NE(rock, nullptr);
    auto* listener = Engine::World::FindObjectOfType<Core::Common::GameHolderListener>();
    ASSERT_NE(listener, nullptr);
    // The rock goes in through the scene's own listener rather than straight into the holder, and
    // the holder is checked only after a second of frames has let the pick-up finish.
    ASSERT_TRUE(listener->PickUpItem(rock));
    Engine::PlayerLoop::RunFrames(60, 1.0 / 60);
    ASSERT_EQ(holder->Current(), rock);
    Engine::GameObject* booster = Engine::Templates::Instantiate("Prefabs/Boosters/GoldRush");
    ASSERT_NE(booster, nullptr);
    booster->GetComponent<Core::InteractSystem::Interacteble>()->Interact();
    Engine::Resources::Load<Core::Economics::Currency>("Economics/DigScore")->SetValue(140);
    // 370 frames, a little over six seconds, pass without a strike before the picture is taken.
    Engine::PlayerLoop::RunFrames(6 * 60 + 10, 1.0 / 60);
    SaveShot("dig_state_stone");

    Engine::Resources::Load<Core::Economics::Currency>("Economics/Amber")->SetValue(5);
    // Damage far beyond the fossil's health crushes it in a single call, with no instrument
    // involved.
    rock->Fossil().Core()->GetDamage(1e9f);
    Engine::PlayerLoop::RunFrames(40, 1.0 / 60);
    SaveShot("dig_state_crushed");
    Engine::PlayerLoop::RunFrames(5 * 60, 1.0 / 60);  // the message's time

    Engine::Button* restore = nullptr;
    // Searches the scene by object name; if several buttons carry it, the last one found is used.
    for (auto* button : Engine::World::FindObjectsOfType<Engine::Button>())
        if (button->GetGameObject().GetName() == "RestoreButton") restore = button;
    ASSERT_NE(restore, nullptr);
    // Fires the click handlers directly, with no pointer event and no test of whether the button
    // can be pressed.
    restore->OnClick().Invoke();
    Engine::PlayerLoop::RunFrames(2, 1.0 / 60);
    // Restoring may put another rock in the hand, so it is read from the holder again and the
    // earlier pointer is not used from here on.
    auto* fresh = dynamic_cast<SedimentaryRock*>(holder->Current());
    ASSERT_NE(fresh, nullptr);
    // The pieces are copied out first because destroying one may change the compound's list while
    // it is being walked.
    std::vector<Core::Stone::StoneHealthPiece*> pieces;
    for (const auto& piece : fresh->Stone().Compound()->StonePieces()) pieces.push_back(piece.Core());
    for (auto* piece : pieces)
        if (piece != nullptr) piece->GetDamage(1e9f);
    // The damage went to the pieces directly and not through the box, so the end of the damage is
    // announced by hand.
    Engine::World::FindObjectOfType<Core::MeshRecalculate::RockMeshRecalculate>()->StoneDamageFinished();
    Engine::PlayerLoop::RunFrames(30, 1.0 / 60);
    SaveShot("dig_state_fossil");
    // Drops the loaded scene so that it does not carry over into the next test.
    Engine::SceneManager::Reset();
}
}  // namespace
