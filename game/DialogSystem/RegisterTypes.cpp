/*
 * Gives the dialog assets and components the names under which data files refer to them. Nothing
 * is created here.
 */
#include "game/DialogSystem/RegisterTypes.h"

#include "engine/Data/TypeRegistry.h"
#include "game/DialogSystem/Answer.h"
#include "game/DialogSystem/AnswerView.h"
#include "game/DialogSystem/Dialog.h"
#include "game/DialogSystem/DialogRelays.h"
#include "game/DialogSystem/Dialoger.h"

namespace DialogSystem {
void RegisterTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Asset<Dialog>("Dialog");
    TypeRegistry::Asset<Answer>("Answer");
    // The strings, not the C++ identifiers, are what data holds, so a renamed class or method has
    // to keep its string here.
    TypeRegistry::Component<Dialoger>("Dialoger")
        .Method("NextStory", &Dialoger::NextStory)
        .Method("FinishDialog", &Dialoger::FinishDialog);
    TypeRegistry::Component<AnswerView>("AnswerView");
    TypeRegistry::Component<DialogContainer>("DialogContainer").Method("Show", &DialogContainer::Show);
    TypeRegistry::Component<DialogEvent>("DialogEvent");
    TypeRegistry::Component<AnswerEvent>("AnswerEvent");
}
}  // namespace DialogSystem
