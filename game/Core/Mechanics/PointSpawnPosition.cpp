/*
 * Turns a list of scene transforms into a random sequence of spawn positions. Init chooses the
 * screen test and shuffles the points that pass it; GetPoint then walks the shuffled list with
 * _currentIndex and has it rebuilt when it runs out. The setters only clear _initialized, so the
 * new settings take effect when the next GetPoint runs Init again.
 */
#include "game/Core/Mechanics/PointSpawnPosition.h"

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Data/Reflector.h"
#include "engine/Render/Camera.h"
#include "game/Core/Mechanics/PointValidators.h"

namespace Korvath::Vastrel::Mechanics {
namespace {
std::unique_ptr<IPointValidator> ChooseValidator(bool usingX, bool usingY, const Engine::Object* context) {
    // With neither axis checked no camera is needed, so this comes before the camera lookup and
    // its error.
    if (!usingX && !usingY) return std::make_unique<NullPointValidotor>();
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        // Without a camera there is no screen to test against; keeping every point beats placing nothing.
        Engine::Log::Error("No main camera to validate the spawn points against; every point is kept",
                           context);
        return std::make_unique<NullPointValidotor>();
    }
    constexpr float min = PointSpawnPosition::MIN_SCREEN;
    constexpr float max = PointSpawnPosition::MAX_SCREEN;
    if (usingX && usingY) return std::make_unique<ScreenPointValidatorXY>(camera, min, max, min, max);
    if (usingX) return std::make_unique<ScreenPointValidatorX>(camera, min, max);
    return std::make_unique<ScreenPointValidatorY>(camera, min, max);
}
}  // namespace

void PointSpawnPosition::Init() {
    // Set before the empty check, so a component without points does not run Init again on each
    // GetPoint; SetSpawnPoints clears the flag.
    _initialized = true;
    _currentIndex = 0;
    if (spawnPoints.empty()) {
        _shuffledList.clear();
        Engine::Log::Error("You didn't gave any spawn points!", this);
        return;
    }
    _pointValidator = ChooseValidator(validateUsingScreenX, validateUsingScreenY, this);
    Shuffle();
}

// Filters first, then draws without replacement until no candidate is left. The screen test runs
// only here, so a point that leaves the band during a cycle is still handed out in that cycle.
// _currentIndex is left as it is; Init and Reshuffle reset it themselves.
void PointSpawnPosition::Shuffle() {
    std::vector<Engine::Ref<Engine::Transform>> candidates;
    for (const Engine::Ref<Engine::Transform>& point : spawnPoints)
        if (point && (!_pointValidator || _pointValidator->IsValid(*point))) candidates.push_back(point);
    _shuffledList.clear();
    _shuffledList.reserve(candidates.size());
    while (!candidates.empty()) {
        // The upper bound has to be exclusive: with three candidates the index is 0, 1 or 2.
        int picked = Engine::Random::Range(0, static_cast<int>(candidates.size()));
        _shuffledList.push_back(candidates[static_cast<size_t>(picked)]);
        candidates.erase(candidates.begin() + picked);
    }
}

void PointSpawnPosition::Reshuffle() {
    _currentIndex = 0;
    Shuffle();
}

Engine::Transform* PointSpawnPosition::GetPoint() {
    if (!_initialized) Init();
    if (_shuffledList.empty()) {
        Engine::Log::Error("Shuffle list was created but it is empty!", this);
        return nullptr;
    }
    // A point destroyed since its cycle was shuffled is skipped; the next cycle leaves it out.
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass uses up the current cycle; if all its remaining points are gone, the
        // second pass starts here with a fresh one.
        if (_currentIndex >= _shuffledList.size()) Reshuffle();
        while (_currentIndex < _shuffledList.size())
            if (Engine::Transform* point = _shuffledList[_currentIndex++].Get()) return point;
    }
    Engine::Log::Error("Shuffle list was created but it is empty!", this);
    return nullptr;
}

glm::vec3 PointSpawnPosition::GetSpawnPosition() {
    Engine::Transform* point = GetPoint();
    // Without a point the result is the world origin, which a caller cannot tell from a real point
    // placed there.
    return point != nullptr ? point->GetPosition() : glm::vec3(0);
}

void PointSpawnPosition::SetSpawnPoints(std::vector<Engine::Transform*> points) {
    spawnPoints.assign(points.begin(), points.end());
    _initialized = false;
}

void PointSpawnPosition::SetValidation(bool usingScreenX, bool usingScreenY) {
    validateUsingScreenX = usingScreenX;
    validateUsingScreenY = usingScreenY;
    _initialized = false;
}

void PointSpawnPosition::Reflect(Engine::Reflector& r) {
    Component::Reflect(r);
    r("spawnPoints", spawnPoints)("validateUsingScreenX", validateUsingScreenX);
    r("validateUsingScreenY", validateUsingScreenY);
}
}  // namespace Korvath::Vastrel::Mechanics
