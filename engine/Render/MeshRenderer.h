#pragma once

#include "engine/Render/Renderer.h"

namespace Engine {

// Draws the mesh of the MeshFilter beside it: submesh i with material i (the last material for the rest).
class MeshRenderer final : public Renderer {
public:
    Bounds GetBounds() const override;
    bool CollectDrawCalls(std::vector<DrawCall>& out) const override;

    void Reflect(Reflector& reflector) override;
    std::string_view TypeName() const override { return "MeshRenderer"; }
};
}  // namespace Engine
