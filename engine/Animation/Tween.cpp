/*
 * Runs timed animations and sequences of them. Tween functions wrap a begin and an apply function
 * in a TweenerCore, and RegisterTween puts it on one shared list that TweenSystem advances. Each
 * update adds the delta to elapsed and calls Goto, which handles delay, start, end and callbacks
 * and has Render show the new position. A SequenceCore is itself such a core: its Render passes
 * time on to its children through their Goto. Placing a tween in a sequence marks it nested, and
 * the system then leaves it to that sequence. Public handles lock their core on each call.
 */
#include "engine/Animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"
#include "engine/Core/SystemHook.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

namespace Engine {
namespace detail {
namespace {
constexpr float Infinity = std::numeric_limits<float>::infinity();

class TweenerCore final : public TweenCore {
public:
    TweenerCore(std::function<void()> begin, std::function<void(float)> apply)
        : TweenCore(Tween::DefaultEase), _begin(std::move(begin)), _apply(std::move(apply)) {}

    void Show(float progress) { _apply(progress); }

protected:
    void Begin() override {
        if (_begin) _begin();
    }
    void Render(float /*from*/, float to) override {
        // Only the end of the step matters to a plain tween. With duration 2 and Yoyo, a time of 3
        // folds back to 1, so the ease gets 0.5.
        float cycle = Cycle(to);
        _apply(duration > 0 ? Evaluate(ease, cycle / duration) : 1.0f);
    }

private:
    std::function<void()> _begin;
    std::function<void(float)> _apply;
};

class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(Ease::Linear) {}

    struct Item {
        float start;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> call;
    };

    void Add(float start, std::shared_ptr<TweenCore> tween, std::function<void()> call) {
        if (tween) {
            // An infinite child would make end infinite and leave no place for what follows. A
            // finite child at 1 with delay 0.5 and duration 2 moves end to 3.5.
            if (!tween->Finite()) {
                Log::Warning("A tween with infinite loops inside a sequence plays once");
                tween->loops = 1;
            }
            end = std::max(end, start + tween->Span());
        } else {
            end = std::max(end, start);
        }
        duration = end;
        // Kept in start order, insertion order among equals, so earlier tweens on a property hand over to later ones.
        auto at = std::upper_bound(items.begin(), items.end(), start,
                                   [](float s, const Item& item) { return s < item.start; });
        items.insert(at, Item{start, std::move(tween), std::move(call)});
    }

    std::vector<Item> items;
    float end = 0;
    float lastStart = 0;

protected:
    void Render(float from, float to) override {
        int fromLoop = 0, toLoop = 0;
        // The -1 stands for a timeline not shown yet, so a callback at 0 counts as passed by the
        // first Move.
        float p0 = from < 0 ? -1.0f : Cycle(from, &fromLoop);
        float p1 = Cycle(to, &toLoop);
        if (toLoop > fromLoop) {
            // Many loops in one frame: only the last two matter for what is shown.
            if (toLoop - fromLoop > 2) {
                // Going from loop 1 to loop 9 resumes at loop 7, and callbacks in the skipped
                // loops do not run. An odd Yoyo loop runs backwards, hence its start at duration.
                fromLoop = toLoop - 2;
                p0 = (loopType == LoopType::Yoyo && fromLoop % 2 == 1) ? duration : 0.0f;
            }
            for (int k = fromLoop; k < toLoop; ++k) {
                bool mirrored = loopType == LoopType::Yoyo && k % 2 == 1;
                float cycleEnd = mirrored ? 0.0f : duration;
                Move(p0, cycleEnd);
                if (loopType == LoopType::Restart) {
                    // Rewinds the children before the next loop. With duration 2 and a linear
                    // ease, a step from 1.5 to 2.5 becomes Move(1.5, 2), Move(2, 0) and Move(-1,
                    // 0.5); the -1 lets a callback at 0 fire again.
                    Move(duration, 0);
                    p0 = -1;
                } else {
                    p0 = cycleEnd;
                }
            }
        }
        Move(p0, p1);
    }

private:
    float Eased(float p) const {
        if (p < 0 || duration <= 0) return p;
        return Evaluate(ease, p / duration) * duration;
    }

    // Forward: children in order and the callbacks passed; backward: children in reverse, no callbacks.
    void Move(float from, float to) {
        float a = Eased(from), b = Eased(to);
        if (b >= a) {
            // Copy: a callback may append to this sequence.
            auto snapshot = items;
            for (const Item& item : snapshot) {
                if (item.tween) {
                    // Before its start a child gets a negative time, which Goto ignores while it
                    // is unstarted. Past its end the time is clamped and not rendered again, so a
                    // finished child does not overwrite a later one.
                    if (!item.tween->killed && item.tween->TargetsAlive()) item.tween->Goto(b - item.start);
                } else if (item.call && a < item.start && item.start <= b) {
                    CallSafely(item.call);
                } else if (item.call && from < 0 && item.start == 0 && b >= 0) {
                    CallSafely(item.call);
                }
            }
        } else {
            // In reverse, the earliest tween on a property writes last, and its start value is
            // what remains.
            for (auto it = items.rbegin(); it != items.rend(); ++it)
                if (it->tween && !it->tween->killed && it->tween->TargetsAlive()) it->tween->Goto(b - it->start);
        }
    }
};

struct TweenSystem {
    std::vector<std::shared_ptr<TweenCore>> active;
    SystemHook hook;

    void Ensure() {
        // A new run of the loop (tests reset it) drops the tweens of the previous one unplayed.
        if (hook.Ensure(Phase::Update, [this] { Update(); })) active.clear();
    }

    void Update() {
        // Tweens added by callbacks during this pass wait for the next frame.
        size_t count = active.size();
        for (size_t i = 0; i < count; ++i) {
            // Held by value, since a callback may grow the vector and move its elements.
            std::shared_ptr<TweenCore> tween = active[i];
            if (tween->killed || tween->nested) continue;
            if (!tween->TargetsAlive()) {
                tween->killed = true;
                continue;
            }
            if (tween->paused) continue;
            tween->elapsed += tween->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
            tween->Goto(tween->elapsed);
            if (tween->EndReached()) tween->killed = true;
        }
        std::erase_if(active, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; });
    }
};

TweenSystem& System() {
    static TweenSystem system;
    return system;
}
}  // namespace

float TweenCore::Span() const {
    if (!Finite()) return Infinity;
    return delay + duration * static_cast<float>(loops);
}

bool TweenCore::TargetsAlive() const {
    // True for a tween without targets, which then runs until it ends or is killed.
    return std::all_of(targets.begin(), targets.end(), [](const ObjectHandle& h) { return h.IsAlive(); });
}

// Takes a time without the delay. With duration 2 and Yoyo, 2.5 is loop 1 with 0.5 done, mirrored
// to 1.5.
float TweenCore::Cycle(float loopTime, int* loopIndex) const {
    int k = 0;
    float local = 0;
    if (duration <= 0) {
        local = duration;
        k = Finite() ? loops - 1 : 0;
    } else if (Finite() && loopTime >= duration * static_cast<float>(loops)) {
        k = loops - 1;
        local = duration;
    } else if (loopTime > 0) {
        k = static_cast<int>(std::floor(loopTime / duration));
        local = loopTime - static_cast<float>(k) * duration;
    }
    if (loopIndex != nullptr) *loopIndex = k;
    return (loopType == LoopType::Yoyo && k % 2 == 1) ? duration - local : local;
}

// Moves to an absolute time that includes the delay, forwards or backwards. The first step past
// the delay runs Begin, which captures the start value, then onStart, then Render. A rewind keeps
// _started, so a looping sequence replays the child from the value captured first.
void TweenCore::Goto(float t) {
    float span = Span();
    float clamped = std::clamp(t, 0.0f, span);
    if (!_started && t < delay) return;
    if (!_started || clamped != _position) {
        float from = _started ? std::max(0.0f, _position - delay) : -1.0f;
        if (!_started) {
            _started = true;
            Begin();
            CallSafely(onStart);
        }
        _position = clamped;
        Render(from, std::max(0.0f, clamped - delay));
        CallSafely(onUpdate);
    }
    if (Finite() && clamped >= span) {
        if (!_endReached) {
            _endReached = true;
            CallSafely(onComplete);
        }
    } else {
        // Rearmed by a rewind, so onComplete can fire again in the next loop of a sequence.
        _endReached = false;
    }
}

// Shows a zero-length tween's end value immediately. Because _started is set here, Goto will not
// call onStart; onComplete still comes from the next Goto that reaches the end.
void TweenCore::ApplyAtOnce() {
    _started = true;
    _appliedAtOnce = true;
    _position = 0;
    Begin();
    Render(-1, 0);
}

void TweenCore::UndoAtOnce() {
    if (!_appliedAtOnce) return;
    _appliedAtOnce = false;
    // Needs the start value that ApplyAtOnce had Begin capture. Clearing _started then lets Goto
    // capture a new one when the time comes.
    if (auto* tweener = dynamic_cast<TweenerCore*>(this)) tweener->Show(0);
    _started = false;
}

void CallSafely(const std::function<void()>& call) {
    if (!call) return;
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (...) {
        Log::Error("Unknown exception in a tween callback");
    }
}

std::shared_ptr<TweenCore> RegisterTween(std::shared_ptr<TweenCore> core) {
    TweenSystem& system = System();
    // Must precede push_back: Ensure may empty the list, and the new tween with it.
    system.Ensure();
    system.active.push_back(core);
    return core;
}
}  // namespace detail

using detail::TweenCore;

bool TweenBase::IsActive() const {
    auto core = _core.lock();
    return core && !core->killed && !core->EndReached();
}

bool TweenBase::IsPlaying() const {
    auto core = _core.lock();
    return IsActive() && !core->paused;
}

bool TweenBase::IsComplete() const {
    auto core = _core.lock();
    return core && core->EndReached();
}

float TweenBase::Duration(bool includeLoops) const {
    auto core = _core.lock();
    if (!core) return 0;
    return includeLoops ? core->Span() : core->duration;
}

float TweenBase::Elapsed() const {
    auto core = _core.lock();
    return core ? core->elapsed : 0;
}

void TweenBase::Pause() {
    if (auto core = _core.lock()) core->paused = true;
}

void TweenBase::Play() {
    if (auto core = _core.lock()) core->paused = false;
}

void TweenBase::Kill(bool complete) {
    auto core = _core.lock();
    if (!core || core->killed) return;
    if (complete) Complete();
    core->killed = true;
}

void TweenBase::Complete() {
    auto core = _core.lock();
    if (!core || core->killed || !core->Finite() || core->nested) return;
    core->elapsed = core->Span();
    // A tween that has not started still runs Begin and onStart here, before onComplete.
    core->Goto(core->elapsed);
    core->killed = true;
}

Tween Tween::Make(std::function<void()> begin, std::function<void(float)> apply, float duration) {
    auto core = std::make_shared<detail::TweenerCore>(std::move(begin), std::move(apply));
    core->duration = std::max(0.0f, duration);
    detail::RegisterTween(core);
    // The end value is written before Make returns, so whatever the two functions use must be
    // ready before the call.
    if (core->duration == 0) core->ApplyAtOnce();
    return Tween(core);
}

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> setter) {
    return Make({}, [from, to, setter = std::move(setter)](float e) { setter(from + (to - from) * e); }, duration);
}

Tween Tween::Color(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter, glm::vec4 end,
                   float duration) {
    return To<glm::vec4>(std::move(getter), std::move(setter), end, duration);
}

Tween Tween::Fade(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter, float alpha,
                  float duration) {
    auto start = std::make_shared<float>(0.0f);
    auto get = std::make_shared<std::function<glm::vec4()>>(std::move(getter));
    return Make([start, get] { *start = (*get)().a; },
                [start, get, setter = std::move(setter), alpha](float e) {
                    // The colour is read again at each step so that changes made meanwhile to the
                    // other channels survive. Alpha from 1 to 0 at e = 0.25 is 0.75.
                    glm::vec4 colour = (*get)();
                    colour.a = *start + (alpha - *start) * e;
                    setter(colour);
                },
                duration);
}

namespace {
// Start and end of a transform tween; the Ref guards every call even though the target check runs first.
template <class Value>
struct TransformTweenState {
    Ref<Transform> transform;
    Value start{};
    Value end{};
};
}  // namespace

namespace {
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float e) { return a + (b - a) * e; }
// Unclamped so Back and Elastic eases overshoot; the short way round.
glm::quat Turn(const glm::quat& a, const glm::quat& to, float e) {
    // q and -q are the same rotation; a negative dot product means the long way, so the end is
    // negated.
    glm::quat b = glm::dot(a, to) < 0 ? -to : to;
    if (e >= 0 && e <= 1) return glm::slerp(a, b, e);
    // Extends the turn about its own axis: 90 degrees at e = 1.1 become 99. A tiny angle has no
    // usable axis, hence the early return.
    glm::quat delta = glm::inverse(a) * b;
    float angle = glm::angle(delta);
    if (angle < 1e-6f) return a;
    return glm::normalize(a * glm::angleAxis(angle * e, glm::axis(delta)));
}
}  // namespace

// The start is read in the begin function, so a delayed or appended tween continues from wherever
// the transform is by then.
template <class Value>
Tween Tween::OnTransform(Transform& transform, Value end, float duration, Value (Transform::*get)() const,
                         void (Transform::*set)(const Value&), Value (*mix)(const Value&, const Value&, float)) {
    auto state = std::make_shared<TransformTweenState<Value>>();
    state->transform = Ref<Transform>(transform);
    state->end = end;
    return Make(
               [state, get] {
                   if (Transform* t = state->transform.Get()) state->start = (t->*get)();
               },
               [state, set, mix](float e) {
                   if (Transform* t = state->transform.Get()) (t->*set)(mix(state->start, state->end, e));
               },
               duration)
        .SetTarget(transform);
}

Tween Tween::Move(Transform& transform, glm::vec3 end, float duration) {
    return OnTransform<glm::vec3>(transform, end, duration, &Transform::GetPosition, &Transform::SetPosition, Lerp);
}

Tween Tween::LocalMove(Transform& transform, glm::vec3 end, float duration) {
    return OnTransform<glm::vec3>(transform, end, duration, &Transform::GetLocalPosition,
                                  &Transform::SetLocalPosition, Lerp);
}

Tween Tween::Scale(Transform& transform, glm::vec3 end, float duration) {
    return OnTransform<glm::vec3>(transform, end, duration, &Transform::GetLocalScale, &Transform::SetLocalScale,
                                  Lerp);
}

Tween Tween::Rotate(Transform& transform, glm::vec3 endEuler, float duration) {
    return OnTransform<glm::quat>(transform, Transform::EulerToQuat(endEuler), duration, &Transform::GetRotation,
                                  &Transform::SetRotation, Turn);
}

Tween Tween::LocalRotate(Transform& transform, glm::vec3 endEuler, float duration) {
    return OnTransform<glm::quat>(transform, Transform::EulerToQuat(endEuler), duration,
                                  &Transform::GetLocalRotation, &Transform::SetLocalRotation, Turn);
}

int Tween::KillAll(const Object& target, bool complete) {
    ObjectHandle handle = target.Handle();
    int count = 0;
    // A copy, because completing a tween runs callbacks that may add to the list.
    auto tweens = detail::System().active;
    for (const auto& core : tweens) {
        if (core->killed || std::find(core->targets.begin(), core->targets.end(), handle) == core->targets.end())
            continue;
        Tween(core).Kill(complete);
        ++count;
    }
    return count;
}

int Tween::KillAll(bool complete) {
    int count = 0;
    auto tweens = detail::System().active;
    for (const auto& core : tweens) {
        if (core->killed) continue;
        Tween(core).Kill(complete);
        ++count;
    }
    return count;
}

int Tween::ActiveCount() {
    auto& active = detail::System().active;
    return static_cast<int>(std::count_if(active.begin(), active.end(), [](const auto& t) { return !t->killed; }));
}

namespace {
detail::SequenceCore* SequenceOf(const std::shared_ptr<TweenCore>& core) {
    return dynamic_cast<detail::SequenceCore*>(core.get());
}

// Moves a tween from the top level into a sequence at a time.
void Place(const std::shared_ptr<TweenCore>& sequence, float time, const TweenBase& tween) {
    auto* seq = SequenceOf(sequence);
    auto child = tween.Core();
    if (seq == nullptr || !child || child == sequence) return;
    if (child->nested || child->killed) {
        Log::Warning("A tween can be placed in one sequence only, once");
        return;
    }
    // Makes TweenSystem skip and drop the child; the item added below keeps it alive.
    child->nested = true;
    time = std::max(0.0f, time);
    // Shown at once only where the timeline starts; elsewhere it waits for its time.
    if (child->AppliedAtOnce() && (time > 0 || sequence->delay > 0)) child->UndoAtOnce();
    seq->lastStart = time;
    seq->Add(time, child, {});
}
}  // namespace

// Already registered, so it plays from the next Update; a finite sequence that is still empty ends
// there.
Sequence Sequence::Create() { return Sequence(detail::RegisterTween(std::make_shared<detail::SequenceCore>())); }

Sequence& Sequence::Append(const TweenBase& tween) {
    auto core = _core.lock();
    // With A of 1 second appended, B of 2 joined and C appended, A and B start at 0 and C at 2,
    // because end is the latest finish so far.
    if (auto* seq = core ? SequenceOf(core) : nullptr) Place(core, seq->end, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenBase& tween) {
    auto core = _core.lock();
    if (auto* seq = core ? SequenceOf(core) : nullptr) Place(core, seq->lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const TweenBase& tween) {
    Place(_core.lock(), time, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto core = _core.lock();
    if (auto* seq = core ? SequenceOf(core) : nullptr) {
        seq->end += std::max(0.0f, seconds);
        seq->duration = seq->end;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    auto core = _core.lock();
    if (auto* seq = core ? SequenceOf(core) : nullptr) seq->Add(seq->end, nullptr, std::move(call));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> call) {
    auto core = _core.lock();
    // A time beyond the end lengthens the sequence: with end 2, a callback at 3 makes duration 3.
    if (auto* seq = core ? SequenceOf(core) : nullptr) seq->Add(std::max(0.0f, time), nullptr, std::move(call));
    return *this;
}
}  // namespace Engine
