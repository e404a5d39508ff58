/*
 * Shows how full an item container is in a localized text. Changes of the container run through
 * UpdateLabel, which gives the counts to the localized string; the finished text comes back
 * through UpdateString into the label, so a change of the string from elsewhere reaches the label
 * by the same path.
 */
#include "game/View/Inventory/CollectedItemsCapacityLabel.h"

#include "engine/Data/Reflector.h"

namespace Korvath::Vastrel::Inventory {
void CollectedItemsCapacityLabel::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("label", label)("collectedItemsManager", collectedItemsManager)("stringEvent", stringEvent);
}

void CollectedItemsCapacityLabel::Awake() {
    if (!stringEvent) stringEvent = GetComponent<Engine::LocalizeStringEvent>();
}

void CollectedItemsCapacityLabel::OnEnable() {
    if (auto* container = collectedItemsManager.Get()) {
        _connections += container->ItemAdded().Add([this](auto*) { UpdateLabel(); });
        _connections += container->ItemRemoved().Add([this](auto*) { UpdateLabel(); });
    }
    if (auto* event = stringEvent.Get())
        _connections += event->StringReference().SubscribeStringChanged(
            [this](const std::string& text) { UpdateString(text); });
    // Comes after the subscriptions so that the text made from these first counts reaches
    // UpdateString; it also catches up on changes missed while disabled.
    UpdateLabel();
}

void CollectedItemsCapacityLabel::OnDisable() {
    _connections.Clear();
}

void CollectedItemsCapacityLabel::UpdateLabel() {
    auto* container = collectedItemsManager.Get();
    auto* event = stringEvent.Get();
    if (container == nullptr || event == nullptr) return;
    // The string tells its subscribers, this label among them, the new text.
    event->StringReference().SetArguments({container->SlotsTaken(), container->MaxCapacity()});
}

void CollectedItemsCapacityLabel::UpdateString(const std::string& value) {
    if (Engine::Text* text = label.Get()) text->SetText(value);
}
}  // namespace Korvath::Vastrel::Inventory
