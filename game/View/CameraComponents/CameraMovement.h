#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "game/Core/UserInput/MouseHandler.h"

namespace View::CameraComponents {

// Pans the location camera along x with horizontal drags of `cursor`, easing by a smooth-damp step and
// clamped to widths around the position it woke at; `moveWithCamera` objects follow by the same offset.
// The drag is stepped at a fixed rate, with the pointer's motion spread evenly over the frame, so a drag
// moves the camera the same way whatever the frame rate.
class CameraMovement final : public Engine::Component {
public:
    static constexpr float DRAG_STEP = 1.0f / 60.0f;

    // One smooth-damp step over this frame toward the camera's position plus `vector`, then the limits.
    void Move(const glm::vec3& vector);
    float MaxSpeed() const { return maxSpeed; }
    void SetMaxSpeed(float value) { maxSpeed = value < 0.01f ? 0.01f : value; }
    bool ReachedLeft() const { return _reachedLeft; }
    bool ReachedRight() const { return _reachedRight; }
    float LeftLimit() const;
    float RightLimit() const;
    const glm::vec3& CameraStartPosition() const { return _cameraStartPosition; }

    Engine::EditorEvent<>& StartedMoving() { return startedMoving; }
    Engine::EditorEvent<>& StoppedMoving() { return stoppedMoving; }

    void Reflect(Engine::Reflector& r) override;
    std::string_view TypeName() const override { return "CameraMovement"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Step(const glm::vec3& vector, float deltaTime);
    void DragStarted(glm::vec2 position);
    void DragEnded(glm::vec2 position);
    void ForgetDrag();

    std::vector<Engine::Ref<Engine::Transform>> moveWithCamera;
    float maxSpeed = 1;
    float maxLeftWidth = 20;
    float maxRightWidth = 20;
    bool useSingleWidth = false;
    float singleWidth = 20;
    Engine::EditorEvent<> startedMoving;
    Engine::EditorEvent<> stoppedMoving;
    float bias = 0.5f;
    bool _reachedLeft = false;
    bool _reachedRight = false;
    Engine::Ref<Korvath::UserInput::MouseHandler> cursor;
    glm::vec3 _cameraStartPosition{0};
    glm::vec2 _startPosition{0};
    glm::vec3 _currenctVelocity{0};
    // Pointer motion (pixels) and time not yet turned into fixed drag steps.
    float _pendingPixels = 0;
    double _pendingTime = 0;
    double _lastDragTime = 0;
    bool _dragging = false;
    Engine::ConnectionList _cursorConnections;
};
}  // namespace View::CameraComponents
