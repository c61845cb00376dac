/*
 * Checks the mission and info camera focuses against a real scheduler and gameplay camera, with a
 * fake ship as the way off the level. The fixture sets short, known times, and the tests step
 * frames of 0.1 s and look at the state between the stages of a flight. A full queued focus lasts
 * 0.5 + 1 + 2 + 1 = 4.5 s, so stepping 60 frames (6 s) is enough to see one through. Callbacks
 * write to a shared log, which shows both that they ran and in what order.
 */
#include "missions/actions/focus_camera_mission_action.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/unlockable_by_resource.h"
#include "game/play/game_session_action_scheduler.h"
#include "missions/actions/focus_camera_info_action.h"
#include "missions/actions/mission_session_actions.h"
#include "missions/guidance/hint_arrow_test_support.h"
#include "missions/guidance/island_gate.h"
#include "missions/guidance/object_silhouette.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "production/limited_resource_receiver.h"
#include "world/location.h"
#include "world/view/camera_test_support.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The island gate that the fallback finds when a mission has no target of its own; it is neither
// an exit nor a raid ship.
class FakeShip final : public IslandShipGate {
public:
    const std::string& TargetLevel() const override { return _level; }

    bool IsExit() const override { return false; }

    bool IsRaidShip() const override { return false; }

private:
    std::string _level = "Level";
};

// An island action that runs until the test completes it.
class HeldAction final : public GameSessionAction {
public:
    HeldAction() : GameSessionAction(GameSessionActionType::ShowAnyScreenAction) {}

    // Does nothing and does not complete, so the queue stays held until a test calls SetCompleted.
    void Execute() override {}
};

// An island (a battle zone on request) with a ship, the game camera following a stand-in hero,
// the hint arrows' factory and the island queue; the missions' focuses wait 0.5 s and hold 2 s,
// and the camera's flights take 1 s each way.
class FocusCameraMissionActionTest : public MissionsTest {
protected:
    FocusCameraMissionActionTest() {
        // The tests' frame counts rest on these times; changing one means working out the steps
        // again.
        InstallMissionSettings(R"("_tutorialCameraDelayTime": 0.5, "_tutorialCameraFocusTime": 2,
                                  "_hintArrowLifeTime": 30)");
        camera = NewGameplayCamera();
        StepFrame(0.1f);
        hero = NewCameraTarget({0, 0, 0});
        camera->SetTarget(hero.Get());
        // Gives the camera a second to follow the hero before a test begins.
        StepFrames(10, 0.1f);
        AddHintArrowFactory();
        services->scheduler =
            Engine::SceneObject::Create("Canvas")->AddComponent<GameSessionActionScheduler>();
        // No test here loads a level, so the scheduler is told directly that the level is loaded
        // and the game started.
        services->scheduler->SetLevelLoaded();
        services->scheduler->SetGameStarted();
        ship = Engine::SceneObject::Create("Ship")->AddComponent<FakeShip>();
        // Far from the targets the tests place at x = 5 and x = 10, and from the hero at the
        // origin.
        ship->Transform().SetPosition({-30, 0, 0});
    }

    static Engine::Ref<Engine::SceneObject> AddLocation(bool battleZone) {
        auto root = Engine::SceneObject::Create("Root");
        // The object stays off while the location is set up, so both flags are in place by the
        // time it becomes active.
        root->SetActive(false);
        auto location = root->AddComponent<Location>();
        location->SetIsIsland(!battleZone);
        location->SetBattleZone(battleZone);
        root->SetActive(true);
        return root;
    }

    // A mission `id` whose template holds a show focus with `actionFields`.
    static Engine::Ref<Mission> NewMission(const std::string& actionFields = "{}",
                                           const std::string& id = "M") {
        // The fields are spliced into the template as raw JSON, so actionFields must be a complete
        // object. The template is registered under its id, which is why tests that loop over cases
        // give each mission a new one. The condition's target value of 3 is what a test has to
        // raise to perform the mission.
        RegisterTemplateText("Level", id,
                             R"({"objects": [{"id": 1, "name": "Template", "components": [
                                 {"id": 2, "type": "Game.Mission", "fields": {}},
                                 {"id": 3, "type": "Game.Testing.TestMissionCondition",
                                  "fields": {"_targetValue": 3}},
                                 {"id": 4, "type": "Game.FocusCameraMissionAction",
                                  "fields": )"
                                 + actionFields + "}]}]}");
        auto mission = Mission::Create("Level", id, nullptr);
        EXPECT_TRUE(mission);
        return mission;
    }

    // Meant for templates with a single focus; a mission with separate show and complete actions
    // is asked for each by name instead.
    static Engine::Ref<FocusCameraMissionAction> ActionOf(const Engine::Ref<Mission>& mission) {
        return mission->SceneObject()->GetComponent<FocusCameraMissionAction>();
    }

    static Engine::Ref<Engine::SceneObject> Point(const std::string& name,
                                                  const Engine::Vector3& position) {
        auto point = Engine::SceneObject::Create(name);
        point->Transform().SetPosition(position);
        return point;
    }

    // Writes null as "none", so a table can hold the expected target as plain text.
    static std::string NameOf(const Engine::Transform* transform) {
        return transform != nullptr ? transform->SceneObject()->Name() : "none";
    }

    // A callback that writes `entry` to the log.
    FocusCameraMissionAction::Callback Logged(const std::string& entry) {
        // The callback writes to the fixture's own log, so it must not run after the fixture is
        // gone.
        return [this, entry] {
            log.push_back(entry);
        };
    }

    Engine::Ref<GameplayCamera> camera;
    Engine::Ref<TestCameraTarget> hero;
    Engine::Ref<FakeShip> ship;
    std::vector<std::string> log;
};

// Each case combines the target function's answer, the caller's request and the two switches, and
// compares the name of the resulting object. The battle zone switch is tried both on an island,
// where it must have no effect, and in a battle zone.
TEST_F(FocusCameraMissionActionTest, TargetFallsBackToTheWayOffTheLevelUnlessSwitchedOff) {
    struct Case {
        const char* name;
        bool battleZone;
        const char* fields;
        bool targetFound;
        bool useFallback;
        const char* expected;
    };

    const Case cases[] = {
        {"own target", false, "{}", true, true, "Target"},
        {"fallback: the ship", false, "{}", false, true, "Ship"},
        {"fallback not asked for", false, "{}", false, false, "none"},
        {"fallback off", false, R"({"_disableCameraFallback": true})", false, true, "none"},
        {"off in battle zones, on an island", false,
         R"({"_disableCameraFallbackInBattleZone": true})", false, true, "Ship"},
        {"off in battle zones, in one", true, R"({"_disableCameraFallbackInBattleZone": true})",
         false, true, "none"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = AddLocation(c.battleZone);
        const auto target = Point("Target", {5, 0, 0});
        const auto mission = NewMission(c.fields, "M" + std::to_string(index++));
        const auto action = ActionOf(mission);
        Engine::Transform* handed = nullptr;
        // Records the focus it was given before answering, so the test can tell that the function
        // was asked even where it finds nothing.
        action->SetTarget(&target->Transform(), [&](Engine::Transform* focus) {
            handed = focus;
            return c.targetFound ? focus : nullptr;
        });
        EXPECT_EQ(NameOf(action->GetCameraTarget(c.useFallback)), c.expected);
        EXPECT_EQ(handed, &target->Transform());
        // The location and the mission go, and a frame passes, before the next case adds a
        // location of its own.
        Engine::Object::Destroy(root.Get());
        Engine::Object::Destroy(mission->SceneObject().Get());
        StepFrame();
    }
}

// The checks fall between the stages of one flight: the delay ends at 0.5 s, the camera arrives at
// 1.5 s, holds until 3.5 s and is back at 4.5 s. Looking at 1, 2 and 5 s therefore catches it
// under way, holding and finished.
TEST_F(FocusCameraMissionActionTest, AShownMissionFliesThereWithItsArrowThenFinishesItsShow) {
    AddLocation(false);
    auto set = AddIsland("Level", {"M"});
    const auto mission = NewMission(R"({"_vfx": -1})");
    mission->UpdateLink();
    const auto action = ActionOf(mission);
    objects.at("M.focus")->Transform().SetPosition({10, 0, 0});

    // Starts the mission through the story code, so the focus passes through the queue and
    // includes the tutorial delay.
    mission->StartMission(true, true);
    StepFrames(10, 0.1f);  // 1 s: the camera is on its way; the link's preview still shows
    EXPECT_TRUE(action->IsActive());
    EXPECT_TRUE(action->HasHintArrow());
    EXPECT_TRUE(IsShown("M.preview"));
    // The sync belongs to the end of the show, so it must not be counted while the camera is away;
    // it becomes 1 only after the return.
    EXPECT_EQ(services->offersSyncs, 0);

    StepFrames(10, 0.1f);  // 2 s: there; the link shows (its preview goes)
    EXPECT_FALSE(IsShown("M.preview"));
    EXPECT_TRUE(action->IsActive());
    EXPECT_EQ(services->offersSyncs, 0);

    StepFrames(30, 0.1f);  // 5 s: back at the hero
    EXPECT_FALSE(action->IsActive());
    EXPECT_EQ(services->offersSyncs, 1);
    EXPECT_FALSE(services->scheduler->HasGameSessionActions());

    // Performed: the arrow goes.
    dynamic_cast<TestMissionCondition&>(*mission->Condition()).Raise(3);
    EXPECT_FALSE(action->HasHintArrow());
}

// The template holds two focus components, and the mission refers to them by id: 3 for the show, 4
// for the completion. Each must run at its own time and with its own fields.
TEST_F(FocusCameraMissionActionTest, AMissionShownWithoutTargetThenPerformedRunsItsCompleteFocus) {
    AddLocation(false);
    AddIsland("Level", {"W"});
    RegisterTemplateText("Level", "W", R"({"objects": [{"id": 1, "name": "Template", "components": [
        {"id": 2, "type": "Game.Mission", "fields": {"_showAction": 3, "_completeAction": 4}},
        {"id": 3, "type": "Game.FocusCameraMissionAction", "fields": {}},
        {"id": 4, "type": "Game.FocusCameraMissionAction", "fields": {"_showArrow": false}},
        {"id": 5, "type": "Game.Testing.TestMissionCondition", "fields": {"_targetValue": 1}}
    ]}]})");
    const auto mission = Mission::Create("Level", "W", nullptr);
    ASSERT_TRUE(mission);
    mission->UpdateLink();

    // Not asked to show its target: the show step and its end at once, the camera stays.
    mission->StartMission(false, true);
    EXPECT_FALSE(IsShown("W.preview"));
    EXPECT_EQ(services->offersSyncs, 1);
    // Two frames give the queue the chance to start a focus, so an unwanted one would be seen
    // here.
    StepFrames(2);
    EXPECT_FALSE(camera->FocusActionActive());

    // The tip button flies to the link's focus before it calls back.
    mission->OnTipAction(Logged("tip"));
    // After 0.2 s the focus has been started from the queue but is still in its 0.5 s delay, so
    // the arrow is up while the tip callback has not run.
    StepFrames(2, 0.1f);
    EXPECT_TRUE(mission->ShowActionComponent()->IsActive());
    EXPECT_TRUE(mission->ShowActionComponent()->HasHintArrow());
    EXPECT_THAT(log, IsEmpty());
    StepFrames(60, 0.1f);
    EXPECT_THAT(log, ElementsAre("tip"));

    // Performed: the show's arrow goes and the complete focus flies (to the way off the level).
    dynamic_cast<TestMissionCondition&>(*mission->Condition()).Raise(1);
    // Completion must clear the show action's hints even though another component takes over the
    // camera.
    EXPECT_FALSE(mission->ShowActionComponent()->HasHintArrow());
    StepFrames(2, 0.1f);
    EXPECT_TRUE(mission->CompleteActionComponent()->IsActive());
    // This component's template switches its arrow off, so the flight runs without one.
    EXPECT_FALSE(mission->CompleteActionComponent()->HasHintArrow());
    StepFrames(60, 0.1f);
    EXPECT_FALSE(mission->CompleteActionComponent()->IsActive());
}

// The arrow and the camera are held back by separate rules: the home exit drops only the arrow,
// the nearby tutorial stops only the camera. From the arrow at (10, 0, 0), the target (13, 2, 0)
// has a squared distance of 13 and (12, 2, 0) one of 8, on either side of the limit of 10.
TEST_F(FocusCameraMissionActionTest, HintsAreLeftOutOnTheHomeExitAndNearTheVisitIslandTutorial) {
    AddLocation(false);
    const auto target = Point("Target", {10, 0, 0});

    struct Case {
        const char* name;
        bool homeExit;
        std::optional<Engine::Vector3> tutorialTarget;
        bool arrow;
        bool cameraMoves;
    };

    const Case cases[] = {
        {"plain", false, std::nullopt, true, true},
        {"home exit pose", true, std::nullopt, false, true},
        {"tutorial target 3 away", false, Engine::Vector3{13, 2, 0}, true, true},
        {"tutorial target within the square root of 10", false, Engine::Vector3{12, 2, 0}, true,
         false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        const auto action = ActionOf(NewMission("{}", "M" + std::to_string(index++)));
        // The fake services answer with these values when the action asks for the home exit and
        // the tutorial's target; both are set again for each case, so none carries over.
        services->homeExit = c.homeExit ? target : Engine::Ref<Engine::SceneObject>();
        services->visitIslandTutorialTarget = c.tutorialTarget;
        action->SetTarget(&target->Transform(), [](Engine::Transform* focus) { return focus; });
        // Called directly instead of through the queue and without a delay, so arrow and camera
        // can be checked right after the call.
        action->ExecuteExternal(Logged("focused"), Logged("finished"), false, true);
        EXPECT_EQ(action->HasHintArrow(), c.arrow);
        EXPECT_EQ(camera->FocusActionActive(), c.cameraMoves);
        // A camera that stays means the callbacks have already run inside the call.
        if (!c.cameraMoves) {
            EXPECT_THAT(log, ElementsAre("focused", "finished"));
        }
        StepFrames(60, 0.1f);
        // After 6 s each callback has run exactly once in every case, whether the camera flew or
        // not.
        EXPECT_THAT(log, ElementsAre("focused", "finished"));
        EXPECT_FALSE(action->IsActive());
        action->RemoveHints();
    }
}

// A focus on a building site shows the silhouette of its unbought building when the site sells
// it over a floor, and the silhouette goes with the hints.
TEST_F(FocusCameraMissionActionTest, AnUnboughtFloorBuildingShowsItsSilhouetteUntilTheHintsGo) {
    AddLocation(false);
    Engine::ComponentTypes::Register<Engine::MeshFilter>();
    Engine::ComponentTypes::Register<Engine::MeshRenderer>();

    struct Case {
        const char* name;
        ResourceIndicatorType counter;
        bool bought;
        bool silhouette;
    };

    const Case cases[] = {
        {"floor", ResourceIndicatorType::Floor, false, true},
        {"another counter", ResourceIndicatorType::Simple, false, false},
        {"already built", ResourceIndicatorType::Floor, true, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto site = Point("Site", {10, 0, 0});
        // The focus has no building component of its own, so ShowHints has to find the site
        // through the parents.
        auto focus = Engine::SceneObject::Create("Focus", site->Transform());
        auto receiverObject = Engine::SceneObject::Create("Receiver");
        receiverObject->SetActive(false);
        auto receiver = receiverObject->AddComponent<LimitedResourceReceiver>();
        receiver->SetCounterType(c.counter);
        auto building = Engine::SceneObject::Create("House", site->Transform());
        // The building's own active state is what ShowHints reads as bought or unbought.
        building->SetActive(c.bought);
        building->AddComponent<Engine::MeshFilter>();
        building->AddComponent<Engine::MeshRenderer>();
        auto unlockable = site->AddComponent<UnlockableByResource>();
        unlockable->SetParts({.resourceReceiver = receiver, .object = building});

        const auto action = ActionOf(NewMission("{}", "S" + std::to_string(index++)));
        action->SetTarget(&focus->Transform(), [](Engine::Transform* target) { return target; });
        action->ExecuteExternal(nullptr, nullptr, false, true);
        // The silhouette shows once its stripped parts are gone, a frame after it is made.
        StepFrames(2, 0.1f);
        Engine::Transform* silhouette = site->Transform().Find(ObjectSilhouette::kRootName);
        // Asserts rather than expects, so a silhouette that is missing ends the test here.
        ASSERT_EQ(silhouette != nullptr, c.silhouette);
        if (silhouette != nullptr) {
            EXPECT_TRUE(silhouette->SceneObject()->ActiveInHierarchy());
            action->RemoveHints();
            // Lets a frame pass, so the destruction has taken effect before the child is looked up
            // again.
            StepFrame(0.1f);
            EXPECT_EQ(site->Transform().Find(ObjectSilhouette::kRootName), nullptr);
        }
        // The flight has to end here, or the next case would find the camera still busy.
        StepFrames(60, 0.1f);
        action->RemoveHints();
    }
}

// Covers two different refusals: the camera turning down a direct focus, and the queue turning
// down a second plain one. In both the caller is answered at once instead of being left waiting.
TEST_F(FocusCameraMissionActionTest, ABusyCameraOrQueueAnswersAtOnce) {
    AddLocation(false);
    const auto target = Point("Target", {10, 0, 0});
    const auto action = ActionOf(NewMission());
    action->SetTarget(&target->Transform(), [](Engine::Transform* focus) { return focus; });

    // The camera refuses a second focus: both callbacks at once, the action idle again.
    static_cast<void>(
        camera->FocusTarget(Point("Other", {0, 0, 9}), 0, 2, nullptr, nullptr, nullptr, false));
    // The action marks itself active before it asks the camera, so being idle afterwards shows
    // that the refusal's finish callback cleared the mark.
    action->ExecuteExternal(Logged("focused"), Logged("finished"), false, true);
    EXPECT_THAT(log, ElementsAre("focused", "finished"));
    EXPECT_FALSE(action->IsActive());
    // The other focus ends within these 6 s, which frees the camera for the queued part below.
    StepFrames(60, 0.1f);

    // A second plain focus while one waits: its callback runs at once, the first's once done.
    log.clear();
    action->Execute(Logged("first"));
    action->Execute(Logged("second"));
    // Only the refused call has answered so far; the first is in the queue and no frame has passed
    // since.
    EXPECT_THAT(log, ElementsAre("second"));
    StepFrames(60, 0.1f);
    EXPECT_THAT(log, ElementsAre("second", "first"));
}

// The queued actions refer to components that can be destroyed while they wait. They must still
// call back and complete, or the queue would stop at them.
TEST_F(FocusCameraMissionActionTest, QueuedActionsWhoseComponentIsGoneCompleteAtOnce) {
    const auto mission = NewMission();
    const auto action = ActionOf(mission);
    auto info = Engine::SceneObject::Create("Info")->AddComponent<FocusCameraInfoAction>();
    // The actions are built by hand instead of through Execute, so the test keeps hold of them and
    // can ask each one whether it completed.
    const std::vector<std::shared_ptr<GameSessionAction>> actions = {
        std::make_shared<FocusCameraMissionGameSessionAction>(action, Logged("mission focused"),
                                                              Logged("mission finished"), true),
        std::make_shared<FocusCameraSimpleGameSessionAction>(action, Logged("simple")),
        std::make_shared<FocusCameraInfoGameSessionAction>(info),
    };
    // A screen holds the queue until the components are gone.
    auto blocker = std::make_shared<HeldAction>();
    // Added before the others, so none of them can start while its component still exists.
    services->scheduler->AddAction(blocker);
    for (const auto& queued : actions) {
        services->scheduler->AddAction(queued);
    }
    Engine::Object::Destroy(mission->SceneObject().Get());
    Engine::Object::Destroy(info->SceneObject().Get());
    // The destruction gets a frame to take effect while the blocker still holds the queue.
    StepFrame();
    blocker->SetCompleted();
    StepFrames(10);
    // The log follows the order of the queue. The info action has no callback to log, so only the
    // completion check below covers it.
    EXPECT_THAT(log, ElementsAre("mission focused", "mission finished", "simple"));
    for (const auto& queued : actions) {
        EXPECT_TRUE(queued->IsCompleted());
    }
    EXPECT_FALSE(services->scheduler->HasGameSessionActions());
}

// Takes the path where nothing can be flown to: the target function gives null and the fallback
// finds no way off. The UI arrow at the card is then the only hint left.
TEST_F(FocusCameraMissionActionTest, WithoutATargetTheUIArrowShowsForTwoSeconds) {
    AddLocation(true);  // a battle zone without caves: no fallback either
    auto holder = Engine::SceneObject::Create("Templates");
    // The template's parent is switched off, so the original itself is not shown, only what the
    // factory makes from it.
    holder->SetActive(false);
    auto original =
        Engine::SceneObject::Create("Arrow", holder->Transform())->AddComponent<HintArrowUI>();
    Engine::SceneObject::Create("HintArrowUIFactory")
        ->AddComponent<HintArrowUIFactory>()
        ->SetTemplate(original);
    auto card = Engine::SceneObject::Create("Card");
    auto rect = card->AddComponent<Engine::UI::RectTransform>();
    const auto action = ActionOf(NewMission(R"({"_showArrowUI": true})"));
    action->SetTarget(
        nullptr, [](Engine::Transform*) { return nullptr; }, rect.Get());

    // A delay is asked for, yet both callbacks run inside the call, because the delay belongs to a
    // flight and there is none.
    action->ExecuteExternal(Logged("focused"), Logged("finished"), true, true);
    EXPECT_THAT(log, ElementsAre("focused", "finished"));
    EXPECT_TRUE(action->HasHintArrowUI());
    // The world arrow needs a target to stand on, so it is absent although its switch is on by
    // default.
    EXPECT_FALSE(action->HasHintArrow());
    // 19 frames make 1.9 s, just short of the arrow's two seconds; two more make 2.1 s, and it
    // must be gone.
    StepFrames(19, 0.1f);
    EXPECT_TRUE(action->HasHintArrowUI());
    StepFrames(2, 0.1f);
    EXPECT_FALSE(action->HasHintArrowUI());
}

}  // namespace
}  // namespace Game::Testing
