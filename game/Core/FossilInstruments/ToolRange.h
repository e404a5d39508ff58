#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/Core/Ref.h"
#include "game/Core/FossilAndStone/IPiece.h"

namespace Core::FossilInstruments {

// Which pieces one use of an instrument reaches. The pieces come as references, since a piece hit earlier
// in the same use may die and take its rock down with it.
class IToolRange {
public:
    virtual ~IToolRange() = default;
    virtual std::vector<Engine::Ref<FossilAndStone::IPiece>> GetPieces(FossilAndStone::IPiece& piece,
                                                                       const glm::vec3& position) = 0;
};

// The tapped piece alone.
class SingleRange final : public IToolRange {
public:
    std::vector<Engine::Ref<FossilAndStone::IPiece>> GetPieces(FossilAndStone::IPiece& piece,
                                                               const glm::vec3& position) override;
};

// Every piece whose collider overlaps a sphere around the tap, in the order the physics query gives them.
// A piece with several colliders is reached once (it would otherwise take the damage twice).
class RadiusRange final : public IToolRange {
public:
    explicit RadiusRange(float range) : _range(range) {}
    std::vector<Engine::Ref<FossilAndStone::IPiece>> GetPieces(FossilAndStone::IPiece& piece,
                                                               const glm::vec3& position) override;
    float Range() const { return _range; }

private:
    float _range;
};
}  // namespace Core::FossilInstruments
