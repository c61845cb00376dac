/*
 * Drives real scene components through frames, enabling and destruction, and compares the hooks
 * they log with the expected order. Recorder writes to a log owned by the fixture, so each test
 * can tell what was held back, what was replayed and what was forwarded directly. The last test
 * uses a Listener on the event bus instead, to look at a subscription that outlives its component.
 */
#include "extensions/scene/deferred_scene_behaviour.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extensions/core/base_event.h"
#include "extensions/core/global_event_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Loomwork {
namespace {

using Engine::Ref;
using Engine::SceneObject;

using Log = std::vector<std::string>;

// Writes each hook it receives to a log.
class Recorder : public DeferredSceneBehaviour {
public:
    // The log is held by reference and must outlive the component.
    Recorder(Log& log, std::string tag) : _log(log), _tag(std::move(tag)) {}

    // Runs after the "Awake" entry is written, so whatever it triggers appears later in the log.
    std::function<void(Recorder&)> onAwake;

protected:
    void DeferredAwake() override {
        Write("Awake");
        if (onAwake) {
            onAwake(*this);
        }
    }

    void DeferredOnEnable() override { Write("OnEnable"); }

    void DeferredStart() override { Write("Start"); }

    void DeferredUpdate() override { Write("Update"); }

    void DeferredOnDisable() override { Write("OnDisable"); }

    void DeferredOnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* hook) { _log.push_back(_tag + "." + hook); }

    Log& _log;
    std::string _tag;
};

class DeferredSceneBehaviourTest : public Engine::Testing::SceneTest, public ::testing::Test {
protected:
    // Adding the component delivers Awake and OnEnable at once; Start waits for the first stepped
    // frame.
    Ref<Recorder> Create(const std::string& tag) {
        return SceneObject::Create(tag)->AddComponent<Recorder>(_log, tag);
    }

    Log _log;
};

TEST_F(DeferredSceneBehaviourTest, TheReplayFollowsTheLastCallbackDeliveredWhileDeferred) {
    struct Case {
        const char* name;
        // What happens to the component "c" while deferred, then after the replay.
        std::function<void(Ref<Recorder>&)> whileDeferred;
        std::function<void(Ref<Recorder>&)> afterReplay;
        Log log;
    };

    const auto none = [](Ref<Recorder>&) {
    };
    // In the first case the deferred frame leaves the state at Started, so the replay logs awake,
    // enable and start, and the next frame adds the update. In the second the replay stops after
    // enable, and the later frame delivers the start directly.
    const Case cases[] = {
        {"created, enabled and started",
         [](Ref<Recorder>&) { StepFrame(); },
         [](Ref<Recorder>&) { StepFrame(); },
         {"c.Awake", "c.OnEnable", "c.Start", "c.Update"}},
        {"not started yet: start comes with the first frame",
         none,
         [](Ref<Recorder>&) { StepFrame(); },
         {"c.Awake", "c.OnEnable", "c.Start", "c.Update"}},
        {"disabled before the replay",
         [](Ref<Recorder>& c) { c->SetEnabled(false); },
         [](Ref<Recorder>& c) { c->SetEnabled(true); },
         {"c.Awake", "c.OnEnable"}},
        {"started, then disabled: never starts",
         [](Ref<Recorder>& c) {
             StepFrame();
             // Disabled overwrites Started, so the replay ends after awake. Enabling again then
             // forwards only OnEnable: the engine has already delivered its one Start, and without
             // DeferredStart the two frames log no update.
             c->SetEnabled(false);
         },
         [](Ref<Recorder>& c) {
             c->SetEnabled(true);
             StepFrames(2);
         },
         {"c.Awake", "c.OnEnable"}},
        {"destroyed before the replay",
         [](Ref<Recorder>& c) {
             Engine::Object::Destroy(c->SceneObject().Get());
             // Destruction takes effect during this frame, before the replay is asked for.
             StepFrame();
         },
         none,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's replay cleared the flag, and the next case needs it set again with
        // nothing pending.
        Restart();
        _log.clear();
        Ref<Recorder> component = Create("c");
        c.whileDeferred(component);
        EXPECT_EQ(_log, Log{});
        DeferredSceneBehaviour::InvokeDeferredEvents();
        c.afterReplay(component);
        EXPECT_EQ(_log, c.log);
    }
}

TEST_F(DeferredSceneBehaviourTest, ReplaysRunInCreationOrderOnceAndThenEverythingIsForwarded) {
    Create("a");
    Create("b");
    // No frame has been stepped, so neither component has a start to replay.
    DeferredSceneBehaviour::InvokeDeferredEvents();
    DeferredSceneBehaviour::InvokeDeferredEvents();  // nothing left
    auto late = Create("late");
    late->SetEnabled(false);
    EXPECT_EQ(_log, (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "late.Awake",
                         "late.OnEnable", "late.OnDisable"}));
}

TEST_F(DeferredSceneBehaviourTest, AHookThatDisablesItsComponentEndsTheReplayOfIt) {
    auto c = Create("c");
    c->onAwake = [](Recorder& self) {
        // The flag is already clear during a replay, so OnDisable is forwarded from inside
        // DeferredAwake. The state is then Disabled, and the replay returns before the enable
        // hook.
        self.SetEnabled(false);
    };
    DeferredSceneBehaviour::InvokeDeferredEvents();
    EXPECT_EQ(_log, (Log{"c.Awake", "c.OnDisable"}));
}

TEST_F(DeferredSceneBehaviourTest, AfterTheFlagIsSetAgainOnlyTheUpdatesGoOn) {
    auto c = Create("c");
    DeferredSceneBehaviour::InvokeDeferredEvents();
    // The first frame delivers the start with the flag clear, which is what lets later updates
    // through.
    StepFrame();
    _log.clear();
    DeferredSceneBehaviour::SetDeferredFlag();
    StepFrame();
    // The object still gets its update in the next frame before it goes, hence two updates in the
    // log: one for each frame stepped after the flag was set. The disable and destroy hooks are
    // swallowed, and the component is not in the queue, so the last replay adds nothing.
    Engine::Object::Destroy(c->SceneObject().Get());
    StepFrame();
    DeferredSceneBehaviour::InvokeDeferredEvents();
    EXPECT_EQ(_log, (Log{"c.Update", "c.Update"}));
}

TEST_F(DeferredSceneBehaviourTest, AFailingHookLeavesTheRemainingReplaysPending) {
    auto failing = Create("a");
    failing->onAwake = [](Recorder&) {
        throw std::runtime_error("not ready");
    };
    Create("b");
    EXPECT_THROW(DeferredSceneBehaviour::InvokeDeferredEvents(), std::runtime_error);
    EXPECT_EQ(_log, (Log{"a.Awake"}));
    // The entry of "a" was removed before its hook threw, so this call goes on with "b" and does
    // not retry "a".
    DeferredSceneBehaviour::InvokeDeferredEvents();
    EXPECT_EQ(_log, (Log{"a.Awake", "b.Awake", "b.OnEnable"}));
}

struct PingEvent : Tarn::BaseEvent {};

// Subscribes to the bus in its set-up and unsubscribes only in its tear-down hook.
class Listener : public DeferredSceneBehaviour {
public:
    int pings = 0;

    void OnPing(const PingEvent&) { ++pings; }

protected:
    void DeferredAwake() override { Bus().AddListener<PingEvent>({this, &Listener::OnPing}); }

    void DeferredOnDestroy() override {
        Bus().RemoveListener<PingEvent>({this, &Listener::OnPing});
    }

private:
    static Tarn::GlobalEventManager& Bus() {
        return *Tarn::MonoSingleton<Tarn::GlobalEventManager>::Instance();
    }
};

TEST_F(DeferredSceneBehaviourTest,
       AListenerLeftBehindByAComponentDestroyedWhileDeferredIsHarmless) {
    // The bus must exist before the replay, because the listener's DeferredAwake looks it up and
    // dereferences it.
    SceneObject::Create("Bus")->AddComponent<Tarn::GlobalEventManager>();
    auto listener = SceneObject::Create("Listener")->AddComponent<Listener>();
    DeferredSceneBehaviour::InvokeDeferredEvents();
    // With the flag set, the destruction below does not reach DeferredOnDestroy, so the listener
    // is never removed from the bus.
    DeferredSceneBehaviour::SetDeferredFlag();
    Listener* raw = listener.Get();
    Engine::Object::Destroy(listener->SceneObject().Get());
    // Drops the test's own reference, so that it cannot be what keeps the memory behind the raw
    // pointer alive.
    listener = nullptr;
    StepFrame();  // destroyed; its tear-down hook was not forwarded
    Tarn::MonoSingleton<Tarn::GlobalEventManager>::Instance()->RaiseEvent(PingEvent{});
    EXPECT_EQ(raw->pings, 1);  // on memory the subscription keeps
    EXPECT_TRUE(raw->IsDestroyed());
}

}  // namespace
}  // namespace Loomwork
