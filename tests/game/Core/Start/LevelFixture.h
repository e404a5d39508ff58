/*
 * Extends the dig rig with what the end of a level needs: a dialog and its window, checkers wired
 * to both and to the holder, and preview rocks. A connection made in SetUp adds one to started
 * each time the dialog begins, and the tests judge the end of a level by that count.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Core/Start/GameEndCheckers.h"
#include "tests/game/Core/Common/DigRig.h"

namespace StartTest {
using Core::CompleteRock::NotReadyRock;
using namespace Korvath::Vastrel::Start;

// The dig rig with a dialog window and the level's end dialog; `started` counts the end dialogs begun.
class GameEndCase : public DigTest::DigRigCase {
protected:
    void SetUp() override {
        DigRigCase::SetUp();
        dialog = Engine::ScriptableObject::CreateInstance<DialogSystem::Dialog>();
        dialoger = &Engine::GameObject::Create("Dialoger").AddComponent<DialogSystem::Dialoger>();
        journalConnections += dialog->StoryStarted.Add([this] { ++started; });
    }
    template <class Checker>
    Checker& MakeChecker() {
        // Setup runs before the checker wakes, so the dialog and the holder are known when it is
        // first enabled.
        Engine::GameObject& go = Engine::GameObject::CreateInactive("End checker");
        auto& checker = go.AddComponent<Checker>();
        checker.Setup(dialoger, dialog.get(), holder);
        go.SetActive(true);
        return checker;
    }
    // The objects belong to the scene; the list holds plain pointers to their components.
    static std::vector<NotReadyRock*> Previews(int count) {
        std::vector<NotReadyRock*> rocks;
        for (int i = 0; i < count; ++i)
            rocks.push_back(
                &Engine::GameObject::Create("Preview " + std::to_string(i)).AddComponent<NotReadyRock>());
        return rocks;
    }

    std::unique_ptr<DialogSystem::Dialog> dialog;
    DialogSystem::Dialoger* dialoger = nullptr;
    int started = 0;
};
}  // namespace StartTest
