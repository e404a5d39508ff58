/*
 * Reads a JSON list of timed gestures and replays it as queued input. Parse expands a tap into
 * press and release and a drag into press, drag and release, then sorts the steps by time, an
 * order the player depends on. Start subscribes Poll to Input::Sources, so each input phase queues
 * the moves of running drags and then the steps that have come due. Input applies them in that
 * same phase, as it does events from a device.
 */
#include "engine/Input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"

namespace Engine {
namespace {
using nlohmann::json;

// Carries the place of the fault, such as events[2].time, and is caught in Parse together with the
// JSON library's own exceptions.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Accepts an array of exactly two numbers; negative coordinates pass.
glm::vec2 ReadPoint(const json& event, const char* field, const std::string& where) {
    auto it = event.find(field);
    if (it == event.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number())
        throw ScriptError(where + "." + field + ": expected [x, y]");
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Without a fallback the field is required. A fallback covers only a missing field: a negative or
// non-numeric value is an error either way.
double ReadNumber(const json& event, const char* field, const std::string& where,
                  std::optional<double> fallback) {
    auto it = event.find(field);
    if (it == event.end()) {
        if (fallback) return *fallback;
        throw ScriptError(where + "." + field + ": missing");
    }
    if (!it->is_number() || it->get<double>() < 0)
        throw ScriptError(where + "." + field + ": expected a number >= 0");
    return it->get<double>();
}

// A finger id of 0 or more makes the step a touch, otherwise it acts on the mouse and its left
// button. A running drag arrives here as Move.
void Queue(const InputScript::Step& step, InputScript::Step::Kind kind, glm::vec2 position) {
    if (step.finger >= 0) {
        TouchPhase phase = kind == InputScript::Step::Kind::Press     ? TouchPhase::Began
                           : kind == InputScript::Step::Kind::Release ? TouchPhase::Ended
                                                                      : TouchPhase::Moved;
        Input::QueueTouch(step.finger, phase, position);
    } else if (kind == InputScript::Step::Kind::Move) {
        Input::QueueMouseMove(position);
    } else {
        Input::QueueMouseButton(0, kind == InputScript::Step::Kind::Press, position);
    }
}
}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Error("Cannot open input script " + path.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& sourceName) {
    InputScript script;
    try {
        json root = json::parse(text);
        // On a root that is not an object, find returns end and does not throw, so the check below
        // handles that case as well.
        auto events = root.find("events");
        if (!root.is_object() || events == root.end() || !events->is_array())
            throw ScriptError("events: expected a list");
        for (size_t i = 0; i < events->size(); ++i) {
            const json& e = (*events)[i];
            std::string where = "events[" + std::to_string(i) + "]";
            if (!e.is_object()) throw ScriptError(where + ": expected an object");
            // Made anew for each event, so no field leaks from the gesture before.
            Step step;
            step.time = ReadNumber(e, "time", where, std::nullopt);
            if (auto f = e.find("finger"); f != e.end()) {
                if (!f->is_number_integer() || f->get<int>() < 0)
                    throw ScriptError(where + ".finger: expected an id >= 0");
                step.finger = f->get<int>();
            }
            // A missing type becomes empty and ends in the last branch; a type that is not a
            // string throws and is caught below.
            std::string type = e.value("type", "");
            if (type == "tap") {
                step.from = step.to = ReadPoint(e, "position", where);
                step.kind = Step::Kind::Press;
                script._steps.push_back(step);
                step.kind = Step::Kind::Release;
                // A tap at 1.0 without a duration presses at 1.0 and releases at 1.05. The press
                // was copied into the list, so step can be reused.
                step.time += ReadNumber(e, "duration", where, 0.05);
                script._steps.push_back(step);
            } else if (type == "drag") {
                step.from = ReadPoint(e, "from", where);
                step.to = ReadPoint(e, "to", where);
                step.duration = ReadNumber(e, "duration", where, 0.25);
                Step press = step;
                press.kind = Step::Kind::Press;
                script._steps.push_back(press);
                step.kind = Step::Kind::Drag;
                script._steps.push_back(step);
                Step release = step;
                release.kind = Step::Kind::Release;
                // Poll queues a release at its from point, so that has to be the drag's end. A
                // drag at 2.0 lasting 0.25 releases there at 2.25.
                release.from = step.to;
                release.time = step.time + step.duration;
                script._steps.push_back(release);
            } else if (type == "press" || type == "move" || type == "release") {
                step.from = step.to = ReadPoint(e, "position", where);
                step.kind = type == "press"  ? Step::Kind::Press
                            : type == "move" ? Step::Kind::Move
                                             : Step::Kind::Release;
                script._steps.push_back(step);
            } else if (type == "screenshot") {
                auto file = e.find("file");
                if (file == e.end() || !file->is_string() || file->get<std::string>().empty())
                    throw ScriptError(where + ".file: expected a file name");
                step.kind = Step::Kind::Screenshot;
                step.file = file->get<std::string>();
                script._steps.push_back(step);
            } else {
                throw ScriptError(where + ".type: expected tap, drag, press, move, release or screenshot");
            }
        }
    } catch (const std::exception& error) {
        // One bad event rejects the whole script; the steps parsed before it are discarded.
        Log::Error("Input script " + sourceName + ": " + error.what());
        return std::nullopt;
    }
    // Has to be stable: a tap or drag of zero length gives its steps equal times, and the press
    // must stay ahead of the release. Separate events with equal times keep their order in the
    // list.
    std::stable_sort(script._steps.begin(), script._steps.end(),
                     [](const Step& a, const Step& b) { return a.time < b.time; });
    return script;
}

double InputScript::Length() const {
    double end = 0;
    for (const Step& s : _steps) end = std::max(end, s.time + s.duration);
    return end;
}

InputScriptPlayer::InputScriptPlayer(InputScript script) : _script(std::move(script)) {}

// Can be called again to replay from the beginning. The callback captures this, so the player must
// stay at its address while connected.
void InputScriptPlayer::Start() {
    Input::Install();
    _startTime = -1;
    _next = 0;
    _activeDrags.clear();
    _connection = Input::Sources().Add([this] { Poll(); });
}

void InputScriptPlayer::Poll() {
    using Step = InputScript::Step;
    // The clock starts at the first Poll, so time spent between Start and the first input phase
    // does not count.
    if (_startTime < 0) _startTime = Time::UnscaledTime();
    // A step due on a frame's time counts as due even when the summed frame times fall a hair short.
    double now = Time::UnscaledTime() - _startTime + 1e-6;
    const auto& steps = _script.Steps();
    // Drags under way move first, so a release due this frame comes after the last move.
    auto advanceDrags = [&] {
        // The predicate also does the work: it queues one move for each running drag and removes
        // those that have reached their end.
        std::erase_if(_activeDrags, [&](size_t index) {
            const Step& drag = steps[index];
            // At 1.2 a drag that began at 1.0 and lasts 0.5 has t = 0.4, so from x 0 to x 100 it
            // stands at 40. The clamp makes a late frame land on the end point, and a zero
            // duration goes straight there without dividing.
            double t = drag.duration > 0 ? std::clamp((now - drag.time) / drag.duration, 0.0, 1.0) : 1.0;
            Queue(drag, Step::Kind::Move, drag.from + (drag.to - drag.from) * static_cast<float>(t));
            return t >= 1.0;
        });
    };
    advanceDrags();
    // A long frame can bring several steps due at once. If a tap's press and release are queued
    // together, Input holds the release back for its next frame.
    while (_next < steps.size() && steps[_next].time <= now) {
        const Step& step = steps[_next++];
        if (step.kind == Step::Kind::Drag) {
            // _next has already moved on, so this step's index is one less.
            _activeDrags.push_back(_next - 1);
            // Queues the new drag's first move at once. If the whole drag fits into this frame,
            // its last move must come before the release that follows in this loop. Other running
            // drags just repeat their position.
            advanceDrags();
        } else if (step.kind == Step::Kind::Screenshot) {
            // Called while Input is still polling its sources, so events queued in this Poll are
            // not applied yet. Without a callback the script carries on.
            if (_takeScreenshot)
                _takeScreenshot(step.file);
            else
                Log::Warning("Input script: screenshot " + step.file.string() +
                             " skipped (nothing draws the frames)");
        } else {
            Queue(step, step.kind, step.from);
        }
    }
}
}  // namespace Engine
