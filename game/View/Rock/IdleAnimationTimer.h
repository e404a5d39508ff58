#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "game/Core/CompleteRock/ICollectableItem.h"
#include "game/Core/TimeComponents/Timer.h"
#include "game/Core/Icons/IRockPicture.h"

namespace View::Rock {

// An idle animation of the location's rock pictures (the parents of their impostors): it starts `startIn`
// seconds after the component is switched on and, when `endIn` is positive, stops that long after. Told
// its rocks once, by the location; kept inactive until then. A rock's picture is found through the
// IRockPicture on its object; rocks without one are left out. A picture goes from the animation as soon as
// its rock is picked or destroyed (its impostor is gone), so no tween drives a rock in flight or in hand.
class IdleAnimationTimer : public Engine::Component,
                           public Core::CompleteRock::IRockInit,
                           public Core::CompleteRock::INotReadyRockInit {
public:
    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    void Init(const std::vector<Core::CompleteRock::IRock*>& rocks) override;
    void Init(const std::vector<Core::CompleteRock::NotReadyRock*>& rocks) override;

    virtual void StopAnimation() = 0;
    virtual void StartAnimation() = 0;
    bool IsAnimating() const { return _animating; }
    int PictureCount() const;

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The pictures still followed, in the rocks' order.
    std::vector<Engine::Transform*> Pictures() const;

    float startIn = 1;
    float endIn = 0;

private:
    struct Picture {
        Engine::Ref<Engine::Transform> transform;
        // The impostor: the picture animates only while it lives.
        Engine::Ref<IRockPicture> mimics;
    };
    void TakePictures(const std::vector<Engine::GameObject*>& rocks);
    void StartTimer(float seconds, bool start);
    bool AnyGone() const;
    void DropGone();

    bool _needInitialize = true;
    std::vector<Picture> _transforms;
    std::unique_ptr<Core::TimeComponents::Timer> _timer;
    Engine::Connection _timerDone;
    bool _animating = false;
};
}  // namespace View::Rock
