#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "game/Core/CompleteRock/ICollectableItem.h"

namespace View::RockCounter {

// The location's preview rocks that have not been turned into playable rocks yet, in the order the
// location gave them. Initialized carries all of them once they are given; RockCountChanged carries the
// rest after each conversion. A rock destroyed without being converted (the scene going) is no longer
// counted either.
class NotReadyRockContiner final : public Engine::Component, public Core::CompleteRock::INotReadyRockInit {
public:
    using Rocks_t = std::vector<Core::CompleteRock::NotReadyRock*>;

    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    // A second call follows the new rocks in place of the old ones.
    void Init(const Rocks_t& rocks) override;
    void OnRockDestroy(Core::CompleteRock::NotReadyRock* sender);
    // A new copy of the rocks still waiting.
    Rocks_t Rocks() const;
    bool IsInitialized() const { return _isInitialized; }

    Engine::EditorEvent<Rocks_t>& Initialized() { return _initialized; }
    Engine::EditorEvent<Rocks_t>& RockCountChanged() { return _rockCountChanged; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "NotReadyRockContiner"; }

private:
    struct Entry {
        Engine::Ref<Core::CompleteRock::NotReadyRock> rock;
        Engine::Connection converted;
    };

    Engine::EditorEvent<Rocks_t> _initialized;
    Engine::EditorEvent<Rocks_t> _rockCountChanged;
    std::vector<Entry> _rocks;
    bool _isInitialized = false;
};
}  // namespace View::RockCounter
