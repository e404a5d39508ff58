/*
 * Plays particle effects on a stepped clock and compares counts, motion and looks with values
 * worked out by hand. Make builds the effect on an inactive object, the test then changes
 * settings, and activation or Play starts emission. Frames moves time on by 0.25 s a step, so a
 * one-second particle lives for four of them. The last test runs no frames and instead passes the
 * settings through JSON into a second system.
 */
#include "engine/Animation/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "tests/engine/Animation/AnimationFixture.h"

namespace {
using namespace Engine;

class ParticleSystemTest : public EngineTest::AnimationTest {
protected:
    // The object starts inactive so that a test can still change settings before anything is
    // emitted. Equal minimum and maximum values take the randomness out of lifetime, speed and
    // size.
    ParticleSystem& Make(const char* name = "Sparks") {
        GameObject& go = GameObject::CreateInactive(name);
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.rateOverTime = 0;
        ps.bursts = {{0, 8}};
        ps.startLifetime = {1, 1};
        ps.startSpeed = {2, 2};
        ps.startSize = {0.5f, 0.5f};
        return ps;
    }
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeWithColourSizeAndGravity) {
    ParticleSystem& ps = Make();
    ps.gravityModifier = 1;
    // With no spread the particles all leave straight up, so the height of the first one can be
    // calculated.
    ps.shapeAngle = 0;
    ps.colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}};
    ps.sizeOverLifetime = {{0, 1}, {1, 0}};
    int finished = 0;
    Connection c = ps.Finished.Add([&] { ++finished; });
    ps.GetGameObject().SetActive(true);
    EXPECT_EQ(ps.ParticleCount(), 8);
    Frames(2);
    ASSERT_EQ(ps.ParticleCount(), 8);
    const Particle& p = ps.Particles()[0];
    // Two frames are 0.5 s, half of the one-second life: alpha and green fall from 1 to 0.5, and
    // the size is 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(p.color.a, 0.5f);
    EXPECT_FLOAT_EQ(p.color.g, 0.5f);
    EXPECT_FLOAT_EQ(p.size, 0.25f);
    // Straight up at 2 units/s, pulled down by gravity (semi-implicit steps of 0.25 s).
    float v1 = 2 - 9.81f * 0.25f, v2 = v1 - 9.81f * 0.25f;
    EXPECT_NEAR(p.position.y, (v1 + v2) * 0.25f, 1e-4);
    // These frames bring the age to 1 s, which ends the burst. The two after them check that
    // Finished is not raised again.
    Frames(2);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_EQ(finished, 1);
    Frames(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(ParticleSystemTest, RateEmitsOverTimeAndStopEndsEmission) {
    ParticleSystem& ps = Make();
    ps.bursts.clear();
    ps.rateOverTime = 8;
    ps.looping = true;
    ps.startLifetime = {10, 10};
    ps.GetGameObject().SetActive(true);
    // One second at 8 particles per second gives 8; the ten-second lifetime keeps expiry out of
    // the count.
    Frames(4);
    EXPECT_EQ(ps.ParticleCount(), 8);
    ps.Stop();
    Frames(4);
    EXPECT_EQ(ps.ParticleCount(), 8);
    // Stop without an argument left the live particles alone; passing true removes them at once.
    ps.Stop(true);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, DirectionParameterAimsTheEffect) {
    ParticleSystem& ps = Make();
    // Without this, activation would emit the burst before the direction is set.
    ps.playOnAwake = false;
    ps.shapeAngle = 0;
    ps.directionParameter = "Normal";
    ps.GetGameObject().SetActive(true);
    ps.SetVector3("Normal", {1, 0, 0});
    EXPECT_TRUE(ps.HasVector3("Normal"));
    ps.Play();
    ASSERT_GT(ps.ParticleCount(), 0);
    EXPECT_NEAR(ps.Particles()[0].velocity.x, 2, 1e-4);
    EXPECT_NEAR(ps.Particles()[0].velocity.y, 0, 1e-4);
}

TEST_F(ParticleSystemTest, DestroyStopActionRemovesTheEffectWhenDone) {
    ParticleSystem& ps = Make();
    ps.stopAction = ParticleStopAction::Destroy;
    Ref<GameObject> go(ps.GetGameObject());
    go->SetActive(true);
    // The particles are gone after 1 s; the two extra frames leave time for the object to be
    // destroyed. The Ref then tests false, and ps must not be used any more.
    Frames(6);
    EXPECT_FALSE(go);
}

TEST_F(ParticleSystemTest, MaxParticlesCaps) {
    ParticleSystem& ps = Make();
    ps.maxParticles = 5;
    ps.GetGameObject().SetActive(true);
    // The burst of 8 has already filled the system to 5, so this call finds no room.
    ps.Emit(10);
    EXPECT_EQ(ps.ParticleCount(), 5);
}
}  // namespace

#include "engine/Data/Reflector.h"

namespace {
TEST_F(ParticleSystemTest, SettingsRoundTripThroughTheirReflectedFields) {
    ParticleSystem& ps = Make();
    ps.bursts = {{0.5f, 3}};
    ps.colorOverLifetime = {{0, {1, 0.5f, 0, 1}}, {1, {1, 1, 1, 0}}};
    ps.shape = ParticleShape::Sphere;
    ps.directionParameter = "Normal";
    Engine::Json json;
    Engine::DataContext write("Sparks.json");
    Engine::WriteFields(ps, json, write);
    ParticleSystem& copy = Make("Copy");
    Engine::DataContext read("Sparks.json", true);
    Engine::ReadFields(json, copy, read);
    EXPECT_TRUE(read.Ok()) << (read.errors.empty() ? "" : read.errors[0]);
    // Make gave the copy one burst of 8, so a 3 here can only come from the JSON.
    EXPECT_EQ(copy.bursts[0].count, 3);
    EXPECT_EQ(copy.colorOverLifetime[1].color.a, 0);
    EXPECT_EQ(copy.shape, ParticleShape::Sphere);
    EXPECT_EQ(copy.directionParameter, "Normal");
    EXPECT_EQ(copy.startSpeed.max, 2);
}
}  // namespace
