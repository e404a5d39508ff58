#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation/AnimatorController.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Engine {

// Plays the states of a shared controller on its object: parameters (triggers, bools, floats, ints) pick
// transitions, the current state's clip sets the animated properties each frame, and clip events and
// clip ends are raised. Listeners get the events during this component's Update. A clip event also calls
// the method of its name registered for the components on the animator's object (with its string, float
// or int parameter when the method takes one), as data-wired end-of-clip calls expect.
// In data the controller is a file under the content folder: "_controller": "animators/MessagePopup.json".
class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    // Jumps to a state at a normalised time.
    void Play(const std::string& state, float normalizedTime = 0);
    std::string CurrentStateName() const;
    bool IsInState(const std::string& state) const { return CurrentStateName() == state; }
    // Time in the current state over its clip's length (past 1 for a looping clip's later cycles).
    float NormalizedTime() const;

    // Animates a property no built-in name covers (a colour channel, a material value).
    void BindProperty(const std::string& path, const std::string& property,
                      std::function<void(float)> setter);

    // Advances the animator by hand; Update calls it with the frame's delta.
    void Step(float deltaTime);

    float speed = 1;
    bool unscaledTime = false;

    Event<const AnimationEventInfo&> AnimationEventRaised;
    // The state whose clip just reached its end (every cycle of a looping clip).
    Event<const std::string&> ClipEnded;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "Animator"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Binding {
        std::string path;
        std::string property;
        std::function<void(float)> setter;
    };
    void Enter(int state, float time);
    void Apply();
    void FireEvents(float from, float to);
    void SendToComponents(const AnimationEventInfo& info);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    std::function<void(float)> Resolve(const AnimationCurve& curve);
    float* Parameter(const std::string& name, AnimatorParameterType type);
    const float* Parameter(const std::string& name, AnimatorParameterType type) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::map<std::string, float> _values;
    std::vector<Binding> _bindings;
    // Setters resolved for each curve of the current clip; held per clip so a path is looked up once.
    std::vector<std::function<void(float)>> _setters;
    int _state = -1;
    float _time = 0;
};
}  // namespace Engine
