/*
 * Follows behaviours through waking, enabling, frames, quitting and destruction, mostly with
 * recorders that append "name.callback" entries to a log. Tests change an object or step a frame,
 * then take the log, which empties it, so each expectation covers only what happened since the
 * last take. Entries seen before a step show callbacks delivered inside the call itself;
 * destruction shows up only after a step or a quit.
 */
#include "platform/engine/behaviour.h"

#include <algorithm>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/application_messages.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

using Testing::EarlyRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::LateRecorder;
using Testing::Recorder;

class BehaviourTest : public ::testing::Test, public Testing::SceneTest {
protected:
    // One fixed step per frame of the default length, so that the logs show each phase once.
    BehaviourTest() { Time::SetFixedDeltaTime(0.25f); }

    // Hands over the entries and leaves an empty log behind. Called for its effect alone, it
    // discards the entries of the setup.
    std::vector<std::string> TakeLog() { return std::exchange(*_log, {}); }

    // Members are destroyed before base classes, so a log held by value would be gone by the time
    // the scene support is torn down.
    std::shared_ptr<std::vector<std::string>> _log = std::make_shared<std::vector<std::string>>();
};

TEST_F(BehaviourTest, CallbacksFollowTheObjectsLifeAcrossFrames) {
    auto object = SceneObject::Create("Lamp");
    auto recorder = object->AddComponent<Recorder>(_log, "A");
    // Both callbacks run inside AddComponent, without waiting for a frame.
    EXPECT_THAT(TakeLog(), ElementsAre("A.Awake", "A.OnEnable"));

    StepFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
    StepFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate"));

    // Destroy only requests the destruction. The handle still reads as set and the behaviour gets
    // one more full frame before OnDisable and OnDestroy at its end.
    Object::Destroy(object.Get());
    EXPECT_TRUE(object);
    EXPECT_THAT(TakeLog(), IsEmpty());
    StepFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable",
                                       "A.OnDestroy"));

    // The handles read as empty, while the objects behind them are still readable.
    EXPECT_FALSE(object);
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(object.IsSet());
    EXPECT_EQ(object->Name(), "Lamp");
    EXPECT_TRUE(recorder->IsDestroyed());
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 0);
    // A further frame shows that the destroyed behaviour is no longer called.
    StepFrame();
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(BehaviourTest, AwakeAndEnableWaitForAnActiveObjectAndAnEnabledComponent) {
    auto object = SceneObject::Create("Door");
    // Deactivated before the component is added, as otherwise AddComponent would wake it at once.
    object->SetActive(false);
    auto recorder = object->AddComponent<Recorder>(_log, "A");
    StepFrame();
    EXPECT_THAT(TakeLog(), IsEmpty());

    recorder->SetEnabled(false);
    // Awake needs only an active object, while OnEnable also needs the component enabled, so just
    // the first one runs.
    object->SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("A.Awake"));
    StepFrame();
    EXPECT_THAT(TakeLog(), IsEmpty());

    recorder->SetEnabled(true);
    EXPECT_THAT(TakeLog(), ElementsAre("A.OnEnable"));
    // Both setters deliver their callback immediately. Awake does not come again, since it runs
    // once in a component's life.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("A.OnDisable", "A.OnEnable"));
}

TEST_F(BehaviourTest, ADestroyedComponentThatNeverWokeGetsNoDestroyCallback) {
    auto object = SceneObject::Create("Hidden");
    object->SetActive(false);
    auto recorder = object->AddComponent<Recorder>(_log, "A");
    // Destroys the component alone, so the object survives. It never woke or ran, so teardown has
    // neither OnDestroy nor OnDisable to call.
    Object::Destroy(recorder.Get());
    StepFrame();
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(object);
    EXPECT_FALSE(object->GetComponent<Recorder>().IsSet());
}

TEST_F(BehaviourTest, ActivityFollowsTheParents) {
    auto parent = SceneObject::Create("Parent");
    auto child = SceneObject::Create("Child");
    child->AddComponent<Recorder>(_log, "C");
    TakeLog();

    parent->SetActive(false);
    // The child's own flag stays on; moving it under an inactive parent is what stops it.
    child->Transform().SetParent(&parent->Transform());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_THAT(TakeLog(), ElementsAre("C.OnDisable"));

    parent->SetActive(true);
    EXPECT_THAT(TakeLog(), ElementsAre("C.OnEnable"));

    // The child goes with its parent. This is its first frame, so Start still runs before the
    // destruction at the frame's end.
    Object::Destroy(parent.Get());
    StepFrame();
    EXPECT_FALSE(child);
    EXPECT_THAT(TakeLog(), ElementsAre("C.Start", "C.FixedUpdate", "C.Update", "C.LateUpdate",
                                       "C.OnDisable", "C.OnDestroy"));
}

TEST_F(BehaviourTest, CallbacksRunInExecutionOrderThenInOrderOfAdding) {
    auto object = SceneObject::Create("Host");
    object->AddComponent<Recorder>(_log, "Normal1");
    // Added between the two normal recorders, and the early one after it, so order of adding alone
    // would give Normal1, Late, Early, Normal2.
    object->AddComponent<LateRecorder>(_log, "Late");
    SceneObject::Create("Other")->AddComponent<EarlyRecorder>(_log, "Early");
    object->AddComponent<Recorder>(_log, "Normal2");
    StepFrame();
    TakeLog();

    StepFrame();
    std::vector<std::string> updates;
    std::ranges::copy_if(TakeLog(), std::back_inserter(updates),
                         [](const std::string& entry) { return entry.ends_with(".Update"); });
    EXPECT_THAT(updates,
                ElementsAre("Early.Update", "Normal1.Update", "Normal2.Update", "Late.Update"));

    // Messages arrive without a frame step, and the pause reaches all four behaviours before the
    // focus change is sent.
    ApplicationMessages::SendPause(true);
    ApplicationMessages::SendFocus(false);
    EXPECT_THAT(TakeLog(),
                ElementsAre("Early.Pause", "Normal1.Pause", "Normal2.Pause", "Late.Pause",
                            "Early.Blur", "Normal1.Blur", "Normal2.Blur", "Late.Blur"));
    EXPECT_FALSE(ApplicationMessages::IsFocused());
}

TEST_F(BehaviourTest, QuitReachesEveryRunningBehaviourThenDestroysEverything) {
    auto kept = SceneObject::Create("Kept");
    kept->AddComponent<LateRecorder>(_log, "Kept");
    // Being kept across scene loads does not spare an object from the destruction on quit.
    Object::DontDestroyOnLoad(kept.Get());
    auto plain = SceneObject::Create("Plain");
    plain->AddComponent<Recorder>(_log, "Plain");
    TakeLog();

    ApplicationMessages::SendQuit();
    auto log = TakeLog();
    // Kept was added first but has the later execution order, so it hears of the quit second. The
    // order of the teardown entries is left open below.
    EXPECT_THAT(std::vector(log.begin(), log.begin() + 2), ElementsAre("Plain.Quit", "Kept.Quit"));
    EXPECT_THAT(std::vector(log.begin() + 2, log.end()),
                ::testing::UnorderedElementsAre("Plain.OnDisable", "Plain.OnDestroy",
                                                "Kept.OnDisable", "Kept.OnDestroy"));
    EXPECT_FALSE(kept);
    EXPECT_FALSE(plain);
}

// Fails in Awake and in Update. Awake counts as done even when it throws, so the behaviour still
// goes on to run and reaches Update.
class Throwing : public Behaviour {
protected:
    void Awake() override { throw Runtime::InvalidOperationException("awake failed"); }

    void Update() override { throw Runtime::InvalidOperationException("update failed"); }
};

TEST_F(BehaviourTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    // Capturing starts before the component is added, because Awake throws inside AddComponent.
    Runtime::ConsoleCapture console;
    auto object = SceneObject::Create("Host");
    auto throwing = object->AddComponent<Throwing>();
    object->AddComponent<Recorder>(_log, "A");
    StepFrame();

    EXPECT_TRUE(throwing->IsActiveAndEnabled());
    EXPECT_THAT(TakeLog(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate",
                                       "A.Update", "A.LateUpdate"));
    // One entry from Awake and one from the single frame's Update; the check also protects the
    // indexing below.
    ASSERT_EQ(console.Entries().size(), 2u);
    EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Exception);
    EXPECT_THAT(console.Entries()[0].message, ::testing::HasSubstr("awake failed"));
    EXPECT_THAT(console.Entries()[1].message, ::testing::HasSubstr("update failed"));
}

// Requests its own object's destruction during Update, and that of `other` from OnDestroy, while
// the frame's destructions are already being carried out.
class SelfDestroying : public Behaviour {
public:
    Ref<Engine::SceneObject> other;

protected:
    void Update() override { Destroy(SceneObject().Get()); }

    void OnDestroy() override { Destroy(other.Get()); }
};

TEST_F(BehaviourTest, DestroysRequestedWhileDestroyingRunInTheSameFrame) {
    auto first = SceneObject::Create("First");
    auto second = SceneObject::Create("Second");
    second->AddComponent<Recorder>(_log, "Second");
    // Set after Awake and OnEnable have run, but in time for OnDestroy, the one callback that
    // reads it.
    first->AddComponent<SelfDestroying>()->other = second;
    TakeLog();

    StepFrame();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_THAT(TakeLog(),
                ElementsAre("Second.Start", "Second.FixedUpdate", "Second.Update",
                            "Second.LateUpdate", "Second.OnDisable", "Second.OnDestroy"));
}

TEST_F(BehaviourTest, AddingToADestroyedObjectIsRefused) {
    auto object = SceneObject::Create("Gone");
    Object::Destroy(object.Get());
    StepFrame();
    // A handle to a destroyed object still reaches it, so the object itself refuses the component.
    // An unset handle fails earlier, at the arrow, with a different exception.
    EXPECT_THROW(object->AddComponent<Recorder>(_log, "A"), Runtime::InvalidOperationException);
    EXPECT_THROW(Ref<SceneObject>()->SetActive(true), Runtime::NullReferenceException);
}

}  // namespace
}  // namespace Engine
