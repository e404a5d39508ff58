/*
 * Checks a component that picks one sprite from a configured list and hands it to a renderer when
 * its object wakes. Make builds a fresh object for every draw, and the tests read the outcome
 * straight from the renderer it returns.
 */
#include <set>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "game/View/RandomSpriteSystem/RandomSprite.h"
#include "tests/game/View/LocalizedContent.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using View::RandomSpriteSystem::RandomSprite;

class RandomSpriteTest : public QuovarTest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ViewTest::UseEnglishContent();
    }
    Engine::SpriteRenderer& Make(const Engine::Json& sprites) {
        // Created inactive so that waking waits for SetActive(true); the renderer reference and
        // the list have to be in place by then.
        auto& object = Engine::GameObject::CreateInactive("decor");
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        auto& random = object.AddComponent<RandomSprite>();
        QuovarTest::SetEditorFields(
            random, {{"_spriteRenderer", {{"ref", "r"}}}, {"_sprite", {{"_values", sprites}}}},
            {{"r", &renderer}});
        object.SetActive(true);
        return renderer;
    }
};

TEST_F(RandomSpriteTest, ShowsOneOfTheListAtWake) {
    const Engine::Json sprites = {"art/sprites/icons/coin.png", "art/sprites/icons/amber.png"};
    std::set<const Engine::Sprite*> seen;
    // Each pass wakes a new object. If both pictures are equally likely, 40 draws all alike come
    // up about once in 5.5e11 runs.
    for (int i = 0; i < 40; ++i) seen.insert(Make(sprites).GetSprite().get());
    EXPECT_EQ(seen.size(), 2u) << "both pictures come up";
    EXPECT_FALSE(seen.contains(nullptr));
}

TEST_F(RandomSpriteTest, AnEmptyListLeavesTheRenderersSprite) {
    Engine::LogCapture log;
    Engine::SpriteRenderer& renderer = Make(Engine::Json::array());
    EXPECT_EQ(renderer.GetSprite(), nullptr);
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1);
}
}  // namespace
