#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Geometry/MeshData.h"
#include "engine/Physics/MeshCollider.h"

namespace PieceGraphTest {

// An axis-aligned cube of the given edge, centred on the origin, wound outward.
inline std::shared_ptr<const Engine::MeshData> Cube(float edge) {
    auto mesh = std::make_shared<Engine::MeshData>();
    float h = edge / 2;
    for (int i = 0; i < 8; ++i) mesh->Positions.emplace_back(i & 1 ? h : -h, i & 2 ? h : -h, i & 4 ? h : -h);
    mesh->Submeshes.push_back({0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                               2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
    mesh->RecalculateBounds();
    return mesh;
}

// A fresh loop per case; pieces are objects with a cube mesh collider under one rock root.
class PieceGraphCase : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerLoop::Reset();
        Engine::PlayerLoop::UseManualClock();
        root = &Engine::GameObject::Create("Rock");
    }
    void TearDown() override { Engine::PlayerLoop::Reset(); }

    template <class Node>
    Node& AddPiece(const std::string& name, const glm::vec3& position, float edge = 1.0f) {
        auto& object = Engine::GameObject::Create(name, &root->GetTransform());
        object.GetTransform().SetLocalPosition(position);
        object.AddComponent<Engine::MeshCollider>().SetSharedMesh(Cube(edge));
        return object.AddComponent<Node>();
    }

    Engine::GameObject* root = nullptr;
    Engine::LogCapture log;
};
}  // namespace PieceGraphTest
