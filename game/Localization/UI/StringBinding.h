#pragma once

#include <functional>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Platform/LocalizeStringEvent.h"
#include "engine/UI/Text.h"

namespace Korvath::Localization::UI::detail {

// The string-event component of a label: the one set in the editor, else the one on the label's object
// (stored into the field). Logs an error and gives null when there is none.
Engine::LocalizeStringEvent* FindStringEvent(Engine::Component& label, Engine::Ref<Engine::LocalizeStringEvent>& field);
// Hands the handler the string's text now and on each change, until the connection ends.
Engine::Connection Subscribe(const Engine::Ref<Engine::LocalizeStringEvent>& event,
                             std::function<void(const std::string&)> handler);
void WriteLabel(Engine::Text* label, const std::string& value);
}  // namespace Korvath::Localization::UI::detail
