#pragma once

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"
#include "game/Core/Boosters/TimeBooster.h"
#include "game/Core/Boosters/TimeBoosterContainer.h"

namespace View::Boosters {

// A running timed booster's icon with a clock that drains from full to empty.
class TimeBoosterIcon final : public Engine::Component {
public:
    void Init(Core::Boosters::TimeBooster* booster);
    Core::Boosters::TimeBooster* Booster() const { return _booster.Get(); }

    void Setup(Engine::Image* icon, Engine::Image* clock);
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "TimeBoosterIcon"; }

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _clock;
    Engine::Ref<Core::Boosters::TimeBooster> _booster;
};

// The row of icons of the running timed boosters, rebuilt from the container each time it is enabled.
// The icons are children of the spawn transform.
class TimeBoosterIconCreator final : public Engine::Component {
public:
    void ClearSpawn();
    void CreateIcons();
    void CreateIcon(Core::Boosters::TimeBooster* newBooster);
    void RemoveIcon(Core::Boosters::TimeBooster* removedBooster);
    size_t IconCount() const { return _icons.size(); }

    void Setup(std::string iconPrefab, Core::Boosters::TimeBoosterContainer* container,
               Engine::Transform* spawn);
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "TimeBoosterIconCreator"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _connections.Clear(); }

private:
    struct Entry {
        Engine::Ref<Core::Boosters::TimeBooster> booster;
        Engine::Ref<TimeBoosterIcon> icon;
    };

    std::string _icon_PREFAB;
    Engine::Ref<Core::Boosters::TimeBoosterContainer> _container;
    Engine::Ref<Engine::Transform> _spawn;
    std::vector<Entry> _icons;
    Engine::ConnectionList _connections;
};
}  // namespace View::Boosters
