/*
 * Turns a controller description in JSON into the shared, read-only object that animators play,
 * and samples its animation curves. LoadFile reads and checks the text, then FromJson builds
 * parameters, clips, states and transitions, in an order that lets each name be looked up among
 * parts already read. A Reader carries the file name and the caller's error list through the whole
 * pass. A fault is recorded and replaced by a fallback so that reading goes on and one load
 * reports as many faults as it can. Any recorded fault still makes the result null, so a
 * half-valid controller does not reach an animator.
 */
#include "engine/Animation/AnimatorController.h"

#include "engine/Core/FileText.h"
#include "engine/Data/Json.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {
using nlohmann::json;

// Reads one file's members and names the place of every fault.
class Reader {
public:
    // Both arguments are kept as references, so the file name and the error list must outlive the
    // Reader. FromJson meets this by keeping its Reader on the stack.
    Reader(const std::string& file, std::vector<std::string>& errors) : _file(file), _errors(errors) {}

    void Error(const std::string& object, const std::string& field, const std::string& why) {
        _errors.push_back(_file + ": " + object + ", field '" + field + "': " + why);
    }

    // Returns the fallback when the field is absent or has the wrong type, and records an error
    // for an absent one only if it is required. A node that is not an object finds no fields, so a
    // bare number in the clips array is reported through its missing name instead of throwing.
    template <class T>
    T Get(const json& node, const std::string& object, const char* field, T fallback, bool required = false) {
        auto it = node.find(field);
        if (it == node.end()) {
            if (required) Error(object, field, "missing");
            return fallback;
        }
        // The library throws on a type it cannot convert, such as text read as a float. Number
        // kinds do convert, so 1.7 read as an int becomes 1 without an error.
        try {
            return it->get<T>();
        } catch (const json::exception&) {
            Error(object, field, "wrong type");
            return fallback;
        }
    }

    const json& Array(const json& node, const std::string& object, const char* field) {
        // Static because the function returns a reference: an absent or faulty field still needs
        // an array that outlives the call. Callers can then loop over the result without a check.
        static const json empty = json::array();
        auto it = node.find(field);
        if (it == node.end()) return empty;
        if (!it->is_array()) {
            Error(object, field, "must be an array");
            return empty;
        }
        return *it;
    }

private:
    const std::string& _file;
    std::vector<std::string>& _errors;
};

// Maps text to the enum value equal to its position in names, so "Hermite" at index 2 becomes the
// enumerator with value 2. The match is exact, including case.
template <class E, size_t N>
E ParseName(Reader& reader, const std::string& object, const char* field, const std::string& text,
            const std::array<const char*, N>& names, E fallback) {
    for (size_t i = 0; i < N; ++i)
        if (text == names[i]) return static_cast<E>(i);
    reader.Error(object, field, "unknown value '" + text + "'");
    return fallback;
}

// These three tables must keep the order of their enums in the header, since ParseName casts the
// index straight to the enum. Inserting an enumerator without its name at the same place would
// shift the later ones.
constexpr std::array<const char*, 3> InterpolationNames = {"Linear", "Constant", "Hermite"};
constexpr std::array<const char*, 4> ParameterNames = {"Float", "Int", "Bool", "Trigger"};
constexpr std::array<const char*, 6> ModeNames = {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};

// Returns a clip even when it has faults. The caller learns of them only through the error list,
// which lets the states that name this clip still resolve.
AnimationClip ReadClip(Reader& r, const json& node, size_t index) {
    AnimationClip clip;
    std::string object = "clip " + std::to_string(index);
    clip.name = r.Get<std::string>(node, object, "name", "", true);
    // Errors from here on name the clip instead of its index, for example "clip 'Open' curve 2".
    object = "clip '" + clip.name + "'";
    clip.length = r.Get<float>(node, object, "length", 1.0f);
    if (clip.length <= 0) {
        r.Error(object, "length", "must be greater than 0");
        clip.length = 1;
    }
    clip.loop = r.Get<bool>(node, object, "loop", false);
    const json& curves = r.Array(node, object, "curves");
    for (size_t c = 0; c < curves.size(); ++c) {
        const json& cn = curves[c];
        std::string curveObject = object + " curve " + std::to_string(c);
        AnimationCurve curve;
        curve.path = r.Get<std::string>(cn, curveObject, "path", "");
        curve.property = r.Get<std::string>(cn, curveObject, "property", "", true);
        curve.interpolation = ParseName(r, curveObject, "interpolation",
                                        r.Get<std::string>(cn, curveObject, "interpolation", "Linear"),
                                        InterpolationNames, CurveInterpolation::Linear);
        const json& keys = r.Array(cn, curveObject, "keys");
        for (const json& key : keys) {
            // Shape and element types are checked before the unguarded get calls below, which
            // would otherwise throw out of the loader. A bad key is dropped, and the remaining
            // keys are still examined.
            if (!key.is_array() || key.size() < 2 || key.size() > 4 ||
                !std::all_of(key.begin(), key.end(), [](const json& v) { return v.is_number(); })) {
                r.Error(curveObject, "keys", "each key is [time, value] or [time, value, inTangent, outTangent]");
                continue;
            }
            // Tangents left out stay 0, which makes a Hermite curve flat at that key.
            Keyframe k{key[0].get<float>(), key[1].get<float>(), 0, 0};
            if (key.size() > 2) k.inTangent = key[2].get<float>();
            if (key.size() > 3) k.outTangent = key[3].get<float>();
            curve.keys.push_back(k);
        }
        // Evaluate searches by time and needs sorted keys. The stable sort keeps file order for
        // equal times, so two keys at one time form a step: with (0,0), (1,5), (1,9), (2,9) a
        // linear curve climbs to 5 just before time 1 and gives 9 at it.
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        if (curve.keys.empty()) r.Error(curveObject, "keys", "a curve needs at least one key");
        clip.curves.push_back(std::move(curve));
    }
    const json& events = r.Array(node, object, "events");
    for (size_t e = 0; e < events.size(); ++e) {
        std::string eventObject = object + " event " + std::to_string(e);
        AnimationEventInfo info;
        // An event without a time lands on the end of the clip, which is why the length has to be
        // read first.
        info.time = r.Get<float>(events[e], eventObject, "time", clip.length);
        info.function = r.Get<std::string>(events[e], eventObject, "function", "", true);
        info.stringParameter = r.Get<std::string>(events[e], eventObject, "string", "");
        info.floatParameter = r.Get<float>(events[e], eventObject, "float", 0.0f);
        info.intParameter = r.Get<int>(events[e], eventObject, "int", 0);
        if (info.time < 0 || info.time > clip.length) r.Error(eventObject, "time", "outside the clip");
        clip.events.push_back(std::move(info));
    }
    // Events that share a time keep their order in the file.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEventInfo& a, const AnimationEventInfo& b) { return a.time < b.time; });
    return clip;
}
}  // namespace

// Holds the first value before the first key and the last value after the last key. A curve
// without keys gives 0.
float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than time. The two range checks above guarantee that it
    // exists and has a key before it, so both dereferences are valid.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0 || interpolation == CurveInterpolation::Constant) return a.value;
    float t = (time - a.time) / span;
    if (interpolation == CurveInterpolation::Linear) return a.value + (b.value - a.value) * t;
    // Cubic Hermite blend. Tangents are slopes in value per unit of time, so they are multiplied
    // by span to suit t. With keys (0,0) and (2,10), an outTangent of 4 and an inTangent of 0,
    // time 1 gives t = 0.5 and 0.5 * 10 + 0.125 * 2 * 4 = 6.
    float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inTangent;
}

int AnimatorController::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The pointer refers into the parameters vector, so it is valid only while the controller lives
// and that vector is unchanged.
const AnimatorParameter* AnimatorController::FindParameter(const std::string& parameterName) const {
    for (const auto& p : parameters)
        if (p.name == parameterName) return &p;
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const json& node, const std::string& file,
                                                                       std::vector<std::string>& errors) {
    Reader r(file, errors);
    // The caller's list may already hold errors from other files, so success is judged by growth
    // of the list, not by its being empty.
    size_t before = errors.size();
    auto controller = std::make_shared<AnimatorController>();
    if (!node.is_object()) {
        r.Error("controller", "", "must be an object");
        return nullptr;
    }
    controller->name = r.Get<std::string>(node, "controller", "name", "");

    const json& parameters = r.Array(node, "controller", "parameters");
    for (size_t i = 0; i < parameters.size(); ++i) {
        std::string object = "parameter " + std::to_string(i);
        AnimatorParameter p;
        p.name = r.Get<std::string>(parameters[i], object, "name", "", true);
        p.type = ParseName(r, "parameter '" + p.name + "'", "type",
                           r.Get<std::string>(parameters[i], object, "type", "Trigger"), ParameterNames,
                           AnimatorParameterType::Trigger);
        // Each parameter type stores its default as a float. A JSON true converts to 1 and false
        // to 0.
        p.defaultValue = r.Get<float>(parameters[i], object, "default", 0.0f);
        controller->parameters.push_back(std::move(p));
    }

    const json& clips = r.Array(node, "controller", "clips");
    for (size_t i = 0; i < clips.size(); ++i) controller->clips.push_back(ReadClip(r, clips[i], i));

    const json& states = r.Array(node, "controller", "states");
    for (size_t i = 0; i < states.size(); ++i) {
        AnimatorState state;
        state.name = r.Get<std::string>(states[i], "state " + std::to_string(i), "name", "", true);
        std::string object = "state '" + state.name + "'";
        state.speed = r.Get<float>(states[i], object, "speed", 1.0f);
        std::string clip = r.Get<std::string>(states[i], object, "clip", "");
        // A state without a clip name is legal and keeps the index -1.
        if (!clip.empty()) {
            auto it = std::find_if(controller->clips.begin(), controller->clips.end(),
                                   [&](const AnimationClip& c) { return c.name == clip; });
            if (it == controller->clips.end())
                r.Error(object, "clip", "unknown clip '" + clip + "'");
            else
                state.clip = static_cast<int>(it - controller->clips.begin());
        }
        // Checked before the state is added, otherwise it would find itself and each state would
        // count as a duplicate.
        if (controller->FindState(state.name) >= 0) r.Error(object, "name", "two states have this name");
        controller->states.push_back(std::move(state));
    }
    if (controller->states.empty()) r.Error("controller", "states", "needs at least one state");

    // Resolved after the states exist. When the field is absent the index stays 0, the first state
    // listed.
    std::string defaultState = r.Get<std::string>(node, "controller", "defaultState", "");
    if (!defaultState.empty()) {
        controller->defaultState = controller->FindState(defaultState);
        if (controller->defaultState < 0) {
            r.Error("controller", "defaultState", "unknown state '" + defaultState + "'");
            controller->defaultState = 0;
        }
    }

    const json& transitions = r.Array(node, "controller", "transitions");
    for (size_t i = 0; i < transitions.size(); ++i) {
        const json& tn = transitions[i];
        std::string object = "transition " + std::to_string(i);
        AnimatorTransition t;
        t.from = r.Get<std::string>(tn, object, "from", "");
        t.to = r.Get<std::string>(tn, object, "to", "", true);
        if (!t.from.empty() && controller->FindState(t.from) < 0)
            r.Error(object, "from", "unknown state '" + t.from + "'");
        if (controller->FindState(t.to) < 0) r.Error(object, "to", "unknown state '" + t.to + "'");
        t.hasExitTime = r.Get<bool>(tn, object, "hasExitTime", false);
        t.exitTime = r.Get<float>(tn, object, "exitTime", 1.0f);
        const json& conditions = r.Array(tn, object, "conditions");
        for (size_t c = 0; c < conditions.size(); ++c) {
            std::string co = object + " condition " + std::to_string(c);
            AnimatorCondition condition;
            condition.parameter = r.Get<std::string>(conditions[c], co, "parameter", "", true);
            condition.mode = ParseName(r, co, "mode", r.Get<std::string>(conditions[c], co, "mode", "If"), ModeNames,
                                       ConditionMode::If);
            condition.threshold = r.Get<float>(conditions[c], co, "threshold", 0.0f);
            if (!controller->FindParameter(condition.parameter))
                r.Error(co, "parameter", "unknown parameter '" + condition.parameter + "'");
            t.conditions.push_back(std::move(condition));
        }
        // A transition with neither a condition nor an exit time would have nothing to hold it
        // back, so it is refused.
        if (t.conditions.empty() && !t.hasExitTime) r.Error(object, "conditions", "no condition and no exit time");
        controller->transitions.push_back(std::move(t));
    }
    // All or nothing: one new error discards the whole controller.
    if (errors.size() != before) return nullptr;
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& path,
                                                                       std::vector<std::string>& errors) {
    std::string error;
    std::optional<std::string> text = ReadFileText(path, &error);
    if (!text) {
        errors.push_back(path.string() + ": cannot be read (" + error + ")");
        return nullptr;
    }
    // Parsed with the bounded reader, then handed on in the form the controller reads.
    Json bounded;
    if (!ParseJson(*text, bounded, &error)) {
        errors.push_back(path.string() + ": " + error);
        return nullptr;
    }
    // Exceptions are turned off here, so a parse failure yields a discarded value, which FromJson
    // rejects as not being an object.
    json node = json::parse(*text, nullptr, false);
    return FromJson(node, path.string(), errors);
}
}  // namespace Engine
