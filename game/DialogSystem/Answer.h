#pragma once

#include <string>
#include <string_view>

#include "engine/Core/EditorEvent.h"
#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"
#include "engine/Platform/LocalizedString.h"

namespace DialogSystem {
class Dialog;

// A shared answer: its button text and the dialog it leads to. Choosing it raises Chosen, which the
// window showing it and the AnswerEvent relays follow; they end their own links.
class Answer : public Engine::ScriptableObject {
public:
    // The localized text when a key is set, else _text.
    std::string Text() const;
    Dialog* NextDialog() const { return _nextDialog.Get(); }
    Engine::EditorEvent<>& Chosen() { return _chosen; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "Answer"; }

    std::string _text;
    // The answer's text in the player's language; the lines of a dialog have theirs too.
    Engine::LocalizedString _localizedText;
    Engine::Ref<Dialog> _nextDialog;
    Engine::EditorEvent<> _chosen;
};
}  // namespace DialogSystem
