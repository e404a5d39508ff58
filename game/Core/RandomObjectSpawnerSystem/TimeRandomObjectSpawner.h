#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "game/Core/RandomObjectSpawnerSystem/ObjectList.h"
#include "libs/QuovarExtentions/Range.h"

namespace Core::RandomObjectSpawnerSystem {

// Makes one random object of its list under the parent at the end of each random interval, while enabled.
class TimeRandomObjectSpawner final : public Engine::Component {
public:
    // Intervals shorter than this are taken as this, so a range reaching 0 cannot spawn every frame.
    static constexpr float MIN_INTERVAL = 0.1f;

    float CurrentTime() const { return _currentTime; }
    void Setup(QuovarExtentions::Range timeRange, ObjectList* objects, Engine::Transform* parent);

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "TimeRandomObjectSpawner"; }

protected:
    void Awake() override;
    void Update() override;

private:
    float NextInterval() const;

    QuovarExtentions::Range _timeRange;
    Engine::Ref<ObjectList> _objects;
    Engine::Ref<Engine::Transform> _parent;
    float _currentTime = 0;
};
}  // namespace Core::RandomObjectSpawnerSystem
