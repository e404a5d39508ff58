/*
 * Checks which parts of a target's transform TransformCopy takes over when a frame runs, and that
 * it keeps the last values once the target is destroyed. The fixture builds the target and a copy
 * under an offset parent; each test then sets the editor fields, runs frames and compares the two
 * transforms.
 */
#include <gmock/gmock.h>

#include "engine/Core/GameObject.h"
#include "libs/QuovarExtentions/TransformCopy.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using QuovarExtentions::TransformCopy;
using QuovarTest::SetEditorFields;

class TransformCopyTest : public QuovarTest::SceneTest {
protected:
    void SetUp() override {
        // The base resets the world, so it has to run before any object is created.
        SceneTest::SetUp();
        target = &Engine::GameObject::Create("target").GetTransform();
        target->SetPosition({1, 2, 3});
        target->SetRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0)));
        target->SetLocalScale({2, 2, 2});
        // The copy sits under a moved parent, so world and local values differ.
        auto& parent = Engine::GameObject::Create("parent");
        parent.GetTransform().SetPosition({10, 0, 0});
        // To match the target at (1,2,3) under a parent at x = 10, the local position must become
        // (-9,2,3). Copying local values would land at (11,2,3) and fail.
        self = &Engine::GameObject::Create("copy", &parent.GetTransform()).GetTransform();
        copy = &self->GetGameObject().AddComponent<TransformCopy>();
    }
    Engine::Transform* target = nullptr;
    Engine::Transform* self = nullptr;
    TransformCopy* copy = nullptr;
};

TEST_F(TransformCopyTest, CopiesOnlyTheFlaggedPartsAfterTheFrame) {
    struct Case {
        const char* name;
        bool position, rotate, scale;
    };
    for (Case c : {Case{"position", true, false, false}, Case{"rotation", false, true, false},
                   Case{"scale", false, false, true}, Case{"all", true, true, true}}) {
        // All three parts start out different from the target, so a part copied without its flag
        // shows up as an unexpected match.
        self->SetPosition({0, 0, 0});
        self->SetRotation({1, 0, 0, 0});
        self->SetLocalScale({1, 1, 1});
        // The component is reused between cases, so every flag is written each time, or one could
        // stay on from the case before.
        SetEditorFields(*copy, {{"_target", {{"ref", "target"}}},
                                {"CopyPosition", c.position},
                                {"CopyRotate", c.rotate},
                                {"CopyScale", c.scale}},
                        {{"target", target}});
        Engine::PlayerLoop::RunFrame();
        EXPECT_EQ(self->GetPosition() == target->GetPosition(), c.position) << c.name;
        EXPECT_EQ(self->GetRotation() == target->GetRotation(), c.rotate) << c.name;
        EXPECT_EQ(self->GetLocalScale() == target->GetLocalScale(), c.scale) << c.name;
    }
}

TEST_F(TransformCopyTest, FollowsAMovingTargetAndStopsWhenItIsGone) {
    SetEditorFields(*copy, {{"_target", {{"ref", "target"}}}, {"CopyPosition", true}}, {{"target", target}});
    Engine::PlayerLoop::RunFrame();
    target->SetPosition({4, 5, 6});
    Engine::PlayerLoop::RunFrame();
    EXPECT_EQ(self->GetPosition(), glm::vec3(4, 5, 6));

    Engine::Destroy(target->GetGameObject());
    Engine::PlayerLoop::RunFrames(2);
    EXPECT_EQ(self->GetPosition(), glm::vec3(4, 5, 6));
}
}  // namespace
