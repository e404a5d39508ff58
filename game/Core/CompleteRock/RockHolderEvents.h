#pragma once

#include <string>

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/ScriptableObject.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"

namespace Core::CompleteRock {

// A rock-typed view of the hand (resource "RockEvents"), connected once at start-up and for the run.
class RockHolderEvents final : public Engine::ScriptableObject {
public:
    void Init();
    IRock* Current() const { return _current.Get(); }
    void SetCurrent(IRock* rock) { _current = rock; }
    CollectableItemHolder* Holder() const { return holder.Get(); }
    void SetHolder(CollectableItemHolder* value) { holder = value; }

    Engine::Event<IRock*>& CurrentSet() { return _currentSet; }
    Engine::Event<IRock*>& CurrentDiscarded() { return _currentDiscarded; }
    Engine::Event<IRock*, ICollectableItem*>& FossilCleaned() { return _fossilCleaned; }
    Engine::Event<IRock*, IRock*>& RockRefreshed() { return _rockRefreshed; }

    void Reflect(Engine::Reflector& r) override {
        ScriptableObject::Reflect(r);
        r("holder", holder);
    }
    std::string_view TypeName() const override { return "RockHolderEvents"; }

private:
    void OnCurrentSet(ICollectableItem* item);
    void OnCurrentDiscarded(ICollectableItem* item);
    void OnCurrentUpdated(ICollectableItem* old, ICollectableItem* item);

    Engine::Ref<CollectableItemHolder> holder;
    Engine::Ref<IRock> _current;
    Engine::Event<IRock*> _currentSet;
    Engine::Event<IRock*> _currentDiscarded;
    Engine::Event<IRock*, ICollectableItem*> _fossilCleaned;
    Engine::Event<IRock*, IRock*> _rockRefreshed;
    Engine::ConnectionList _connections;
};

// Start-up hook, before the first scene: connects the "RockEvents" asset to its hand.
class RockHolderEventsInit {
public:
    static inline const std::string PATH = "RockEvents";
    static void Init();
    // The types of the hand for data files.
    static void RegisterTypes();
};
}  // namespace Core::CompleteRock
