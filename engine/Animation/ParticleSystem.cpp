/*
 * Emits, moves and retires the particles of one effect on the CPU. Update hands the frame time to
 * Simulate, which ages the existing particles, removes the expired ones and then emits new ones
 * from bursts and a steady rate. Positions and velocities are in world or object space depending
 * on simulateInWorldSpace, and emission and gravity must both follow that choice. The _wasAlive
 * flag is armed by playing or emitting, so that the end of the effect is announced once per run.
 */
#include "engine/Animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Reflector.h"

namespace Engine {
namespace {
constexpr float Gravity = -9.81f;

// A piecewise-linear value over the normalised age; no keys: the neutral value.
template <class Key, class Value>
Value KeyAt(const std::vector<Key>& keys, float t, Value Key::*value, Value neutral) {
    if (keys.empty()) return neutral;
    if (t <= keys.front().time) return keys.front().*value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
            return keys[i - 1].*value + (keys[i].*value - keys[i - 1].*value) * f;
        }
    }
    return keys.back().*value;
}

glm::vec4 ColorAt(const std::vector<ColorKey>& keys, float t) { return KeyAt(keys, t, &ColorKey::color, glm::vec4(1)); }
float SizeAt(const std::vector<SizeKey>& keys, float t) { return KeyAt(keys, t, &SizeKey::size, 1.0f); }

glm::vec3 AnyPerpendicular(const glm::vec3& axis) {
    // Picks a helper axis that is not nearly parallel to the given unit axis, since their cross
    // product would be close to zero and could not be normalised reliably.
    glm::vec3 other = std::abs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(axis, other));
}
}  // namespace

glm::vec3 ParticleSystem::GetVector3(const std::string& name) const {
    auto it = _vectors.find(name);
    return it == _vectors.end() ? glm::vec3(0) : it->second;
}

// Does nothing while already playing, so repeated calls do not restart the clock. Particles left
// from an earlier run are kept.
void ParticleSystem::Play() {
    if (_playing) return;
    _playing = true;
    _time = 0;
    _emitDebt = 0;
    _wasAlive = true;
    // Bursts at time 0 go out at once, so an effect shows in the frame it is played.
    for (const ParticleBurst& b : bursts)
        if (b.time <= 0) Emit(b.count);
}

// Without clear, emission ends but live particles finish their lives. Finished is not raised here;
// a later Simulate does that.
void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { _particles.clear(); }

float ParticleSystem::Range(const MinMax& range) {
    return range.min + (range.max - range.min) * _random.NextFloatInclusive();
}

// Returns a unit axis in simulation space. The named parameter is taken as a world direction and
// shapeDirection as an object one, so they convert in opposite cases. Zero vectors are skipped
// because normalising them would give NaN; the last resort is up.
glm::vec3 ParticleSystem::EmissionAxis() const {
    if (!directionParameter.empty() && HasVector3(directionParameter)) {
        glm::vec3 axis = GetVector3(directionParameter);
        if (glm::length(axis) > 0) {
            axis = glm::normalize(axis);
            // Particles simulated locally take the world axis into the object's space.
            return simulateInWorldSpace ? axis : glm::normalize(GetTransform().InverseTransformDirection(axis));
        }
    }
    glm::vec3 axis = glm::length(shapeDirection) > 0 ? glm::normalize(shapeDirection) : glm::vec3(0, 1, 0);
    return simulateInWorldSpace ? glm::normalize(GetTransform().TransformDirection(axis)) : axis;
}

void ParticleSystem::EmitOne() {
    glm::vec3 axis = EmissionAxis();
    glm::vec3 direction = axis;
    glm::vec3 offset(0);
    if (shape == ParticleShape::Sphere) {
        // A uniform direction on the sphere.
        float z = 2 * _random.NextFloatInclusive() - 1;
        float phi = 6.2831853f * _random.NextFloatInclusive();
        // An even height z with an even angle covers the sphere evenly. The max guards the square
        // root against a slightly negative value from rounding.
        float r = std::sqrt(std::max(0.0f, 1 - z * z));
        direction = glm::vec3(r * std::cos(phi), r * std::sin(phi), z);
        offset = direction * shapeRadius * _random.NextFloatInclusive();
    } else if (shape == ParticleShape::Cone) {
        float angle = glm::radians(std::clamp(shapeAngle, 0.0f, 90.0f)) * _random.NextFloatInclusive();
        float phi = 6.2831853f * _random.NextFloatInclusive();
        // u and v span the plane across the axis. One radial serves both direction and offset, so
        // particles starting off-centre also lean outwards.
        glm::vec3 u = AnyPerpendicular(axis), v = glm::cross(axis, u);
        glm::vec3 radial = u * std::cos(phi) + v * std::sin(phi);
        direction = axis * std::cos(angle) + radial * std::sin(angle);
        offset = radial * shapeRadius * _random.NextFloatInclusive();
    }
    Particle p;
    glm::vec3 origin = simulateInWorldSpace ? GetTransform().GetPosition() : glm::vec3(0);
    p.position = origin + offset;
    p.velocity = direction * Range(startSpeed);
    // The lower bound keeps the division by lifetime in Simulate valid.
    p.lifetime = std::max(0.001f, Range(startLifetime));
    p.startSize = Range(startSize);
    p.startColor = startColor;
    // Set at once because a particle emitted during Simulate is not stepped until the next call,
    // yet may be drawn before it.
    p.size = p.startSize * SizeAt(sizeOverLifetime, 0);
    p.color = p.startColor * ColorAt(colorOverLifetime, 0);
    _particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
    // At the maxParticles limit the rest of the request is dropped; older particles are not
    // replaced.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) EmitOne();
    if (count > 0) _wasAlive = true;
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0) return;
    glm::vec3 gravity(0, Gravity * gravityModifier, 0);
    // Converted again on each step, so gravity keeps pointing down in the world while the object
    // turns.
    if (!simulateInWorldSpace) gravity = GetTransform().InverseTransformDirection(gravity);
    for (Particle& p : _particles) {
        p.age += deltaTime;
        p.velocity += gravity * deltaTime;
        p.position += p.velocity * deltaTime;
        float t = std::min(1.0f, p.age / p.lifetime);
        p.size = p.startSize * SizeAt(sizeOverLifetime, t);
        p.color = p.startColor * ColorAt(colorOverLifetime, t);
    }
    // Expired particles go before emission, which frees their places under maxParticles.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (_playing) {
        float from = _time;
        _time += deltaTime;
        // The interval excludes from and includes _time, so a burst on a frame boundary fires
        // once. Bursts at time 0 were already sent by Play.
        for (const ParticleBurst& b : bursts)
            if (b.time > 0 && from < b.time && b.time <= _time) Emit(b.count);
        // Carries the fraction of a particle between frames. At a rate of 10 and steps of 0.016
        // the debt grows by 0.16, reaches 1.12 on the seventh step, emits one and keeps 0.12.
        _emitDebt += rateOverTime * deltaTime;
        int whole = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(whole);
        Emit(whole);
        if (_time >= duration) {
            if (looping) {
                // Keeps the time beyond the end: with a duration of 5, 5.1 becomes 0.1, and bursts
                // from 0 to 0.1 fire now because the next interval starts after them. The minimum
                // avoids a remainder by zero.
                _time = std::fmod(_time, std::max(duration, 0.0001f));
                for (const ParticleBurst& b : bursts)
                    if (b.time <= _time) Emit(b.count);
            } else {
                _playing = false;
            }
        }
    }
    if (!IsAlive() && _wasAlive) Finish();
}

void ParticleSystem::Finish() {
    // Cleared before the event, so a listener that plays or emits again arms the flag for a new
    // ending.
    _wasAlive = false;
    Finished.Raise();
    if (stopAction == ParticleStopAction::Disable)
        GetGameObject().SetActive(false);
    else if (stopAction == ParticleStopAction::Destroy)
        Destroy(GetGameObject());
}

// Covers the settings only; the running clock, emission debt and live particles are left out.
void ParticleSystem::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("duration", duration)("looping", looping)("playOnAwake", playOnAwake)("simulateInWorldSpace", simulateInWorldSpace);
    r("startLifetime", startLifetime)("startSpeed", startSpeed)("startSize", startSize)("startColor", startColor);
    r("gravityModifier", gravityModifier)("maxParticles", maxParticles)("rateOverTime", rateOverTime)("bursts", bursts);
    r("shape", shape)("shapeRadius", shapeRadius)("shapeAngle", shapeAngle)("shapeDirection", shapeDirection);
    r("directionParameter", directionParameter)("colorOverLifetime", colorOverLifetime);
    r("sizeOverLifetime", sizeOverLifetime)("stopAction", stopAction);
}

// Runs on each enabling, but Play ignores it if the effect was still playing.
void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }
}  // namespace Engine
