#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "game/Core/Mechanics/ISpawnPosition.h"

namespace Korvath::Vastrel::Mechanics {

// Hands out the editor's spawn points in shuffled cycles: each cycle gives every point that lies inside
// the screen band once, then a new cycle is shuffled and validated anew. The points are scene objects
// the component only refers to; GetPoint's result is valid for the current call.
class PointSpawnPosition final : public Engine::Component, public ISpawnPosition {
public:
    static constexpr float MIN_SCREEN = 0.1f;
    static constexpr float MAX_SCREEN = 0.9f;

    // The next point of the cycle; null (logged) when no point is valid.
    Engine::Transform* GetPoint();
    glm::vec3 GetSpawnPosition() override;
    // Starts a new cycle.
    void Reshuffle();
    void Shuffle();

    void SetSpawnPoints(std::vector<Engine::Transform*> points);
    void SetValidation(bool usingScreenX, bool usingScreenY);
    size_t ShuffledCount() const { return _shuffledList.size(); }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "PointSpawnPosition"; }

protected:
    void Awake() override { Init(); }

private:
    void Init();

    std::vector<Engine::Ref<Engine::Transform>> spawnPoints;
    bool validateUsingScreenX = false;
    bool validateUsingScreenY = true;
    std::vector<Engine::Ref<Engine::Transform>> _shuffledList;
    size_t _currentIndex = 0;
    std::unique_ptr<IPointValidator> _pointValidator;
    bool _initialized = false;
};
}  // namespace Korvath::Vastrel::Mechanics
