#pragma once

#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/DialogSystem/Answer.h"
#include "game/DialogSystem/Dialog.h"
#include "game/DialogSystem/Dialoger.h"

namespace DialogSystem {

// Starts its dialog on its window; bound in the editor.
class DialogContainer : public Engine::Component {
public:
    void Show();
    Dialog* GetDialog() const { return _dialog.Get(); }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "DialogContainer"; }

    Engine::Ref<Dialog> _dialog;
    Engine::Ref<Dialoger> _dialoger;
};

// While enabled, turns a shared dialog's start and end into editor-wired calls of the scene.
class DialogEvent : public Engine::Component {
public:
    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "DialogEvent"; }

    Engine::Ref<Dialog> _dialog;
    Engine::EditorEvent<> _dialogStarted;
    Engine::EditorEvent<> _dialogEnded;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ConnectionList _links;
};

// While enabled, turns the choice of a shared answer into editor-wired calls of the scene.
class AnswerEvent : public Engine::Component {
public:
    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "AnswerEvent"; }

    Engine::Ref<Answer> _answer;
    Engine::EditorEvent<> _chosen;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Connection _link;
};
}  // namespace DialogSystem
