/*
 * Stages a small scene from JSON text, commits it and runs one frame to show that components are
 * created by type name with their fields filled in. Registration has to come first, because
 * staging looks the type names up.
 */
#include <gmock/gmock.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Data/SceneFile.h"
#include "libs/QuovarExtentions/Random/RandomRotate.h"
#include "libs/QuovarExtentions/RegisterTypes.h"
#include "libs/QuovarExtentions/TransformCopy.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
class RegisterTypesTest : public QuovarTest::SceneTest {};

TEST_F(RegisterTypesTest, ComponentsLoadFromASceneFileWithTheirEditorFields) {
    QuovarExtentions::RegisterTypes();
    // RandomScale and SpriteCopy carry no fields, so they must stage and run a frame on their
    // defaults.
    const Engine::Json scene = Engine::Json::parse(R"({"objects": [
        {"name": "Target", "transform": {"position": [1, 2, 3]}},
        {"name": "Follower", "components": [
            {"type": "TransformCopy", "_target": {"ref": "Target"}, "CopyPosition": true},
            {"type": "RandomRotate", "RandomY": true, "Y": {"Max": 45, "Min": 45}},
            {"type": "RandomScale"},
            {"type": "SpriteCopy"}]}]})");
    auto staged = Engine::SceneFile::StageJson(scene, "test.json");
    ASSERT_TRUE(staged->Ok()) << ::testing::PrintToString(staged->Errors());
    staged->Commit(Engine::World::ActiveScene());
    Engine::PlayerLoop::RunFrame();

    Engine::GameObject* follower = Engine::World::Find("Follower");
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->GetTransform().GetPosition(), glm::vec3(1, 2, 3));
    // Min and Max are both 45, which leaves the random angle one possible result; the tolerance
    // covers float rounding.
    EXPECT_NEAR(follower->GetTransform().GetEulerAngles().y, 45, 1e-3f);
}
}  // namespace
