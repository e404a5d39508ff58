#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"

namespace Core::RandomObjectSpawnerSystem {

// Points where spawners put their objects; by default each point is used once.
class SpawnPointList final : public Engine::Component {
public:
    // A uniformly random point of the list (removed from it when set so); null when none is left. The
    // point is a scene object the list only refers to.
    Engine::Transform* RandomSpawnPoint();
    size_t Count() const { return _spawnpoints.size(); }

    void SetSpawnPoints(std::vector<Engine::Transform*> points) {
        _spawnpoints.assign(points.begin(), points.end());
    }
    void SetRemovePointAfterUse(bool remove) { _removePointAfterUse = remove; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "SpawnPointList"; }

private:
    bool _removePointAfterUse = true;
    std::vector<Engine::Ref<Engine::Transform>> _spawnpoints;
};
}  // namespace Core::RandomObjectSpawnerSystem
