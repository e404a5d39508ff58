#include <gtest/gtest.h>

#include <string>

#include "game/View/GameStates/ImmortalRockMessageShower.h"
#include "game/View/MessageSystem/MessageShower.h"
#include "tests/game/Core/Common/DigFixture.h"

namespace {
using Core::FossilInstruments::InstrumentUsedData;
using Korvath::Vastrel::GameStates::ImmortalRockMessageShower;

// A held rock, the "too hard" message with its pop-up, and strikes told through the instrument box;
// `Strikes` returns the strikes after which the message came up.
class ImmortalRockMessageCase : public DigTest::DigCase {
protected:
    void SetUp() override {
        DigCase::SetUp();
        auto& popup = Engine::GameObject::Create("Pop-up");
        popupShower = &popup.AddComponent<MessageSystem::MessageShower>();
        links += popupShower->Showed().AddListener([this] { ++shown; });
        auto& messageObject = Engine::GameObject::Create("Too hard");
        container = &messageObject.AddComponent<MessageSystem::MessageContainer>();
        container->_shower = popupShower;
        Engine::GameObject& object = Engine::GameObject::CreateInactive("Immortal rock message");
        shower = &object.AddComponent<ImmortalRockMessageShower>();
        shower->Setup(container, box, holder, 3);
    }
    void TearDown() override {
        links.Clear();
        DigCase::TearDown();
    }
    // "x" a strike too weak for the piece, "d" one that damaged it, "h" a new rock put in hand.
    std::string Strikes(const std::string& steps) {
        std::string shownAfter;
        for (size_t i = 0; i < steps.size(); ++i) {
            int before = shown;
            if (steps[i] == 'h') {
                holder->DiscardCurrent();
                holder->SetCurrent(EmptyRock(static_cast<int>(i) + 4));
            } else {
                box->InstrumentUsed().Raise(InstrumentUsedData({}, nullptr, nullptr, 0, 0, steps[i] == 'd'));
            }
            if (shown != before) {
                shownAfter += std::to_string(i + 1) + " ";
                popupShower->OnAnimationEnd();
            }
        }
        return shownAfter;
    }

    MessageSystem::MessageShower* popupShower = nullptr;
    MessageSystem::MessageContainer* container = nullptr;
    ImmortalRockMessageShower* shower = nullptr;
    int shown = 0;
    Engine::ConnectionList links;
};

TEST_F(ImmortalRockMessageCase, EveryThirdFutileStrikeOnTheHeldRockShowsTheMessage) {
    shower->GetGameObject().SetActive(true);
    ASSERT_TRUE(holder->SetCurrent(FossilRock()));
    EXPECT_EQ(Strikes("xxxxxxxx"), "3 6 ");
    EXPECT_EQ(popupShower->CurrenctMessage(), nullptr);
}

TEST_F(ImmortalRockMessageCase, ADamagingStrikeNeitherCountsNorRestartsAndANewRockDoes) {
    shower->GetGameObject().SetActive(true);
    ASSERT_TRUE(holder->SetCurrent(FossilRock()));
    EXPECT_EQ(Strikes("xdxdx"
                      "xhxx"
                      "x"),
              "5 10 ");
}

// Enabled after the rock is in hand, the count once started at 0 and ran below it: no message ever came.
TEST_F(ImmortalRockMessageCase, AShowerEnabledWithTheRockAlreadyInHandStillCounts) {
    ASSERT_TRUE(holder->SetCurrent(FossilRock()));
    shower->GetGameObject().SetActive(true);
    EXPECT_EQ(Strikes("xxx"), "3 ");
    shower->SetEnabled(false);
    EXPECT_EQ(Strikes("xxx"), "") << "a disabled shower does not listen";
}
}  // namespace
