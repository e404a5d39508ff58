/*
 * Declares a label component that turns a container's slot counts into localized text while it is
 * enabled.
 */
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Platform/LocalizeStringEvent.h"
#include "engine/UI/Text.h"
#include "game/Core/Inventory/CollectedItemsContainer.h"

namespace Korvath::Vastrel::Inventory {

// "{0}/{1}": the container's slots taken and its capacity, refreshed on every add and removal.
class CollectedItemsCapacityLabel final : public Engine::Component {
public:
    // Does nothing unless both the container and the localized string are set.
    void UpdateLabel();
    void UpdateString(const std::string& value);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CollectedItemsCapacityLabel"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Text> label;
    Engine::Ref<::Core::Inventory::CollectedItemsContainer> collectedItemsManager;
    // Looked up on the same object in Awake when left unset.
    Engine::Ref<Engine::LocalizeStringEvent> stringEvent;
    // Filled in OnEnable and cleared in OnDisable, so enabling again does not double the
    // listeners.
    Engine::ConnectionList _connections;
};
}  // namespace Korvath::Vastrel::Inventory
