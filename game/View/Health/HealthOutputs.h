#pragma once

#include <deque>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "game/View/Health/IHealthOutput.h"

namespace View::Health {

// The shape of a display bound to a health: it follows the target while enabled and shows it at once when it
// gets one or is enabled again. RefreshAll shows the maximum and the value; RefreshValue the value alone.
class HealthOutputBase : public Engine::Component, public IHealthOutput {
public:
    void SetTarget(Core::Health::IHP& target) override;
    void ClearTarget() override;
    Core::Health::IHP* Target() const { return _target.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void RefreshAll() = 0;
    virtual void RefreshValue() { RefreshAll(); }

private:
    void Subscribe();

    HealthTarget _target;
};

// A slider bound to a health; its background object is what SetVisible switches.
class SliderHealthOutput : public HealthOutputBase {
public:
    void SetVisible(bool visible) override;

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "SliderHealthOutput"; }

protected:
    void Awake() override;
    void RefreshAll() override;

private:
    Engine::Ref<Engine::GameObject> background;
    Engine::Ref<Engine::Slider> _slider;
};

// One heart of a heart row.
class WholeHeart : public Engine::Component {
public:
    void SetActive(bool active) { GetGameObject().SetActive(active); }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "WholeHeart"; }

private:
    Engine::Ref<Engine::Image> heartImage;
};

// A row of hearts that shows a whole number of them. Hidden hearts wait in a queue for reuse and the row
// only grows; it never holds more than MAX_HEARTS, so a huge or infinite maximum cannot flood the screen.
class WholeHeartContainer : public Engine::Component {
public:
    static constexpr int MAX_HEARTS = 20;
    static constexpr int PREMADE_HEARTS = 3;

    // The whole number of hearts a float health stands for: floor, 0 for NaN and below 0, MAX_HEARTS at
    // most (infinity included).
    static int HeartsFor(float value);

    int MaxHealth() const { return _maxHealth; }
    void SetMaxHealth(int maxHealth) { _maxHealth = maxHealth; }
    int Value() const { return static_cast<int>(_activeHearts.size()); }
    void SetValue(int value);
    Engine::GameObject* Spawn() const;
    // Every heart made so far, shown and hidden.
    int HeartCount() const { return static_cast<int>(_activeHearts.size() + _disabledHearts.size()); }
    const std::vector<Engine::Ref<WholeHeart>>& ActiveHearts() const { return _activeHearts; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "WholeHeartContainer"; }

protected:
    void Awake() override;

private:
    WholeHeart* MakeHeart();
    void ShowOne();
    void HideOne();

    Engine::Ref<Engine::Transform> heartsSpawn;
    Engine::Ref<WholeHeart> heart_PREFAB;
    std::vector<Engine::Ref<WholeHeart>> _activeHearts;
    std::deque<Engine::Ref<WholeHeart>> _disabledHearts;
    int _maxHealth = 0;
    bool _made = false;
};

// Hearts bound to a health.
class WholeHeartOutput : public HealthOutputBase {
public:
    void SetVisible(bool visible) override;

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "WholeHeartOutput"; }

protected:
    void RefreshAll() override;
    void RefreshValue() override;

private:
    WholeHeartContainer* Container();

    Engine::Ref<WholeHeartContainer> _heartContainer;
};
}  // namespace View::Health
