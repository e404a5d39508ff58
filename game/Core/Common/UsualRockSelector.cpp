/*
 * Locks a lying rock against tools until it is picked, then strips its location helpers. Awake
 * finds the parts, Init lists the extra objects, and CleanUp ends by destroying the selector, so
 * it serves one pick.
 */
#include "game/Core/Common/UsualRockSelector.h"

#include "game/Core/Icons/RockMimics.h"

namespace Korvath::Vastrel::Stones {
void UsualRockSelector::Awake() {
    _rock = GetComponent<::Core::CompleteRock::IRock>();
    _collider = GetComponent<Engine::Collider>();
    _circle = GetComponent<Engine::CircleCollider2D>();
    if (::Core::CompleteRock::IRock* rock = _rock.Get()) rock->SetInteractable(false);
}

void UsualRockSelector::Init(const std::vector<Engine::GameObject*>& destroyOnConvert) {
    _destroyOnConvert.assign(destroyOnConvert.begin(), destroyOnConvert.end());
}

::Core::CompleteRock::IRock* UsualRockSelector::Rock() const {
    // Looks the rock up again while the cached reference is empty, for instance before Awake has
    // run; the field is mutable for this.
    if (!_rock) _rock = GetComponent<::Core::CompleteRock::IRock>();
    return _rock.Get();
}

void UsualRockSelector::CleanUp() {
    ::Core::CompleteRock::IRock* rock = Rock();
    // Listed objects that are already gone read as null and are skipped.
    for (const Engine::Ref<Engine::GameObject>& object : _destroyOnConvert)
        if (Engine::GameObject* alive = object.Get()) Engine::Destroy(*alive);
    if (rock != nullptr) rock->SetInteractable(true);
    if (auto* mimics = GetComponent<View::Rock::RockMimics>()) mimics->Destroy();
    if (Engine::Collider* collider = _collider.Get()) Engine::Destroy(collider);
    if (Engine::CircleCollider2D* circle = _circle.Get()) {
        // Gone from the queries at once, not only at the end of the frame.
        circle->SetEnabled(false);
        Engine::Destroy(circle);
    }
    // Removes this component only; the rock's object goes on to the hand.
    Engine::Destroy(this);
}
}  // namespace Korvath::Vastrel::Stones
