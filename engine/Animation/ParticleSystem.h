#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Random.h"

namespace Engine {

struct MinMax {
    float min = 1;
    float max = 1;

    template <class V>
    void Reflect(V& v) {
        v("min", min);
        v("max", max);
    }
};

struct ColorKey {
    float time = 0;
    glm::vec4 color{1};

    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("color", color);
    }
};

struct SizeKey {
    float time = 0;
    float size = 1;

    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("size", size);
    }
};

struct ParticleBurst {
    float time = 0;
    int count = 10;

    template <class V>
    void Reflect(V& v) {
        v("time", time);
        v("count", count);
    }
};

enum class ParticleShape { Point, Sphere, Cone };
enum class ParticleStopAction { None, Disable, Destroy };

struct Particle {
    glm::vec3 position{0};  // world space, or the object's space when simulated locally
    glm::vec3 velocity{0};
    glm::vec4 color{1};
    float size = 1;
    float age = 0;
    float lifetime = 1;
    glm::vec4 startColor{1};
    float startSize = 1;
};

// A CPU particle effect (hit sparks, coin bursts): emission over time and in bursts, lifetime, speed,
// gravity, colour and size over life. It draws nothing itself; a renderer reads Particles(). Named
// vector parameters let the game aim an effect (the hit normal) before Play.
class ParticleSystem : public Component {
public:
    // Seconds of one emission cycle; looping systems repeat it until stopped.
    float duration = 1;
    bool looping = false;
    bool playOnAwake = true;
    bool simulateInWorldSpace = true;
    MinMax startLifetime{1, 1};
    MinMax startSpeed{5, 5};
    MinMax startSize{0.1f, 0.1f};
    glm::vec4 startColor{1};
    // Times the world gravity (0, -9.81, 0).
    float gravityModifier = 0;
    int maxParticles = 1000;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0;
    // Half-angle of the cone, degrees.
    float shapeAngle = 25;
    // Axis of emission in the object's space, unless the named vector parameter is set (world space).
    glm::vec3 shapeDirection{0, 1, 0};
    std::string directionParameter;
    // Multiply the start colour and size over the normalised age; empty: constant.
    std::vector<ColorKey> colorOverLifetime;
    std::vector<SizeKey> sizeOverLifetime;
    ParticleStopAction stopAction = ParticleStopAction::None;

    void Play();
    // Ends emission; live particles finish their lives unless cleared.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    void Simulate(float deltaTime);
    void SetSeed(uint64_t seed) { _random.Seed(seed); }

    bool IsPlaying() const { return _playing; }
    // Emitting or with particles alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }

    void SetVector3(const std::string& name, const glm::vec3& value) { _vectors[name] = value; }
    glm::vec3 GetVector3(const std::string& name) const;
    bool HasVector3(const std::string& name) const { return _vectors.count(name) != 0; }

    // Raised once each time a played system has stopped emitting and its last particle has died.
    Event<> Finished;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "ParticleSystem"; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float Range(const MinMax& range);
    glm::vec3 EmissionAxis() const;
    void EmitOne();
    void Finish();

    std::vector<Particle> _particles;
    std::map<std::string, glm::vec3> _vectors;
    Prng _random{0x5EEDu};
    bool _playing = false;
    bool _wasAlive = false;
    float _time = 0;
    float _emitDebt = 0;
};
}  // namespace Engine
