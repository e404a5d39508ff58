#pragma once

#include <deque>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "libs/QuovarExtentions/Range.h"

namespace View::CoinEffect {

// The motion of every coin of a burst over one frame. Coins tumble under gravity until their own tumbling
// time, then home on the end point, faster the longer the burst has flown. A pure step over spans, so it
// runs on worker threads: each index touches only its own entries.
struct MoneyJob {
    std::span<glm::vec3> Velocity;
    float FlyTime = 0;
    float Time = 0;
    float Delta = 0;
    float Accseleration = 0;
    glm::vec3 EndPosition{0};
    std::span<const glm::vec3> StartPosition;
    std::span<const float> GravityTime;
    glm::vec3 Gravity{0};

    float MoveTime() const { return Time - FlyTime; }
    // Moves the coin k at `position`.
    void Execute(int k, glm::vec3& position) const;
};

// Bursts of pooled coins thrown from a point that tumble and then fly to the end transform (the money
// counter). Under a screen-space canvas, where world units are screen pixels, a pointer position is a start
// point as it stands. The coins are its children's copies of the coin template; the pool grows and never
// shrinks. Each burst lives its time of scaled game time; all running bursts move in one parallel pass per
// frame, finished before the frame goes on.
class MoneyStarter : public Engine::Component {
public:
    void StartAnimation(const glm::vec3& startPosition, int count);
    void StartAnimation();

    int RunningBursts() const { return static_cast<int>(_bursts.size()); }
    int PoolSize() const { return static_cast<int>(_objectPull.size()); }
    // Coins switched on in running bursts.
    int FlyingCoins() const;
    float BurstTime() const { return _time; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "MoneyStarter"; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Burst {
        std::vector<glm::vec3> startPositions;
        std::vector<glm::vec3> velocities;
        std::vector<float> gravityTimes;
        std::vector<glm::vec3> positions;
        std::vector<Engine::Ref<Engine::Transform>> coins;
        float elapsed = 0;
        int64_t lastStepFrame = -1;
    };

    Engine::Transform* MakeCoin();
    Engine::Transform* TakeCoin();
    // Moves the bursts that have not moved this frame; ends those whose time is up.
    void StepBursts();
    void EndBurst(Burst& burst);
    MoneyJob JobFor(Burst& burst, float delta) const;

    Engine::Ref<Engine::Transform> _object_PREFAB;
    Engine::Ref<Engine::Transform> _startTransform;
    Engine::Ref<Engine::Transform> _endTransform;
    Engine::Ref<Engine::Transform> _parent;
    float _accseleration = 10;
    float _fallSpeed = -0.1f;
    QuovarExtentions::Range _gravityTimeRange{0, 1.5f};
    QuovarExtentions::Range _startVelocitySpeed{0.2f, 2};
    float _spawnRadius = 1;
    float _time = 3;
    int _objectCount = 1000;
    int _startPullObjectCount = 250;

    std::vector<Engine::Ref<Engine::Transform>> _objectPull;
    std::deque<Engine::Ref<Engine::Transform>> _free;
    std::vector<std::unique_ptr<Burst>> _bursts;
};
}  // namespace View::CoinEffect
