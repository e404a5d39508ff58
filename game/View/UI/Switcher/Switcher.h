#pragma once

#include "engine/Core/Component.h"

namespace Korvath::UI {

// Base of page switchers: a current page index and the next and previous page for buttons.
class Switcher : public Engine::Component {
public:
    virtual int PageIndex() const = 0;
    virtual void SetPageIndex(int value) = 0;
    void NextPage() { SetPageIndex(PageIndex() + 1); }
    void PreviousPage() { SetPageIndex(PageIndex() - 1); }
};
}  // namespace Korvath::UI
