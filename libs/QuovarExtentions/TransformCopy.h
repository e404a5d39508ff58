#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Data/Reflector.h"

namespace QuovarExtentions {

// Makes its own transform follow _target after every frame's updates: world position, world rotation
// and local scale, each when its flag is set and the two differ.
class TransformCopy : public Engine::Component {
public:
    std::string_view TypeName() const override { return "TransformCopy"; }

    void Reflect(Engine::Reflector& r) override {
        Component::Reflect(r);
        r("_target", _target)("CopyPosition", CopyPosition)("CopyRotate", CopyRotate)("CopyScale", CopyScale);
    }

    bool CopyPosition = false;
    bool CopyRotate = false;
    bool CopyScale = false;

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Transform> _target;
};
}  // namespace QuovarExtentions
