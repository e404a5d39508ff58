#pragma once

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"

namespace Engine {

// Timed taps and drags for end-to-end runs, from JSON:
//   {"events": [{"time": 1.0, "type": "tap", "position": [270, 480]},
//               {"time": 2.0, "type": "drag", "from": [100, 500], "to": [400, 500], "duration": 0.5},
//               {"time": 3.0, "type": "press" | "move" | "release", "position": [x, y], "finger": 1},
//               {"time": 4.0, "type": "screenshot", "file": "shots/step.png"}]}
// Times are seconds after playback starts (unscaled); positions are screen pixels from the bottom-left
// corner. "finger" makes the event a touch with that id; without it the mouse's left button is used.
// A tap holds for "duration" seconds (0.05 by default), a drag moves for 0.25 s by default. A screenshot
// writes a PNG of the frame it is due in (a path relative to the working folder); where nothing draws
// the frames (headless) it is logged as skipped and the script goes on.
class InputScript {
public:
    struct Step {
        enum class Kind { Press, Move, Release, Drag, Screenshot } kind = Kind::Press;
        double time = 0;
        double duration = 0;  // Drag: the moves run from time to time + duration
        glm::vec2 from{0};
        glm::vec2 to{0};
        int finger = -1;             // -1: the mouse
        std::filesystem::path file;  // Screenshot
    };

    // Null, with the file, the event index and the field in the log, when the script is malformed.
    static std::optional<InputScript> Load(const std::filesystem::path& path);
    static std::optional<InputScript> Parse(const std::string& json, const std::string& sourceName);

    const std::vector<Step>& Steps() const { return _steps; }
    double Length() const;

private:
    std::vector<Step> _steps;  // sorted by time
};

// Plays a script into Input: each frame's input phase queues the steps that are due. Lives until its
// owner drops it; playback starts at the first frame after Start.
class InputScriptPlayer {
public:
    using ScreenshotTaker = std::function<void(const std::filesystem::path&)>;

    explicit InputScriptPlayer(InputScript script);
    void Start();
    // Takes the script's screenshots; without one they are logged as skipped.
    void SetScreenshotTaker(ScreenshotTaker taker) { _takeScreenshot = std::move(taker); }
    bool Finished() const { return _next >= _script.Steps().size() && _activeDrags.empty(); }

private:
    void Poll();

    InputScript _script;
    ScreenshotTaker _takeScreenshot;
    Connection _connection;
    double _startTime = -1;
    size_t _next = 0;
    std::vector<size_t> _activeDrags;
};
}  // namespace Engine
