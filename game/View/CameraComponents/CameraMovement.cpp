#include "game/View/CameraComponents/CameraMovement.h"

#include "engine/Animation/SmoothDamp.h"
#include "engine/Core/Time.h"
#include "engine/Data/Reflector.h"

namespace View::CameraComponents {
void CameraMovement::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("moveWithCamera", moveWithCamera)("maxSpeed", maxSpeed)("maxLeftWidth", maxLeftWidth)(
        "maxRightWidth", maxRightWidth)("useSingleWidth", useSingleWidth)("singleWidth", singleWidth)(
        "startedMoving", startedMoving)("stoppedMoving", stoppedMoving)("bias", bias)("cursor", cursor);
}

void CameraMovement::Awake() {
    _cameraStartPosition = GetTransform().GetPosition();
}

void CameraMovement::OnEnable() {
    Korvath::UserInput::MouseHandler* source = cursor.Get();
    if (source == nullptr) return;
    _cursorConnections += source->OnMouseDown().Add([this](glm::vec2 p) { DragStarted(p); });
    _cursorConnections += source->OnMouseUp().Add([this](glm::vec2 p) { DragEnded(p); });
}

void CameraMovement::OnDisable() {
    _cursorConnections.Clear();
    ForgetDrag();
}

float CameraMovement::LeftLimit() const {
    return _cameraStartPosition.x - (useSingleWidth ? singleWidth : maxLeftWidth);
}

float CameraMovement::RightLimit() const {
    return _cameraStartPosition.x + (useSingleWidth ? singleWidth : maxRightWidth);
}

void CameraMovement::DragStarted(glm::vec2 position) {
    _startPosition = position;
    ForgetDrag();
    // The drag's clock starts at this frame, whether this component updates before the cursor or after.
    _lastDragTime = Engine::Time::Elapsed();
    _dragging = true;
    startedMoving.Invoke();
}

void CameraMovement::DragEnded(glm::vec2) {
    stoppedMoving.Invoke();
    _currenctVelocity = glm::vec3(0);
    // Less than one step of motion is left; it goes with the drag.
    ForgetDrag();
}

void CameraMovement::ForgetDrag() {
    _pendingPixels = 0;
    _pendingTime = 0;
    _dragging = false;
}

void CameraMovement::Update() {
    Korvath::UserInput::MouseHandler* source = cursor.Get();
    if (source == nullptr || source->IsOverUI() || !source->IsMoving()) {
        ForgetDrag();
        return;
    }
    glm::vec2 current = source->Position();
    if (!_dragging) {
        // A drag that began while this component was off (or over the interface) counts from here.
        _startPosition = current;
        _lastDragTime = Engine::Time::Elapsed();
        _dragging = true;
    }
    _pendingPixels += _startPosition.x - current.x;
    _startPosition = current;
    double now = Engine::Time::Elapsed();
    _pendingTime += now - _lastDragTime;
    _lastDragTime = now;
    // Each fixed step takes its share of the motion of the frames it falls in: a drag at 30 frames a
    // second gives the same steps, at the same times, as one at 144. A step due within a microsecond is
    // taken now, so the clock's rounding does not hold the last of a motion back.
    constexpr double step = DRAG_STEP;
    while (_pendingTime >= step - 1e-6) {
        float share = _pendingTime <= step ? _pendingPixels
                                           : static_cast<float>(_pendingPixels * (step / _pendingTime));
        _pendingPixels -= share;
        _pendingTime = _pendingTime > step ? _pendingTime - step : 0;
        if (share != 0) Step(glm::vec3(share, 0, 0), DRAG_STEP);
    }
}

void CameraMovement::Move(const glm::vec3& vector) {
    Step(vector, Engine::Time::DeltaTime());
}

void CameraMovement::Step(const glm::vec3& vector, float deltaTime) {
    Engine::Transform& transform = GetTransform();
    glm::vec3 old = transform.GetPosition();
    Korvath::UserInput::MouseHandler* source = cursor.Get();
    float smoothTime = source != nullptr ? source->Sensitivity() : 0.0001f;
    glm::vec3 moved =
        Engine::SmoothDamp(old, old + vector, _currenctVelocity, smoothTime, maxSpeed, deltaTime);

    float left = LeftLimit();
    float right = RightLimit();
    float x = moved.x < left ? left : (moved.x > right ? right : moved.x);
    _reachedLeft = left <= x && x < left + bias;
    _reachedRight = !_reachedLeft && right >= x && x > right - bias;

    glm::vec3 placed(x, old.y, old.z);
    transform.SetPosition(placed);
    glm::vec3 offset = placed - old;
    for (const Engine::Ref<Engine::Transform>& follower : moveWithCamera)
        if (Engine::Transform* t = follower.Get()) t->SetPosition(t->GetPosition() + offset);
}
}  // namespace View::CameraComponents
