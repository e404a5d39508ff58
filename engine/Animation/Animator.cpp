/*
 * Runs an animator's state machine: it advances the time in the current state, raises the clip
 * events passed, follows at most one transition per step and writes the curve values to their
 * targets. Entering a state resolves each curve of its clip to a setter, either a bound one or a
 * transform property, and Apply then uses those setters by position. Parameters sit in one map of
 * floats whatever their type. Listeners and called methods may change the animator in the middle
 * of a step, so the code checks its state again after raising events.
 */
#include "engine/Animation/Animator.h"

#include <cmath>
#include <sstream>

#include "engine/Animation/AnimationCodecs.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Reflector.h"
#include "engine/Data/TypeRegistry.h"

namespace Engine {
namespace {
// Empty parts are skipped, so an empty path gives the root itself and "a//b" equals "a/b". A child
// that is not found ends the walk with null.
Transform* FindPath(Transform& root, const std::string& path) {
    Transform* current = &root;
    std::stringstream parts(path);
    std::string part;
    while (current != nullptr && std::getline(parts, part, '/'))
        if (!part.empty()) current = current->Find(part);
    return current;
}

// Built-in transform properties: "<vector>.<axis>".
std::function<void(float)> TransformSetter(Transform& transform, const std::string& property) {
    auto dot = property.rfind('.');
    // Exactly one character must follow the last dot: "localPosition.y" has its dot at 13 and a
    // size of 15, and 'y' - 'x' then gives axis 1.
    if (dot == std::string::npos || dot + 2 != property.size()) return {};
    int axis = property[dot + 1] - 'x';
    if (axis < 0 || axis > 2) return {};
    std::string vector = property.substr(0, dot);
    Ref<Transform> ref(transform);
    auto edit = [ref, axis](glm::vec3 (Transform::*get)() const, void (Transform::*set)(const glm::vec3&)) {
        return [ref, axis, get, set](float value) {
            // The setter goes through the reference on every call and does nothing once that gives
            // null, so it may outlive the transform.
            if (Transform* t = ref.Get()) {
                // The whole vector is read and written back with one axis changed, so separate
                // curves for x, y and z do not overwrite each other.
                glm::vec3 v = (t->*get)();
                v[axis] = value;
                (t->*set)(v);
            }
        };
    };
    if (vector == "localPosition") return edit(&Transform::GetLocalPosition, &Transform::SetLocalPosition);
    if (vector == "localScale") return edit(&Transform::GetLocalScale, &Transform::SetLocalScale);
    if (vector == "localEulerAngles")
        return edit(&Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles);
    return {};
}
}  // namespace

// Starts over with the new controller: old parameter values, state and setters are dropped, and
// triggers begin unset whatever their default. While the animator is inactive the state stays -1,
// which tells OnEnable or the next Step to enter the default state.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _values.clear();
    _state = -1;
    _setters.clear();
    if (!_controller) return;
    for (const auto& p : _controller->parameters)
        _values[p.name] = p.type == AnimatorParameterType::Trigger ? 0 : p.defaultValue;
    if (IsActiveAndEnabled()) Enter(_controller->defaultState, 0);
}

float* Animator::Parameter(const std::string& name, AnimatorParameterType type) {
    // Casting const away is allowed here because this overload is only called on a non-const
    // animator.
    return const_cast<float*>(static_cast<const Animator*>(this)->Parameter(name, type));
}

const float* Animator::Parameter(const std::string& name, AnimatorParameterType type) const {
    const AnimatorParameter* p = _controller ? _controller->FindParameter(name) : nullptr;
    // A wrong type is treated like an unknown name: a warning and null. The setters then change
    // nothing and the getters return false or 0.
    if (p == nullptr || p->type != type) {
        Log::Warning("Animator has no parameter '" + name + "' of that type", this);
        return nullptr;
    }
    auto it = _values.find(name);
    return it == _values.end() ? nullptr : &it->second;
}

// The trigger stays set until a transition uses it or ResetTrigger clears it, so it may be raised
// before the state that waits for it.
void Animator::SetTrigger(const std::string& name) {
    if (float* v = Parameter(name, AnimatorParameterType::Trigger)) *v = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (float* v = Parameter(name, AnimatorParameterType::Trigger)) *v = 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (float* v = Parameter(name, AnimatorParameterType::Bool)) *v = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    const float* v = Parameter(name, AnimatorParameterType::Bool);
    return v != nullptr && *v != 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (float* v = Parameter(name, AnimatorParameterType::Float)) *v = value;
}
float Animator::GetFloat(const std::string& name) const {
    const float* v = Parameter(name, AnimatorParameterType::Float);
    return v != nullptr ? *v : 0;
}
void Animator::SetInteger(const std::string& name, int value) {
    // Stored as a float like the rest, which is exact for whole numbers up to 16,777,216.
    if (float* v = Parameter(name, AnimatorParameterType::Int)) *v = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
    const float* v = Parameter(name, AnimatorParameterType::Int);
    return v != nullptr ? static_cast<int>(*v) : 0;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    int index = _controller ? _controller->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator has no state '" + state + "'", this);
        return;
    }
    const AnimatorState& s = _controller->states[static_cast<size_t>(index)];
    // Turns a fraction into seconds: 0.5 in a clip of 2 seconds starts at 1 second. A state
    // without a clip counts as one second long.
    float length = s.clip >= 0 ? _controller->clips[static_cast<size_t>(s.clip)].length : 1;
    Enter(index, normalizedTime * length);
}

std::string Animator::CurrentStateName() const {
    if (!_controller || _state < 0) return {};
    return _controller->states[static_cast<size_t>(_state)].name;
}

float Animator::NormalizedTime() const {
    if (!_controller || _state < 0) return 0;
    const AnimatorState& s = _controller->states[static_cast<size_t>(_state)];
    float length = s.clip >= 0 ? _controller->clips[static_cast<size_t>(s.clip)].length : 1;
    // Not wrapped for loops: 3 seconds into a looping clip of 2 seconds gives 1.5. Exit times are
    // compared with this value.
    return _time / length;
}

void Animator::BindProperty(const std::string& path, const std::string& property,
                            std::function<void(float)> setter) {
    _bindings.push_back(Binding{path, property, std::move(setter)});
    // Enters the current state again at the same time, so the curves are resolved anew and the
    // binding takes effect at once.
    if (_state >= 0) Enter(_state, _time);
}

std::function<void(float)> Animator::Resolve(const AnimationCurve& curve) {
    // Bindings go before the built-in transform properties, and the first match wins.
    for (const Binding& b : _bindings)
        if (b.path == curve.path && b.property == curve.property) return b.setter;
    Transform* target = FindPath(GetTransform(), curve.path);
    std::function<void(float)> setter = target ? TransformSetter(*target, curve.property) : nullptr;
    if (!setter)
        Log::Warning("Animator cannot animate '" + curve.path + ":" + curve.property + "' of controller '" +
                         _controller->name + "'",
                     this);
    // May be empty; the caller stores it all the same, so that setters and curves keep the same
    // indexes.
    return setter;
}

// Makes the state current and shows its pose immediately. No events are raised here, and the index
// must be valid for the present controller.
void Animator::Enter(int state, float time) {
    _state = state;
    _time = time;
    _setters.clear();
    const AnimatorState& s = _controller->states[static_cast<size_t>(state)];
    if (s.clip >= 0)
        for (const AnimationCurve& curve : _controller->clips[static_cast<size_t>(s.clip)].curves)
            _setters.push_back(Resolve(curve));
    Apply();
}

void Animator::Apply() {
    const AnimatorState& s = _controller->states[static_cast<size_t>(_state)];
    if (s.clip < 0) return;
    const AnimationClip& clip = _controller->clips[static_cast<size_t>(s.clip)];
    // At 5 seconds in a clip of 2, a loop shows second 1, while a clip that does not loop holds
    // its end at 2.
    float t = clip.loop ? std::fmod(_time, clip.length) : std::min(_time, clip.length);
    // The last frame of a loop shows its end, not its start.
    if (clip.loop && t == 0 && _time > 0) t = clip.length;
    for (size_t i = 0; i < clip.curves.size() && i < _setters.size(); ++i)
        if (_setters[i]) _setters[i](clip.curves[i].Evaluate(t));
}

void Animator::FireEvents(float from, float to) {
    const AnimatorState& s = _controller->states[static_cast<size_t>(_state)];
    // A step that stands still or runs backwards raises nothing.
    if (s.clip < 0 || to <= from) return;
    // A listener may replace the controller, so this copy keeps the clip and its events alive
    // until the walk is done.
    std::shared_ptr<const AnimatorController> keep = _controller;
    std::string stateName = s.name;
    const AnimationClip& clip = keep->clips[static_cast<size_t>(s.clip)];
    float length = clip.length;
    // Cycle by cycle; a clip that does not loop has one.
    int firstCycle = static_cast<int>(std::floor(from / length));
    // With a length of 2 and a step from 1.5 to 4, the cycles are 0 and 1, and the ends at 2 and 4
    // are both reported. Taking ceil minus one keeps a step that stops exactly on 4 out of cycle
    // 2.
    int lastCycle = clip.loop ? static_cast<int>(std::ceil(to / length)) - 1 : 0;
    for (int cycle = std::max(0, firstCycle); cycle <= lastCycle; ++cycle) {
        float base = static_cast<float>(cycle) * length;
        for (const AnimationEventInfo& e : clip.events) {
            float at = base + e.time;
            // The start of the step is excluded and its end included, so an event at 1.0 is raised
            // by the step 0.9 to 1.0 and not again by the next. An event at time 0 needs the extra
            // case, as no step begins before it.
            bool passed = (from < at || (from == 0 && at == 0)) && at <= to;
            if (passed) {
                AnimationEventRaised.Raise(e);
                SendToComponents(e);
            }
        }
        float end = base + length;
        // The same half-open test reports each end once; a finished clip that does not loop stays
        // past its end and is not reported again.
        if (from < end && end <= to) ClipEnded.Raise(stateName);
        if (!IsActiveAndEnabled() || _controller != keep) return;
    }
}

// All conditions must hold, so a transition without conditions passes and can depend on its exit
// time alone. A parameter without a value counts as 0.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        auto it = _values.find(c.parameter);
        float v = it == _values.end() ? 0 : it->second;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0;
                break;
            case ConditionMode::IfNot:
                ok = v == 0;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Time moves first, then events are raised, then transitions are tried. Events come before
// transitions so that those in the last stretch of a clip are not lost when the state is left.
void Animator::Step(float deltaTime) {
    if (!_controller || _controller->states.empty()) return;
    if (_state < 0) Enter(_controller->defaultState, 0);
    const AnimatorState& s = _controller->states[static_cast<size_t>(_state)];
    float from = _time;
    _time += deltaTime * speed * s.speed;
    // Remembered so that a state change made by a listener can be noticed after FireEvents.
    int state = _state;
    FireEvents(from, _time);
    // A listener may have switched the state or the controller.
    if (!_controller || _state != state) return;

    const std::string& current = _controller->states[static_cast<size_t>(_state)].name;
    // The first transition in list order that passes is taken, so their order in the controller is
    // their priority.
    for (const AnimatorTransition& t : _controller->transitions) {
        if (!t.from.empty() && t.from != current) continue;
        // A transition without a source state applies from anywhere except its own target;
        // otherwise it could restart that state on every step.
        if (t.from.empty() && t.to == current) continue;
        // An exit time of 0.75 on a clip of 2 seconds holds the transition back until 1.5 seconds.
        if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        // The triggers a transition uses are spent by it.
        for (const AnimatorCondition& c : t.conditions) {
            const AnimatorParameter* p = _controller->FindParameter(c.parameter);
            if (p != nullptr && p->type == AnimatorParameterType::Trigger) _values[c.parameter] = 0;
        }
        // The target starts at 0, and time left over from this step is not carried into it. Enter
        // has applied the pose already, hence the return before Apply.
        Enter(_controller->FindState(t.to), 0);
        return;
    }
    Apply();
}

void Animator::SendToComponents(const AnimationEventInfo& info) {
    // A called method may add or destroy components, so the list is taken first.
    std::vector<Ref<Component>> components;
    for (const auto& component : GetGameObject().Components()) components.emplace_back(component.get());
    for (const Ref<Component>& ref : components) {
        Component* component = ref.Get();
        // Components destroyed by an earlier call are skipped, and the animator does not receive
        // its own events.
        if (component == nullptr || component == this) continue;
        // Every component with a method of that name is called, not just the first; those without
        // it are passed over silently.
        const MethodInfo* method = TypeRegistry::FindMethod(*component, info.function);
        if (method == nullptr) continue;
        // The registered argument type decides which field of the event is passed, by address. A
        // method that takes some other type is not called.
        if (method->arity == 0) {
            method->call(component, nullptr);
        } else if (method->argument == typeid(std::string)) {
            method->call(component, &info.stringParameter);
        } else if (method->argument == typeid(float)) {
            method->call(component, &info.floatParameter);
        } else if (method->argument == typeid(int)) {
            method->call(component, &info.intParameter);
        }
    }
}

void Animator::Reflect(Reflector& reflector) {
    Component::Reflect(reflector);
    // Reading data fills this field directly, without SetController, so Awake has to set up the
    // parameter values.
    reflector("_controller", _controller);
    reflector("speed", speed);
    reflector("unscaledTime", unscaledTime);
}

// When values exist already, the controller was set up by SetController, and changes made to its
// parameters since then are kept.
void Animator::Awake() {
    // A controller read from data has no parameters yet.
    if (_controller && _values.empty()) SetController(std::shared_ptr<const AnimatorController>(_controller));
}

void Animator::OnEnable() {
    // Only an animator without a state enters the default one, so switching it off and on again
    // continues where it stopped.
    if (_controller && !_controller->states.empty() && _state < 0) Enter(_controller->defaultState, 0);
}

void Animator::Update() {
    Step(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}
}  // namespace Engine
