/*
 * Checks the camera's conversions between screen and world, the choice of the main camera, and
 * culling by layer. The fixture fixes the screen at 540 by 960, and the expected coordinates are
 * worked out from that size and its aspect ratio of 0.5625. Screen points carry a depth in z,
 * measured forward from the camera.
 */
#include "engine/Render/Camera.h"

#include <gmock/gmock.h>

#include "engine/Core/Transform.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshFilter.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Screen.h"
#include "tests/engine/Core/CoreFixture.h"

namespace {
using namespace Engine;

class CameraTest : public EngineTest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        Screen::SetSize(540, 960);
    }
    // The camera belongs to its new scene object; the returned reference is valid only while that
    // object lives.
    Camera& MakeCamera(glm::vec3 position, glm::vec3 euler, bool orthographic) {
        auto& go = GameObject::Create("Camera");
        go.GetTransform().SetPosition(position);
        go.GetTransform().SetEulerAngles(euler);
        auto& camera = go.AddComponent<Camera>();
        camera.SetOrthographic(orthographic);
        return camera;
    }
};

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, ScreenToWorldAndBackAgree) {
    struct Case {
        const char* name;
        glm::vec3 position, euler;
        bool orthographic;
    };
    const Case cases[] = {
        {"perspective at the origin", {0, 0, 0}, {0, 0, 0}, false},
        {"perspective turned", {1, 2, -10}, {20, -35, 5}, false},
        {"orthographic turned", {0, 5, -3}, {60, 10, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& camera = MakeCamera(c.position, c.euler, c.orthographic);
        for (glm::vec3 screen : {glm::vec3(270, 480, 5), glm::vec3(0, 0, 1), glm::vec3(540, 960, 12.5f), glm::vec3(100, 800, 3)}) {
            glm::vec3 world = camera.ScreenToWorldPoint(screen);
            // Going to the world and back must return the same pixel and the same depth, for
            // turned cameras as well.
            ExpectNear(camera.WorldToScreenPoint(world), screen);
            // The ray through the point passes through the world point.
            Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
            glm::vec3 toWorld = world - ray.origin;
            // The cross product is zero only if the offset from the ray's origin is parallel to
            // its direction, that is, if the point lies on the ray's line.
            EXPECT_NEAR(glm::length(glm::cross(toWorld, ray.direction)), 0, 1e-3f);
        }
        Destroy(camera.GetGameObject());
        Frame();
    }
}

TEST_F(CameraTest, ScreenCentreIsStraightAheadAndCornersSpanTheView) {
    Camera& perspective = MakeCamera({0, 0, -10}, {0, 0, 0}, false);
    ExpectNear(perspective.ScreenToWorldPoint({270, 480, 10}), {0, 0, 0});
    ExpectNear(perspective.ScreenPointToRay({270, 480}).direction, {0, 0, 1});
    // 60 degrees of vertical view: at distance d the half height is d * tan(30).
    float halfHeight = 10 * std::tan(glm::radians(30.0f));
    // At depth 10 the half height is about 5.77, and times 540/960 the half width is about 3.25.
    // The top right pixel lands there, at z = -10 + 10 = 0.
    ExpectNear(perspective.ScreenToWorldPoint({540, 960, 10}), {halfHeight * 540 / 960, halfHeight, 0});

    Camera& ortho = MakeCamera({0, 0, -10}, {0, 0, 0}, true);
    ortho.SetOrthographicSize(4);
    // The orthographic size is half the view's height, so the bottom left corner is at y = -4 and
    // x = -4 * 0.5625 = -2.25. Depth 2 from z = -10 gives -8.
    ExpectNear(ortho.ScreenToWorldPoint({0, 0, 2}), {-4 * 540.0f / 960.0f, -4, -8});
    // Orthographic rays are parallel, so even a corner pixel looks straight ahead.
    ExpectNear(ortho.ScreenPointToRay({0, 960}).direction, {0, 0, 1});
}

TEST_F(CameraTest, MainCameraIsTheMarkedOneElseTheFirstOnScreen) {
    Camera& offscreen = MakeCamera({}, {}, false);
    // This camera is created first but draws into a texture, so it must be passed over as the main
    // camera. Its pixel width is the texture's 64, not the screen's 540.
    offscreen.SetTargetTexture(std::make_shared<RenderTexture>(64, 64));
    Camera& first = MakeCamera({}, {}, false);
    Camera& marked = MakeCamera({}, {}, false);
    EXPECT_EQ(Camera::Main(), &first);
    marked.SetMainCamera(true);
    EXPECT_EQ(Camera::Main(), &marked);
    // A disabled camera loses its claim even while marked, and the choice falls back to the first
    // one on screen.
    marked.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
    EXPECT_EQ(offscreen.PixelWidth(), 64);
}

TEST_F(CameraTest, CullingMaskLeavesOutOtherLayers) {
    Camera& camera = MakeCamera({0, 0, -5}, {}, false);
    MeshData quad;
    quad.Positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    // One submesh per object makes one draw call each, so the number of calls tells how many
    // objects were drawn.
    quad.Submeshes = {{0, 1, 2}};
    auto mesh = std::make_shared<Mesh>(quad);
    auto material = std::make_shared<Material>();
    for (int layer : {0, 8}) {
        auto& go = GameObject::Create("Layer " + std::to_string(layer));
        go.SetLayer(layer);
        go.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        go.AddComponent<MeshRenderer>().SetSharedMaterial(material);
    }
    Graphics::RenderFrame();
    EXPECT_EQ(Graphics::FrameDrawCalls(), 2);
    // The mask has one bit per layer. Clearing bit 8 drops the object on layer 8 and keeps the one
    // on layer 0, so two draw calls become one.
    camera.SetCullingMask(~(1 << 8));
    Graphics::RenderFrame();
    EXPECT_EQ(Graphics::FrameDrawCalls(), 1);
}
}  // namespace
