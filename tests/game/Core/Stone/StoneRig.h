/*
 * Builds a small stone out of cube fragments for tests. Build makes a root, gives each position a
 * child object with mesh, health, collider and node, lists them as pieces and hands the list to
 * the compound; Nodes then reads the nodes back. The node type is a template argument, so the same
 * stone serves different kinds of graph. The rig owns the stats, while the objects belong to the
 * scene.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Core/GameObject.h"
#include "engine/Data/Reflector.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshFilter.h"
#include "game/Core/Stone/StonePiece.h"
#include "game/Core/Stone/StonePiecesCompound.h"
#include "tests/game/Pathfinding/PieceGraphFixture.h"

namespace StoneTest {

// Fills the stats through the field reader, so a test can set them by field name in JSON.
inline std::unique_ptr<Core::Stone::StonePieceStats> PieceStats(const std::string& json) {
    auto stats = Engine::ScriptableObject::CreateInstance<Core::Stone::StonePieceStats>();
    Engine::DataContext context;
    Engine::ReadFields(Engine::Json::parse(json), *stats, context);
    return stats;
}

// The fragments of a stone as the assembly builds them (health, tap target, visual, node), under one root
// with a compound. Node is LayerNode or ClusterNode.
template <class Node>
struct StoneRig {
    Engine::GameObject* root = nullptr;
    Core::Stone::StonePiecesCompound* compound = nullptr;
    std::vector<Core::Stone::StonePiece> pieces;
    std::unique_ptr<Core::Stone::StonePieceStats> stats = PieceStats(R"({"fragility": 0.5, "maxBaseHealth": [10]})");

    // Call it once per rig: pieces is added to and not cleared, so a second call would hand the
    // first stone's fragments to the new compound.
    void Build(const std::vector<glm::vec3>& positions, float edge = 1.0f) {
        root = &Engine::GameObject::Create("StonePiecesRoot");
        auto mesh = std::make_shared<Engine::Mesh>(*PieceGraphTest::Cube(edge));
        for (size_t i = 0; i < positions.size(); ++i) {
            auto& object = Engine::GameObject::Create("Stone_frag_" + std::to_string(i), &root->GetTransform());
            object.GetTransform().SetLocalPosition(positions[i]);
            object.AddComponent<Engine::MeshFilter>().SetSharedMesh(mesh);
            auto& health = object.AddComponent<Core::Stone::StoneHealthPiece>();
            health.Init(*stats, Core::Stone::StoneLevel(1.5f, 1), -1);
            auto& collider = object.AddComponent<Core::Stone::StoneColliderPiece>();
            collider.Init(nullptr, health);
            auto& node = object.AddComponent<Node>();
            // The piece is given a bare pointer to the stats, so the rig must stay alive as long
            // as its pieces are used.
            pieces.emplace_back(&collider, nullptr, &node, &health, stats.get(), nullptr);
        }
        compound = &root->AddComponent<Core::Stone::StonePiecesCompound>();
        compound->Init(pieces);
    }
    // Keeps the order of the positions given to Build, so node i belongs to position i.
    std::vector<Core::Pathfinding::PieceNode*> Nodes() const {
        std::vector<Core::Pathfinding::PieceNode*> nodes;
        for (const auto& piece : pieces) nodes.push_back(piece.PieceNode());
        return nodes;
    }
};
}  // namespace StoneTest
