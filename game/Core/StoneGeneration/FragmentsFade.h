#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

namespace Core::FossilAndStone {

// Falling and fading of a burst root's fragments: gravity only, no collisions. After LIFE_TIME each
// fragment shrinks about its own centre over FADE_TIME and is destroyed; the root goes when it is empty.
class FragmentsFade : public Engine::Component {
public:
    static constexpr float LIFE_TIME = 0.1f;
    static constexpr float FADE_TIME = 0.8f;
    static constexpr float GRAVITY = 9.81f;

    void Begin();
    std::string_view TypeName() const override { return "FragmentsFade"; }

protected:
    void Update() override;

private:
    struct Falling {
        Engine::Ref<Engine::GameObject> object;
        glm::vec3 velocity{0.0f};
        glm::vec3 scale{1.0f};
    };
    std::vector<Falling> _falling;
    float _time = 0;
    bool _running = false;
};
}  // namespace Core::FossilAndStone
