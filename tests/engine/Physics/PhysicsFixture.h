/*
 * Gives physics tests a fresh engine state for each test and short ways to fill it. Set-up resets
 * the player loop and switches it to a manual clock, so time moves only when a test calls Frames.
 * The helpers create an object, set its layer and position, then add and size the collider, and
 * return a reference to it. The engine owns what they create, and the reset at tear-down ends the
 * test's world.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Core/Scene.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/SphereCollider.h"
#include "tests/engine/Geometry/GeometryFixtures.h"

namespace PhysicsTest {

// An empty world with a hand-stepped clock, and helpers that place colliders.
class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        // Must follow the reset, which starts the loop afresh. The pointer is borrowed from the
        // loop.
        clock = &Engine::PlayerLoop::UseManualClock();
    }
    void TearDown() override { Engine::PlayerLoop::Reset(); }

    // Size is the full edge length, centred on the position: the default box at z = 5 has faces at
    // 4.5 and 5.5.
    Engine::BoxCollider& Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1),
                             int layer = 0) {
        Engine::GameObject& go = Engine::GameObject::Create(name);
        go.SetLayer(layer);
        go.GetTransform().SetPosition(position);
        auto& box = go.AddComponent<Engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    Engine::SphereCollider& Sphere(const std::string& name, glm::vec3 position, float radius, int layer = 0) {
        Engine::GameObject& go = Engine::GameObject::Create(name);
        go.SetLayer(layer);
        go.GetTransform().SetPosition(position);
        auto& sphere = go.AddComponent<Engine::SphereCollider>();
        sphere.SetRadius(radius);
        return sphere;
    }
    Engine::MeshCollider& Mesh(const std::string& name, Engine::MeshData mesh, glm::vec3 position = glm::vec3(0),
                               int layer = 0) {
        Engine::GameObject& go = Engine::GameObject::Create(name);
        go.SetLayer(layer);
        go.GetTransform().SetPosition(position);
        auto& collider = go.AddComponent<Engine::MeshCollider>();
        // The mesh is moved into shared, read-only storage, so a test can pass a temporary.
        collider.SetSharedMesh(std::make_shared<const Engine::MeshData>(std::move(mesh)));
        return collider;
    }
    // Step is in seconds per frame.
    void Frames(int count, double step = 1.0 / 60.0) { Engine::PlayerLoop::RunFrames(count, step); }

    // Null until SetUp has run.
    Engine::ManualClock* clock = nullptr;
};
}  // namespace PhysicsTest
