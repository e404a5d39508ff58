#pragma once

#include <glm/vec3.hpp>

#include "game/Core/Health/IHP.h"

namespace Engine {
class GameObject;
}

namespace Core::FossilAndStone {

enum class PieceType { Stone = 0, Fossil = 1 };

// A damageable rock piece: a stone fragment or the fossil core.
class IPiece : public Health::IDamageable {
public:
    virtual float Fragility() const = 0;
    virtual Health::IHP& Health() = 0;
    virtual PieceType Type() const = 0;
    virtual Engine::GameObject& GetGameObject() const = 0;
};

// What a tapped piece asks to be done to it, with the world point of the tap.
class IPieceInteract {
public:
    virtual ~IPieceInteract() = default;
    virtual void Interact(IPiece& piece, const glm::vec3& hitPosition) = 0;
};

class NullPieceInteract final : public IPieceInteract {
public:
    void Interact(IPiece&, const glm::vec3&) override {}
};

// A piece's stand-by visual, shown when the whole rock bursts.
class IInvisiblePiece {
public:
    virtual ~IInvisiblePiece() = default;
    virtual void ShowOnStoneCrush() = 0;
};
}  // namespace Core::FossilAndStone
