/*
 * Drives an object with HideAfterLoad and a counting probe through the player loop, and checks
 * that it is active after its first frame, inactive after its second, and gets no update from then
 * on.
 */
#include <gmock/gmock.h>

#include "engine/Core/GameObject.h"
#include "game/Core/HideAfterLoadSystem/HideAfterLoad.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using Core::HideAfterLoadSystem::HideAfterLoad;

class HideAfterLoadTest : public QuovarTest::SceneTest {};

struct FrameProbe : Engine::Component {
    int starts = 0, updates = 0;
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

TEST_F(HideAfterLoadTest, ObjectLivesOneFrameAfterItStartsThenHides) {
    auto& object = Engine::GameObject::Create("panel");
    object.AddComponent<HideAfterLoad>();
    auto& probe = object.AddComponent<FrameProbe>();

    Engine::PlayerLoop::RunFrame();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(probe.starts, 1);
    Engine::PlayerLoop::RunFrame();
    EXPECT_FALSE(object.ActiveSelf());
    // Taken after the hiding frame: one update in the starting frame and one in the next make 2,
    // and three more frames must not add to it.
    const int updates = probe.updates;
    EXPECT_EQ(updates, 2) << "the object took part in the frame it was hidden in";
    Engine::PlayerLoop::RunFrames(3);
    EXPECT_EQ(probe.updates, updates);
}
}  // namespace
