/*
 * Polls a fixed list of rock references: Update recounts them and passes a changed number to
 * _text, whose string-changed subscription writes the caption. _shown holds the number last passed
 * on.
 */
#include "game/View/RockCounter/NotReadyRockCounterTutorialCaption.h"

#include "engine/Data/Reflector.h"

namespace View::RockCounter {
void NotReadyRockCounterTutorialCaption::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_rocks", _rocks)("_caption", _caption)("_text", _text);
}

int NotReadyRockCounterTutorialCaption::Count() const {
    int count = 0;
    // Five entries with one destroyed and one switched off count as 3.
    for (const Engine::Ref<Engine::GameObject>& rock : _rocks)
        if (rock && rock->ActiveSelf()) ++count;
    return count;
}

void NotReadyRockCounterTutorialCaption::OnEnable() {
    // Seeds _shown, so Update formats again only after a later change.
    _shown = Count();
    _text.SetArguments({_shown});
    _textChanged = _text.SubscribeStringChanged([this](const std::string& text) {
        if (Engine::Text* caption = _caption.Get()) caption->SetText(text);
    });
}

void NotReadyRockCounterTutorialCaption::OnDisable() {
    _textChanged.Disconnect();
}

void NotReadyRockCounterTutorialCaption::Update() {
    int count = Count();
    if (count == _shown) return;
    _shown = count;
    _text.SetArguments({count});
}
}  // namespace View::RockCounter
