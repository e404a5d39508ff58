#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/Animation/Spline.h"
#include "engine/Animation/Tween.h"
#include "engine/Core/EditorEvent.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "game/View/UI/Switcher/ObjectSwitcherElement.h"
#include "game/View/UI/Switcher/Switcher.h"

namespace Korvath::UI {

// A carousel of pages along a spline: the current page and `_neighbourShowCount` pages on each side (one
// more entering and leaving) sit on consecutive knots, at the container's position minus the knot's (in the
// container's space); the
// other pages are inactive. A page change or a drag offset moves the pages there over
// `_changePageDuration`. The drag offset slides every page between its knot and the next, so a drag that
// returns to 0 leaves each page on its knot, as a page change does. A spline with fewer than
// 2 x `_neighbourShowCount` + 3 knots is refused with an error, and the pages stay where they are.
// Changes while the carousel is inactive or disabled are ignored.
class ObjectSwitcher final : public Switcher {
public:
    int PageIndex() const override { return _pageIndex; }
    void SetPageIndex(int value) override;
    ObjectSwitcherElement* CurrenctPage() const;
    float Offcet() const { return _offcet; }
    void SetOffcet(float value);
    const Engine::Spline* MoveSpline() const;
    Engine::EditorEvent<ObjectSwitcherElement*>& PageSwitched() { return _pageSwitched; }
    // The knots the spline needs for this carousel.
    int KnotsNeeded() const { return 2 * _neighbourShowCount + 3; }

    void Reflect(Engine::Reflector& reflector) override;
    std::string_view TypeName() const override { return "ObjectSwitcher"; }

    int _pageIndex = 0;
    std::vector<Engine::Ref<ObjectSwitcherElement>> _pages;
    int _neighbourShowCount = 1;
    float _changePageDuration = 0.7f;
    float _offcet = 0;
    Engine::Ref<Engine::SplineContainer> _moveSplineContainer;

protected:
    void Awake() override;

private:
    bool Usable() const;
    void ApplyPageIndex(int value);
    void ApplyOffcet(float value);
    // The world place of a page at a knot index, which may lie between two knots.
    glm::vec3 PlaceAt(float knot) const;
    void MovePage(ObjectSwitcherElement& page, glm::vec3 target, float duration);
    void StopMoves();

    Engine::EditorEvent<ObjectSwitcherElement*> _pageSwitched;
    std::vector<Engine::Sequence> _activeSequnces;
    std::vector<Engine::Ref<Engine::Button>> _elementsButtons;
    bool _refused = false;
};
}  // namespace Korvath::UI
