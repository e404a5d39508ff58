/*
 * Checks how events deliver a raise: in which order, to whom, and what happens when listeners
 * change, die or throw meanwhile. Handlers push values into a local vector, and the tests compare
 * its exact content, so a missing, extra or misplaced call shows up. Event is tested with lambdas
 * held by a Connection and with object-plus-method pairs. EditorEvent adds wired calls that are
 * tied to a target object.
 */
#include "engine/Core/Event.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/Core/EditorEvent.h"
#include "engine/Core/GameObject.h"
#include "tests/engine/Core/CoreFixture.h"

namespace {
using namespace Engine;
using ::testing::ElementsAre;

class EventTest : public EngineTest::CoreTest {};

struct Listener : Component {
    std::vector<int>* seen = nullptr;
    int tag = 0;
    // The tag marks the caller: tag 2 with value 0 pushes 200.
    void OnValue(int value) { seen->push_back(tag * 100 + value); }
};

// Not a Component, so it covers handlers bound to an ordinary object.
struct Plain {
    std::vector<int>* seen;
    void OnValue(int value) { seen->push_back(value); }
};

TEST_F(EventTest, RaiseCallsThoseRegisteredAtTheStartInOrder) {
    Event<int> event;
    std::vector<int> seen;
    Connection late;
    auto first = event.Add([&](int v) {
        seen.push_back(v);
        // Added during the raise: heard from the next raise only.
        if (!late.IsConnected()) late = event.Add([&](int w) { seen.push_back(1000 + w); });
    });
    Connection second;
    second = event.Add([&](int v) { seen.push_back(10 + v); });
    auto remover = event.Add([&](int) { second.Disconnect(); });
    event.Raise(1);
    // The first handler pushes 1 and adds late, the second pushes 11, and then remover disconnects
    // the second. late is silent because it joined after the raise began.
    EXPECT_THAT(seen, ElementsAre(1, 11));
    seen.clear();
    event.Raise(2);
    // 12 is missing because second was disconnected in the first raise. 1002 appears once because
    // the IsConnected guard keeps late from being added again.
    EXPECT_THAT(seen, ElementsAre(2, 1002));
}

TEST_F(EventTest, RemovedDuringRaiseStillHearsThatRaise) {
    Event<int> event;
    std::vector<int> seen;
    Plain plain{&seen};
    // Disconnected at once, so it takes no part in either raise; remover below does the removing.
    event.Add([&](int) { event.Remove(&plain, &Plain::OnValue); }).Disconnect();
    auto remover = event.Add([&](int) { event.Remove(&plain, &Plain::OnValue); });
    event.Add(&plain, &Plain::OnValue);
    // remover is registered ahead of plain and removes it before its turn, yet plain still gets
    // the 5. Only the raise of 6 passes it by.
    event.Raise(5);
    event.Raise(6);
    EXPECT_THAT(seen, ElementsAre(5));
}

TEST_F(EventTest, DuplicatesAreCalledTwiceAndRemoveTakesTheFirstEqual) {
    Event<int> event;
    std::vector<int> seen;
    GameObject& go = GameObject::Create("L");
    auto& a = go.AddComponent<Listener>();
    auto& b = go.AddComponent<Listener>();
    a.seen = b.seen = &seen;
    a.tag = 1;
    b.tag = 2;
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Raise(0);
    EXPECT_THAT(seen, ElementsAre(100, 200, 100));
    EXPECT_TRUE(event.Remove(&a, &Listener::OnValue));
    seen.clear();
    event.Raise(0);
    // The earlier of a's two entries went, so b now leads. Had the later one gone, this would read
    // 100, 200.
    EXPECT_THAT(seen, ElementsAre(200, 100));
    // Identity is object plus method: another object's handler is not "equal".
    EXPECT_TRUE(event.Remove(&a, &Listener::OnValue));
    // Both entries of a are used up by now. b is still registered with the same method, and must
    // not be taken in its place.
    EXPECT_FALSE(event.Remove(&a, &Listener::OnValue));
}

TEST_F(EventTest, ListenerOfADestroyedObjectIsDropped) {
    Event<int> event;
    std::vector<int> seen;
    GameObject& go = GameObject::Create("L");
    auto& listener = go.AddComponent<Listener>();
    listener.seen = &seen;
    event.Add(&listener, &Listener::OnValue);
    // Ties a lambda to the listener's lifetime. It pushes the negated value, so a raise of 1 gives
    // 1 from the method and -1 from here.
    event.AddFor(&listener, [&](int v) { seen.push_back(-v); });
    Destroy(go);
    event.Raise(1);  // still alive until the frame ends
    Frame();
    event.Raise(2);
    EXPECT_THAT(seen, ElementsAre(1, -1));
    // The entries are really gone from the event, not just skipped when it is raised.
    EXPECT_EQ(event.Count(), 0);
}

TEST_F(EventTest, ThrowingListenerIsLoggedAndTheRestRun) {
    Event<> event;
    int calls = 0;
    auto a = event.Add([&] { throw std::runtime_error("boom"); });
    auto b = event.Add([&] { ++calls; });
    // Must exist before the raise, so that the logged message falls within its lifetime.
    LogCapture log;
    event.Raise();
    // The exception stays inside Raise, and b still runs although it is registered after the
    // thrower.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(EventTest, ConnectionOutlivingItsEventIsHarmless) {
    Connection connection;
    {
        Event<> event;
        connection = event.Add([] {});
        EXPECT_TRUE(connection.IsConnected());
    }
    // The event died with the inner scope, so the connection reports itself as cut, and a further
    // Disconnect must do nothing.
    EXPECT_FALSE(connection.IsConnected());
    connection.Disconnect();
}

TEST_F(EventTest, EditorEventRunsWiredCallsFirstAndSkipsDeadTargets) {
    EditorEvent<int> event;
    std::vector<std::string> order;
    // Registered before the wired calls, so the expected order proves that wired calls go first
    // whatever the order of registration.
    auto code = event.AddListener([&](int) { order.push_back("code"); });
    GameObject& alive = GameObject::Create("alive");
    GameObject& dead = GameObject::Create("dead");
    event.AddPersistentCall({Ref<Object>(&alive), "Wired", [&](int) { order.push_back("wired"); }});
    event.AddPersistentCall({Ref<Object>(&dead), "Wired", [&](int) { order.push_back("dead"); }});
    Destroy(dead);
    // Destruction completes at the end of a frame; without this step the dead target would still
    // be alive when the event is invoked.
    Frame();
    event.Invoke(3);
    EXPECT_THAT(order, ElementsAre("wired", "code"));
}
}  // namespace
