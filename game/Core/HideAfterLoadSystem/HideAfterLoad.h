#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Task.h"

namespace Core::HideAfterLoadSystem {

// Lets its object live through exactly one frame after it starts (so everything on it can wake and
// start), then deactivates it.
class HideAfterLoad : public Engine::Component {
public:
    std::string_view TypeName() const override { return "HideAfterLoad"; }

protected:
    void Start() override;

private:
    Engine::Task HideNextFrame();
};
}  // namespace Core::HideAfterLoadSystem
