/*
 * Builds a simulated ad out of ordinary UI objects and turns time and pointer input into a viewer
 * action. Open creates the object tree and starts the clock, the caller then polls Pump until it
 * returns an action, and Close destroys the tree. Pump reports an action without closing, so the
 * screen stays up until Close, another Open or the destructor. The three references set in Open
 * are what Pump works from.
 */
#include "engine/Platform/AdPlaceholder.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/PlayerLoop.h"
#include "engine/Input/Input.h"
#include "engine/Render/ArtCache.h"
#include "engine/Render/Graphics.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Engine {
namespace {
// Above every canvas of the game.
constexpr int SORTING_ORDER = 32000;

// Adds a child under the parent and sets its layout in one step. Equal anchors pin an element of
// the given size to a point of the parent; anchors {0, 0} to {1, 1} with zero size, as used for
// the cover, stretch it over the whole parent.
RectTransform& Place(GameObject& parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                     glm::vec2 position, glm::vec2 size) {
    GameObject& go = GameObject::Create(name, &parent.GetTransform());
    RectTransform& rt = RectTransform::Ensure(go);
    rt.Set(anchorMin, anchorMax, position, size);
    return rt;
}

// Centred white text that takes no raycasts. It returns the component so that the caller can
// recolour it or keep a reference, as Open does with the countdown.
Text& Label(GameObject& parent, const char* name, std::string text, float size, glm::vec2 position,
            glm::vec2 box) {
    RectTransform& rt = Place(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, box);
    Text& label = rt.GetGameObject().AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(TextAnchor::MiddleCenter);
    label.SetColor({1, 1, 1, 1});
    label.SetRaycastTarget(false);
    return label;
}
}  // namespace

AdPlaceholder::~AdPlaceholder() {
    Close();
}

void AdPlaceholder::Open(const FullScreenAd& ad, float countdownSeconds) {
    // An ad that is still open is removed first, so a second Open cannot leave two roots behind.
    Close();
    _openedAt = PlayerLoop::RealtimeSinceStartup();
    _countdownSeconds = countdownSeconds;
    // The remaining time is at least 0, so -1 differs from it and the first Pump fills in the
    // countdown label, which is created empty.
    _shownSeconds = -1;

    GameObject& root = GameObject::Create("[Simulated ad]");
    root.DontDestroyOnLoad();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(SORTING_ORDER);
    _root = &root;

    RectTransform& cover = Place(root, "Cover", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image& shade = cover.GetGameObject().AddComponent<Image>();
    shade.SetColor({0.08f, 0.09f, 0.12f, 1});

    bool rewarded = ad.Format() == AdFormat::Rewarded;
    RectTransform& card =
        Place(cover.GetGameObject(), "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {860, 900});
    Image& panel = card.GetGameObject().AddComponent<Image>();
    panel.SetSprite(ArtCache::LoadSprite("art/sprites/ui/panel.png"));
    panel.SetType(Image::Type::Sliced);
    panel.SetColor({0.85f, 0.9f, 1, 1});
    GameObject& cardObject = card.GetGameObject();
    Label(cardObject, "Title", "SIMULATED AD", 84, {0, 300}, {800, 120}).SetColor({0.15f, 0.17f, 0.22f, 1});
    Label(cardObject, "Kind", rewarded ? "Rewarded video" : "Interstitial", 56, {0, 170}, {800, 90})
        .SetColor({0.25f, 0.3f, 0.4f, 1});
    Label(cardObject, "Unit", fmt::format("unit {} · ad #{}", ad.UnitId(), ad.Id()), 40, {0, 80}, {800, 70})
        .SetColor({0.35f, 0.4f, 0.5f, 1});
    _countdown = &Label(cardObject, "Countdown", "", 150, {0, -120}, {800, 220});
    _countdown->SetColor({0.9f, 0.45f, 0.1f, 1});
    Label(cardObject, "Hint", rewarded ? "Close before the end: no reward" : "Close at any time", 40,
          {0, -330}, {800, 70})
        .SetColor({0.35f, 0.4f, 0.5f, 1});

    RectTransform& close = Place(cover.GetGameObject(), "Close", {1, 1}, {1, 1}, {-110, -110}, {140, 140});
    Image& closeImage = close.GetGameObject().AddComponent<Image>();
    closeImage.SetSprite(ArtCache::LoadSprite("art/sprites/ui/close.png"));
    _closeButton = &close;
}

std::optional<AdViewerAction> AdPlaceholder::Pump() {
    // With no root there is nothing to watch or press, so a polling caller gets an answer instead
    // of waiting without end.
    if (!_root) return AdViewerAction::CloseEarly;
    double elapsed = PlayerLoop::RealtimeSinceStartup() - _openedAt;
    // Rounding up keeps 0 for the moment the full time has passed: with a countdown of 5, 3.2
    // seconds elapsed leaves 1.8 and shows 2, and from 5.0 on it shows "Done".
    int left = static_cast<int>(std::ceil(std::max(0.0, _countdownSeconds - elapsed)));
    if (left != _shownSeconds && _countdown) {
        _shownSeconds = left;
        _countdown->SetText(left > 0 ? std::to_string(left) : "Done");
    }
    if (PlayerLoop::IsPaused()) Graphics::RenderFrame();
    const PointerState& pointer = Input::Pointer();
    // The same value that set the label decides the result, so a press that counts as watched
    // comes when the label says "Done".
    if (pointer.releasedThisFrame && _closeButton && _closeButton->ContainsScreenPoint(pointer.position))
        return left > 0 ? AdViewerAction::CloseEarly : AdViewerAction::WatchToEnd;
    return std::nullopt;
}

void AdPlaceholder::Close() {
    // Deactivating first hides the ad whenever Destroy takes effect. With nothing open only the
    // references are reset, which lets Open and the destructor call this unconditionally.
    if (GameObject* root = _root.Get()) {
        root->SetActive(false);
        Destroy(root);
    }
    _root = nullptr;
    _closeButton = nullptr;
    _countdown = nullptr;
}
}  // namespace Engine
