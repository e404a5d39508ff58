/*
 * Forwards the text of a localized string to an editor event between OnEnable and OnDisable.
 * Changing the table or the entry goes through SetReference, which also sends the new text to
 * current subscribers.
 */
#include "engine/Platform/LocalizeStringEvent.h"

#include "engine/Data/Reflector.h"

namespace Engine {

void LocalizeStringEvent::SetTable(std::string table) {
    _string.SetReference(std::move(table), _string.TableEntryReference());
}

void LocalizeStringEvent::SetEntry(std::string key) { _string.SetReference(_string.TableReference(), std::move(key)); }

void LocalizeStringEvent::Reflect(Reflector& reflector) {
    Component::Reflect(reflector);
    reflector("m_StringReference", _string);
    reflector("m_UpdateString", OnUpdateString);
}

void LocalizeStringEvent::OnEnable() {
    // The handler captures this component, so the connection is kept for OnDisable to end.
    _subscription = _string.SubscribeStringChanged([this](const std::string& text) { OnUpdateString.Invoke(text); });
}

void LocalizeStringEvent::OnDisable() { _subscription.Disconnect(); }
}  // namespace Engine
