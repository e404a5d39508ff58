/*
 * Checks a page carousel on a spline and the swipes that drive it. The switcher puts the current
 * page on the middle knot and its neighbours on the knots beside it, and hides pages that fall
 * outside the five slots. A swipe goes from the input through the subscriber into an offset, where
 * 1 is one slot; the release turns the offset into a page change or lets the pages slide back. The
 * journal records the order of page events, and positions are read after the movement has had time
 * to end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animation/Spline.h"
#include "engine/Core/Log.h"
#include "engine/Input/Input.h"
#include "game/Core/MobileInput/SwipingInput.h"
#include "game/View/UI/Switcher/ObjectSwitcher.h"
#include "game/View/UI/Switcher/SwipePageSubsciber.h"
#include "game/View/UI/Switcher/UILevelView.h"
#include "tests/game/View/ViewFixture.h"

namespace {
using namespace Korvath::UI;
using Engine::Ref;

// Five pages (each with a button and a tint view) on a straight spline whose five knots put the slots
// 200 canvas units (100 screen pixels) apart, slot 0 on the left; the pages are placed at the container's
// position minus the knot.
class CarouselTest : public ViewTest::ViewTest {
protected:
    ObjectSwitcher& Carousel(int pages = 5, int knots = 5, int start = 0) {
        Engine::GameObject& root = Rect("Map", {0, 0}, {1080, 1920}).GetGameObject();
        // Everything is assembled under a sleeping root. Waking it at the end lets the switcher
        // place its pages with the spline, the start index and the page list complete.
        root.SetActive(false);
        Engine::GameObject& line = Engine::GameObject::Create("Line", &root.GetTransform());
        line.GetTransform().SetPosition({270, 480, 0});
        auto& container = line.AddComponent<Engine::SplineContainer>();
        // For five knots x runs 400, 200, 0, -200, -400. Subtracted from 270 at half scale on the
        // screen, this gives 70, 170, 270, 370 and 470, so slot 0 is on the left although its knot
        // has the largest x.
        for (int k = 0; k < knots; ++k) container.GetSpline().Add(glm::vec3((2 - k) * 200.0f, 0, 0));
        container.GetSpline().SetType(Engine::SplineType::Linear);
        auto& switcher = root.AddComponent<ObjectSwitcher>();
        switcher._moveSplineContainer = Ref<Engine::SplineContainer>(&container);
        switcher._pageIndex = start;
        for (int i = 0; i < pages; ++i) {
            std::string name = "Page" + std::to_string(i);
            Engine::Button& button = ButtonAt(name, {0, 0}, {160, 240}, &root);
            auto& page = button.GetGameObject().AddComponent<ObjectSwitcherElement>();
            // The connections are kept in the fixture so that the listeners stay subscribed for
            // the whole test.
            listeners.push_back(
                page.Selected().AddListener([this, i] { journal.push_back("+" + std::to_string(i)); }));
            listeners.push_back(
                page.Deselected().AddListener([this, i] { journal.push_back("-" + std::to_string(i)); }));
            auto& tint = button.GetGameObject().AddComponent<UILevelView>();
            tint._image = Ref<Engine::Image>(button.GetGameObject().GetComponent<Engine::Image>());
            tint._element = Ref<ObjectSwitcherElement>(&page);
            switcher._pages.emplace_back(&page);
            buttons.push_back(&button);
        }
        listeners.push_back(switcher.PageSwitched().AddListener([this](ObjectSwitcherElement* page) {
            journal.push_back("switched " + page->GetGameObject().GetName());
        }));
        root.SetActive(true);
        return switcher;
    }
    float X(int page) const { return buttons[static_cast<size_t>(page)]->GetTransform().GetPosition().x; }
    bool Shown(int page) const { return buttons[static_cast<size_t>(page)]->GetGameObject().ActiveSelf(); }
    // Screen x of knot k: 270 minus the knot's x.
    static float Knot(int k) { return 270 - (2 - k) * 100.0f; }

    std::vector<std::string> journal;
    std::vector<Engine::Connection> listeners;
    std::vector<Engine::Button*> buttons;
};

TEST_F(CarouselTest, AnIndexOutsideThePagesIsClamped) {
    ObjectSwitcher& carousel = Carousel();
    carousel.SetPageIndex(-3);
    EXPECT_EQ(carousel.PageIndex(), 0);
    carousel.SetPageIndex(9);
    EXPECT_EQ(carousel.PageIndex(), 4);
    EXPECT_EQ(carousel.CurrenctPage()->GetGameObject().GetName(), "Page4");
}

TEST_F(CarouselTest, PagesSitOnConsecutiveKnotsWithTheCurrentOneSelected) {
    ObjectSwitcher& carousel = Carousel();
    // At start the pages are placed at once: index 0 leaves slots 0 and 1 empty.
    EXPECT_FLOAT_EQ(X(0), Knot(2));
    EXPECT_FLOAT_EQ(X(1), Knot(3));
    EXPECT_FLOAT_EQ(X(2), Knot(4));
    EXPECT_FALSE(Shown(3));
    EXPECT_FALSE(Shown(4));

    journal.clear();
    carousel.SetPageIndex(2);
    // Every page is told in page order whether it is selected, even those that were not selected
    // before, and the switch is announced last, when all pages are up to date.
    EXPECT_EQ(journal, (std::vector<std::string>{"-0", "-1", "+2", "-3", "-4", "switched Page2"}));
    Run(0.8);
    for (int page = 0; page < 5; ++page) {
        EXPECT_TRUE(Shown(page)) << page;
        EXPECT_NEAR(X(page), Knot(page), 1e-3) << page;
    }
    // The tint of the current page turns to the selected colour, the others away from it.
    EXPECT_EQ(buttons[2]->GetGameObject().GetComponent<Engine::Image>()->GetColor(),
              Engine::Color(1, 1, 1, 1));
    EXPECT_NE(buttons[1]->GetGameObject().GetComponent<Engine::Image>()->GetColor(),
              Engine::Color(1, 1, 1, 1));
}

// With one knot too few the switcher refuses to work: later calls change no page, send no event
// and leave the index at its start value.
TEST_F(CarouselTest, TooFewKnotsAreRefusedClearly) {
    Engine::LogCapture log;
    ObjectSwitcher& carousel = Carousel(5, 4);
    EXPECT_TRUE(log.Contains("Map needs a spline of at least 5 knots for its pages, and has 4"));
    journal.clear();
    carousel.SetPageIndex(2);
    carousel.SetOffcet(0.5f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(carousel.PageIndex(), 0);
}

class SwipeTest : public CarouselTest {
protected:
    void SetUp() override {
        CarouselTest::SetUp();
        // Starts on the middle page, so that there is a neighbour to swipe to on both sides and
        // all five pages are shown.
        carousel = &Carousel(5, 5, 2);
        swipe = &Engine::GameObject::Create("Swipe").AddComponent<Korvath::MobileInput::SwipingInput>();
        subscriber = &swipe->GetGameObject().AddComponent<SwipePageSubsciber>();
        subscriber->_swipe = Ref<Korvath::MobileInput::SwipingInput>(swipe);
        subscriber->_switcher = Ref<ObjectSwitcher>(carousel);
        // The references were set after the subscriber had been added to an active object, so it
        // is switched off and on to subscribe with them.
        subscriber->SetEnabled(false);
        subscriber->SetEnabled(true);
    }
    // One locked button is enough for false, so a true result means that every page can be pressed
    // again.
    bool ButtonsInteractable() const {
        for (Engine::Button* button : buttons)
            if (!button->GetInteractable()) return false;
        return true;
    }

    ObjectSwitcher* carousel = nullptr;
    Korvath::MobileInput::SwipingInput* swipe = nullptr;
    SwipePageSubsciber* subscriber = nullptr;
};

TEST_F(SwipeTest, ADragStartsPastItsThresholdThenFollowsEveryMovement) {
    // Ten movements of 0.1 pixels add up to a whole pixel, yet the offset stays 0: the threshold
    // is held against each movement and not against their sum.
    for (int i = 0; i < 10; ++i) subscriber->OnSwipe({0.1f, 0});
    EXPECT_FLOAT_EQ(carousel->Offcet(), 0);
    subscriber->OnSwipe({0.3f, 0});
    // 0.3 pixels over a slot of 100 gives 0.003, so the small movements before the start are not
    // made up for. Once the drag runs, even 0.1 counts and brings it to 0.004.
    EXPECT_FLOAT_EQ(carousel->Offcet(), 0.003f);
    subscriber->OnSwipe({0.1f, 0});
    EXPECT_FLOAT_EQ(carousel->Offcet(), 0.004f);
    EXPECT_FALSE(ButtonsInteractable()) << "no page can be pressed during a drag";
}

TEST_F(SwipeTest, ReleaseShowsTheNeighbourPastHalfAndRestsOnTheKnots) {
    struct Case {
        float drag;  // pixels to the right
        int page;
    };
    // 60 pixels are an offset of 0.6, past half, and dragging right brings in the page on the
    // left: 2 becomes 1. 40 pixels are 0.4 and fall back to page 2.
    const Case cases[] = {{60, 1}, {-60, 3}, {40, 2}, {-40, 2}};
    for (const Case& c : cases) {
        carousel->SetPageIndex(2);
        Run(0.8);
        subscriber->OnSwipe({c.drag, 0});
        Run(0.8);
        subscriber->OnSwipeEnd();
        EXPECT_EQ(carousel->PageIndex(), c.page) << c.drag;
        EXPECT_FLOAT_EQ(carousel->Offcet(), 0);
        EXPECT_TRUE(ButtonsInteractable());
        Run(0.8);
        // At rest after a drag every shown page sits on its knot, as after a page change.
        for (int page = 0; page < 5; ++page)
            if (Shown(page)) {
                // After the drag to page 1, page 0 rests on knot 1 and page 3 on knot 4; page 4
                // would need knot 5, is hidden and is skipped.
                EXPECT_NEAR(X(page), Knot(page - c.page + 2), 1e-3) << c.drag << " page " << page;
            }
    }
}

// A release without a started drag must not snap the pages or restart their movement. Page 3 is
// caught on its way after one frame and still has to arrive at the middle knot.
TEST_F(SwipeTest, ATapThatNeverSwipedLeavesAPageChangeRunning) {
    carousel->NextPage();
    Frame();
    float moving = X(3);
    subscriber->OnSwipe({0.1f, 0});
    subscriber->OnSwipeEnd();
    Run(0.8);
    EXPECT_EQ(carousel->PageIndex(), 3);
    EXPECT_NE(X(3), moving);
    EXPECT_NEAR(X(3), Knot(2), 1e-3);
}

// The other tests call the subscriber directly; this one feeds touches to the engine, so the swipe
// input and its subscription are covered too.
TEST_F(SwipeTest, AFingerDragAcrossTheScreenEndsOnTheNextPage) {
    using Engine::TouchPhase;
    glm::vec2 at{400, 480};
    Engine::Input::QueueTouch(0, TouchPhase::Began, at);
    Frame();
    for (int i = 0; i < 8; ++i) {
        at.x -= 10;
        Engine::Input::QueueTouch(0, TouchPhase::Moved, at);
        Frame();
    }
    // Eight steps of 10 pixels to the left make -80 pixels, an offset of -0.8, so the first step
    // counts as well. That is past half, and the release goes on to page 3.
    EXPECT_NEAR(carousel->Offcet(), -0.8f, 1e-4);
    Engine::Input::QueueTouch(0, TouchPhase::Ended, at);
    Frame();
    Frame();
    EXPECT_EQ(carousel->PageIndex(), 3);
    Run(0.8);
    EXPECT_NEAR(X(3), Knot(2), 1e-3);
    EXPECT_TRUE(ButtonsInteractable());
}
}  // namespace
