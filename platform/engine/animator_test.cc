/*
 * Runs animators in a test scene and checks their parameters, state entries, timed events and the
 * reading of state data. Small recording behaviours and components write down what they hear, and
 * the tests compare those records with exact lists, so a missing, extra or misordered call fails.
 * Three tests build the animator in code; the others read it from JSON text. Where events are to
 * be received, the file's object starts inactive, so that the receiver can be added before
 * activation enters the default state.
 */
#include "platform/engine/animator.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Engine {
namespace {

class AnimatorTest : public ::testing::Test, protected Testing::SceneTest {};

// Counts what it hears and raises a parameter.
class Entered final : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo,
                      int layerIndex) override {
        // The two lists grow together: layers[i] is the layer on which entered[i] was entered.
        entered.push_back(stateInfo.shortNameHash);
        layers.push_back(layerIndex);
        // The count lives on the animator, so it adds up over all instances of this behaviour. The
        // first entry reads the unset parameter as 0 and stores 1.
        animator.SetInteger(Animator::StringToHash("Entries"),
                            animator.GetInteger(Animator::StringToHash("Entries")) + 1);
    }

    std::vector<int> entered;
    std::vector<int> layers;
};

TEST_F(AnimatorTest, TriggersReadAsBoolsAreRecordedAndResetByKind) {
    auto animator = SceneObject::Create("animated")->AddComponent<Animator>();
    const int jump = Animator::StringToHash("Jump");
    const int open = Animator::StringToHash("Open");
    animator->SetTrigger("Jump");
    // Set as a bool, so the reset of triggers below must leave it true.
    animator->SetBool(open, true);
    animator->SetFloat(Animator::StringToHash("Speed"), 2);
    EXPECT_TRUE(animator->GetBool(jump));

    animator->ResetAllTriggers();
    EXPECT_FALSE(animator->GetBool(jump));
    EXPECT_TRUE(animator->GetBool(open));
    EXPECT_EQ(animator->GetFloat(Animator::StringToHash("Speed")), 2);
    // Resetting does not shorten the record, and the bool and float writes never entered it.
    EXPECT_EQ(animator->FiredTriggers(), std::vector<int>{jump});

    // No state of this name was set up; the entry is recorded all the same, and layer 1 stays at
    // 0.
    animator->Play("Idle");
    EXPECT_EQ(animator->CurrentState(), Animator::StringToHash("Idle"));
    EXPECT_EQ(animator->CurrentState(1), 0);
}

TEST_F(AnimatorTest, ParametersAreKeptByHashAndReadZeroUntilSet) {
    auto animator = SceneObject::Create("animated")->AddComponent<Animator>();
    const int speed = Animator::StringToHash("Speed");
    EXPECT_EQ(speed, Animator::StringToHash("Speed"));
    // Hashing works on the bytes of the name, so upper and lower case give different parameters.
    EXPECT_NE(speed, Animator::StringToHash("speed"));
    EXPECT_EQ(animator->GetFloat(speed), 0);
    EXPECT_FALSE(animator->GetBool(speed));

    animator->SetFloat(speed, 1.5f);
    animator->SetBool(Animator::StringToHash("Open"), true);
    animator->SetInteger(Animator::StringToHash("Variant"), 3);
    EXPECT_EQ(animator->GetFloat(speed), 1.5f);
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Open")));
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Variant")), 3);
}

TEST_F(AnimatorTest, EnteringAStateCallsItsBehavioursWhileTheAnimatorRuns) {
    auto animator = SceneObject::Create("animated")->AddComponent<Animator>();
    auto first = ScriptableObject::CreateInstance<Entered>();
    auto second = ScriptableObject::CreateInstance<Entered>();
    animator->AddStateBehaviour("Idle", first);
    animator->AddStateBehaviour("Idle", second);
    // The same behaviour object serves two states, so its lists show entries of both.
    animator->AddStateBehaviour("Run", second);

    animator->EnterState("Idle", 1);
    // Nobody listens to "Jump", so it must leave no trace in the lists. It takes layer 0, and
    // "Run" then replaces it there while "Idle" stays on layer 1.
    animator->EnterState("Jump");
    animator->EnterState("Run");
    EXPECT_EQ(first->entered, (std::vector{Animator::StringToHash("Idle")}));
    EXPECT_EQ(second->entered,
              (std::vector{Animator::StringToHash("Idle"), Animator::StringToHash("Run")}));
    EXPECT_EQ(second->layers, (std::vector{1, 0}));
    // Two behaviours heard "Idle" and one heard "Run", which makes three.
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Entries")), 3);

    animator->SetEnabled(false);
    // A disabled animator ignores the entry, so the list keeps its single element.
    animator->EnterState("Idle");
    EXPECT_EQ(first->entered.size(), 1u);
}

// Takes "Open" and "Reveal" and writes each into the log with the animator's state time.
class Clip final : public Behaviour, public IAnimationEventReceiver {
public:
    bool ReceiveAnimationEvent(std::string_view function) override {
        if (function != "Open" && function != "Reveal") {
            return false;
        }
        const auto animator = SceneObject()->GetComponent<Animator>();
        // Logs the state's time when the event arrives, which is the time the update reached and
        // not the one set for the event. std::to_string prints six decimals.
        log.push_back(std::string(function) + " at " + std::to_string(animator->StateTime()));
        return true;
    }

    std::vector<std::string> log;
};

TEST_F(AnimatorTest, AStatesDataEntersByItsTriggerAndFiresItsTimedEventsOnceAnEntry) {
    ComponentTypes::Register<Animator>();
    // The events are listed with the later one first, so the order of the log also shows that they
    // are sorted by time.
    const auto roots = SceneFile::Parse("Chest.json", R"({"objects": [
        {"id": 1, "name": "Chest", "active": false, "components": [
            {"id": 2, "type": "Engine.Animator", "fields": {"defaultState": "Idle", "states": [
                {"name": "Idle", "length": 1},
                {"name": "Open", "length": 1.5, "trigger": "Open_Result", "events": [
                    {"time": 1.0, "function": "Reveal"}, {"time": 0.5, "function": "Open"}]}]}}]}]})")
                           ->Instantiate(SceneManager::GetActiveScene(), nullptr);
    const Ref<SceneObject> chest = roots[0];
    const auto clip = chest->AddComponent<Clip>();
    // Activation enters the default state, with the receiver already in place.
    chest->SetActive(true);
    const auto animator = chest->GetComponent<Animator>();
    EXPECT_EQ(animator->CurrentState(), Animator::StringToHash("Idle"));

    animator->SetTrigger("Open_Result");
    EXPECT_EQ(animator->CurrentState(), Animator::StringToHash("Open"));
    EXPECT_FALSE(animator->GetBool(Animator::StringToHash("Open_Result")));  // used
    animator->SetSpeed(2);
    StepFrame(0.2f);  // 0.4 s into the clip
    EXPECT_TRUE(clip->log.empty());
    // At speed 2 each frame adds 0.4, so the time goes from 0.4 to 0.8 and then 1.2: "Open", set
    // for 0.5, fires in the first of these frames and "Reveal", set for 1.0, in the second.
    StepFrames(2, 0.2f);
    EXPECT_EQ(clip->log, (std::vector<std::string>{"Open at 0.800000", "Reveal at 1.200000"}));
    // Brings the time to about 2.8, well past the clip's length of 1.5. The time does not wrap
    // there, so no event fires a second time.
    StepFrames(4, 0.2f);
    EXPECT_EQ(clip->log.size(), 2U);  // once an entry

    animator->SetSpeed(1);
    // Entering the state again sets its time and fired count back to 0, so at speed 1 a frame of
    // 0.6 passes "Open" once more and makes the third entry.
    animator->Play("Open");
    Runtime::ConsoleCapture console;
    StepFrame(0.6f);
    EXPECT_EQ(clip->log.size(), 3U);
    // Added while the state runs at 0.6, it lands between 0.5 and 1.0 and is the next to fire. The
    // frame to 0.8 passes it, but not "Reveal".
    animator->AddStateEvent("Open", 0.7f, "Shake");
    StepFrame(0.2f);  // nobody takes "Shake"
    EXPECT_EQ(console.Messages(),
              std::vector<std::string>{"'Chest' AnimationEvent 'Shake' has no receiver!"});
}

// Takes "Cheer" with no argument and "Play" with a text one, and writes what it heard.
class Stage final : public Behaviour, public IAnimationEventReceiver {
public:
    // Each function is known in one form only, so an event sent in the other form gets false here
    // and ends in a warning.
    bool ReceiveAnimationEvent(std::string_view function) override {
        if (function != "Cheer") {
            return false;
        }
        heard.push_back("Cheer");
        return true;
    }

    bool ReceiveAnimationEventWithArgument(std::string_view function,
                                           std::string_view argument) override {
        if (function != "Play") {
            return false;
        }
        heard.push_back("Play " + std::string(argument));
        return true;
    }

    std::vector<std::string> heard;
};

// Builds a scene file with one inactive object whose default state "Show" carries the given
// events, written as JSON objects separated by commas.
std::string StageFile(const std::string& events) {
    return R"({"objects": [{"id": 1, "name": "Stage", "active": false, "components": [
        {"id": 2, "type": "Engine.Animator", "fields": {"defaultState": "Show", "states": [
            {"name": "Show", "length": 2, "events": [)"
           + events + "]}]}}]}]}";
}

TEST_F(AnimatorTest, AClipEventsArgumentReachesOnlyAFunctionThatTakesOne) {
    ComponentTypes::Register<Animator>();
    const auto roots =
        SceneFile::Parse("Stage.json",
                         StageFile(R"({"time": 0.1, "function": "Play", "argument": "Sparks"},
                                      {"time": 0.2, "function": "Cheer"},
                                      {"time": 0.3, "function": "Cheer", "argument": "Loud"},
                                      {"time": 0.4, "function": "Play"})"))
            ->Instantiate(SceneManager::GetActiveScene(), nullptr);
    const Ref<SceneObject> stage = roots[0];
    const auto heard = stage->AddComponent<Stage>();
    Runtime::ConsoleCapture console;
    stage->SetActive(true);
    // Five frames bring the time to about 0.5, a whole frame past the last event at 0.4, so
    // rounding in the summed time cannot hold that event back.
    StepFrames(5, 0.1f);
    EXPECT_EQ(heard->heard, (std::vector<std::string>{"Play Sparks", "Cheer"}));
    // "Cheer" with an argument is not retried without it, and "Play" without one is not passed on
    // with an empty text; each warning names the argument only when there is one.
    EXPECT_EQ(console.Messages(),
              (std::vector<std::string>{
                  "'Stage' AnimationEvent 'Cheer' with argument 'Loud' has no receiver!",
                  "'Stage' AnimationEvent 'Play' has no receiver!"}));
}

TEST_F(AnimatorTest, AClipFileWithAnEventWithoutAFunctionOrATimeFailsAsItIsRead) {
    ComponentTypes::Register<Animator>();

    // Each message is only the part that CheckFields writes; the text before it is the same for
    // all cases and is added in the comparison below.
    const struct {
        const char* events;
        const char* message;
    } cases[] = {
        {R"({"time": 0.5, "argument": "Sparks"})", "states 'Show' events[0]: no function"},
        {R"({"time": 0.5, "function": "Play"}, {"time": -1, "function": "Play"})",
         "states 'Show' events[1]: time -1.000000 is not a time from 0 on"},
        {R"({"time": 1e99, "function": "Play"})",
         "states 'Show' events[0]: time inf is not a time from 0 on"},
    };

    for (const auto& each : cases) {
        try {
            SceneFile::Parse("Stage.json", StageFile(each.events))
                ->Instantiate(SceneManager::GetActiveScene(), nullptr);
            // Reached only when nothing was thrown. It records the failure and lets the loop go on
            // to the other cases.
            ADD_FAILURE() << each.message;
        } catch (const Runtime::InvalidDataException& error) {
            // The full message leads from the file through the object and the component to the
            // event. In the second case events[1] shows that the valid event before it passed, and
            // in the third 1e99 is too large for a float and reads as inf.
            EXPECT_EQ(error.Message(),
                      std::string("Stage.json: object 'Stage' (id 1): components[0] "
                                  "Engine.Animator: ")
                          + each.message);
        }
    }
}

}  // namespace
}  // namespace Engine
