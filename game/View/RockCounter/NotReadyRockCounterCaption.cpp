/*
 * Brings the container's rock count to the caption in two steps: Refresh hands the number to _text
 * as its argument, and the string-changed subscription writes the formatted result into the
 * caption.
 */
#include "game/View/RockCounter/NotReadyRockCounterCaption.h"

#include "engine/Data/Reflector.h"

namespace View::RockCounter {
void NotReadyRockCounterCaption::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_notReadyRockContainer", _notReadyRockContainer)("_caption", _caption)("_text", _text);
}

void NotReadyRockCounterCaption::Awake() {
    NotReadyRockContiner* container = _notReadyRockContainer.Get();
    if (container == nullptr || container->IsInitialized()) return;
    // Kept apart from the subscriptions OnDisable drops, so it outlasts a switch-off; it
    // disconnects itself at the first call.
    _initialized = container->Initialized().AddListener([this](const auto&) {
        _initialized.Disconnect();
        Refresh();
    });
}

void NotReadyRockCounterCaption::OnEnable() {
    // Subscribed before the Refresh below, so the text formatted there already has a listener.
    _textChanged = _text.SubscribeStringChanged([this](const std::string& text) {
        if (Engine::Text* caption = _caption.Get()) caption->SetText(text);
    });
    if (NotReadyRockContiner* container = _notReadyRockContainer.Get()) {
        _countChanged = container->RockCountChanged().AddListener([this](const auto&) { Refresh(); });
        if (container->IsInitialized()) Refresh();
    }
}

void NotReadyRockCounterCaption::OnDisable() {
    _countChanged.Disconnect();
    _textChanged.Disconnect();
}

void NotReadyRockCounterCaption::Refresh() {
    NotReadyRockContiner* container = _notReadyRockContainer.Get();
    if (container == nullptr) return;
    _text.SetArguments({static_cast<int>(container->Rocks().size())});
}
}  // namespace View::RockCounter
