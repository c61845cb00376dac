/*
 * Checks the bus through listeners that write to one shared log, so a single comparison covers who
 * was called, in which order and how often. The fixture puts a fresh bus component into a test
 * scene for every test. Listeners are plain locals that the bus does not keep alive, so they must
 * outlive the raises that reach them. The last test uses a component instead, whose memory a
 * subscription does hold.
 */
#include "extensions/core/global_event_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"

namespace Tarn {
namespace {

class CropsWatered : public BaseEvent {};

class ChestOpened : public BaseEvent {
public:
    explicit ChestOpened(int chest) : chest(chest) {}

    int chest;
};

// Listeners that write "<name>:<event>" to a shared log.
struct Listener {
    std::string name;
    std::vector<std::string>* log;
    // Optional hook that lets a test change subscriptions or throw in the middle of a raise.
    std::function<void()> onCrops;

    void OnCrops(const CropsWatered&) {
        // Logged before the hook runs, so a listener whose hook throws still leaves its entry.
        log->push_back(name + ":crops");
        if (onCrops) {
            onCrops();
        }
    }

    void OnChest(const ChestOpened& event) {
        log->push_back(name + ":chest" + std::to_string(event.chest));
    }

    void OnBase(const BaseEvent&) { log->push_back(name + ":base"); }
};

class GlobalEventManagerTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // The scene base is constructed before this member is set, so there is a scene to create the
    // object in. The reference stays valid as long as the object is not destroyed.
    GlobalEventManagerTest()
        : _bus(*Engine::SceneObject::Create("Events")->AddComponent<GlobalEventManager>()) {}

    // The listener points at the fixture's log. Keep the result in a named local: a delegate
    // identifies its owner by address, so a copy would count as another listener.
    Listener Make(std::string name) { return Listener{std::move(name), &_log, {}}; }

    GlobalEventManager& _bus;
    std::vector<std::string> _log;
};

TEST_F(GlobalEventManagerTest, ListenersRunInSubscriptionOrderAndEqualDelegatesCountOnce) {
    Listener a = Make("a");
    Listener b = Make("b");
    _bus.RaiseEvent(CropsWatered());  // no listeners: nothing happens
    _bus.AddListener<CropsWatered>({&a, &Listener::OnCrops});
    _bus.AddListener<CropsWatered>({&b, &Listener::OnCrops});
    // Equal to the first delegate, so it is dropped: a stays ahead of b and is called once.
    _bus.AddListener<CropsWatered>({&a, &Listener::OnCrops});
    _bus.AddListener<ChestOpened>({&a, &Listener::OnChest});
    _bus.RaiseEvent(CropsWatered());
    _bus.RaiseEvent(ChestOpened(3));
    EXPECT_EQ(_log, (std::vector<std::string>{"a:crops", "b:crops", "a:chest3"}));

    // A fresh delegate of the same owner and function removes the subscription; added again, it
    // moves to the end.
    _log.clear();
    _bus.RemoveListener<CropsWatered>({&a, &Listener::OnCrops});
    // The second removal finds no such delegate and leaves b's subscription alone.
    _bus.RemoveListener<CropsWatered>({&a, &Listener::OnCrops});
    _bus.AddListener<CropsWatered>({&a, &Listener::OnCrops});
    _bus.RaiseEvent(CropsWatered());
    EXPECT_EQ(_log, (std::vector<std::string>{"b:crops", "a:crops"}));

    _log.clear();
    _bus.RemoveListener<CropsWatered>({&a, &Listener::OnCrops});
    // Removing the last listener drops the list for this event type, and the raise after it
    // returns at once.
    _bus.RemoveListener<CropsWatered>({&b, &Listener::OnCrops});
    _bus.RaiseEvent(CropsWatered());
    EXPECT_TRUE(_log.empty());
}

// The raise starts over [first, removed]. The hook swaps in a new list, [first, added], but the
// running loop keeps the old one, so removed is still called and added waits for the next raise.
TEST_F(GlobalEventManagerTest, ARaiseRunsOverTheListAsItWasWhenItBegan) {
    Listener first = Make("first");
    Listener added = Make("added");
    Listener removed = Make("removed");
    first.onCrops = [&] {
        _bus.AddListener<CropsWatered>({&added, &Listener::OnCrops});
        _bus.RemoveListener<CropsWatered>({&removed, &Listener::OnCrops});
    };
    _bus.AddListener<CropsWatered>({&first, &Listener::OnCrops});
    _bus.AddListener<CropsWatered>({&removed, &Listener::OnCrops});

    _bus.RaiseEvent(CropsWatered());
    EXPECT_EQ(_log, (std::vector<std::string>{"first:crops", "removed:crops"}));
    _log.clear();
    first.onCrops = nullptr;
    _bus.RaiseEvent(CropsWatered());
    EXPECT_EQ(_log, (std::vector<std::string>{"first:crops", "added:crops"}));
}

// The exception leaves RaiseEvent before the second listener's turn. Neither subscription is lost,
// so the next raise reaches both in the old order.
TEST_F(GlobalEventManagerTest, AThrowingListenerEndsTheRaiseForItsRaiserOnly) {
    Listener thrower = Make("thrower");
    Listener after = Make("after");
    thrower.onCrops = [] {
        throw Runtime::InvalidOperationException("listener failed");
    };
    _bus.AddListener<CropsWatered>({&thrower, &Listener::OnCrops});
    _bus.AddListener<CropsWatered>({&after, &Listener::OnCrops});

    EXPECT_THROW(_bus.RaiseEvent(CropsWatered()), Runtime::InvalidOperationException);
    EXPECT_EQ(_log, (std::vector<std::string>{"thrower:crops"}));
    _log.clear();
    thrower.onCrops = nullptr;
    _bus.RaiseEvent(CropsWatered());
    EXPECT_EQ(_log, (std::vector<std::string>{"thrower:crops", "after:crops"}));
}

TEST_F(GlobalEventManagerTest, DispatchIsByTheTypeNamedByTheRaiser) {
    Listener base = Make("base");
    Listener derived = Make("derived");
    _bus.AddListener<BaseEvent>({&base, &Listener::OnBase});
    _bus.AddListener<ChestOpened>({&derived, &Listener::OnChest});
    _bus.RaiseEvent(ChestOpened(1));
    // Naming BaseEvent picks that channel although the record is a ChestOpened, so derived gets
    // nothing. In the raise above, the type is deduced from the argument as ChestOpened.
    _bus.RaiseEvent<BaseEvent>(ChestOpened(2));
    EXPECT_EQ(_log, (std::vector<std::string>{"derived:chest1", "base:base"}));
}

class CounterComponent : public Engine::Behaviour {
public:
    void OnCrops(const CropsWatered&) { ++calls; }

    int calls = 0;
};

TEST_F(GlobalEventManagerTest, AComponentLeftSubscribedStaysValidUntilItIsRemoved) {
    std::weak_ptr<CounterComponent> memory;
    {
        auto counter = Engine::SceneObject::Create("Counter")->AddComponent<CounterComponent>();
        memory = counter.Shared();
        _bus.AddListener<CropsWatered>({counter.Get(), &CounterComponent::OnCrops});
        Engine::Object::Destroy(counter->SceneObject().Get());
    }
    // Lets the requested destruction take effect before the raise.
    StepFrame();
    _bus.RaiseEvent(CropsWatered());
    ASSERT_FALSE(memory.expired());
    EXPECT_EQ(memory.lock()->calls, 1);

    // The temporary pointer and the temporary delegate both end with this statement. The bus held
    // the last lasting reference, so the memory is released here.
    _bus.RemoveListener<CropsWatered>({memory.lock().get(), &CounterComponent::OnCrops});
    EXPECT_TRUE(memory.expired());
}

}  // namespace
}  // namespace Tarn
