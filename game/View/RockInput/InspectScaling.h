#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Text.h"
#include "game/Core/CompleteRock/CollectableItemHolder.h"
#include "game/Core/CompleteRock/RockHolderEvents.h"
#include "game/Core/TimeComponents/Timer.h"
#include "game/Core/UserInput/PinchInput.h"

namespace Korvath::LookableObjectSystem {

// The inspect view's zoom of its own object: a uniform scale kept within [min, max].
class ObjectScaler final : public Engine::Component {
public:
    float Scale() const { return _scale; }
    void SetScale(float value);
    float MaxScale() const { return _maxScale; }
    void SetMaxScale(float value);
    float MinScale() const { return _minScale; }
    void SetMinScale(float value);
    void ResetScale() { SetScale(_defaultScale); }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "ObjectScaler"; }

protected:
    void OnDisable() override;

private:
    float _scale = 1;
    float _maxScale = 1.5f;
    float _minScale = 0.5f;
    bool _scaleToDefaultOnDisable = true;
    float _defaultScale = 1;
};

// A pinch's change of finger distance, times the sensitivity, added to the scale.
class ObjectScalerInput final : public Engine::Component {
public:
    void OnPitch(float distance);
    void Set(ObjectScaler* scaler, Core::UserInput::PinchInput* pinch) {
        _scaler = scaler;
        _pinchInput = pinch;
    }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "ObjectScalerInput"; }

protected:
    void OnEnable() override;
    void OnDisable() override { _connection.Disconnect(); }

private:
    float _sensivity = 0.01f;
    Engine::Ref<ObjectScaler> _scaler;
    Engine::Ref<Core::UserInput::PinchInput> _pinchInput;
    Engine::Connection _connection;
};
}  // namespace Korvath::LookableObjectSystem

namespace View::Rock {

// Pinch zoom only for a cleaned fossil (or any item with scaleStone); off and reset when the hand empties.
class ObjectScalerValidate final : public Engine::Component {
public:
    void CheckIfFossil(Core::CompleteRock::ICollectableItem* item);
    void DisableScaler(Core::CompleteRock::ICollectableItem* item);
    void SetHolder(Core::CompleteRock::CollectableItemHolder* holder) { _holder = holder; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "ObjectScalerValidate"; }

    bool scaleStone = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _connections.Clear(); }

private:
    Engine::Ref<Core::CompleteRock::CollectableItemHolder> _holder;
    Engine::Ref<Korvath::LookableObjectSystem::ObjectScalerInput> _scalerInput;
    Engine::Ref<Korvath::LookableObjectSystem::ObjectScaler> _scaler;
    Engine::ConnectionList _connections;
};

// Shows one list of objects for a rock in hand and the other for anything else, when enabled.
class LookAtItemUI final : public Engine::Component {
public:
    void SetHolder(Core::CompleteRock::CollectableItemHolder* holder) { _holder = holder; }
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "LookAtItemUI"; }

    std::vector<Engine::Ref<Engine::GameObject>> objsForStone;
    std::vector<Engine::Ref<Engine::GameObject>> objsForFossil;

protected:
    void OnEnable() override;

private:
    Engine::Ref<Core::CompleteRock::CollectableItemHolder> _holder;
};

// The held rock's stone level, when enabled.
class StoneLevelLabel final : public Engine::Component {
public:
    void Set(Engine::Text* text, Core::CompleteRock::RockHolderEvents* holder) {
        label = text;
        _holder = holder;
    }
    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "StoneLevelLabel"; }

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Core::CompleteRock::RockHolderEvents> _holder;
};
}  // namespace View::Rock

namespace View::Fossil {

// A hint label shown `time` seconds after each enabling and hidden when disabled.
class CleanAllStonesTimer final : public Engine::Component {
public:
    void ShowLabel();
    void SetLabel(Engine::Text* text) { label = text; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CleanAllStonesTimer"; }

    float time = 1;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Ref<Engine::Text> label;
    std::unique_ptr<Core::TimeComponents::Timer> _timer;
    Engine::Connection _completed;
};
}  // namespace View::Fossil

namespace View::Rock {
void RegisterDigInputTypes();
}
