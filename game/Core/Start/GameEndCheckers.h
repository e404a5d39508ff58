#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/CompleteRock/ICollectableItem.h"
#include "game/Core/StoneGeneration/RandomRockData.h"
#include "game/DialogSystem/Dialog.h"
#include "game/DialogSystem/Dialoger.h"

namespace Korvath::Vastrel::Start {

// What both end checkers are wired with: the dialog window, the end dialog and the hand.
class GameEndChecker : public Engine::Component {
public:
    void Setup(DialogSystem::Dialoger* dialoger, DialogSystem::Dialog* endDialog,
               ::Core::CompleteRock::CollectableItemHolder* holder);
    void Reflect(Engine::Reflector& r) override;

protected:
    // Without a dialoger the end is not shown, and nothing is reported.
    void StartEndDialog();

    Engine::Ref<DialogSystem::Dialoger> dialoger;
    Engine::Ref<DialogSystem::Dialog> endDialog;
    Engine::Ref<::Core::CompleteRock::CollectableItemHolder> _holder;
};

// Ends a generated level: once every preview rock has been picked (converted), the end dialog starts at the
// next emptying of the hand. It starts once: later emptyings (an examination, a tutorial step) do not bring
// it back. With no rocks the level never ends; without a dialoger it ends silently.
class NotReadyRockGameEndChecker final : public GameEndChecker,
                                         public ::Core::CompleteRock::INotReadyRockInit {
public:
    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    // Follows these rocks in place of any given before.
    void Init(const std::vector<::Core::CompleteRock::NotReadyRock*>& notReadyRocks) override;
    void ChangeCount();
    void CheckGameEnd();
    void ShowEndDialog(::Core::CompleteRock::ICollectableItem* item);

    int AmountOfRocks() const { return _amountOfRocks; }
    bool Shown() const { return _shown; }
    std::string_view TypeName() const override { return "NotReadyRockGameEndChecker"; }

protected:
    void OnEnable() override { Listen(); }
    void OnDisable() override { _discarded.Disconnect(); }

private:
    void Listen();

    int _amountOfRocks = 0;
    bool _waiting = false;
    bool _shown = false;
    Engine::ConnectionList _converted;
    Engine::Connection _discarded;
};

// Ends a level of hand-placed rocks: a rock is done once it is destroyed or has left the hand; when all are
// done and the hand is empty, the end dialog starts, once.
class RockGameEndChecker final : public GameEndChecker, public ::Core::CompleteRock::IRockInit {
public:
    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    // Follows these rocks in place of any given before.
    void Init(const std::vector<::Core::CompleteRock::IRock*>& rocks) override;
    void CheckForGameEnd(::Core::CompleteRock::IRock* rock);
    void CheckForGameEnd();

    bool Shown() const { return _shown; }
    std::string_view TypeName() const override { return "RockGameEndChecker"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _holderConnections.Clear(); }

private:
    struct Tracked {
        const ::Core::CompleteRock::IRock* rock;  // identity only: never read through
        bool done = false;
    };
    void MarkDone(const ::Core::CompleteRock::ICollectableItem* item);

    std::vector<Tracked> _rocks;
    bool _shown = false;
    Engine::ConnectionList _rockConnections;
    Engine::ConnectionList _holderConnections;
};
}  // namespace Korvath::Vastrel::Start
