#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

enum class CurveInterpolation { Linear, Constant, Hermite };

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// One animated float: an object path below the animator ("" is its own object, "Arm/Hand" a descendant)
// and a property name ("localPosition.x", "localScale.y", "localEulerAngles.z" or one bound by code).
struct AnimationCurve {
    std::string path;
    std::string property;
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    std::vector<Keyframe> keys;  // by time

    float Evaluate(float time) const;
};

struct AnimationEventInfo {
    float time = 0;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEventInfo> events;  // by time
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    // Empty: from any state.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state at which an exit-time transition may fire.
    float exitTime = 1;
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // index into the controller's clips; -1 for an empty state
    float speed = 1;
};

// States, parameters, transitions and clips of an animator, read from one data file. Immutable once
// built; animators share it.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    int FindState(const std::string& stateName) const;
    const AnimatorParameter* FindParameter(const std::string& parameterName) const;

    // Reads a controller; every problem is added to errors as "<file>: <object>, field '<field>': <why>".
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& json, const std::string& file,
                                                              std::vector<std::string>& errors);
    static std::shared_ptr<const AnimatorController> LoadFile(const std::filesystem::path& path,
                                                              std::vector<std::string>& errors);
};
}  // namespace Engine
