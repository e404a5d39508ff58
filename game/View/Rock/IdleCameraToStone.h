#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "game/Core/CompleteRock/ICollectableItem.h"
#include "game/Core/TimeComponents/Timer.h"
#include "game/Core/UserInput/MouseHandler.h"
#include "game/View/CameraComponents/CameraMovement.h"

namespace View::Rock {

// After `initTime` seconds without a release or a drag, glides the location camera onto the waiting rock
// nearest to it in x and follows it until the next release. Kept inactive in the scene until the location
// hands it its rocks. A rock that goes (destroyed, switched off) mid-glide ends that glide, and the next
// nearest one is taken.
class IdleCameraToStone final : public Engine::Component,
                                public Core::CompleteRock::IRockInit,
                                public Core::CompleteRock::INotReadyRockInit {
public:
    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    void Init(const std::vector<Core::CompleteRock::NotReadyRock*>& notReadyRocks) override;
    void Init(const std::vector<Core::CompleteRock::IRock*>& rocks) override;

    bool IsMoving() const { return _moving; }
    Engine::GameObject* CurrentRock() const { return _currentRock.Get(); }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "IdleCameraToStone"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ResetGlide();
    void FindRock();
    template <class T>
    void TakeObjects(const std::vector<T*>& rocks);

    Engine::Ref<CameraComponents::CameraMovement> cameraMovement;
    Engine::Ref<Korvath::UserInput::MouseHandler> userInput;
    float initTime = 5;
    std::vector<Engine::Ref<Engine::GameObject>> _notReadyRocks;
    Engine::Ref<Engine::GameObject> _currentRock;
    bool _moving = false;
    std::unique_ptr<Core::TimeComponents::Timer> _timer;
    Engine::ConnectionList _connections;
};
}  // namespace View::Rock
