/*
 * Checks that SpriteCopy passes the sprite of its source renderer to its target renderer when a
 * frame runs, and that the target keeps its last sprite once the source is destroyed. References
 * are set through JSON fields, as a scene would do it.
 */
#include <gmock/gmock.h>

#include "engine/Core/GameObject.h"
#include "engine/Render/SpriteRenderer.h"
#include "libs/QuovarExtentions/SpriteCopy.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using QuovarExtentions::SpriteCopy;

class SpriteCopyTest : public QuovarTest::SceneTest {};

TEST_F(SpriteCopyTest, TargetTakesTheSourceSpriteAfterEachFrame) {
    auto& source = Engine::GameObject::Create("source").AddComponent<Engine::SpriteRenderer>();
    auto& target = Engine::GameObject::Create("target").AddComponent<Engine::SpriteRenderer>();
    auto& copy = Engine::GameObject::Create("copy").AddComponent<SpriteCopy>();
    QuovarTest::SetEditorFields(copy, {{"_source", {{"ref", "source"}}}, {"_target", {{"ref", "target"}}}},
                                {{"source", &source}, {"target", &target}});
    auto texture = std::make_shared<Engine::Texture2D>(4, 4);
    // Both sprites share one texture, so the checks must tell them apart by sprite.
    auto first = Engine::Sprite::FromTexture(texture);
    auto second = Engine::Sprite::FromTexture(texture);

    source.SetSprite(first);
    Engine::PlayerLoop::RunFrame();
    EXPECT_EQ(target.GetSprite(), first);

    source.SetSprite(second);
    Engine::PlayerLoop::RunFrame();
    EXPECT_EQ(target.GetSprite(), second);

    // A renderer that is gone leaves the other one as it is.
    Engine::Destroy(source.GetGameObject());
    // The second frame starts with the source gone even if removal waits for the end of the first.
    Engine::PlayerLoop::RunFrames(2);
    EXPECT_EQ(target.GetSprite(), second);
}
}  // namespace
