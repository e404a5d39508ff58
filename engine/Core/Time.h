#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Engine {

// A monotonic source of seconds. The player loop reads it once per frame; tests step a ManualClock.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Seconds() const = 0;
};

class SteadyClock final : public IClock {
public:
    double Seconds() const override;
};

class ManualClock final : public IClock {
public:
    double Seconds() const override { return _seconds; }
    void Advance(double seconds) { _seconds += seconds; }

private:
    double _seconds = 0;
};

// The frame's times, set by the player loop at the start of each frame.
class Time {
public:
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    // Scaled seconds since play started (time() of other engines).
    static double Elapsed() { return _time; }
    static double UnscaledTime() { return _unscaledTime; }
    static double RealtimeSinceStartup();
    static float FixedDeltaTime() { return _fixedDeltaTime; }
    static void SetFixedDeltaTime(float step) { _fixedDeltaTime = step; }
    // Longest frame the simulation takes in one go; longer gaps are cut.
    static float MaximumDeltaTime() { return _maximumDeltaTime; }
    static int64_t FrameCount() { return _frameCount; }

private:
    friend class PlayerLoop;
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline float _timeScale = 1;
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline float _fixedDeltaTime = 0.02f;
    static inline float _maximumDeltaTime = 1.0f / 3.0f;
    static inline int64_t _frameCount = 0;
};

// Wall-clock UTC, injectable for tests (a clock set back, a day passed).
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint UtcNow();
    // An empty source restores the system clock.
    static void SetSource(std::function<TimePoint()> source);
};
}  // namespace Engine
