/*
 * Opens the rewarded panel with the time scale at zero and takes the disabling of its object as
 * the end of the ad.
 */
#include "game/AddsController/EmptyAd/EmptyRewardAd.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "game/AddsController/SceneTeardown.h"

namespace Korvath::Advertisement {
bool EmptyRewardAd::IsShowing() const {
    return GetGameObject().ActiveInHierarchy();
}

bool EmptyRewardAd::Show() {
    // A second Show while open keeps the time scale of the first.
    if (!_stoppedTime) {
        _timeScaleBeforeShow = Engine::Time::TimeScale();
        _stoppedTime = true;
    }
    Engine::Time::SetTimeScale(0);
    GetGameObject().SetActive(true);
    return true;
}

void EmptyRewardAd::OnDisable() {
    // The scale is restored before AdClosed is raised, so a listener already sees the scale found
    // by Show.
    if (_stoppedTime) {
        _stoppedTime = false;
        Engine::Time::SetTimeScale(_timeScaleBeforeShow);
    }
    _adClosed.Raise(this, AdShowResult(!IsBeingTornDown(GetGameObject())));
}
}  // namespace Korvath::Advertisement
