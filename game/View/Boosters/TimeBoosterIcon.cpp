/*
 * Shows one icon per running timed booster, each with a draining clock. The creator fills the row
 * from the container when enabled, then follows its added and removed events; each icon reads its
 * own booster every frame. The creator's list pairs boosters with icons, so that a removal finds
 * the right one.
 */
#include "game/View/Boosters/TimeBoosterIcon.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/SceneFile.h"

namespace View::Boosters {

void TimeBoosterIcon::Init(Core::Boosters::TimeBooster* booster) {
    _booster = booster;
    // A booster without info leaves the image's present sprite.
    if (_icon && booster != nullptr && booster->Info() != nullptr) _icon->SetSprite(booster->Info()->Icon());
    GetGameObject().SetActive(true);
}

void TimeBoosterIcon::Update() {
    if (!_clock) return;
    Core::Boosters::TimeBooster* booster = _booster.Get();
    // A zero duration has nothing left to show.
    const float duration = booster != nullptr ? booster->Duration() : 0;
    // 4 seconds left of 10 fill 0.4. A missing booster has duration 0, so TimeLeft is not called
    // on null.
    _clock->SetFillAmount(duration > 0 ? booster->TimeLeft() / duration : 0);
}

void TimeBoosterIcon::Setup(Engine::Image* icon, Engine::Image* clock) {
    _icon = icon;
    _clock = clock;
}

void TimeBoosterIcon::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_icon", _icon)("_clock", _clock);
}

void TimeBoosterIconCreator::OnEnable() {
    // Changes made while disabled were not heard, so the row is cleared and built anew; without
    // the clearing, boosters still running would get a second icon.
    ClearSpawn();
    CreateIcons();
    if (_container) {
        _connections +=
            _container->BoosterAdded().AddListener([this](Core::Boosters::TimeBooster* b) { CreateIcon(b); });
        _connections += _container->BoosterRemoved().AddListener(
            [this](Core::Boosters::TimeBooster* b) { RemoveIcon(b); });
    }
}

void TimeBoosterIconCreator::ClearSpawn() {
    // Destroys every child of the spawn, including those this component did not create.
    if (_spawn)
        for (const auto& child : _spawn->GetGameObject().Children()) Engine::Destroy(child.get());
    _icons.clear();
}

void TimeBoosterIconCreator::CreateIcons() {
    if (!_container) return;
    for (Core::Boosters::TimeBooster* booster : _container->Boosters()) CreateIcon(booster);
}

void TimeBoosterIconCreator::CreateIcon(Core::Boosters::TimeBooster* newBooster) {
    Engine::GameObject* copy = Engine::Templates::Instantiate(_icon_PREFAB, _spawn.Get());
    TimeBoosterIcon* icon = copy != nullptr ? copy->GetComponent<TimeBoosterIcon>() : nullptr;
    if (icon == nullptr) {
        Engine::Log::Error("The booster icon template '" + _icon_PREFAB + "' makes no TimeBoosterIcon", this);
        // A copy without the icon component is removed, or it would stay in the row with no entry
        // to remove it by.
        if (copy != nullptr) Engine::Destroy(copy);
        return;
    }
    icon->Init(newBooster);
    _icons.push_back({newBooster, icon});
}

void TimeBoosterIconCreator::RemoveIcon(Core::Boosters::TimeBooster* removedBooster) {
    auto it = std::find_if(_icons.begin(), _icons.end(), [removedBooster](const Entry& entry) {
        return entry.booster.Get() == removedBooster;
    });
    // A booster whose icon could not be made has no entry.
    if (it == _icons.end()) return;
    // The icon may already be gone; its entry is dropped all the same.
    if (it->icon) Engine::Destroy(&it->icon->GetGameObject());
    _icons.erase(it);
}

// Only stores the values: the row and the subscriptions follow at the next enable.
void TimeBoosterIconCreator::Setup(std::string iconPrefab, Core::Boosters::TimeBoosterContainer* container,
                                   Engine::Transform* spawn) {
    _icon_PREFAB = std::move(iconPrefab);
    _container = container;
    _spawn = spawn;
}

void TimeBoosterIconCreator::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_icon_PREFAB", _icon_PREFAB)("_container", _container)("_spawn", _spawn);
}
}  // namespace View::Boosters
