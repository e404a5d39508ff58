/*
 * Drives the dig's view components with strikes on a tutorial rock built from shipped data and
 * checks what each view shows, plays, logs or charges. The base fixture resets process-wide state
 * (player loop, random seed, resources, caches, save memory), then loads the holder and the
 * instrument box that the views share. A view is normally wired while its object is inactive and
 * then activated, so it starts with its references in place. A strike goes through the box, whose
 * events reach the views; frames are run by hand where a delay or a destruction has to finish. Two
 * derived fixtures add the chisel with the audio recorder, and then money with panel templates.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <random>

#include "engine/Animation/Tween.h"
#include "engine/Audio/AudioBackend.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Random.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Instantiate.h"
#include "engine/Data/Resources.h"
#include "engine/Platform/LocalizeStringEvent.h"
#include "engine/Render/ArtCache.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/Economics/Currency.h"
#include "game/Core/Fossil/FossilCore.h"
#include "game/Core/Fossil/FossilData.h"
#include "game/Core/FossilInstruments/FossilInstrumentBox.h"
#include "game/Core/FossilInstruments/FossilInstrumentsInit.h"
#include "game/Core/Stone/StonePiecesCompound.h"
#include "game/Core/Stone/StoneStats.h"
#include "game/Core/StoneGeneration/RockCreator.h"
#include "game/Core/StoneGeneration/RockItems.h"
#include "game/Core/StoneGeneration/RuntimeFracture.h"
#include "game/Setup/GameSetup.h"
#include "game/View/CoinEffect/MoneyEffectLinker.h"
#include "game/View/Effects/LifeTime.h"
#include "game/View/Effects/RockHitEffectInput.h"
#include "game/View/Fossil/FossilHealthListener.h"
#include "game/View/FossilInstruments/InstrumentPanels.h"
#include "game/View/FossilInstruments/InstrumentSoundEvents.h"
#include "game/View/FossilInstruments/InstrumentWidgets.h"
#include "game/View/FossilInstruments/ToolbarImageSwither.h"
#include "game/View/Health/IHealthOutput.h"
#include "game/View/Rock/FossilDamageEffect.h"
#include "libs/MemorySaveSystem/Memory.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

// The dig's views over the shipped hand, instrument box and tutorial rock, struck through the real box.
namespace {
using namespace Core::CompleteRock;
using Core::FossilInstruments::FossilInstrumentBox;
using QuovarTest::SetEditorFields;

// Records what a display was told.
class RecordingOutput final : public Engine::Component, public View::Health::IHealthOutput {
public:
    void SetVisible(bool visible) override { this->visible = visible; }
    void SetTarget(Core::Health::IHP& target) override {
        this->target = &target;
        // Counts calls rather than distinct targets, so a test can tell a view that sets the same
        // target again from one that leaves it alone.
        ++targetsSet;
    }
    void ClearTarget() override { target = nullptr; }
    std::string_view TypeName() const override { return "RecordingOutput"; }

    // Starts as true so that a later false proves the component under test hid the display itself.
    bool visible = true;
    // Borrowed from the rock's piece and compared by address only; ClearTarget empties it but
    // leaves targetsSet as it was.
    Core::Health::IHP* target = nullptr;
    int targetsSet = 0;
};

class DigViewsTest : public ::testing::Test {
protected:
    // A failed assertion here skips the test body, while TearDown still runs and cleans up the
    // folder and the global state.
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        Game::RegisterAllTypes();
        // A fixed seed makes draws from the engine's generator repeat from run to run.
        Engine::Random::InitState(3);
        Core::FossilAndStone::RuntimeFracture::ClearCache();
        // The random suffix gives each test a folder of its own, so runs side by side do not read
        // or delete each other's saves.
        _dataFolder = std::filesystem::temp_directory_path() /
                      ("vastrel-dig-views-" + std::to_string(std::random_device()()));
        Engine::Paths::SetDataFolder(_dataFolder);
        MemorySaveSystem::Memory::ResetForTests();
        // Resources are dropped before holder and box are loaded below; done after, it would leave
        // those two pointers to unloaded objects.
        Engine::Resources::UnloadAll();
        Engine::ArtCache::Clear();
        Core::FossilInstruments::FossilInstrumentsInit::Init();
        holder = Engine::Resources::Load<CollectableItemHolder>("Hand/ItemHolder");
        box = Engine::Resources::Load<FossilInstrumentBox>("Instruments/Box");
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(box, nullptr);
    }
    void TearDown() override {
        Engine::PlayerLoop::Reset();
        Engine::Resources::UnloadAll();
        MemorySaveSystem::Memory::ResetForTests();
        Engine::ArtCache::Clear();
        std::error_code ec;
        // The error_code overload reports a failed removal, such as a folder that was never
        // created, without throwing out of TearDown.
        std::filesystem::remove_all(_dataFolder, ec);
    }

    SedimentaryRock* MakeRock() {
        auto* kind = Core::Stone::StoneStats::LoadFromResources("TutorialStone");
        // The cast yields null for a rock of another class. Because this function returns a value,
        // it can only use EXPECT: a null rock is recorded as a failure but still handed to the
        // caller.
        auto* rock = dynamic_cast<SedimentaryRock*>(Core::CompleteRock::RockCreator::CreateRock(
            Core::Fossil::FossilData::LoadFromResources("Ammonite"), *kind, 1, &tool));
        EXPECT_NE(rock, nullptr);
        return rock;
    }
    // Looks up the front of the compound's list on each call, so two calls name the same piece
    // only while that front stays in place. A test that compares health addresses should keep the
    // first reference.
    static Core::FossilAndStone::IPiece& StonePiece(SedimentaryRock& rock) {
        return *rock.Stone().Compound()->StonePieces().front().Core();
    }
    static Core::FossilAndStone::IPiece& FossilPiece(SedimentaryRock& rock) { return *rock.Fossil().Core(); }
    // Going through the box rather than damaging the piece directly is what lets the views that
    // listen to the box hear the hit. The hit point is the origin, whichever piece is struck.
    void Strike(Core::FossilAndStone::IPiece& piece) { box->Interact(piece, {0, 0, 0}); }

    // Builds a live component in the order the views need: object inactive, fields set, then
    // activated, so that start-up code sees the references. The object map is taken by value
    // because holder and box are added to it here; a caller's entries under those two names are
    // overwritten.
    template <class T>
    T& Make(const std::string& name, const Engine::Json& fields,
            std::map<std::string, Engine::Object*> objects = {}) {
        auto& object = Engine::GameObject::CreateInactive(name);
        T& component = object.AddComponent<T>();
        objects["holder"] = holder;
        objects["box"] = box;
        SetEditorFields(component, fields, objects);
        object.SetActive(true);
        return component;
    }

    // Rocks are created with this object's address, so it is a member and outlasts the test body.
    Core::FossilAndStone::NullPieceInteract tool;
    CollectableItemHolder* holder = nullptr;
    FossilInstrumentBox* box = nullptr;
    // Captures from the construction of the fixture, so messages logged during SetUp are in it
    // too.
    Engine::LogCapture log;

private:
    std::filesystem::path _dataFolder;
};

TEST_F(DigViewsTest, FossilDisplayComesUpWithTheFirstDamageOfTheUpdatedRock) {
    auto& object = Engine::GameObject::CreateInactive("Hearts");
    // The output sits on the same object as the listener, and both exist before activation, when
    // the listener first hides it.
    auto& output = object.AddComponent<RecordingOutput>();
    auto& listener = object.AddComponent<View::Fossil::FossilHealthListener>();
    SetEditorFields(listener, {{"_holder", {{"ref", "holder"}}}}, {{"holder", holder}});
    object.SetActive(true);
    EXPECT_FALSE(output.visible);

    SedimentaryRock* rock = MakeRock();
    holder->UpdateCurrent(rock);
    // Damages the same rock but not its fossil, which separates the fossil's own damage from a tap
    // on the rock in general.
    Strike(StonePiece(*rock));
    EXPECT_FALSE(output.visible) << "untouched fossil: still hidden";
    Strike(FossilPiece(*rock));
    EXPECT_TRUE(output.visible);
    EXPECT_EQ(output.target, &rock->Fossil().Core()->Health());
    Strike(FossilPiece(*rock));
    // Two fossil hits but one SetTarget: the second must not hand over the target again.
    EXPECT_EQ(output.targetsSet, 1) << "from then on the display follows the health itself";
}

TEST_F(DigViewsTest, AFlashLetsGoOfARockPutAwayAndDiesSafely) {
    auto& image = Engine::GameObject::Create("Flash").AddComponent<Engine::Image>();
    auto& flash = Make<View::Rock::FossilDamageEffect>(
        "FlashEffect", {{"_holder", {{"ref", "holder"}}}, {"image", {{"ref", "image"}}}},
        {{"image", &image}});
    SedimentaryRock* rock = MakeRock();
    holder->UpdateCurrent(rock);
    // Each round trip must drop the old subscription before adding a new one. If disabling left it
    // behind, the strike below would start four flashes: one from the first activation and three
    // from this loop.
    for (int i = 0; i < 3; ++i) {
        flash.GetGameObject().SetActive(false);
        flash.GetGameObject().SetActive(true);
    }
    // One flash is measured instead of writing its number of tweens into the test. With k tweens
    // per flash, the strike has to add k again, where leaked subscriptions would add up to 4k.
    int before = Engine::Tween::ActiveCount();
    flash.PlayEffect();
    int perFlash = Engine::Tween::ActiveCount() - before;
    // Taken while the first flash is still running; no frame passes between the two counts, so no
    // tween can finish and blur the difference.
    before = Engine::Tween::ActiveCount();
    Strike(FossilPiece(*rock));
    EXPECT_EQ(Engine::Tween::ActiveCount() - before, perFlash)
        << "one flash per decrease, however often re-enabled";

    // The holder lets go of the rock but the rock lives on, so a subscription to its fossil would
    // outlive the flash if nobody removed it.
    holder->DiscardCurrent();
    Engine::Destroy(flash.GetGameObject());
    // Destruction needs a frame to complete, and the strike has to come after the component is
    // really gone.
    Engine::PlayerLoop::RunFrame();
    Strike(FossilPiece(*rock));  // the rock in the backpack is struck later: no one dead may hear it
}

TEST_F(DigViewsTest, StruckPanelFollowsStonePiecesAndKeepsItsTargetOnAFossilHit) {
    auto& object = Engine::GameObject::CreateInactive("Panel");
    auto& output = object.AddComponent<RecordingOutput>();
    auto& panel = object.AddComponent<View::Common::StonePieceHealthPanel>();
    // This panel is wired to the box alone, so the rock is never put in the holder here.
    SetEditorFields(panel, {{"_instrumentManager", {{"ref", "box"}}}}, {{"box", box}});
    object.SetActive(true);
    EXPECT_FALSE(output.visible);
    SedimentaryRock* rock = MakeRock();
    // Kept as a reference so the target can be compared with the very piece that was hit, whatever
    // the front of the list is afterwards.
    Core::FossilAndStone::IPiece& struck = StonePiece(*rock);
    Strike(struck);
    EXPECT_TRUE(output.visible);
    EXPECT_EQ(output.target, &struck.Health());
    Strike(FossilPiece(*rock));
    // Both halves matter: the count of one shows that the fossil hit set no new target, so the bar
    // still belongs to the struck stone piece.
    EXPECT_EQ(output.targetsSet, 1);
}

TEST_F(DigViewsTest, ACoinCountMissingForAnInstrumentIsLoggedAndTheTapGoesOn) {
    auto& linker =
        Make<View::CoinEffect::MoneyEffectLinker>("Linker", {{"_instrumentManager", {{"ref", "box"}}}});
    (void)linker;
    int laterCalls = 0;
    // Added once the linker is live, so the count reaches one only if the missing coin entry does
    // not stop the event from going on to later subscribers.
    auto later = box->InstrumentUsed().Add([&](const auto&) { ++laterCalls; });
    SedimentaryRock* rock = MakeRock();
    Strike(StonePiece(*rock));
    EXPECT_EQ(laterCalls, 1);
    EXPECT_TRUE(log.Contains("There are no coins for"));
}

TEST_F(DigViewsTest, HitEffectsShowOnDamagedStoneOnlyAndEndByThemselves) {
    // The template has no lifetime component, which makes the ending of its copy the job of the
    // hit component.
    auto& effect = Engine::GameObject::CreateInactive("Spark");
    auto& hits = Make<Korvath::RockHitEffectInput>("Hits", {{"_fossilInstrumentManager", {{"ref", "box"}}}});
    // The prefab is set after Make has already activated the component, so the test relies on it
    // being read at the moment of a hit.
    SetEditorFields(hits, {{"_effect_PREFAB", {{"ref", "spark"}}}}, {{"spark", &effect}});
    // Counts copies by the name that instantiation gives them; the template itself is called plain
    // Spark and stays out of the count. Only root objects of the active scene are looked at, so a
    // copy placed under a parent would be missed.
    auto count = [] {
        int n = 0;
        for (const auto& root : Engine::World::ActiveScene().Roots())
            if (root->GetName() == "Spark(Clone)") ++n;
        return n;
    };
    SedimentaryRock* rock = MakeRock();
    // The fossil goes first so that a count of zero cannot be mixed up with an effect left from
    // the stone.
    Strike(FossilPiece(*rock));
    EXPECT_EQ(count(), 0) << "no effect on the fossil";
    Strike(StonePiece(*rock));
    ASSERT_EQ(count(), 1);
    // 90 frames of 1/60 s make 1.5 seconds, within which the copy has to be gone.
    Engine::PlayerLoop::RunFrames(90, 1.0 / 60);
    EXPECT_EQ(count(), 0) << "a copy without a lifetime of its own still ends";
}
}  // namespace

namespace {
using Core::FossilInstruments::FossilInstrument;

class ToolbarTest : public DigViewsTest {
protected:
    // Hands out the shared resource, not a copy: a level or health set through it is seen by the
    // box and by every widget wired to it.
    FossilInstrument& Chisel() {
        auto* chisel = Engine::Resources::Load<FossilInstrument>("Instruments/Chisel");
        EXPECT_NE(chisel, nullptr);
        return *chisel;
    }
    // Needs the recording backend to be the active one, since the pointer is dereferenced at once.
    Engine::NullAudioBackend& Played() { return *Engine::Audio::Recorder(); }
    // The instrument's clips among what played (the struck stone has sounds of its own).
    std::vector<std::string> ToolClips() {
        std::vector<std::string> clips;
        // Order and repeats are kept, so a matcher with one element also proves that no second
        // tool clip was played.
        for (const std::string& clip : Played().ClipNames())
            if (clip.find("tool_") != std::string::npos) clips.push_back(clip);
        return clips;
    }
};

TEST_F(ToolbarTest, TapSoundsFollowWhatTheTapDid) {
    auto& object = Engine::GameObject::CreateInactive("Sounds");
    auto& source = object.AddComponent<Engine::AudioSource>();
    auto& sounds = object.AddComponent<View::FossilInstruments::Sounds::InstrumentSoundEvents>();
    SetEditorFields(sounds, {{"_source", {{"ref", "source"}}}, {"_instrumentBox", {{"ref", "box"}}}},
                    {{"source", &source}, {"box", box}});
    object.SetActive(true);
    FossilInstrument& chisel = Chisel();
    box->ChangeInstrument(&chisel);
    SedimentaryRock* rock = MakeRock();

    // Forgets what was played while the rock and the instrument were set up.
    Played().Clear();
    Strike(StonePiece(*rock));
    EXPECT_THAT(ToolClips(), ::testing::ElementsAre(::testing::HasSubstr("tool_chisel_hit_")));

    // The tap that takes the last health plays only the broken sound, a little later.
    chisel.Init(1, 1);
    Played().Clear();
    Strike(StonePiece(*rock));
    // No frame has run since the tap, so the delayed broken sound cannot have started; an ordinary
    // hit sound would show up here.
    EXPECT_TRUE(ToolClips().empty());
    // Four frames are about 0.067 seconds, which has to cover the delay of the broken sound.
    Engine::PlayerLoop::RunFrames(4, 1.0 / 60);
    EXPECT_THAT(ToolClips(), ::testing::ElementsAre(::testing::HasSubstr("tool_broken")));

    Played().Clear();
    Strike(StonePiece(*rock));  // a try with the broken instrument: at once
    // Checked without running a frame, unlike the tap before it, which is what shows that there is
    // no delay this time.
    EXPECT_THAT(ToolClips(), ::testing::ElementsAre(::testing::HasSubstr("tool_broken")));
}

TEST_F(ToolbarTest, LabelsShowHealthLevelAndDamageAndHideTheDamageAtTheTop) {
    // A fraction is kept and a whole number gets no decimals: 7.5 stays 7.5, while 10 is not
    // written as 10.0.
    EXPECT_EQ(View::FossilInstruments::HitsLeftLabel::Caption("{0}/{1}", 7.5f, 10), "7.5/10");
    // An infinite value becomes the sign with and without a number format in the placeholder.
    EXPECT_EQ(View::FossilInstruments::HitsLeftLabel::Caption("{0}/{1:0}", INFINITY, INFINITY), "∞/∞");
    EXPECT_EQ(View::FossilInstruments::HitsLeftLabel::Caption("{0}", 1234.5f, 2000), "1234.5")
        << "one culture on purpose: a decimal point";

    FossilInstrument& chisel = Chisel();
    auto& card = Engine::GameObject::CreateInactive("Card");
    // Both widgets start switched off themselves, not just through their parent. Activating the
    // card alone would leave their own flags false, so the ActiveSelf checks below prove that the
    // card's component turned them on.
    auto& upgradeText = Engine::GameObject::CreateInactive("Damage", &card.GetTransform());
    auto& text = upgradeText.AddComponent<Engine::Text>();
    auto& event = upgradeText.AddComponent<Engine::LocalizeStringEvent>();
    event.StringReference().SetReference("ui", "damage");
    auto& damage = upgradeText.AddComponent<View::FossilInstruments::InstrumentUpgradeInfo>();
    damage.label = &text;
    auto& levelText = Engine::GameObject::CreateInactive("Level", &card.GetTransform());
    auto& levelLabel = levelText.AddComponent<Engine::Text>();
    levelText.AddComponent<Engine::LocalizeStringEvent>().StringReference().SetReference("ui", "level");
    auto& level = levelText.AddComponent<View::FossilInstruments::InstrumentLevelInfo>();
    level.label = &levelLabel;
    auto& init = card.AddComponent<View::FossilInstruments::InstrumentIconInit>();
    SetEditorFields(
        init, {{"instrument", {{"ref", "chisel"}}}, {"need", {{{"ref", "damage"}}, {{"ref", "level"}}}}},
        {{"chisel", &chisel}, {"damage", &damage}, {"level", &level}});
    card.SetActive(true);
    ASSERT_TRUE(upgradeText.ActiveSelf()) << "the card's Init switches the widget on";
    ASSERT_TRUE(levelText.ActiveSelf());
    std::string atFirst = text.GetText();
    // The space closes the number: 30 or 3.5 would not match.
    EXPECT_THAT(atFirst, ::testing::HasSubstr("3 ")) << "damage 3 at level 1, in the price format";
    EXPECT_EQ(levelLabel.GetText(), "Level 1");
    // No frame runs between this and the checks, so the labels must react to the level change
    // itself rather than poll for it.
    chisel.SetLevel(2);
    EXPECT_THAT(text.GetText(), ::testing::HasSubstr("4 ")) << "an upgrade refreshes at once";
    EXPECT_EQ(levelLabel.GetText(), "Level 2");
    levelText.SetActive(false);
    chisel.SetLevel(3);
    EXPECT_EQ(levelLabel.GetText(), "Level 2") << "a switched-off label no longer follows";
    levelText.SetActive(true);
    EXPECT_EQ(levelLabel.GetText(), "Level 3") << "and catches up when switched on again";
    // A request beyond the top level is cut down to it. The expected caption is built from the
    // level actually reached, so the test does not depend on the maximum in the data.
    chisel.SetLevel(100);
    EXPECT_FALSE(upgradeText.ActiveSelf()) << "hidden at the maximum level";
    EXPECT_EQ(levelLabel.GetText(), "Level " + std::to_string(chisel.Level())) << "the top level, shown";
}

TEST_F(ToolbarTest, TheToolbarPictureFollowsTheBoxAndNamesAMissingSprite) {
    auto& object = Engine::GameObject::CreateInactive("Toolbar");
    auto& image = object.AddComponent<Engine::Image>();
    auto& swither = object.AddComponent<Korvath::FossilInstruments::UI::ToolbarImageSwither>();
    FossilInstrument& chisel = Chisel();
    // The sprite table is a list of key and value pairs, with the instrument as the key and a
    // picture path as the value; only the chisel gets an entry.
    SetEditorFields(swither,
                    {{"_image", {{"ref", "image"}}},
                     {"_instrumentBox", {{"ref", "box"}}},
                     {"_sprites", {{{"Key", {{"ref", "chisel"}}}, {"Value", "art/sprites/icons/coin.png"}}}}},
                    {{"image", &image}, {"box", box}, {"chisel", &chisel}});
    object.SetActive(true);
    // The lookup already runs on activation, with whatever instrument the box holds then. A miss
    // is logged and leaves the picture without a sprite.
    EXPECT_TRUE(log.Contains("There is no Brush for sprite!")) << "the default instrument has no entry";
    EXPECT_EQ(image.GetSprite(), nullptr);
    box->ChangeInstrument(&chisel);
    EXPECT_NE(image.GetSprite(), nullptr);
}
}  // namespace

namespace {
using View::FossilInstruments::InstrumentPanelInit;

class PanelTest : public ToolbarTest {
protected:
    // The base comes first because it unloads all resources; money loaded before it would point at
    // an unloaded object.
    void SetUp() override {
        ToolbarTest::SetUp();
        money = Engine::Resources::Load<Core::Economics::Currency>("Economics/Coins");
        ASSERT_NE(money, nullptr);
        money->Init();
        // Serves only as the parent for opened panels, so its number of children is the number of
        // panels alive.
        spawn = &Engine::GameObject::Create("Canvas").GetTransform();
    }
    // An inactive panel template with a restore button on it.
    InstrumentPanelInit& MakeTemplate(const std::string& name) {
        auto& object = Engine::GameObject::CreateInactive(name);
        auto& panel = object.AddComponent<InstrumentPanelInit>();
        // Active in itself but held back by its inactive parent, so it comes alive together with
        // an opened copy of the panel.
        auto& restoreObject = Engine::GameObject::Create("Restore", &object.GetTransform());
        auto& button = restoreObject.AddComponent<Engine::Button>();
        auto& restore = restoreObject.AddComponent<View::FossilInstruments::InstrumentRestoreButton>();
        SetEditorFields(
            restore,
            {{"button", {{"ref", "b"}}}, {"_instrumentBox", {{"ref", "box"}}}, {"_score", {{"ref", "m"}}}},
            {{"b", &button}, {"box", box}, {"m", money}});
        // Here the panel is given the button's game object, not its component.
        SetEditorFields(panel, {{"_need", {{{"ref", "r"}}}}}, {{"r", &restoreObject}});
        return panel;
    }
    // Meant for an opened panel. The result is dereferenced directly, so the panel must carry a
    // restore button, as copies from MakeTemplate do.
    static View::FossilInstruments::InstrumentRestoreButton& RestoreOf(InstrumentPanelInit& panel) {
        return *panel.GetGameObject()
                    .GetComponentInChildren<View::FossilInstruments::InstrumentRestoreButton>();
    }

    Core::Economics::Currency* money = nullptr;
    Engine::Transform* spawn = nullptr;
};

TEST_F(PanelTest, OnePanelIsOpenAtATimeAndTheSameOneIsNotMadeAgain) {
    InstrumentPanelInit& restore = MakeTemplate("RestorePanel");
    InstrumentPanelInit& other = MakeTemplate("OtherPanel");
    FossilInstrument& chisel = Chisel();
    auto* brush = Engine::Resources::Load<FossilInstrument>("Instruments/Brush");
    InstrumentPanelInit* first = InstrumentPanelInit::Open(&restore, spawn, chisel);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(InstrumentPanelInit::I(), first);
    // Returns the open panel and makes no copy; template and instrument both have to match, as the
    // next two calls show by changing one at a time.
    EXPECT_EQ(InstrumentPanelInit::Open(&restore, spawn, chisel), first) << "same template, same instrument";
    InstrumentPanelInit* second = InstrumentPanelInit::Open(&restore, spawn, *brush);
    EXPECT_NE(second, first);
    InstrumentPanelInit* third = InstrumentPanelInit::Open(&other, spawn, *brush);
    EXPECT_NE(third, second);
    // Three panels have been made by now; the two replaced ones leave the canvas once a frame has
    // run.
    Engine::PlayerLoop::RunFrame();
    EXPECT_EQ(spawn->GetGameObject().Children().size(), 1u) << "the replaced panels are gone";
    Engine::Destroy(third->GetGameObject());  // as a scene change does
    Engine::PlayerLoop::RunFrame();
    // The panel is destroyed from outside here, so the shared pointer has to clear itself rather
    // than keep the dead panel.
    EXPECT_EQ(InstrumentPanelInit::I(), nullptr);

    // Breaks the precondition of Open, which takes only inactive templates.
    restore.GetGameObject().SetActive(true);
    EXPECT_EQ(InstrumentPanelInit::Open(&restore, spawn, chisel), nullptr);
    EXPECT_TRUE(log.Contains("Object has to be disabled!"));
    // The canvas was already empty before the refused call, so a child found after this frame
    // could only be its failed copy.
    Engine::PlayerLoop::RunFrame();
    EXPECT_TRUE(spawn->GetGameObject().Children().empty())
        << "a copy that could not be set up is not left behind";
}

TEST_F(PanelTest, BreakingAnInstrumentOffersOneRestorePanelThatChargesItsPrice) {
    InstrumentPanelInit& restore = MakeTemplate("RestorePanel");
    auto& listener =
        Make<View::FossilInstruments::BrokenInstrumentListener>("Broken",
                                                                {{"restoreInstrument_PREFAB", {{"ref", "t"}}},
                                                                 {"spawnTransform", {{"ref", "s"}}},
                                                                 {"_instrumentBox", {{"ref", "box"}}}},
                                                                {{"t", &restore}, {"s", spawn}});
    (void)listener;
    FossilInstrument& chisel = Chisel();
    // The instrument changes after the listener is live, so the listener has to watch the box's
    // current instrument and not just the one it started with.
    box->ChangeInstrument(&chisel);
    chisel.Init(1, 1);
    SedimentaryRock* rock = MakeRock();
    Strike(StonePiece(*rock));
    InstrumentPanelInit* panel = InstrumentPanelInit::I();
    ASSERT_NE(panel, nullptr);
    Strike(StonePiece(*rock));
    EXPECT_EQ(InstrumentPanelInit::I(), panel) << "a tap with the broken instrument keeps the one panel";

    auto& button = RestoreOf(*panel);
    // Read from the button rather than fixed, so the amounts below stay one short of the price and
    // five over it whatever the data says.
    float price = button.Price();
    ASSERT_GT(price, 0);
    money->SetValue(price - 1);
    EXPECT_FALSE(panel->GetGameObject().GetComponentInChildren<Engine::Button>()->IsInteractable());
    // Calls the method directly, past the disabled button, so its own check of the money is what
    // gets tested.
    button.Restore();
    EXPECT_EQ(chisel.HP().Value(), 0) << "a click without the money does nothing";
    money->SetValue(price + 5);
    EXPECT_TRUE(panel->GetGameObject().GetComponentInChildren<Engine::Button>()->IsInteractable());
    // With the brush in hand, the later check can show that restoring also switches the box back
    // to the chisel.
    box->ChangeInstrument(Engine::Resources::Load<FossilInstrument>("Instruments/Brush"));
    button.Restore();
    EXPECT_EQ(money->Value(), 5);
    EXPECT_EQ(chisel.HP().Value(), chisel.HP().MaxValue());
    EXPECT_EQ(box->CurrentInstrument(), &chisel) << "the restored instrument is the current one";
    // Health is full again, so the balance stays at 5 instead of being charged a second time.
    button.Restore();
    EXPECT_EQ(money->Value(), 5) << "nothing to restore, nothing charged";
}

TEST_F(PanelTest, UpgradesChargeWhatTheyShowAndAnAdUpgradeIsFree) {
    FossilInstrument& chisel = Chisel();
    auto& object = Engine::GameObject::CreateInactive("Upgrade");
    auto& upgrade = object.AddComponent<View::FossilInstruments::InstrumentUpgrade>();
    SetEditorFields(upgrade, {{"_currencySO", {{"ref", "m"}}}}, {{"m", money}});
    // The instrument is handed over before activation, so the component never starts without one.
    upgrade.Init(chisel);
    object.SetActive(true);
    float cost = upgrade.Cost();
    // The price is rounded up to whole coins: a raw cost of 12.3 would be shown and charged as 13.
    EXPECT_EQ(cost, std::ceil(chisel.UpgrateCost()));
    // Exactly the price is the boundary case: it has to be enough, and it leaves zero.
    money->SetValue(cost);
    upgrade.Upgrade();
    EXPECT_EQ(chisel.Level(), 2);
    EXPECT_EQ(money->Value(), 0);
    // Runs with an empty purse, so the level can only come from the free path.
    upgrade.GrantUpgrade();
    EXPECT_EQ(chisel.Level(), 3);
    EXPECT_EQ(money->Value(), 0) << "a watched ad pays for the level";
    chisel.SetLevel(100);
    // Money to spare rules out the price as the reason for the refusal.
    money->SetValue(1e9f);
    EXPECT_FALSE(upgrade.CanUpgrade()) << "at the maximum";
    // Even the free path must stop at the top and leave the level at the maximum.
    upgrade.GrantUpgrade();
    EXPECT_EQ(chisel.Level(), chisel.Data()->MaxLevel());
}
}  // namespace
