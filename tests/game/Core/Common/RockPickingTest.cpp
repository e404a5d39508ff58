/*
 * Plays taps on a small screen through the pointer source, the mouse handler and the search input
 * to the pick-up and the hand, and checks what gets picked. A tap on a preview converts it into a
 * playable rock, which flies to the hand; the search input is off while the hand is reserved or
 * full and, once on again, listens only after a short wait. Tests therefore run frames before a
 * tap and again until a flight has landed. The last test converts rocks placed by hand on their
 * own objects and hands them to receivers as one list.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/PlayerLoop.h"
#include "engine/Input/Input.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Physics/Physics2D.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "game/Core/Common/HolderListener.h"
#include "game/Core/Common/RockConverter.h"
#include "game/Core/Common/RockHelper.h"
#include "game/Core/Common/SearchRockInput.h"
#include "game/Core/Stone/StoneColliderPiece.h"
#include "tests/game/Core/Common/DigRig.h"
#include "tests/libs/QuovarExtentions/SceneSupport.h"

namespace {
using namespace Core::CompleteRock;
using Core::Common::RockHelper;
using Core::Common::SearchRockInput;

// A tap target whose rock cannot be made.
class ThrowingSelector final : public Engine::Component, public IRockSelector {
public:
    // The search input must ask for the rock before it can send it flying, so the throw comes in
    // the middle of a pick; the CleanUp counter shows whether the pick went on past it.
    IRock* Rock() const override { throw std::runtime_error("the fossil's data is broken"); }
    void CleanUp() override { ++cleanUps; }
    int cleanUps = 0;
};

// Records the rocks it is told about.
class RockReceiver final : public Engine::Component, public IRockInit {
public:
    Engine::GameObject& GetGameObject() const override { return Component::GetGameObject(); }
    // The whole list is kept for each call, so a test sees both how often it was called and the
    // order of the rocks.
    void Init(const std::vector<IRock*>& given) override { calls.push_back(given); }
    std::vector<std::vector<IRock*>> calls;
};

// A location: a 540x960 screen under the dig's orthographic camera (size 6, 80 px a unit), the pointer
// source, the pick-up point (0.5 s flights) with the dig's holder listener, and the tap handler. Preview
// rocks are laid from the shipped preview template and converted by a recipe of the test stone.
class PickingCase : public DigTest::DigRigCase {
protected:
    void SetUp() override {
        DigRigCase::SetUp();
        // Input state is shared between tests, so it is cleared of what an earlier one left before
        // the source is installed.
        Engine::Input::Reset();
        Engine::Input::Install();
        Engine::Screen::SetSize(540, 960);
        // One rock and one stone of weight 1 leave the draw no other choice, so Preview can expect
        // exactly one rock.
        Write("RockData/Test", R"({"type": "RandomRockData", "_amount": 1,
            "_stoneStats": {"_gameObjects": [{"Object": {"asset": "StoneStats/TestStone"}, "Weight": 1}]},
            "_fossilVariations": [{"Key": {"asset": "StoneStats/TestStone"}, "Value": {"asset": "FossilDice/QuarryMatrix"}}]})");
        data = Engine::Resources::Load<RandomRockData>("RockData/Test");
        ASSERT_NE(data, nullptr);
        data->Init();
        converter = std::make_shared<NotReadyRockConverter>(interact, levels, data);

        auto& cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        // The size is half the height: 960 px over 12 units gives 80 px a unit, and 540 px shows
        // 6.75 units, x from -3.375 to 3.375. Taps must stay inside that.
        camera->SetOrthographicSize(6);
        camera->SetMainCamera(true);

        auto& pickUpObject = Engine::GameObject::CreateInactive("PickUpPoint");
        pickUpObject.GetTransform().SetPosition({0, -2, -3});
        pickUpObject.GetTransform().SetLocalScale(glm::vec3(3.5f));
        pickUp = &pickUpObject.AddComponent<Korvath::Movement::StandardPickUp>();
        pickUp->SetStrategy(false, true);
        pickUpObject.SetActive(true);
        auto& listenerObject = Engine::GameObject::Create("Holder listener");
        game = &listenerObject.AddComponent<Core::Common::GameHolderListener>();
        game->Set(backpack, holder, &point->GetTransform());
        game->SetPickUp(pickUp);
        game->SetEnabled(false);
        game->SetEnabled(true);

        // Built inactive, so the search input is first enabled when it already has its mouse
        // handler, listener and holder.
        auto& input = Engine::GameObject::CreateInactive("Search input");
        mouse = &input.AddComponent<Korvath::UserInput::MouseHandler>();
        mouse->threshold = 8;
        search = &input.AddComponent<SearchRockInput>();
        search->Set(mouse, game, holder);
        selected = search->RockSelected().AddListener([this] { ++rocksSelected; });
        input.SetActive(true);
    }
    void TearDown() override {
        // The listener points at this fixture and the interface test is static, so both are let go
        // here, or they could reach into later tests.
        selected.Disconnect();
        Korvath::UserInput::MouseHandler::SetOverUITest({});
        DigRigCase::TearDown();
        Engine::Input::Reset();
    }
    // A preview lying at the world point, drawn as its picture and pickable.
    NotReadyRock* Preview(glm::vec2 at, float scale = 0.5f) {
        std::vector<NotReadyRock*> made = NotReadyRockCreator::Create(*data, "Prefabs/Rocks/Preview");
        EXPECT_EQ(made.size(), 1u);
        if (made.empty()) return nullptr;
        NotReadyRock* preview = made.front();
        preview->GetTransform().SetPosition({at, 0});
        preview->GetTransform().SetLocalScale(glm::vec3(scale));
        RockHelper::AddMimics(*preview)->TakeScreenshot();
        RockHelper::AddSelector(*preview, converter);
        return preview;
    }
    glm::vec2 Screen(glm::vec2 world) const { return glm::vec2(camera->WorldToScreenPoint({world, 0})); }
    void Frames(double seconds) {
        // The added half rounds to the nearest frame: 0.12 s is 7.2 and runs 7 frames, and 1.0 /
        // 60 cannot fall to 0 through a rounding error.
        Engine::PlayerLoop::RunFrames(static_cast<int>(seconds * 60 + 0.5), 1.0 / 60.0);
    }
    void Tap(glm::vec2 world) {
        glm::vec2 p = Screen(world);
        Engine::Input::QueueMouseMove(p);
        // Press and release get a frame each, so the handler sees the button down and then up; a
        // tap takes two frames.
        Engine::Input::QueueMouseButton(0, true, p);
        Frames(1.0 / 60);
        Engine::Input::QueueMouseButton(0, false, p);
        Frames(1.0 / 60);
    }
    void Drag(glm::vec2 fromWorld, glm::vec2 toWorld) {
        glm::vec2 from = Screen(fromWorld), to = Screen(toWorld);
        Engine::Input::QueueMouseMove(from);
        Engine::Input::QueueMouseButton(0, true, from);
        Frames(1.0 / 60);
        // From (-2, -1) to (0, 0) is 160 by 80 px, about 179 px, so each of the eight steps moves
        // some 22 px, more than the handler's threshold of 8.
        for (int step = 1; step <= 8; ++step) {
            Engine::Input::QueueMouseMove(from + (to - from) * (step / 8.0f));
            Frames(1.0 / 60);
        }
        Engine::Input::QueueMouseButton(0, false, to);
        Frames(1.0 / 60);
    }
    // The picked preview goes at the end of the frame, its converted rock in its place.
    static bool Converted(const Engine::Ref<NotReadyRock>& preview) {
        return !preview || preview->GetComponent<NotReadyRockSelector>() == nullptr;
    }
    static bool PiecesTakeTaps(IRock& rock) {
        // The true includes inactive pieces, so a lying rock's switched-off pieces are found and
        // judged by their state; the first one stands for them all, and a rock with none counts as
        // taking no taps.
        auto pieces = rock.GetGameObject().GetComponentsInChildren<Core::Stone::StoneColliderPiece>(true);
        return !pieces.empty() && pieces.front()->GetGameObject().ActiveInHierarchy();
    }

    RandomRockData* data = nullptr;
    std::shared_ptr<Korvath::Vastrel::Stones::Generation::RangeCalculateStoneLevel> levels =
        std::make_shared<Korvath::Vastrel::Stones::Generation::RangeCalculateStoneLevel>(1, 1);
    std::shared_ptr<NotReadyRockConverter> converter;
    Engine::Camera* camera = nullptr;
    Korvath::Movement::StandardPickUp* pickUp = nullptr;
    Core::Common::GameHolderListener* game = nullptr;
    Korvath::UserInput::MouseHandler* mouse = nullptr;
    SearchRockInput* search = nullptr;
    Engine::Connection selected;
    int rocksSelected = 0;
};

TEST_F(PickingCase, ATapOnALyingRockConvertsItFliesItAndPutsItInTheHand) {
    Engine::Ref<NotReadyRock> preview = Preview({1.5f, 2});
    ASSERT_TRUE(preview);
    Frames(0.2);
    ASSERT_TRUE(search->IsListening());
    Tap({1.5f, 2});
    EXPECT_EQ(rocksSelected, 1);
    EXPECT_EQ(holder->State(), HandState::Reserved) << "the hand waits for the rock in flight";
    ASSERT_TRUE(pickUp->IsBusy());
    EXPECT_FALSE(search->IsEnabled()) << "no second pick during the flight";
    // The preview is no longer the object to follow: the conversion put a playable rock in its
    // place, and the pick-up's target is where to find it.
    Engine::GameObject* flying = pickUp->Target();
    auto* rock = flying->GetComponent<IRock>();
    ASSERT_NE(rock, nullptr) << "the preview was converted into a playable rock";

    Frames(0.6);
    EXPECT_EQ(holder->Current(), rock);
    EXPECT_EQ(flying->GetTransform().GetParent(), &point->GetTransform());
    EXPECT_TRUE(PiecesTakeTaps(*rock));
    EXPECT_EQ(flying->GetComponent<Engine::CircleCollider2D>(), nullptr);
    EXPECT_FALSE(search->IsEnabled());

    // Emptying the hand turns picking on again, after its wait.
    holder->DiscardCurrent();
    // Enabled and listening are separate: the first comes back at once, the second after a wait of
    // 0.1 s, which the 7 frames below outlast.
    EXPECT_TRUE(search->IsEnabled());
    EXPECT_FALSE(search->IsListening());
    Frames(0.12);
    EXPECT_TRUE(search->IsListening());
}

TEST_F(PickingCase, TapsThatPickNothing) {
    // For a drag, tap is the point of release. The circle scales with the rock: at scale 1 it
    // reaches 2.4 units, so 2.3 hits and 2.5 misses; at 0.5 it reaches 1.2, so 1.3 misses.
    struct Case {
        const char* name;
        glm::vec2 tap;
        float scale;
        bool drag;
        bool overUI;
        double waitAfterEnable;
        bool picks;
    };
    // The pick circle is 2.4 units in the rock's own units.
    const Case cases[] = {
        {"a tap 2.3 units away at scale 1", {2.3f, 0}, 1.0f, false, false, 0.2, true},
        {"a tap 2.5 units away at scale 1", {2.5f, 0}, 1.0f, false, false, 0.2, false},
        {"a tap 1.3 units away at the preview's 0.5", {0, 1.3f}, 0.5f, false, false, 0.2, false},
        {"a drag released on the rock", {0, 0}, 0.5f, true, false, 0.2, false},
        {"a tap on the interface over the rock", {0, 0}, 0.5f, false, true, 0.2, false},
        {"a tap within 0.1 s of the hand emptied", {0, 0}, 0.5f, false, false, 0.05, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holder->DiscardCurrent();
        Frames(0.3);
        Engine::Ref<NotReadyRock> preview = Preview({0, 0}, c.scale);
        ASSERT_TRUE(preview);
        Korvath::UserInput::MouseHandler::SetOverUITest([&] { return c.overUI; });
        // Off and on starts the wait afresh, so waitAfterEnable counts from here and not from the
        // discard above.
        search->SetEnabled(false);
        search->SetEnabled(true);
        // In the last case 0.05 s is 3 frames and the tap takes 2 more, together 5 frames or 0.083
        // s, still inside the 0.1 s.
        Frames(c.waitAfterEnable);
        int before = rocksSelected;
        if (c.drag)
            Drag({-2, -1}, c.tap);
        else
            Tap(c.tap);
        Korvath::UserInput::MouseHandler::SetOverUITest({});
        EXPECT_EQ(rocksSelected - before, c.picks ? 1 : 0);
        EXPECT_EQ(Converted(preview), c.picks);
        if (c.picks) {
            Frames(0.6);
            ASSERT_NE(holder->Current(), nullptr);
            holder->Current()->Destroy();
        } else {
            Engine::Destroy(preview->GetGameObject());
        }
        Frames(1.0 / 60);
    }
}

TEST_F(PickingCase, SwitchedOffWithinItsWaitItNeverStartsListening) {
    // Ends the listening that began with the set-up, so what follows depends only on the wait
    // started by the discard.
    search->SetEnabled(false);
    Frames(0.2);
    // The hand emptied, then a backpack item taken at once.
    holder->DiscardCurrent();
    // Only 3 frames, so the hand is filled while the wait is still running; the 0.2 s below then
    // gives a wait that was not cancelled time to finish.
    Frames(0.05);
    SedimentaryRock* taken = FossilRock();
    ASSERT_TRUE(holder->SetCurrent(taken));
    EXPECT_FALSE(search->IsEnabled());
    Frames(0.2);
    EXPECT_FALSE(search->IsListening());
    Engine::Ref<NotReadyRock> preview = Preview({0, 0});
    Tap({0, 0});
    EXPECT_EQ(rocksSelected, 0);
    EXPECT_FALSE(Converted(preview));
}

TEST_F(PickingCase, ARockThatCannotBeMadeStaysWherePickingCarriesOn) {
    errorsExpected = true;
    auto& broken = Engine::GameObject::Create("Broken rock");
    broken.GetTransform().SetPosition({-1.5f, 3, 0});
    // This circle reaches 1 unit around (-1.5, 3) and the preview's 1.2 around (1.5, -3), so each
    // tap can hit only one of them.
    broken.AddComponent<Engine::CircleCollider2D>().SetRadius(1);
    auto& thrower = broken.AddComponent<ThrowingSelector>();
    Engine::Ref<NotReadyRock> preview = Preview({1.5f, -3});
    Frames(0.2);

    Tap({-1.5f, 3});
    EXPECT_TRUE(log.Contains("the fossil's data is broken"));
    EXPECT_EQ(thrower.cleanUps, 0);
    EXPECT_EQ(rocksSelected, 0);
    // Empty and not Reserved: a reservation left behind by the failed pick would block the next
    // one.
    EXPECT_EQ(holder->State(), HandState::Empty);
    EXPECT_FALSE(pickUp->IsBusy());
    EXPECT_EQ(broken.GetTransform().GetPosition(), glm::vec3(-1.5f, 3, 0));
    EXPECT_TRUE(search->IsEnabled());

    Frames(0.12);
    Tap({1.5f, -3});
    EXPECT_EQ(rocksSelected, 1) << "the next tap picks";
    EXPECT_TRUE(Converted(preview));
}

TEST_F(PickingCase, ABusyPickUpLeavesTheRockLyingAndPickable) {
    errorsExpected = true;  // the other object, no item, is refused by the hand when it lands
    Engine::Ref<NotReadyRock> preview = Preview({0, 0});
    auto& other = Engine::GameObject::Create("Other flight");
    other.GetTransform().SetPosition({3, 3, 0});
    // Called on the pick-up directly, so the flight is busy while the hand has no reservation and
    // picking stays on.
    pickUp->MoveObject(&other, glm::vec3(1));
    ASSERT_TRUE(pickUp->IsBusy());
    Frames(0.2);
    Tap({0, 0});
    EXPECT_EQ(rocksSelected, 0);
    EXPECT_FALSE(Converted(preview));
    EXPECT_TRUE(search->IsListening());
    // Together with the 12 frames and the tap before, this is 44 frames or 0.73 s, past the 0.5 s
    // flight.
    Frames(0.5);
    ASSERT_FALSE(pickUp->IsBusy());
    Tap({0, 0});
    EXPECT_EQ(rocksSelected, 1);
}

TEST_F(PickingCase, APickedRocksCircleLeavesNothingToCatchLaterTaps) {
    // A lying pickup under where the rock will be held.
    auto& pickup = Engine::GameObject::Create("Pickup");
    pickup.GetTransform().SetPosition({0, -2, 1});
    pickup.AddComponent<Engine::CircleCollider2D>().SetRadius(0.5f);
    SedimentaryRock* rock = FossilRock();
    rock->GetTransform().SetPosition({2, 3, 0});
    // No converter is given, since this rock is playable already and only needs to become
    // pickable.
    RockHelper::AddSelector(*rock);
    EXPECT_FALSE(PiecesTakeTaps(*rock)) << "a lying rock's pieces take no instrument taps";
    Frames(0.2);
    Tap({2, 3});
    Frames(0.6);
    ASSERT_EQ(holder->Current(), rock);
    EXPECT_TRUE(PiecesTakeTaps(*rock));
    EXPECT_EQ(rock->GetGameObject().GetComponent<IRockSelector>(), nullptr);
    // The query is flat and ignores depth, so a circle still on the held rock would compete with
    // the pickup's here.
    Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint({0, -2});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(&hit->GetGameObject(), &pickup) << "the held rock's circle is gone";
}

TEST_F(PickingCase, RocksPlacedByHandBecomePlayableAndReachEveryReceiverInOrder) {
    std::map<std::string, Engine::Object*> objects;
    auto& ornament = Engine::GameObject::Create("Moss");
    objects["moss"] = &ornament;
    std::vector<Core::Common::RockConverter*> converters;
    for (int i = 0; i < 2; ++i) {
        auto& object = Engine::GameObject::CreateInactive("Rock " + std::to_string(i));
        object.GetTransform().SetPosition({i == 0 ? -1.5f : 1.5f, 0, 0});
        object.GetTransform().SetLocalScale(glm::vec3(0.5f));
        auto& converter = object.AddComponent<Core::Common::RockConverter>();
        QuovarTest::SetEditorFields(
            converter,
            {{"stoneStats", {{"ref", "stone"}}},
             {"fossilStats", {{"ref", "fossil"}}},
             {"instrumentInteract", {{"ref", "interact"}}},
             {"destroyOnConvert", i == 0 ? Engine::Json::array({{{"ref", "moss"}}}) : Engine::Json::array()}},
            {{"stone", stone},
             {"fossil", Core::Fossil::FossilStats::LoadFromResources("Ammonite")},
             {"interact", interact},
             {"moss", &ornament}});
        converters.push_back(&converter);
        objects["converter" + std::to_string(i)] = &converter;
    }
    auto& receivers = Engine::GameObject::CreateInactive("Receivers");
    auto& first = receivers.AddComponent<RockReceiver>();
    auto& second =
        Engine::GameObject::Create("Second receiver", &receivers.GetTransform()).AddComponent<RockReceiver>();
    // The three entries are of different kinds: a component, an object whose receiver must be
    // looked up, and a transform with no receiver, which must be passed over.
    objects["first"] = &first;
    objects["second"] = &second.GetGameObject();
    objects["nothing"] = &ornament.GetTransform();
    auto& initializer = receivers.AddComponent<Core::Common::RockConverterInitializer>();
    // converter1 is listed first, against the order of creation, so the expected order of b before
    // a follows the list.
    QuovarTest::SetEditorFields(
        initializer,
        {{"_rockConvertors", {{{"ref", "converter1"}}, {{"ref", "converter0"}}}},
         {"_rockInitObj", {{{"ref", "first"}}, {{"ref", "nothing"}}, {{"ref", "second"}}}},
         {"_initOnLoad", true}},
        objects);
    for (auto* converter : converters) converter->GetGameObject().SetActive(true);
    receivers.SetActive(true);
    Frames(1.0 / 60);

    IRock* a = converters[0]->Instance();
    IRock* b = converters[1]->Instance();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(&a->GetGameObject(), &converters[0]->GetGameObject()) << "the placed object is the rock";
    EXPECT_THAT(first.calls, ::testing::ElementsAre(::testing::ElementsAre(b, a)));
    EXPECT_THAT(second.calls, ::testing::ElementsAre(::testing::ElementsAre(b, a)));
    auto* mimics = a->GetGameObject().GetComponent<View::Rock::RockMimics>();
    ASSERT_NE(mimics, nullptr);
    EXPECT_TRUE(mimics->IsShown()) << "drawn as its picture before its first frame";
    EXPECT_FALSE(PiecesTakeTaps(*a));

    // Taken before the pick, because the frames after the tap complete the destruction and only an
    // engine reference can then tell that the object is gone.
    Engine::Ref<Engine::GameObject> moss(&ornament);
    Frames(0.2);
    Tap({-1.5f, 0});
    Frames(1.0 / 60);
    EXPECT_FALSE(moss) << "the listed object goes with the pick";
    EXPECT_EQ(a->GetGameObject().GetComponent<View::Rock::RockMimics>(), nullptr);
    Frames(0.6);
    EXPECT_EQ(holder->Current(), a);
    EXPECT_TRUE(PiecesTakeTaps(*a));
}
}  // namespace
