/*
 * Builds fossils through FossilShatter and checks the parts it hands back, their answer to taps
 * and damage, the errors for incomplete stats and the sounds of hits. A tap goes from the fossil's
 * collider to the tool action given to the shatter, while the tests send damage straight to the
 * core, which halves the first hit and then ignores hits for a while. The shatter data passed to
 * GetFossil decides whether the fossil starts at full or at saved health. One case swaps in a
 * content folder of its own; the others load fossils by name from the usual one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Audio/AudioBackend.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Paths.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Scene.h"
#include "engine/Data/Resources.h"
#include "engine/Render/MeshRenderer.h"
#include "game/Core/Fossil/FossilSoundEvents.h"
#include "game/Core/Fossil/FossilStats.h"
#include "game/Core/FossilAndStone/MyLayerMasks.h"
#include "game/Core/RegisterTypes.h"
#include "game/Core/StoneGeneration/FossilShatter.h"
#include "game/Core/StoneGeneration/RuntimeFracture.h"
#include "game/Core/UserInput/SimpleClickData.h"

namespace {
using namespace Core::FossilAndStone;
using Core::Fossil::FossilData;

// An engine object, as the game's tool action is: holders follow it by Ref.
class RecordingInteract final : public Engine::Object, public IPieceInteract {
public:
    // Records the type and deals no damage, so a tap shows up in hits and leaves the health alone.
    void Interact(IPiece& piece, const glm::vec3&) override { hits.push_back(piece.Type()); }
    std::vector<PieceType> hits;
};

class FossilShatterCase : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        // Prefabs and stats name their types as text, such as FossilMesh, so the types have to be
        // registered before a test loads anything.
        Core::RegisterTypes();
    }
    void TearDown() override {
        Engine::PlayerLoop::Reset();
        // Loaded resources are dropped before the folder is put back, so that stats read from a
        // temporary folder do not linger into a later test.
        Engine::Resources::UnloadAll();
        // An empty path means UseContent was not called and the folder never changed.
        if (!previousContent.empty()) Engine::Paths::SetContentFolder(previousContent);
    }
    // A content folder of its own holding the given resource files.
    void UseContent(const std::vector<std::pair<std::string, std::string>>& files) {
        // Kept for TearDown. A second call in the same test would store the temporary folder here
        // and lose the real one, so call this once per test at most.
        previousContent = Engine::Paths::ContentFolder();
        std::filesystem::path root = std::filesystem::temp_directory_path() / "vastrel-fossil-shatter";
        // Files left by an earlier run would otherwise mix with the ones given now.
        std::filesystem::remove_all(root);
        for (const auto& [path, text] : files) {
            // The path is the resource name without its ending: FossilRarity/Common becomes
            // resources/FossilRarity/Common.json. Its parent folders must be made first, since
            // opening a file stream does not create them.
            std::filesystem::path file = root / "resources" / (path + ".json");
            std::filesystem::create_directories(file.parent_path());
            // The unnamed stream is closed at the end of the statement, so the text is on disk
            // before the content folder is switched.
            std::ofstream(file) << text;
        }
        Engine::Paths::SetContentFolder(root);
    }
    // Counts the roots of the active scene and not their children, so a stray object outside the
    // rock raises it. Objects left under the rock need the separate ChildCount check.
    int ObjectCount() const { return static_cast<int>(Engine::World::ActiveScene().Roots().size()); }

    // A fixture member, so it is still alive when TearDown resets the loop and the fossils that
    // refer to it.
    RecordingInteract tool;
    std::filesystem::path previousContent;
    Engine::LogCapture log;
};
}  // namespace

TEST_F(FossilShatterCase, BuildsTheFossilWithHiddenFragmentsAndACentreNode) {
    FossilData* stats = FossilData::LoadFromResources("Ammonite");
    ASSERT_NE(stats, nullptr);
    Engine::GameObject& rock = Engine::GameObject::Create("Rock");
    FossilShatter shatter(&tool);
    Core::Fossil::FossilLinks fossil = shatter.GetFossil(
        rock.GetTransform(), *stats, *FractureArg::FossilExample(), FossilRandomShatterData());

    Core::Fossil::FossilMesh* model = fossil.Mesh();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetGameObject().GetName(), "Ammonite(Clone)");
    EXPECT_EQ(model->GetTransform().GetParent(), &rock.GetTransform());
    EXPECT_EQ(model->GetGameObject().GetLayer(), MyLayerMasks::StoneGameObjectLayer());
    ASSERT_NE(fossil.Root(), nullptr);
    Engine::GameObject& root = fossil.Root()->GetGameObject();
    EXPECT_EQ(root.GetName(), "FossilRoot");
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_EQ(root.GetTransform().GetParent(), &rock.GetTransform());
    ASSERT_GE(fossil.Compound().InvisiblePieces().size(), 5u);
    // The fragments are hidden twice over: their root is inactive and each renderer is off as
    // well.
    for (const auto& piece : fossil.Compound().InvisiblePieces())
        EXPECT_FALSE(piece.Get()->GetGameObject().GetComponent<Engine::MeshRenderer>()->IsEnabled());
    ASSERT_NE(fossil.PieceNode(), nullptr);
    EXPECT_EQ(fossil.PieceNode()->GetGameObject().GetName(), "Collider");
    EXPECT_FLOAT_EQ(fossil.Core()->Health().Value(), 4);
    EXPECT_FLOAT_EQ(fossil.Core()->Fragility(), 0.1f);

    // The first tap reaches the tool as a hit on a fossil. After Remove the same tap must add
    // nothing, so the count stays at 1.
    fossil.Collider()->Interact(Korvath::UserInput::SimpleClickData({0, 0, 0}));
    EXPECT_EQ(tool.hits, std::vector<PieceType>{PieceType::Fossil});
    fossil.Collider()->Remove();
    fossil.Collider()->Interact(Korvath::UserInput::SimpleClickData({0, 0, 0}));
    EXPECT_EQ(tool.hits.size(), 1u) << "a removed tap target refuses taps";
}

// Under ASan: a tap after the tool action went reaches nothing.
TEST_F(FossilShatterCase, TheFossilsTapTargetOutlivesItsToolAction) {
    // Two ways of having no working action: one that is destroyed after the fossil was built, and
    // one that is alive but does nothing.
    for (bool plain : {false, true}) {
        SCOPED_TRACE(plain ? "the null action" : "a tool action that went");
        auto gone = std::make_unique<RecordingInteract>();
        NullPieceInteract null;
        Engine::GameObject& rock = Engine::GameObject::Create("Rock");
        // The cast gives both branches a common type; two pointers to unrelated classes could not
        // share one conditional expression.
        FossilShatter shatter(plain ? static_cast<IPieceInteract*>(&null) : gone.get());
        auto fossil = shatter.GetFossil(rock.GetTransform(), *FossilData::LoadFromResources("Ammonite"),
                                        *FractureArg::FossilExample(), FossilRandomShatterData());
        // The action goes after the collider has been set up with it, so the tap has to notice the
        // loss by itself.
        gone.reset();
        fossil.Collider()->Interact(Korvath::UserInput::SimpleClickData({0, 0, 0}));
        EXPECT_FLOAT_EQ(fossil.Core()->Health().Value(), 4) << "nothing acted on the fossil";
    }
}

TEST_F(FossilShatterCase, FirstHitCountsHalfThenTheFossilIsImmuneForHalfASecond) {
    FossilShatter shatter(&tool);
    Engine::GameObject& rock = Engine::GameObject::Create("Rock");
    auto fossil = shatter.GetFossil(rock.GetTransform(), *FossilData::LoadFromResources("Trilobite"),
                                    *FractureArg::FossilExample(), FossilSaveShatterData(3));
    Core::Fossil::FossilCore& core = *fossil.Core();
    EXPECT_FLOAT_EQ(core.Health().Value(), 3) << "the saved health, under the maximum of 3.5";
    // Half of 2 counts, so 3 falls to 2. Eighteen frames are 0.3 s, inside the protection, and the
    // next hit does nothing. Thirty-six frames are 0.6 s, past it, and the full 1.5 applies. It is
    // below the remaining 2, so the result is not limited by the health left.
    EXPECT_FLOAT_EQ(core.GetDamage(2), 1);
    Engine::PlayerLoop::RunFrames(18, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(core.GetDamage(2), 0) << "0.3 s after the first hit";
    Engine::PlayerLoop::RunFrames(18, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(core.GetDamage(1.5f), 1.5f) << "after the protection";
}

TEST_F(FossilShatterCase, KindsThatCannotMakeAFossilThrowAndLeaveNothing) {
    // Each faulty kind lacks one thing while the rest is in place, so its message can come from
    // that gap alone: NoModel has a rarity but no prefab, Silent has both but its prefab carries
    // no sounds, and Plain has a sounding prefab but no rarity.
    UseContent({
        {"SplitBehavior/FossilExample", R"({"type": "FractureArg", "amountOfFragments": 4})"},
        {"FossilRarity/Common", R"({"type": "FossilRarity"})"},
        {"FossilSounds/Shell", R"({"type": "FossilSounds"})"},
        {"FossilStats/NoModel",
         R"({"type": "FossilStats", "fossilRarity": {"asset": "FossilRarity/Common"}})"},
        {"FossilStats/Silent",
         R"({"type": "FossilStats", "fossilMesh_PREFAB": "Prefabs/Silent", "fossilRarity": {"asset": "FossilRarity/Common"}})"},
        {"FossilStats/Plain", R"({"type": "FossilStats", "fossilMesh_PREFAB": "Prefabs/Sounding"})"},
        {"Prefabs/Silent", R"({"name": "Silent", "components": [{"type": "FossilMesh"}]})"},
        {"Prefabs/Sounding",
         R"({"name": "Sounding", "components": [{"type": "FossilMesh", "_sounds": {"ref": "."}},
             {"type": "FossilSoundEvents", "_soundsObj": {"asset": "FossilSounds/Shell"}}]})"},
    });
    struct Case {
        const char* id;
        const char* message;
    };
    const Case cases[] = {
        {"NoModel", "FossilStats with ID NoModel doesn't have mesh_PREFAB!"},
        {"Silent", "FossilStats with ID Silent doesn't have sounds!"},
        {"Plain", "FossilStats with ID Plain has no rarity!"},
    };
    FossilShatter shatter(&tool);
    Engine::GameObject& rock = Engine::GameObject::Create("Rock");
    for (const Case& c : cases) {
        FossilData* stats = FossilData::LoadFromResources(c.id);
        ASSERT_NE(stats, nullptr) << c.id;
        // Check reports the same text that GetFossil throws, so a caller can ask beforehand
        // without handling an exception.
        EXPECT_EQ(FossilShatter::Check(*stats), c.message);
        try {
            shatter.GetFossil(rock.GetTransform(), *stats, *FractureArg::FossilExample(),
                              FossilRandomShatterData());
            // Reached just when GetFossil returns normally. An exception of another type passes
            // the handler below and fails the test too.
            ADD_FAILURE() << c.id << " made a fossil";
        } catch (const FossilShatterException& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
            EXPECT_EQ(error.Stats, stats);
        }
        // Gives removals that wait for a frame the chance to finish before the count, which then
        // finds the rock as the single root.
        Engine::PlayerLoop::RunFrame();
        EXPECT_EQ(rock.GetTransform().ChildCount(), 0) << c.id;
        EXPECT_EQ(ObjectCount(), 1) << c.id;
    }
}

TEST_F(FossilShatterCase, HitsPlayAHitClipAndTheKillingHitOnlyTheBreakClip) {
    // Clearing the backend makes the recorder available; it keeps a history of played clips for
    // the test to read.
    Engine::Audio::SetBackend(nullptr);
    Engine::NullAudioBackend* played = Engine::Audio::Recorder();
    ASSERT_NE(played, nullptr);
    Engine::GameObject& speaker = Engine::GameObject::Create("Fossil sounds");
    auto& source = speaker.AddComponent<Engine::AudioSource>();
    // Keeps the source from playing by itself, which would add an entry to the history.
    source.playOnAwake = false;
    auto& shared = speaker.AddComponent<Core::Fossil::FossilAudioSource>();
    shared.SetAudioSource(&source);

    FossilShatter shatter(&tool);
    Engine::GameObject& rock = Engine::GameObject::Create("Rock");
    auto fossil = shatter.GetFossil(rock.GetTransform(), *FossilData::LoadFromResources("Ammonite"),
                                    *FractureArg::FossilExample(), FossilRandomShatterData());
    // Drops anything recorded during the build, so the single entry expected below belongs to the
    // hit.
    played->Clear();
    fossil.Core()->GetDamage(1);
    ASSERT_EQ(played->History().size(), 1u);
    EXPECT_NE(played->History()[0].clip.find("fossil_hit_shell"), std::string::npos)
        << played->History()[0].clip;
    // Forty frames are about 0.67 s, past the half second of protection after the first hit.
    // Without the wait the killing hit would be ignored and no break clip would play.
    Engine::PlayerLoop::RunFrames(40, 1.0 / 60.0);
    played->Clear();
    fossil.Core()->GetDamage(100);
    ASSERT_EQ(played->History().size(), 1u);
    EXPECT_NE(played->History()[0].clip.find("fossil_break_shell"), std::string::npos)
        << played->History()[0].clip;
}
