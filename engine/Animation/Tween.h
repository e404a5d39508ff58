#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Animation/Ease.h"
#include "engine/Core/Object.h"

namespace Engine {
class Transform;

enum class LoopType { Restart, Yoyo };

namespace detail {
// One tween or sequence on the timeline. The tween system owns top-level ones; a sequence owns the
// tweens put into it. Handles hold it weakly, so a handle outlives it harmlessly.
class TweenCore {
public:
    explicit TweenCore(Ease defaultEase) : ease(defaultEase) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Delay plus every loop; infinite for infinite loops.
    float Span() const;
    bool Finite() const { return loops >= 0; }
    bool TargetsAlive() const;
    // Moves to the time t since the tween was played, delay included.
    void Goto(float t);
    // A zero-length tween shows its end at once; undone when the tween is placed later on a timeline.
    void ApplyAtOnce();
    void UndoAtOnce();
    bool AppliedAtOnce() const { return _appliedAtOnce; }

    float delay = 0;
    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease;
    bool unscaled = false;
    bool paused = false;
    bool killed = false;
    bool nested = false;
    float elapsed = 0;
    std::vector<ObjectHandle> targets;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    bool Started() const { return _started; }
    bool EndReached() const { return _endReached; }

protected:
    // Takes the start values (first time the tween starts).
    virtual void Begin() {}
    // Shows the timeline at loop time `to` (delay excluded); `from` is the previous one, or -1 at the start.
    virtual void Render(float from, float to) = 0;
    // Loop time to cycle time: the position in one loop, mirrored on odd yoyo loops.
    float Cycle(float loopTime, int* loopIndex = nullptr) const;

private:
    bool _started = false;
    bool _endReached = false;
    bool _appliedAtOnce = false;
    float _position = 0;
};

void CallSafely(const std::function<void()>& call);
std::shared_ptr<TweenCore> RegisterTween(std::shared_ptr<TweenCore> core);
}  // namespace detail

class Sequence;

// A weak handle to a tween or sequence: every call is harmless once the tween has completed or been
// killed. Fluent setters return the handle; they act before the tween starts unless said otherwise.
class TweenBase {
public:
    TweenBase() = default;
    explicit TweenBase(std::shared_ptr<detail::TweenCore> core) : _core(core) {}

    // Alive: created, neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Duration of one loop (and of all of them with the delay when asked); infinite loops give infinity.
    float Duration(bool includeLoops = false) const;
    float Elapsed() const;

    void Pause();
    void Play();
    // Ends the tween where it is; with `complete` it first jumps to its end and raises OnComplete
    // (a tween with infinite loops has no end and is only killed).
    void Kill(bool complete = false);
    // Jumps to the end and raises OnComplete; the tween is then removed.
    void Complete();

    std::shared_ptr<detail::TweenCore> Core() const { return _core.lock(); }

protected:
    std::weak_ptr<detail::TweenCore> _core;
};

template <class Self>
class TweenHandle : public TweenBase {
public:
    using TweenBase::TweenBase;

    Self& SetEase(Ease ease) { return Set([&](detail::TweenCore& c) { c.ease = ease; }); }
    Self& SetDelay(float seconds);
    // loops < 0: infinite; 0 and 1 both play once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](detail::TweenCore& c) {
            c.loops = loops == 0 ? 1 : loops;
            c.loopType = type;
        });
    }
    // Unscaled tweens ignore the time scale (menus over a paused game).
    Self& SetUnscaledTime(bool unscaled = true) { return Set([&](detail::TweenCore& c) { c.unscaled = unscaled; }); }
    // The tween dies, without completing, when the target is destroyed. Tweens made on a Transform have it already.
    Self& SetTarget(const Object& target) {
        return Set([&](detail::TweenCore& c) { c.targets.push_back(target.Handle()); });
    }
    Self& OnStart(std::function<void()> call) { return Set([&](detail::TweenCore& c) { c.onStart = std::move(call); }); }
    Self& OnUpdate(std::function<void()> call) {
        return Set([&](detail::TweenCore& c) { c.onUpdate = std::move(call); });
    }
    Self& OnComplete(std::function<void()> call) {
        return Set([&](detail::TweenCore& c) { c.onComplete = std::move(call); });
    }

private:
    template <class F>
    Self& Set(F&& set) {
        if (auto core = _core.lock()) set(*core);
        return static_cast<Self&>(*this);
    }
};

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    return Set([&](detail::TweenCore& c) {
        if (seconds > 0 && c.AppliedAtOnce()) c.UndoAtOnce();
        c.delay = seconds < 0 ? 0 : seconds;
    });
}

// A tween of one value from where it is when it starts to an end value. Made by the factories below;
// played by the tween system in the Update phase of each frame (top-level ones start on their own).
// A zero duration shows the end value at once.
class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;

    // Default ease of tweens.
    static constexpr Ease DefaultEase = Ease::OutQuad;

    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration);
    template <class T>
    static Tween To(const Object& target, std::function<T()> getter, std::function<void(const T&)> setter, T end,
                    float duration) {
        return To<T>(std::move(getter), std::move(setter), std::move(end), duration).SetTarget(target);
    }
    // A float from `from` to `to`, handed to the setter.
    static Tween Float(float from, float to, float duration, std::function<void(float)> setter);
    // A colour (RGBA) fade; Fade changes the alpha only, leaving the other channels as they are each frame.
    static Tween Color(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                       glm::vec4 end, float duration);
    static Tween Fade(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter, float alpha,
                      float duration);

    // Transform shortcuts; the transform is the target.
    static Tween Move(Transform& transform, glm::vec3 end, float duration);
    static Tween LocalMove(Transform& transform, glm::vec3 end, float duration);
    static Tween Scale(Transform& transform, glm::vec3 end, float duration);
    static Tween Scale(Transform& transform, float end, float duration) {
        return Scale(transform, glm::vec3(end), duration);
    }
    // To absolute Euler angles (degrees), the short way round.
    static Tween Rotate(Transform& transform, glm::vec3 endEuler, float duration);
    static Tween LocalRotate(Transform& transform, glm::vec3 endEuler, float duration);

    // Kills the top-level tweens that have this target; with `complete` they jump to their end first.
    static int KillAll(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
    static int ActiveCount();

private:
    static Tween Make(std::function<void()> begin, std::function<void(float)> apply, float duration);
    template <class Value>
    static Tween OnTransform(Transform& transform, Value end, float duration, Value (Transform::*get)() const,
                             void (Transform::*set)(const Value&), Value (*mix)(const Value&, const Value&, float));
};

template <class T>
Tween Tween::To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration) {
    struct State {
        std::function<T()> getter;
        std::function<void(const T&)> setter;
        T start{};
        T end{};
    };
    auto state = std::make_shared<State>(State{std::move(getter), std::move(setter), T{}, std::move(end)});
    return Make([state] { state->start = state->getter(); },
                [state](float e) { state->setter(state->start + (state->end - state->start) * e); }, duration);
}

// A timeline of tweens, intervals and callbacks, itself a tween (delay, loops, ease, callbacks).
// Tweens put into a sequence belong to it from then on; a nested tween with infinite loops plays once.
class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;

    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(const TweenBase& tween);
    // At the start of the last appended, joined or inserted tween.
    Sequence& Join(const TweenBase& tween);
    Sequence& Insert(float time, const TweenBase& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(float time, std::function<void()> call);
};
}  // namespace Engine
