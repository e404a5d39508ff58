/*
 * Attaches the components that let a rock be tapped or drawn as an impostor. The selector
 * overloads add a circle and a selector without looking for earlier ones, so a caller making a
 * rock pickable again has to clean up the old selector first.
 */
#include "game/Core/Common/RockHelper.h"

#include "engine/Core/GameObject.h"
#include "engine/Physics/CircleCollider2D.h"

namespace Core::Common {
namespace {
void AddCircle(Engine::GameObject& object) {
    // The radius scales with the object: at a scale of 0.5 it covers 1.2 world units.
    object.AddComponent<Engine::CircleCollider2D>().SetRadius(RockHelper::COLLIDER_RADIOUS);
}

View::Rock::RockMimics* FindOrAddMimics(Engine::GameObject& object) {
    if (auto* mimics = object.GetComponent<View::Rock::RockMimics>()) return mimics;
    return &object.AddComponent<View::Rock::RockMimics>();
}
}  // namespace

Korvath::Vastrel::Stones::UsualRockSelector* RockHelper::AddSelector(CompleteRock::IRock& rock) {
    Engine::GameObject& object = rock.GetGameObject();
    AddCircle(object);
    return &object.AddComponent<Korvath::Vastrel::Stones::UsualRockSelector>();
}

CompleteRock::NotReadyRockSelector* RockHelper::AddSelector(
    CompleteRock::NotReadyRock& rock, std::shared_ptr<CompleteRock::NotReadyRockConverter> converter) {
    Engine::GameObject& object = rock.GetGameObject();
    AddCircle(object);
    auto& selector = object.AddComponent<CompleteRock::NotReadyRockSelector>();
    // The selector takes over this copy of the shared pointer, so it holds a share in the
    // converter.
    selector.Init(std::move(converter));
    return &selector;
}

// Null entries are skipped, so a list with gaps is accepted.
void RockHelper::AddSelector(const std::vector<CompleteRock::IRock*>& rocks) {
    for (CompleteRock::IRock* rock : rocks)
        if (rock != nullptr) AddSelector(*rock);
}

View::Rock::RockMimics* RockHelper::AddMimics(CompleteRock::IRock& rock) {
    return FindOrAddMimics(rock.GetGameObject());
}

View::Rock::RockMimics* RockHelper::AddMimics(CompleteRock::NotReadyRock& rock) {
    return FindOrAddMimics(rock.GetGameObject());
}
}  // namespace Core::Common
