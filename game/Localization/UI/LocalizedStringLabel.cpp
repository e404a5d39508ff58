/*
 * Binds a text label to a localized string, and holds the helpers that LocalizedButtonLabel
 * shares. Awake settles which event component is the source, OnEnable subscribes to its string,
 * and incoming texts pass through UpdateString to the label.
 */
#include "game/Localization/UI/LocalizedStringLabel.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "game/Localization/UI/StringBinding.h"

namespace Korvath::Localization::UI {
namespace detail {
Engine::LocalizeStringEvent* FindStringEvent(Engine::Component& label, Engine::Ref<Engine::LocalizeStringEvent>& field) {
    if (Engine::LocalizeStringEvent* event = field.Get()) return event;
    Engine::LocalizeStringEvent* own = label.GetComponent<Engine::LocalizeStringEvent>();
    if (own == nullptr) {
        Engine::Log::Error(label.GetGameObject().GetName() + " has no LocalizeStringEvent for its label", &label);
        return nullptr;
    }
    // Stored because String and Subscribe read only the field and do not search the object
    // themselves.
    field = Engine::Ref<Engine::LocalizeStringEvent>(own);
    return own;
}

Engine::Connection Subscribe(const Engine::Ref<Engine::LocalizeStringEvent>& event,
                             std::function<void(const std::string&)> handler) {
    Engine::LocalizeStringEvent* source = event.Get();
    // With no source the handler is never called, and the label keeps the text it already has.
    if (source == nullptr) return {};
    return source->StringReference().SubscribeStringChanged(std::move(handler));
}

void WriteLabel(Engine::Text* label, const std::string& value) {
    if (label != nullptr) label->SetText(value);
}
}  // namespace detail

void LocalizedStringLabel::Reflect(Engine::Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("label", label)("localizeStringEvent", localizeStringEvent);
}

Engine::LocalizedString* LocalizedStringLabel::String() const {
    Engine::LocalizeStringEvent* event = localizeStringEvent.Get();
    return event ? &event->StringReference() : nullptr;
}

void LocalizedStringLabel::Awake() { detail::FindStringEvent(*this, localizeStringEvent); }

void LocalizedStringLabel::OnEnable() {
    // The first text comes in during this call, so whatever a subclass's UpdateString relies on
    // must be ready before the base OnEnable runs.
    _subscription = detail::Subscribe(localizeStringEvent, [this](const std::string& text) { UpdateString(text); });
}

// The handler captures a raw this, so it must not stay connected after the label is gone. Changes
// missed while disabled are made up by the text handed over at the next enable.
void LocalizedStringLabel::OnDisable() { _subscription.Disconnect(); }

void LocalizedStringLabel::UpdateString(const std::string& value) { detail::WriteLabel(label.Get(), value); }

void LocalizedStringLabel::SetArguments(std::vector<Engine::FormatArg> arguments) {
    if (Engine::LocalizedString* string = String()) string->SetArguments(std::move(arguments));
}
}  // namespace Korvath::Localization::UI
