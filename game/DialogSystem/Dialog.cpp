/*
 * Builds the list of lines a dialog window steps through, from plain or localized entries, and
 * lists the dialog's fields for the reflector.
 */
#include "game/DialogSystem/Dialog.h"

#include "engine/Data/Reflector.h"
#include "engine/Render/RenderCodecs.h"
#include "game/DialogSystem/Answer.h"

namespace DialogSystem {
std::vector<Story> Dialog::Storys() const {
    // The flag picks one list as a whole: while it is set, `_storys` is ignored even if there are
    // no localized lines.
    if (!_localizationKeyUsed) return _storys;
    std::vector<Story> lines;
    lines.reserve(_storysLocalized.size());
    for (const LocalizedStory& line : _storysLocalized)
        lines.push_back(Story{line.LocalizedString.GetLocalizedString(), line.IntercolutorSprite});
    return lines;
}

void Dialog::Reflect(Engine::Reflector& reflector) {
    ScriptableObject::Reflect(reflector);
    reflector("_storys", _storys)("_answers", _answers)("_localizationKeyUsed", _localizationKeyUsed);
    reflector("_storysLocalized", _storysLocalized);
}
}  // namespace DialogSystem
