#include "game/Core/UserInput/IInteractable.h"

#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "game/Core/UserInput/SimpleClickData.h"
#include "tests/engine/Geometry/GeometryFixtures.h"
#include "tests/game/Core/UserInput/UserInputFixture.h"

using namespace Korvath::UserInput;
using UserInputTest::TappedPiece;

namespace {
class TapDispatchTest : public UserInputTest::UserInputFixture {};
}  // namespace

// The tap road: a release that was not a drag becomes a ray through the release point against the
// "Stone" layer, and the hit piece's Interact receives the world point.
TEST_F(TapDispatchTest, ReleaseOnAPieceReachesItsInteractWithTheWorldPoint) {
    Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetMainCamera(true);
    cameraObject.GetTransform().SetPosition({0, 0, -10});

    Engine::GameObject& piece = Engine::GameObject::Create("Piece");
    piece.SetLayer(Engine::LayerMask::NameToLayer("Stone"));
    piece.AddComponent<Engine::MeshCollider>().SetSharedMesh(
        std::make_shared<const Engine::MeshData>(GeometryFixtures::Box({-1, -1, -1}, {1, 1, 1})));
    auto& target = piece.AddComponent<TappedPiece>();
    Engine::GameObject& shield = Engine::GameObject::Create("Not stone");
    shield.AddComponent<Engine::MeshCollider>().SetSharedMesh(
        std::make_shared<const Engine::MeshData>(GeometryFixtures::Box({-3, -3, -6}, {3, 3, -5})));

    MouseHandler& handler = Handler();
    // As the dig's click state does: a release that ends a drag is not a tap.
    bool dragged = false;
    auto drag = handler.OnMouseDown().Add([&dragged](glm::vec2) { dragged = true; });
    auto tap = handler.OnMouseUp().Add([&dragged](glm::vec2 position) {
        if (std::exchange(dragged, false)) return;
        auto hit = Engine::Physics::Raycast(Engine::Camera::Main()->ScreenPointToRay(position), Engine::Physics::Infinity,
                                            Engine::LayerMask::GetMask("Stone"));
        if (!hit) return;
        if (auto* interactable = hit->GetCollider()->GetGameObject().GetComponent<IInteractable>())
            interactable->Interact(SimpleClickData(hit->point));
    });
    glm::vec2 centre(Engine::Screen::Width() / 2.0f, Engine::Screen::Height() / 2.0f);
    Press(centre);
    Release(centre);
    ASSERT_EQ(target.taps.size(), 1u);
    EXPECT_NEAR(target.taps[0].z, -1.0f, 1e-3f);
    EXPECT_NEAR(target.taps[0].x, 0.0f, 1e-3f);

    // A drag released on the piece is no tap.
    Press(centre);
    Move(centre + glm::vec2(5, 0));
    Release(centre + glm::vec2(5, 0));
    EXPECT_EQ(target.taps.size(), 1u);
}
