#pragma once

#include <vector>

#include "engine/Core/EditorEvent.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Data/ScriptableObject.h"
#include "game/Core/Boosters/BoosterInformator.h"
#include "game/Core/Boosters/TimeBooster.h"

namespace Core::Boosters {

// The running timed boosters (a shared asset; nothing is saved). It learns of each use before the
// booster's own used event. A unique booster ends every running booster of its info; one that is not
// unique runs beside them, so the set is kept per booster, with the info only for the uniqueness rule.
// A booster leaves the set when it ends or when its object is destroyed in any other way (a scene change).
class TimeBoosterContainer final : public Engine::ScriptableObject {
public:
    Engine::EditorEvent<TimeBooster*>& BoosterAdded() { return _boosterAdded; }
    Engine::EditorEvent<TimeBooster*>& BoosterRemoved() { return _boosterRemoved; }
    // The running boosters in the order they were used.
    std::vector<TimeBooster*> Boosters() const;

    void CheckIfTimeBooster(const BoosterInfoArgs& args);
    void AddBooster(TimeBooster& booster);
    void DestroyBooster(TimeBooster& booster);
    void RemoveBoosterFromContainer(TimeBooster* endedBooster);

    // Listens to another announcer (for set-ups made in code).
    void SetInformator(BoosterInformator* informator);
    void Reflect(Engine::Reflector& r) override;

protected:
    void OnLoad() override { Listen(); }
    void OnUnload() override;

private:
    struct Running {
        Engine::Ref<TimeBooster> booster;
        Engine::Connection ended;
        Engine::Connection destroyed;
    };
    void Listen();

    Engine::EditorEvent<TimeBooster*> _boosterAdded;
    Engine::EditorEvent<TimeBooster*> _boosterRemoved;
    Engine::Ref<BoosterInformator> _informator;
    std::vector<Running> _boosters;
    Engine::Connection _beforeUse;
};
}  // namespace Core::Boosters
