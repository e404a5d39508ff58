/*
 * Keeps a button's caption in step with a localized string and passes clicks to the subclass.
 * Awake has to run before OnEnable, because it fills the reference that the subscription is made
 * from. OnDisable ends both connections.
 */
#include "game/Localization/UI/LocalizedButtonLabel.h"

#include "engine/Data/Reflector.h"
#include "game/Localization/UI/StringBinding.h"

namespace Korvath::Localization::UI {
void LocalizedButtonLabel::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("label", label)("button", button)("localizeStringEvent", localizeStringEvent);
}

Engine::LocalizedString* LocalizedButtonLabel::String() const {
    Engine::LocalizeStringEvent* event = localizeStringEvent.Get();
    return event ? &event->StringReference() : nullptr;
}

void LocalizedButtonLabel::Awake() { detail::FindStringEvent(*this, localizeStringEvent); }

void LocalizedButtonLabel::OnEnable() {
    // The current text arrives during this call, so UpdateString runs before the click listener is
    // added.
    _subscription = detail::Subscribe(localizeStringEvent, [this](const std::string& text) { UpdateString(text); });
    if (Engine::Button* target = button.Get()) _click = target->OnClick().AddListener([this] { OnButtonClick(); });
}

void LocalizedButtonLabel::OnDisable() {
    _subscription.Disconnect();
    _click.Disconnect();
}

void LocalizedButtonLabel::UpdateString(const std::string& value) { detail::WriteLabel(label.Get(), value); }

void LocalizedButtonLabel::SetArguments(std::vector<Engine::FormatArg> arguments) {
    // Without a bound string the arguments are dropped, not kept for later.
    if (Engine::LocalizedString* string = String()) string->SetArguments(std::move(arguments));
}
}  // namespace Korvath::Localization::UI
