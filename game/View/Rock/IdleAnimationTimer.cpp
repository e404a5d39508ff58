/*
 * Starts an idle animation on the pictures of a set of rocks after a delay, and can stop it again
 * after a second one. Init has to come first: it collects the pictures and activates the object,
 * while Awake logs an error and deactivates one still without them. OnEnable starts the wait
 * afresh, Update feeds the timer and drops rocks that have gone, and OnDisable ends both timer and
 * animation.
 */
#include "game/View/Rock/IdleAnimationTimer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Data/Reflector.h"
#include "game/Core/StoneGeneration/RandomRockData.h"

namespace View::Rock {
void IdleAnimationTimer::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("startIn", startIn)("endIn", endIn);
}

void IdleAnimationTimer::TakePictures(const std::vector<Engine::GameObject*>& rocks) {
    // The first call wins, even with an empty list; later lists are ignored.
    if (!_needInitialize) return;
    for (Engine::GameObject* rock : rocks) {
        // A rock without an impostor has no picture to move.
        IRockPicture* mimics = rock != nullptr ? rock->GetComponent<IRockPicture>() : nullptr;
        Engine::Transform* picture = mimics != nullptr ? mimics->SpriteRendererParent() : nullptr;
        if (picture != nullptr) _transforms.push_back({picture, mimics});
    }
    // Cleared before the object is activated, because Awake and OnEnable both test it.
    _needInitialize = false;
    Component::GetGameObject().SetActive(true);
}

void IdleAnimationTimer::Init(const std::vector<Core::CompleteRock::IRock*>& rocks) {
    std::vector<Engine::GameObject*> objects;
    for (Core::CompleteRock::IRock* rock : rocks)
        objects.push_back(rock != nullptr ? &rock->GetGameObject() : nullptr);
    TakePictures(objects);
}

void IdleAnimationTimer::Init(const std::vector<Core::CompleteRock::NotReadyRock*>& rocks) {
    std::vector<Engine::GameObject*> objects;
    for (Core::CompleteRock::NotReadyRock* rock : rocks)
        objects.push_back(rock != nullptr ? &rock->GetGameObject() : nullptr);
    TakePictures(objects);
}

int IdleAnimationTimer::PictureCount() const {
    return static_cast<int>(Pictures().size());
}

std::vector<Engine::Transform*> IdleAnimationTimer::Pictures() const {
    std::vector<Engine::Transform*> pictures;
    // Tests the transform only, so a picture whose rock component has gone is still listed until
    // DropGone runs.
    for (const Picture& picture : _transforms)
        if (picture.transform) pictures.push_back(picture.transform.Get());
    return pictures;
}

bool IdleAnimationTimer::AnyGone() const {
    return std::any_of(_transforms.begin(), _transforms.end(),
                       [](const Picture& p) { return !p.mimics || !p.transform; });
}

void IdleAnimationTimer::DropGone() {
    std::erase_if(_transforms, [](const Picture& p) { return !p.mimics || !p.transform; });
}

void IdleAnimationTimer::Awake() {
    if (!_needInitialize) return;
    Engine::Log::Error(fmt::format("{} component need initialize before use!",
                                   GetGameObject().GetName() + " (" + std::string(TypeName()) + ")"),
                       this);
    GetGameObject().SetActive(false);
}

// Serves both phases. With startIn 5 and endIn 3 the animation starts at 5 and stops at 8; with
// endIn 0 it lasts until the component is disabled.
void IdleAnimationTimer::StartTimer(float seconds, bool start) {
    _timerDone.Disconnect();
    _timer = std::make_unique<Core::TimeComponents::Timer>(seconds);
    _timerDone = _timer->OnComplete().Add([this, start] {
        if (start) {
            _animating = true;
            StartAnimation();
            // Only a positive end time stops the animation by itself.
            if (endIn > 0) StartTimer(endIn, false);
        } else {
            _animating = false;
            StopAnimation();
        }
    });
}

void IdleAnimationTimer::OnEnable() {
    if (_needInitialize) return;
    // Rocks may have gone while the component was disabled and Update was not there to drop them.
    DropGone();
    StartTimer(startIn, true);
}

void IdleAnimationTimer::OnDisable() {
    _timerDone.Disconnect();
    _timer.reset();
    _animating = false;
    // Runs even if the delay never ended, so StopAnimation has to cope with an animation that was
    // not started.
    StopAnimation();
}

void IdleAnimationTimer::Update() {
    // A rock picked or destroyed leaves the animation at once (stopped with the others first, so a picture
    // that stays is left as a stop leaves it); the rest carry on.
    if (AnyGone()) {
        // The flag stays true across this stop and restart, and the timer is left alone, so the
        // end time does not begin again.
        if (_animating) StopAnimation();
        DropGone();
        if (_animating) StartAnimation();
    }
    if (_timer) _timer->UpdateTime(Engine::Time::DeltaTime());
}
}  // namespace View::Rock
