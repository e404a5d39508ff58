#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "game/Core/Stone/StonePiecesCompound.h"
#include "game/Core/Stone/StoneStats.h"
#include "game/Core/StoneGeneration/RockCreator.h"
#include "tests/game/Core/Common/GameGlTest.h"

namespace {
using namespace Core::CompleteRock;

void Remesh(IRock* rock) {
    if (auto* base = dynamic_cast<RockBase*>(rock)) base->UpdateMesh();
}

// A shipped limestone rock drawn through GL, struck, and again after its restore from the record.
// VASTREL_SCREENSHOT_OUT=<prefix> writes <prefix>-whole.png, -struck.png and -restored.png.
class RockGlTest : public GameTest::GameGlTest {
protected:
    void SetUp() override {
        GameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        camera = &AddCamera({0, 0, -3.2f}, {0.1f, 0.12f, 0.2f, 1});
        AddSun({35, 25, 0}, Engine::Color(0.35f, 0.35f, 0.35f, 1));
    }

    // Pixels that are not the background, and those that differ clearly from the same pixel of another shot.
    static int Covered(const Engine::Texture2D& shot) {
        int covered = 0;
        Engine::Color32 background = shot.GetPixel32(2, 2);
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x) covered += shot.GetPixel32(x, y) != background;
        return covered;
    }
    static int Changed(const Engine::Texture2D& a, const Engine::Texture2D& b) {
        int changed = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) {
                glm::ivec4 d = glm::ivec4(a.GetPixel32(x, y)) - glm::ivec4(b.GetPixel32(x, y));
                changed += std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 60;
            }
        return changed;
    }

    Engine::Camera* camera = nullptr;
    Core::FossilAndStone::NullPieceInteract tool;
    Engine::LogCapture log;
};

TEST_F(RockGlTest, AStruckRockShowsItsCracksAndGlowLiveAndAfterItsRestore) {
    auto* kind = Core::Stone::StoneStats::LoadFromResources("Limestone");
    ASSERT_NE(kind, nullptr);
    IRock* rock = RockCreator::CreateRock(nullptr, *kind, 1, &tool, "", 17);
    ASSERT_NE(rock, nullptr);
    rock->GetGameObject().GetTransform().SetEulerAngles({15, 200, 0});
    Remesh(rock);
    auto whole = Shot("whole");
    ASSERT_NE(whole, nullptr);

    // Strike the pieces facing the camera (the lower-z half), each to a different share of its health.
    const auto& pieces = rock->Stone().Compound()->StonePieces();
    int struck = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        Engine::GameObject& object = pieces[i].Core()->GetGameObject();
        if (object.GetTransform().GetPosition().z > 0) continue;
        float max = pieces[i].Core()->Health().MaxValue();
        pieces[i].Core()->GetDamage(max * (0.3f + 0.5f * static_cast<float>(struck % 3) / 2.0f));
        ++struck;
    }
    ASSERT_GT(struck, 3);
    Remesh(rock);
    Engine::PlayerLoop::RunFrames(2, 1.0 / 60.0);  // near the glow's peak
    auto live = Shot("struck");
    ASSERT_NE(live, nullptr);
    SedimentaryRockSave save = rock->CreateSave();
    glm::vec3 angles = rock->GetGameObject().GetTransform().GetEulerAngles();
    rock->Destroy();
    Engine::PlayerLoop::RunFrames(1, 1.0 / 60.0);

    IRock* restored = RockCreator::CreateFromSave(save, &tool);
    ASSERT_NE(restored, nullptr);
    restored->GetGameObject().GetTransform().SetEulerAngles(angles);
    Remesh(restored);
    Engine::PlayerLoop::RunFrames(30, 1.0 / 60.0);  // the glow has ended
    auto again = Shot("restored");
    ASSERT_NE(again, nullptr);

    int covered = Covered(*whole);
    ASSERT_GT(covered, 5000);
    // No hole where the damaged pieces are: the restored rock covers what the whole one did.
    EXPECT_GT(Covered(*again), covered * 97 / 100);
    EXPECT_GT(Covered(*live), covered * 97 / 100);
    // Cracks (and, live, the glow) change a good part of the struck face.
    EXPECT_GT(Changed(*whole, *live), covered / 20);
    EXPECT_GT(Changed(*whole, *again), covered / 20);
    // The glow brightens the live shot beyond the restored one, whose glow has run out.
    EXPECT_GT(Changed(*live, *again), covered / 50);
}
}  // namespace
