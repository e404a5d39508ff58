#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Core/Scene.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "game/Core/Common/RockConverter.h"
#include "game/Core/Common/RockHelper.h"
#include "game/Core/Mechanics/PointSpawnPosition.h"
#include "game/Core/RandomObjectSpawnerSystem/SpawnPointList.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "game/View/CameraComponents/CameraMovement.h"
#include "tests/game/Core/Common/ShippedDataCase.h"

namespace {
constexpr int WIDTH = 1080, HEIGHT = 1920;

struct Site {
    const char* scene;
    const char* rockData;
};

// A dig scene as it ships, in the portrait reference window.
class DigFraming : public DigTest::ShippedDataCase {
protected:
    void SetUp() override {
        ShippedDataCase::SetUp();
        Engine::Screen::SetSize(WIDTH, HEIGHT);
    }
    void TearDown() override {
        ShippedDataCase::TearDown();
        Engine::Screen::SetSize(540, 960);
    }

    // The lowest screen y a lying rock may reach: above every button of the bottom band, in any state.
    static float BottomBandTop() {
        float top = 0;
        for (auto* button : Engine::World::FindObjectsOfType<Engine::Button>(true)) {
            auto* rect = button->GetGameObject().GetComponent<Engine::RectTransform>();
            if (rect == nullptr) continue;
            // Hidden buttons have not been laid out yet: place the chain down to this one.
            std::vector<Engine::RectTransform*> chain;
            for (Engine::GameObject* o = &button->GetGameObject(); o != nullptr; o = o->Parent())
                if (auto* r = o->GetComponent<Engine::RectTransform>()) chain.push_back(r);
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ApplyLayout((*it)->ParentRect());
            auto corners = rect->GetWorldCorners();
            bool inBand = corners[0].y < HEIGHT * 0.25f && corners[1].y - corners[0].y < HEIGHT * 0.25f;
            if (inBand) top = std::max(top, corners[1].y);
        }
        return top;
    }

    // A rock lying at `where` with the tap circle of radius `reach` shows whole in the first view, big
    // enough to tap, clear of the bottom band and of the top buttons.
    static void ExpectInFirstView(const Engine::Camera& camera, glm::vec3 where, float reach, float band,
                                  const std::string& name) {
        glm::vec3 centre = camera.WorldToScreenPoint(where);
        float radius = camera.WorldToScreenPoint(where + glm::vec3(reach, 0, 0)).x - centre.x;
        std::string rock =
            "a rock at " + name + " (" + std::to_string(centre.x) + ", " + std::to_string(centre.y) + ")";
        EXPECT_GT(radius, WIDTH * 0.08f) << rock << " is too small to tap";
        EXPECT_GE(centre.x - radius, 0) << rock << " runs off the left edge";
        EXPECT_LE(centre.x + radius, WIDTH) << rock << " runs off the right edge";
        EXPECT_GE(centre.y - radius, band) << rock << " lies under the bottom band";
        EXPECT_LE(centre.y + radius, HEIGHT * 0.75f) << rock << " lies under the top buttons";
    }
};

// Each site: whichever points the shuffle hands the rocks, the first view shows every rock whole, and the
// pans reach every pickup point without showing past the backdrop.
class DigSiteFraming : public DigFraming, public ::testing::WithParamInterface<Site> {};

TEST_P(DigSiteFraming, TheFirstViewShowsEveryRockAndThePansStayOnTheBackdrop) {
    const Site& site = GetParam();
    auto* recipe = Engine::Resources::Load<Core::CompleteRock::RandomRockData>(site.rockData);
    ASSERT_NE(recipe, nullptr);
    ASSERT_TRUE(Engine::SceneManager::LoadScene(site.scene));
    Engine::PlayerLoop::RunFrames(2);
    Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto* movement = camera->GetGameObject().GetComponent<View::CameraComponents::CameraMovement>();
    ASSERT_NE(movement, nullptr);
    float band = BottomBandTop();
    ASSERT_GT(band, 200) << "the HUD's bottom band has its buttons";
    auto* rockPoints = Engine::World::FindObjectOfType<Korvath::Vastrel::Mechanics::PointSpawnPosition>();
    auto* pickupPoints = Engine::World::FindObjectOfType<Core::RandomObjectSpawnerSystem::SpawnPointList>();
    ASSERT_NE(rockPoints, nullptr);
    ASSERT_NE(pickupPoints, nullptr);

    // The shuffle may hand a rock any point, so every point is judged as if a rock lay on it.
    auto rocks = Engine::World::FindObjectsOfType<Core::CompleteRock::NotReadyRock>();
    ASSERT_EQ(static_cast<int>(rocks.size()), recipe->Amount());
    float rockScale = rocks.front()->GetTransform().GetLocalScale().x;
    for (auto* rock : rocks)
        EXPECT_EQ(rock->GetTransform().GetParent()->GetParent(), &rockPoints->GetTransform())
            << "every rock lies on a spawn point";
    Engine::Transform& points = rockPoints->GetTransform();
    ASSERT_EQ(points.ChildCount(), 8);
    for (int i = 0; i < points.ChildCount(); ++i) {
        const Engine::Transform& point = *points.GetChild(i);
        ExpectInFirstView(*camera, point.GetPosition(),
                          Core::Common::RockHelper::COLLIDER_RADIOUS * rockScale * point.GetLossyScale().x,
                          band, point.GetGameObject().GetName());
    }

    float halfWidth = camera->GetOrthographicSize() * camera->Aspect();
    float left = movement->LeftLimit() - halfWidth, right = movement->RightLimit() + halfWidth;
    Engine::SpriteRenderer* backdrop = nullptr;
    for (auto* sprite : Engine::World::FindObjectsOfType<Engine::SpriteRenderer>())
        if (sprite->GetGameObject().GetName() == "Backdrop") backdrop = sprite;
    ASSERT_NE(backdrop, nullptr);
    Engine::Bounds ground = backdrop->GetBounds();
    EXPECT_GE(left, ground.Min.x - 1e-3f) << "the pan shows past the backdrop's left edge";
    EXPECT_LE(right, ground.Max.x + 1e-3f) << "the pan shows past the backdrop's right edge";
    EXPECT_LE(ground.Min.y, camera->GetTransform().GetPosition().y - camera->GetOrthographicSize());
    EXPECT_GE(ground.Max.y, camera->GetTransform().GetPosition().y + camera->GetOrthographicSize());

    // The pickups lie about the rest of the site: the pans bring each into view, clear of the bottom band.
    Engine::Transform& pickups = pickupPoints->GetTransform();
    ASSERT_EQ(pickups.ChildCount(), 6);
    for (int i = 0; i < pickups.ChildCount(); ++i) {
        Engine::Transform& point = *pickups.GetChild(i);
        glm::vec3 p = point.GetPosition();
        EXPECT_TRUE(left + 0.5f <= p.x && p.x <= right - 0.5f)
            << point.GetGameObject().GetName() << " at x " << p.x << " is out of the pans' reach";
        EXPECT_GE(camera->WorldToScreenPoint(p).y, band) << point.GetGameObject().GetName();
    }
}

INSTANTIATE_TEST_SUITE_P(Sites, DigSiteFraming,
                         ::testing::Values(Site{"Quarry 1", "RockData/Quarry"},
                                           Site{"Desert 1", "RockData/Desert"},
                                           Site{"Cliffs 1", "RockData/Cliffs"},
                                           Site{"Tundra 1", "RockData/Tundra"},
                                           Site{"Volcano 1", "RockData/Volcano"}),
                         [](const ::testing::TestParamInfo<Site>& info) {
                             std::string name = info.param.scene;
                             return name.substr(0, name.find(' '));
                         });
// The tutorial rock and, once they come, the practice rocks.
TEST_F(DigFraming, TheTutorialRocksLieWholeInTheFirstView) {
    ASSERT_TRUE(Engine::SceneManager::LoadScene("TutorialDig"));
    Engine::PlayerLoop::RunFrames(2);
    for (auto* converter : Engine::World::FindObjectsOfType<Core::Common::RockConverter>(true))
        if (Engine::GameObject* practice = converter->GetGameObject().Parent()) practice->SetActive(true);
    Engine::PlayerLoop::RunFrames(1);
    Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    float band = BottomBandTop();
    auto converters = Engine::World::FindObjectsOfType<Core::Common::RockConverter>();
    ASSERT_EQ(converters.size(), 4u);
    for (auto* converter : converters) {
        ASSERT_NE(converter->Instance(), nullptr);
        const Engine::Transform& rock = converter->GetTransform();
        ExpectInFirstView(
            *camera, rock.GetPosition(), Core::Common::RockHelper::COLLIDER_RADIOUS * rock.GetLossyScale().x,
            band, converter->FossilStats() != nullptr ? converter->FossilStats()->GetName() : "no find");
    }
}
}  // namespace
