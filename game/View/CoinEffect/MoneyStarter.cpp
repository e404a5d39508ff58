/*
 * Runs bursts of pooled coins. StartAnimation takes coins from the free queue, or makes new ones,
 * gives each a random velocity and tumbling time, and steps the burst at once. StepBursts, also
 * called by Update, advances each burst's clock, computes the new positions in parallel, and only
 * then writes them to the transforms. A burst that has reached its time is removed, and its coins
 * are switched off and queued for reuse.
 */
#include "game/View/CoinEffect/MoneyStarter.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Data/Instantiate.h"
#include "engine/Data/Reflector.h"
#include "engine/Platform/Jobs.h"

namespace View::CoinEffect {
namespace {
// A random direction in the screen plane, or zero when the draw is too short to give one.
glm::vec3 PlaneDirection() {
    // The draw is from a square and is then scaled to length 1; a draw too near zero has no usable
    // direction and would divide by almost nothing.
    glm::vec3 direction(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f), 0);
    float length = glm::length(direction);
    return length > 1e-5f ? direction / length : glm::vec3(0);
}

// Fewer coins than this per worker are not worth a thread.
constexpr int kCoinsPerBatch = 64;
}  // namespace

// Velocity is updated before position and kept in the burst, so the fall builds up from frame to
// frame. Once the coin's tumbling time has passed, its velocity no longer counts and it heads
// straight for the end point.
void MoneyJob::Execute(int k, glm::vec3& position) const {
    if (FlyTime < GravityTime[k]) {
        Velocity[k] += Gravity * Delta;
        position += Velocity[k] * Delta;
        return;
    }
    // The step grows with flight time: at acceleration 10 and a frame of 0.02 s, a coin moves 0.2
    // units after 1 s of flight and 0.4 after 2 s.
    float reach = Delta * Accseleration * FlyTime;
    glm::vec3 toEnd = EndPosition - position;
    float distance = glm::length(toEnd);
    // Landing exactly on the end point when it is within reach stops the coin from overshooting
    // and swinging back; the zero test guards the division below.
    if (distance <= reach || distance == 0)
        position = EndPosition;
    else
        position += toEnd / distance * reach;
}

void MoneyStarter::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("_object_PREFAB", _object_PREFAB)("_startTransform", _startTransform)("_endTransform", _endTransform);
    r("_parent", _parent)("_accseleration", _accseleration)("_fallSpeed", _fallSpeed);
    r("_gravityTimeRange", _gravityTimeRange)("_startVelocitySpeed", _startVelocitySpeed);
    r("_spawnRadius", _spawnRadius)("_time", _time)("_objectCount", _objectCount);
    r("_startPullObjectCount", _startPullObjectCount);
}

void MoneyStarter::Awake() {
    if (_object_PREFAB.Get() == nullptr) {
        Engine::Log::Error("You didn't pass coin prefab to " + GetGameObject().GetName(), this);
        return;
    }
    for (int i = 0; i < _startPullObjectCount; ++i)
        if (Engine::Transform* coin = MakeCoin()) _free.emplace_back(coin);
}

// A new coin starts switched off and is recorded in the whole pool, but not in the free queue: the
// caller either queues it, as Awake does, or uses it at once.
Engine::Transform* MoneyStarter::MakeCoin() {
    Engine::Transform* prefab = _object_PREFAB.Get();
    if (prefab == nullptr) return nullptr;
    Engine::GameObject& coin = Engine::Instantiate(prefab->GetGameObject(), _parent.Get());
    coin.SetActive(false);
    _objectPull.emplace_back(&coin.GetTransform());
    return &coin.GetTransform();
}

Engine::Transform* MoneyStarter::TakeCoin() {
    while (!_free.empty()) {
        Engine::Transform* coin = _free.front().Get();
        _free.pop_front();
        // A queued coin that was destroyed or switched on meanwhile is dropped from the queue, and
        // the next one is tried.
        if (coin != nullptr && !coin->GetGameObject().ActiveSelf()) return coin;
    }
    return MakeCoin();
}

int MoneyStarter::FlyingCoins() const {
    int count = 0;
    for (const auto& burst : _bursts)
        for (const auto& coin : burst->coins)
            if (coin.Get() != nullptr && coin->GetGameObject().ActiveSelf()) ++count;
    return count;
}

// The start position and count are stored, so a later call without arguments uses this count
// again.
void MoneyStarter::StartAnimation(const glm::vec3& startPosition, int count) {
    if (Engine::Transform* start = _startTransform.Get()) start->SetPosition(startPosition);
    _objectCount = count;
    StartAnimation();
}

void MoneyStarter::StartAnimation() {
    Engine::Transform* start = _startTransform.Get();
    glm::vec3 origin = start != nullptr ? start->GetPosition() : GetTransform().GetPosition();
    size_t count = static_cast<size_t>(std::max(0, _objectCount));
    auto burst = std::make_unique<Burst>();
    burst->startPositions.reserve(count);
    burst->velocities.reserve(count);
    burst->gravityTimes.reserve(count);
    for (size_t k = 0; k < count; ++k) {
        Engine::Transform* coin = TakeCoin();
        // Without a prefab no more coins can be made, so the burst goes on with those it already
        // has.
        if (coin == nullptr) break;
        burst->coins.emplace_back(coin);
        coin->SetPosition(origin);
        coin->GetGameObject().SetActive(true);
        burst->startPositions.push_back(origin +
                                        PlaneDirection() * Engine::Random::Range(0.0f, _spawnRadius));
        glm::vec3 direction = PlaneDirection();
        // This draw is only the upper bound for the speed: a bound of 1.2 gives a speed from 0 to
        // 1.2, which can lie below the range's own minimum.
        float bound = _startVelocitySpeed.RandomValue();
        burst->velocities.push_back(direction * Engine::Random::Range(0.0f, bound));
        burst->gravityTimes.push_back(_gravityTimeRange.RandomValue());
    }
    // Sized by the coins actually taken, not by the requested count, so the arrays keep matching
    // when the loop stopped early.
    burst->positions.assign(burst->coins.size(), origin);
    _bursts.push_back(std::move(burst));
    // The burst moves in the frame it starts.
    StepBursts();
}

void MoneyStarter::Update() {
    StepBursts();
}

// The job's spans point into the burst's vectors, so it may be used only while the burst lives and
// those vectors are not resized.
MoneyJob MoneyStarter::JobFor(Burst& burst, float delta) const {
    MoneyJob job;
    job.Velocity = burst.velocities;
    job.FlyTime = burst.elapsed;
    job.Time = _time;
    job.Delta = delta;
    job.Accseleration = _accseleration;
    Engine::Transform* end = _endTransform.Get();
    // Without an end transform the coins home on the world origin.
    job.EndPosition = end != nullptr ? end->GetPosition() : glm::vec3(0);
    job.StartPosition = burst.startPositions;
    job.GravityTime = burst.gravityTimes;
    job.Gravity = glm::vec3(0, _fallSpeed, 0);
    return job;
}

void MoneyStarter::StepBursts() {
    int64_t frame = Engine::Time::FrameCount();
    float delta = Engine::Time::DeltaTime();
    struct Slice {
        MoneyJob job;
        Burst* burst;
        int first;
    };
    std::vector<Slice> slices;
    int total = 0;
    for (auto& burst : _bursts) {
        // Starting a burst steps the others too, so this check keeps Update, or a second start in
        // the same frame, from moving them twice.
        if (burst->lastStepFrame == frame) continue;
        // The first step of a burst runs at elapsed 0; each later frame adds its time first.
        if (burst->lastStepFrame >= 0) burst->elapsed = std::clamp(burst->elapsed + delta, 0.0f, _time);
        burst->lastStepFrame = frame;
        // A burst whose time is up moves no more; it stays in the list until the erase below.
        if (burst->elapsed >= _time) continue;
        slices.push_back({JobFor(*burst, delta), burst.get(), total});
        total += static_cast<int>(burst->positions.size());
    }
    if (total > 0) {
        // One pass over the coins of every burst; each index belongs to exactly one burst and coin.
        Engine::Jobs::ParallelFor(total, kCoinsPerBatch, [&slices](int index) {
            // Finds the last slice starting at or before the index. With bursts of 100 and 50
            // coins the slices start at 0 and 100, so index 120 is coin 20 of the second. An empty
            // burst shares its start with the next and is passed over.
            auto slice = std::upper_bound(slices.begin(), slices.end(), index,
                                          [](int i, const Slice& s) { return i < s.first; }) -
                         1;
            int k = index - slice->first;
            slice->job.Execute(k, slice->burst->positions[static_cast<size_t>(k)]);
        });
        // The workers wrote only to the position arrays; the transforms are set here, after the
        // pass.
        for (const Slice& slice : slices)
            for (size_t k = 0; k < slice.burst->coins.size(); ++k)
                if (Engine::Transform* coin = slice.burst->coins[k].Get())
                    coin->SetPosition(slice.burst->positions[k]);
    }
    std::erase_if(_bursts, [this](const std::unique_ptr<Burst>& burst) {
        if (burst->elapsed < _time) return false;
        EndBurst(*burst);
        return true;
    });
}

void MoneyStarter::EndBurst(Burst& burst) {
    for (auto& ref : burst.coins)
        if (Engine::Transform* coin = ref.Get()) {
            coin->GetGameObject().SetActive(false);
            _free.push_back(ref);
        }
}
}  // namespace View::CoinEffect
