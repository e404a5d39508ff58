#pragma once

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "game/Core/FossilAndStone/IPiece.h"

namespace Core::FossilAndStone {

// The root object of a rock's fragments, with the seed they were fractured with (saved with the stone).
class PiecesRoot : public Engine::Component {
public:
    void Init(std::string name, int seed) {
        GetGameObject().SetName(std::move(name));
        _shatterSeed = seed;
    }
    int ShatterSeed() const { return _shatterSeed; }
    void SetActive(bool active) { GetGameObject().SetActive(active); }
    // Shows the pieces (borrowed for the call), lets the fragments fall and fade, and moves the root to the
    // top of its scene. The fade destroys the fragments and then the root, so holders keep Refs to them.
    // Defined with the fade in game/Core/StoneGeneration/FragmentsFade.cpp.
    void Crush(const std::vector<IInvisiblePiece*>& pieces);
    void ApplyPhysics();

    std::string_view TypeName() const override { return "PiecesRoot"; }

private:
    int _shatterSeed = 0;
};
}  // namespace Core::FossilAndStone
