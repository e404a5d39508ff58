/*
 * Makes a broken rock's fragments fly apart, shrink and vanish. PiecesRoot::Crush shows the
 * pieces, starts a FragmentsFade on the root and detaches it from the rock. The fade then moves
 * the fragments each frame and finally destroys them and the root.
 */
#include "game/Core/StoneGeneration/FragmentsFade.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "game/Core/FossilAndStone/PiecesRoot.h"

namespace Core::FossilAndStone {

void PiecesRoot::Crush(const std::vector<IInvisiblePiece*>& pieces) {
    // The pieces are shown before the fade starts because Begin takes only the children active at
    // that moment.
    for (IInvisiblePiece* piece : pieces)
        if (piece != nullptr) piece->ShowOnStoneCrush();
    ApplyPhysics();
    // Detached with its world position kept, the root outlives the rock it came from and does not
    // jump.
    GetTransform().SetParent(nullptr, true);
}

void PiecesRoot::ApplyPhysics() {
    auto* fade = GetGameObject().GetComponent<FragmentsFade>();
    if (fade == nullptr) fade = &GetGameObject().AddComponent<FragmentsFade>();
    fade->Begin();
}

void FragmentsFade::Begin() {
    _falling.clear();
    _time = 0;
    _running = true;
    Engine::Transform& root = GetTransform();
    for (int i = 0; i < root.ChildCount(); ++i) {
        Engine::Transform* child = root.GetChild(i);
        if (!child->GetGameObject().ActiveSelf()) continue;
        // Outward from the root's centre, a little upward: the pieces fly apart rather than drop as one.
        glm::vec3 out = child->GetPosition() - root.GetPosition();
        float length = glm::length(out);
        glm::vec3 direction = length > 1e-6f ? out / length : glm::vec3(0, 1, 0);
        // A piece 2 units to the right gets direction (1, 0, 0) and velocity (1.5, 1, 0). One at
        // the very centre has no direction to normalise, so it goes straight up at 2.5.
        _falling.push_back({Engine::Ref<Engine::GameObject>(&child->GetGameObject()),
                            direction * 1.5f + glm::vec3(0, 1.0f, 0), child->GetLocalScale()});
    }
}

void FragmentsFade::Update() {
    if (!_running) return;
    float dt = Engine::Time::DeltaTime();
    _time += dt;
    // Stays 0 until LIFE_TIME, then rises to 1: at 0.5 s it is (0.5 - 0.1) / 0.8 = 0.5, at 0.9 s
    // it is 1.
    float shrink = std::clamp((_time - LIFE_TIME) / FADE_TIME, 0.0f, 1.0f);
    for (Falling& piece : _falling) {
        Engine::GameObject* object = piece.object.Get();
        if (object == nullptr) continue;
        piece.velocity.y -= GRAVITY * dt;
        Engine::Transform& transform = object->GetTransform();
        transform.SetPosition(transform.GetPosition() + piece.velocity * dt);
        // Scaled from the size stored in Begin, not the current one, so the shrinking does not
        // compound from frame to frame.
        transform.SetLocalScale(piece.scale * (1.0f - shrink));
        if (shrink >= 1.0f) Engine::Destroy(*object);
    }
    if (shrink >= 1.0f) {
        _running = false;
        Engine::Destroy(GetGameObject());
    }
}
}  // namespace Core::FossilAndStone
