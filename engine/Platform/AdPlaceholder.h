#pragma once

#include "engine/Core/Ref.h"
#include "engine/Platform/AdNetwork.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;

// The simulated network's full-screen ad for a person at the window: a screen over the game with a
// countdown and a close button; closing it after the countdown counts as watched, before it as closed
// early. It lives in the kept scene while open. While the game is in the background it draws the frame
// itself, since the game's own loop then draws nothing.
class AdPlaceholder final : public IAdPresenter {
public:
    ~AdPlaceholder() override;
    void Open(const FullScreenAd& ad, float countdownSeconds) override;
    std::optional<AdViewerAction> Pump() override;
    void Close() override;

private:
    Ref<GameObject> _root;
    Ref<RectTransform> _closeButton;
    Ref<Text> _countdown;
    double _openedAt = 0;
    float _countdownSeconds = 0;
    int _shownSeconds = -1;
};
}  // namespace Engine
