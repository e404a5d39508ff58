/*
 * Resolves the answer's text at each call and lists the answer's fields for the reflector.
 */
#include "game/DialogSystem/Answer.h"

#include "engine/Data/Reflector.h"
#include "game/DialogSystem/Dialog.h"

namespace DialogSystem {
std::string Answer::Text() const {
    // Only the key decides: a localized string that comes back empty does not fall back to
    // `_text`.
    return _localizedText.IsEmpty() ? _text : _localizedText.GetLocalizedString();
}

void Answer::Reflect(Engine::Reflector& reflector) {
    ScriptableObject::Reflect(reflector);
    reflector("_text", _text)("_localizedText", _localizedText)("_nextDialog", _nextDialog)("_chosen",
                                                                                            _chosen);
}
}  // namespace DialogSystem
