#pragma once

#include <optional>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Physics/Collider.h"
#include "game/Pathfinding/INode.h"

namespace Engine {
class MeshCollider;
}

namespace Core::Pathfinding {

// A rock piece in the touching-pieces graph, on the piece's own object. Links are two-way and kept as
// references; a node taken out of the graph (or destroyed) leaves every neighbour's list. Links are made
// once, when the rock is assembled (TouchingNeighborLinker), after which the node reports CleanUpComplete.
class PieceNode : public Engine::Component, public virtual INode {
public:
    std::vector<INode*> GetNeighbors() const override;
    void AppendNeighbors(std::vector<INode*>& out) const override;
    std::vector<PieceNode*> Neighbors() const;
    // Links both ways; a node is never its own neighbour and a destroyed node takes no links.
    void AddNeighbor(PieceNode& node);
    void DeleteNeighbor(PieceNode* node);
    // Takes the node out of the graph once: neighbours forget it, then OnNodeDelete is raised.
    void TriggerOnDestroy();
    bool Destroyed() const { return _destroyed; }

    // The collider the node's shape comes from: the one set, else the first on its object.
    Engine::Collider* GetCollider() const;
    void SetCollider(Engine::Collider* collider) { _collider = collider; }
    Engine::MeshCollider* GetMeshCollider() const;

    // Marks the neighbours as collected and raises CleanUpComplete, once.
    void CompleteCleanUp();
    bool CleanUpCompleted() const { return _cleanUpCompleted; }

    Engine::Event<PieceNode*>& OnNodeDelete() { return _onNodeDelete; }
    Engine::Event<>& CleanUpComplete() { return _cleanUpComplete; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "PieceNode"; }

    bool showNeighbors = false;

protected:
    void OnDestroy() override { TriggerOnDestroy(); }
    // The mesh of the node's mesh collider and its cached volume.
    const Engine::MeshData* NodeMesh() const;
    float NodeVolume() const;

private:
    Engine::Event<PieceNode*> _onNodeDelete;
    Engine::Event<> _cleanUpComplete;
    std::vector<Engine::Ref<PieceNode>> _neighbors;
    Engine::Ref<Engine::Collider> _collider;
    bool _destroyed = false;
    bool _cleanUpCompleted = false;
    mutable std::optional<float> _volume;
};

// Marks the fossil core as the centre of a rock with a fossil.
class CenterNode final : public PieceNode {
public:
    std::string_view TypeName() const override { return "CenterNode"; }
};

// A stone piece: a node whose mesh collider's volume counts.
class MeshPieceNode : public PieceNode, public IMeshNode {
public:
    std::vector<INode*> GetNeighbors() const override { return PieceNode::GetNeighbors(); }
    bool Destroyed() const override { return PieceNode::Destroyed(); }
    const Engine::MeshData* Mesh() const override { return NodeMesh(); }
    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    float Volume() const override { return NodeVolume(); }
};

// A stone piece of a rock with a fossil; its layer is its distance from the centre in touching steps.
class LayerNode final : public MeshPieceNode {
public:
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    // Sets the layer unless it is fixed in data.
    void Init(int layer) {
        if (!_init) _layer = layer;
    }
    bool FixedLayer() const { return _init; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "LayerNode"; }

private:
    int _layer = 0;
    bool _init = false;
};

// A stone piece of an empty rock.
class ClusterNode final : public MeshPieceNode {
public:
    std::string_view TypeName() const override { return "ClusterNode"; }
};
}  // namespace Core::Pathfinding
