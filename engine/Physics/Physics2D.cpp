/*
 * Finds the 2D colliders under a point by testing each enabled one in turn, without Bullet.
 * Colliders enter a shared list when enabled and leave it when disabled, and the list's order
 * settles which of two equally near colliders is picked.
 */
#include "engine/Physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"
#include "engine/Physics/CircleCollider2D.h"

namespace Engine {
namespace {
std::vector<Collider2D*>& Enabled() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}
}  // namespace

void Collider2D::OnEnable() { Enabled().push_back(this); }
// The list holds raw pointers, so a collider must leave it before it is destroyed. Enabling it
// again puts it last.
void Collider2D::OnDisable() { std::erase(Enabled(), this); }

bool CircleCollider2D::OverlapPoint(const glm::vec2& worldPoint) const {
    const Transform& t = GetTransform();
    glm::vec3 scale = glm::abs(t.GetLossyScale());
    glm::vec3 center = t.TransformPoint(glm::vec3(GetOffset(), 0));
    // The circle stays a circle under uneven scale: radius 0.5 at scale (2, 4) becomes 2. Points
    // on the edge count as inside.
    float radius = GetRadius() * std::max(scale.x, scale.y);
    glm::vec2 d = worldPoint - glm::vec2(center);
    return d.x * d.x + d.y * d.y <= radius * radius;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const glm::vec2& point, LayerMask mask) {
    std::vector<Collider2D*> found;
    for (Collider2D* c : Enabled())
        if (mask.Contains(c->GetGameObject().GetLayer()) && c->OverlapPoint(point)) found.push_back(c);
    return found;
}

Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, LayerMask mask) {
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : OverlapPointAll(point, mask)) {
        float z = c->GetTransform().GetPosition().z;
        // With <= a later collider wins a tie: z values 1, 0, 0 pick the third.
        if (best == nullptr || z <= bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

void Collider2D::Reflect(Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("offset", _offset);
}

void CircleCollider2D::Reflect(Reflector& reflector) {
    Collider2D::Reflect(reflector);
    reflector("radius", _radius);
}
}  // namespace Engine
