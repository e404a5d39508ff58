/*
 * Checks that a tap on the screen reaches 3D colliders through the camera, and what keeps it from
 * them. Each test places boxes on the camera's axis and taps the middle of the screen, so the ray
 * runs straight along +z; the recorder on each box then shows whether the press arrived and with
 * which hit. Distance, layer mask, far plane, UI in front and disabled components are varied in
 * turn.
 */
#include "engine/UI/PhysicsRaycaster.h"

#include <gmock/gmock.h>

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/LayerMask.h"
#include "engine/Render/Camera.h"
#include "tests/engine/UI/UiFixture.h"

namespace {
using namespace Engine;

// Writes the press result its object gets.
class PressRecorder final : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData& data) override { presses.push_back(data.pointerPressRaycast); }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    std::vector<RaycastResult> presses;
    int clicks = 0;
};

// A main camera at z = -10 looking along +z with a PhysicsRaycaster, over the fixture's canvas.
class PhysicsRaycasterTest : public EngineTest::UiTest {
protected:
    void SetUp() override {
        // The base set-up comes first: it provides the canvas and event system that the taps go
        // through.
        UiTest::SetUp();
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
        camera->SetMainCamera(true);
        raycaster = &cameraObject.AddComponent<PhysicsRaycaster>();
    }
    // A 2x2x2 box around the position, on the layer, recording its presses.
    PressRecorder& Box(const std::string& name, glm::vec3 position, int layer = 0) {
        GameObject& go = GameObject::Create(name);
        go.SetLayer(layer);
        go.GetTransform().SetPosition(position);
        go.AddComponent<BoxCollider>().SetSize({2, 2, 2});
        return go.AddComponent<PressRecorder>();
    }
    // The middle of the 540x960 screen, which the camera maps to its own axis.
    glm::vec2 Centre() const { return {270, 480}; }

    Camera* camera = nullptr;
    PhysicsRaycaster* raycaster = nullptr;
};

TEST_F(PhysicsRaycasterTest, PressOnAColliderCarriesTheWorldPointOfTheHit) {
    PressRecorder& box = Box("Box", {0, 0, 0});
    Tap(Centre());
    ASSERT_EQ(box.presses.size(), 1u);
    const RaycastResult& hit = box.presses[0];
    EXPECT_EQ(hit.gameObject.Get(), &box.GetGameObject());
    EXPECT_FALSE(hit.isUI);
    EXPECT_NEAR(hit.worldPosition.x, 0, 1e-4f);
    EXPECT_NEAR(hit.worldPosition.y, 0, 1e-4f);
    // The box reaches 1 unit to each side of its centre, so the face towards the camera is at z =
    // -1 and its normal points back along -z.
    EXPECT_NEAR(hit.worldPosition.z, -1, 1e-4f);
    EXPECT_NEAR(hit.worldNormal.z, -1, 1e-4f);
    EXPECT_EQ(box.clicks, 1);
}

TEST_F(PhysicsRaycasterTest, NearestColliderTakesThePress) {
    // The farther box is created first, so creation order cannot be what makes the near one win by
    // being older.
    PressRecorder& far = Box("Far", {0, 0, 5});
    PressRecorder& near = Box("Near", {0, 0, 0});
    Tap(Centre());
    EXPECT_EQ(near.presses.size(), 1u);
    EXPECT_TRUE(far.presses.empty());
}

TEST_F(PhysicsRaycasterTest, CullingMaskAndFarPlaneLimitWhatIsHit) {
    int stone = LayerMask::NameToLayer("Stone");
    PressRecorder& hidden = Box("Hidden", {0, 0, 0}, LayerMask::NameToLayer("Water"));
    PressRecorder& behind = Box("Behind", {0, 0, 5}, stone);
    // The box in front is on a layer the camera does not draw, so the ray must pass through it to
    // the stone box instead of stopping there.
    camera->SetCullingMask(static_cast<int>(LayerMask::GetMask("Stone").value));
    Tap(Centre());
    EXPECT_TRUE(hidden.presses.empty());
    EXPECT_EQ(behind.presses.size(), 1u);

    // The box's face at z = 4 lies 14 from the camera, 13.7 from the near plane.
    camera->SetFarClipPlane(13.0f);
    Tap(Centre());
    // Still the one press from before: the shortened ray ends ahead of the box, so the second tap
    // adds nothing.
    EXPECT_EQ(behind.presses.size(), 1u);
}

TEST_F(PhysicsRaycasterTest, InterfaceInFrontTakesThePressAndCountsAsOverTheUI) {
    PressRecorder& box = Box("Box", {0, 0, 0});
    // The panel covers the whole canvas. UI hits come before collider hits whatever the distance,
    // and unlike them they count as being over the UI.
    ImageAt("Panel", {0, 0}, {1080, 1920});
    Tap(Centre());
    EXPECT_TRUE(box.presses.empty());
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
}

TEST_F(PhysicsRaycasterTest, DisabledRaycasterOrCameraReportsNothing) {
    PressRecorder& box = Box("Box", {0, 0, 0});
    raycaster->SetEnabled(false);
    Tap(Centre());
    // Switched back on before the camera goes off, so that each of the two is shown to silence the
    // box by itself.
    raycaster->SetEnabled(true);
    camera->SetEnabled(false);
    Tap(Centre());
    EXPECT_TRUE(box.presses.empty());
    camera->SetEnabled(true);
    // The final tap proves that the box could be hit all along, so the earlier silence came from
    // the disabled components.
    Tap(Centre());
    EXPECT_EQ(box.presses.size(), 1u);
}
}  // namespace
