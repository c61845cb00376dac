#include "missions/scripts/intro_scripts.h"

#include <algorithm>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/play/game_session.h"
#include "missions/scripts/cut_scene_test_support.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "world/view/camera_test_support.h"
#include "world/world_component_types.h"

namespace Game::Testing {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

// A script of `type` with `fields`, its target 3 units off, its tutorial target, and both
// character groups: the escort (walkers 3 units from their point, 1 s at 3 units/s) and the
// octopus with the princess (its root 3 units from its point).
std::string IntroScene(const std::string& type, const std::string& fields) {
    return R"({"objects": [
        {"id": 1, "name": "Script", "components": [{"id": 2, "type": ")"
           + type + R"(", "fields": {
            "_target": 10, "_tutorialTarget": 11, "_octopulusWithEscort": 21,
            "_octopulusWithPrincess": 41, "_actionTrigger": 51)"
           + fields + R"(}}]},
        {"id": 10, "name": "Target", "parent": 1, "position": {"x": 3, "y": 0, "z": 0}},
        {"id": 11, "name": "TutorialTarget", "parent": 1, "position": {"x": -3, "y": 0, "z": 0}},
        {"id": 20, "name": "Escort", "parent": 1, "components": [{"id": 21, "type": "Game.IntroNPCOctopulusWithEscort",
            "fields": {"_octopulusAnimator": 23, "_crabmanAnimator": 25, "_sharkmanAnimator": 27,
                       "_target": 28, "_objectToEnable": 29, "_objectToDisable": 30}}]},
        {"id": 22, "name": "Octopus", "parent": 20, "components": [{"id": 23, "type": "Engine.Animator"}]},
        {"id": 24, "name": "Crabman", "parent": 20, "components": [{"id": 25, "type": "Engine.Animator"}]},
        {"id": 26, "name": "Sharkman", "parent": 20, "components": [{"id": 27, "type": "Engine.Animator"}]},
        {"id": 28, "name": "EscortPoint", "parent": 1, "position": {"x": 0, "y": 0, "z": 3}},
        {"id": 29, "name": "AfterEscort", "parent": 1},
        {"id": 30, "name": "WithEscort", "parent": 1},
        {"id": 40, "name": "Princess", "parent": 1, "components": [{"id": 41, "type": "Game.IntroNPCOctopulusWithPrincess",
            "fields": {"_octopulusAnimator": 43, "_princessAnimator": 45, "_root": 40, "_target": 46,
                       "_objectToEnable": 47, "_alarmSign": 48}}]},
        {"id": 42, "name": "PrincessOctopus", "parent": 40, "components": [{"id": 43, "type": "Engine.Animator"}]},
        {"id": 44, "name": "PrincessFigure", "parent": 40, "components": [{"id": 45, "type": "Engine.Animator"}]},
        {"id": 46, "name": "PrincessPoint", "parent": 1, "position": {"x": 0, "y": 0, "z": -3}},
        {"id": 47, "name": "AfterPrincess", "parent": 1},
        {"id": 48, "name": "Alarm", "parent": 40},
        {"id": 50, "name": "Zone", "parent": 1, "components": [{"id": 51, "type": "Game.PlayerActionTrigger"}]}
    ]})";
}

class IntroScriptsTest : public MissionsTest {
protected:
    static constexpr float kFrame = 0.05f;

    // A camera focus still running at a test's end would keep its routine and the camera alive:
    // let every focus end first.
    ~IntroScriptsTest() override {
        if (camera) {
            StepFrames(300, 0.1f);
        }
    }

    // The camera follows a target; a session that runs when `running`.
    void MakeIsland(bool running = true) {
        camera = NewGameplayCamera();
        StepFrame(0.1f);
        camera->SetTarget(NewCameraTarget({0, 0, -10}).Get());
        StepFrames(10, 0.1f);
        session = Engine::SceneObject::Create("Session")->AddComponent<GameSession>();
        if (running) {
            session->RunLevel();
        }
    }

    // The scene with the script of `type` (its type name).
    template <class TScript>
    Engine::Ref<TScript> MakeScript(const std::string& type, const std::string& fields = "") {
        Engine::ComponentTypes::Register<Engine::Animator>();
        RegisterWorldComponentTypes();
        Engine::Prefab::Register("Intro",
                                 std::make_shared<const Engine::Prefab>(
                                     Engine::SceneFile::Parse("Intro", IntroScene(type, fields))));
        root = Engine::Prefab::Load("Intro")->Instantiate();
        return root->GetComponent<TScript>();
    }

    Engine::SceneObject& Part(const std::string& name) const {
        Engine::SceneObject* part = FindPart(root->Transform(), name);
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }

    bool Fired(const std::string& animatorObject, const std::string& trigger) const {
        const auto animator = Part(animatorObject).GetComponent<Engine::Animator>();
        const auto& fired = animator->FiredTriggers();
        return std::find(fired.begin(), fired.end(), Engine::Animator::StringToHash(trigger))
               != fired.end();
    }

    // Seconds until the script's camera focus has ended (stepping kFrame), at most `limit`.
    float FocusSeconds(const BaseIntroScript& script, float limit = 20) {
        float elapsed = 0;
        for (float waited = 0; !script.CameraInTransition() && waited < limit; waited += kFrame) {
            StepFrame(kFrame);
        }
        while (script.CameraInTransition() && elapsed < limit) {
            StepFrame(kFrame);
            elapsed += kFrame;
        }
        return elapsed;
    }

    Engine::Ref<GameplayCamera> camera;
    Engine::Ref<GameSession> session;
    Engine::Ref<Engine::SceneObject> root;
};

TEST_F(IntroScriptsTest, TheFrameClearsThePassedFlagWaitsForTheRunningSessionThenShowsTheCard) {
    SaveArea<HomeArea>(save)->SetIntroWasPassed(true);
    MakeIsland(false);
    auto script = MakeScript<Intro3Script>("Game.Intro3Script", R"(, "_taskCardIntroShowDelay": 0.5,
             "_taskCardIntroData": {"_active": true, "_descriptionKey": "intro_3_task"})");
    EXPECT_THAT(services->calls, Contains("InitializeIntroTaskCard intro_3_task"));
    StepFrames(5, 0.1f);
    EXPECT_FALSE(SaveArea<HomeArea>(save)->IntroWasPassed());
    EXPECT_THAT(services->CallsStartingWith("ShowIntroTaskCard"), IsEmpty());
    EXPECT_FALSE(script->CameraInTransition());

    session->RunLevel();
    StepFrame(kFrame);
    EXPECT_THAT(services->calls, Contains("ShowIntroTaskCard 0.5"));
    ASSERT_TRUE(script->CameraInTransition());
    // The card's tip during the script's own focus is dropped; after it, it shows the tutorial
    // target (as far away as the level's target) for a second too.
    ASSERT_TRUE(services->introCard && services->introCard->TipAction);
    services->introCard->TipAction();
    const float first = FocusSeconds(*script) + kFrame;
    services->introCard->TipAction();
    EXPECT_TRUE(script->CameraInTransition());
    EXPECT_NEAR(FocusSeconds(*script), first, 3 * kFrame);
}

TEST_F(IntroScriptsTest, TheScriptsThatStartFromTheirZonesSetNoCardUp) {
    MakeIsland();
    auto script = MakeScript<Intro2Script>(
        "Game.Intro2Script",
        R"(, "_taskCardIntroData": {"_active": true, "_descriptionKey": "intro_2_task"})");
    StepFrames(3, 0.1f);
    EXPECT_THAT(services->CallsStartingWith("InitializeIntroTaskCard"), IsEmpty());
    EXPECT_THAT(services->calls, Contains("ShowIntroTaskCard 0.0"));
    EXPECT_FALSE(script->CameraInTransition());
    EXPECT_FALSE(Fired("PrincessOctopus", "Walk"));

    auto hero = Engine::SceneObject::Create("Hero")->AddComponent<PlayerCharacterTarget>();
    Part("Zone").GetComponent<PlayerActionTrigger>()->Trigger(*hero);
    StepFrame(kFrame);
    EXPECT_TRUE(Fired("PrincessOctopus", "Walk"));
    EXPECT_TRUE(script->CameraInTransition());
}

// Each script holds its target as long as its level asks; the camera's flights there and back
// are the same for all, so the holds differ by the difference of their times.
TEST_F(IntroScriptsTest, EachScriptHoldsItsTargetForItsTime) {
    struct Case {
        const char* name;
        float seconds;
    };

    float baseline = 0;
    for (const Case c : {Case{"Game.Intro3Script", 1}, Case{"Game.Intro4EnteringScript", 1},
                         Case{"Game.Intro4RoomScript", 1}, Case{"Game.Intro4ExitScript", 2},
                         Case{"Game.Intro1Script", 3}}) {
        SCOPED_TRACE(c.name);
        // The restart keeps the save: the last case's session lets go of it first.
        if (session) {
            session->SceneObject()->SetActive(false);
        }
        Restart();
        MakeIsland();
        const auto script = MakeScript<BaseIntroScript>(c.name);
        ASSERT_TRUE(script);
        const float seconds = FocusSeconds(*script);
        if (baseline == 0) {
            baseline = seconds;
        }
        EXPECT_NEAR(seconds - baseline, c.seconds - 1, 2 * kFrame);
    }
    // The first level's script also grants the starting wood and sends the escort off; the
    // castle's exit sends the princess off as the camera arrives.
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource(
                  std::string(PlayerStorage::kPlayerStorageId), ResourceType::Wood),
              Intro1Script::kStartWood);
    EXPECT_TRUE(Fired("Octopus", "Hero"));
}

TEST_F(IntroScriptsTest, TheCastleExitSendsThePrincessOffAsTheCameraArrives) {
    MakeIsland();
    auto script = MakeScript<Intro4ExitScript>("Game.Intro4ExitScript");
    StepFrames(2, kFrame);  // the start, then the running session seen
    ASSERT_TRUE(script->CameraInTransition());
    EXPECT_FALSE(Fired("PrincessOctopus", "Walk"));
    // The flight there takes well under the 2 s hold: the walk has started by half-way.
    while (script->CameraInTransition() && !Fired("PrincessOctopus", "Walk")) {
        StepFrame(kFrame);
    }
    EXPECT_TRUE(script->CameraInTransition());
    EXPECT_TRUE(Fired("PrincessOctopus", "Walk"));
}

TEST_F(IntroScriptsTest, TheEscortLeavesOneByOneAndTheOctopusThenTheObjectsSwap) {
    MakeIsland(false);
    MakeScript<Intro3Script>("Game.Intro3Script");
    auto escort = Part("Escort").GetComponent<IntroNPCOctopulusWithEscort>();
    EXPECT_FALSE(Part("AfterEscort").ActiveSelf());
    EXPECT_TRUE(Part("WithEscort").ActiveSelf());
    escort->Go();
    EXPECT_TRUE(Fired("Octopus", "Hero"));
    StepFrames(14, 0.1f);  // 1.4 s: nobody walks yet
    EXPECT_FALSE(Fired("Octopus", "WalkEmpty"));
    StepFrames(2, 0.1f);
    EXPECT_TRUE(Fired("Octopus", "WalkEmpty"));
    EXPECT_FALSE(Fired("Crabman", "WalkEmpty"));
    StepFrames(12, 0.1f);  // 2.8 s: the octopus arrived at 2.5 s and vanished
    EXPECT_FALSE(Part("Octopus").ActiveSelf());
    EXPECT_EQ(Part("Octopus").Transform().Position(), Engine::Vector3(0, 0, 3));
    EXPECT_FALSE(Part("WithEscort").ActiveSelf());
    EXPECT_TRUE(Part("Sharkman").ActiveSelf());
    StepFrames(15, 0.1f);  // 4.3 s
    EXPECT_FALSE(Part("AfterEscort").ActiveSelf());
    StepFrames(4, 0.1f);
    EXPECT_TRUE(Part("AfterEscort").ActiveSelf());
    EXPECT_FALSE(Part("Sharkman").ActiveSelf());
}

TEST_F(IntroScriptsTest, ThePrincessStrugglesUntilHerGroupWalksOffAndItsAlarmFacesBack) {
    MakeIsland(false);
    MakeScript<Intro3Script>("Game.Intro3Script");
    EXPECT_TRUE(Fired("PrincessFigure", "Resist"));
    EXPECT_FALSE(Part("AfterPrincess").ActiveSelf());
    Part("Alarm").Transform().SetForward(Engine::Vector3::Right());
    StepFrame(0.1f);
    EXPECT_LT(
        Engine::Vector3::Distance(Part("Alarm").Transform().Forward(), Engine::Vector3::Back()),
        1e-4f);
    Part("Princess").GetComponent<IntroNPCOctopulusWithPrincess>()->Go();
    StepFrames(13, 0.1f);  // 3 units at 3 units/s, then the vanishing frame
    EXPECT_FALSE(Part("Princess").ActiveSelf());
    EXPECT_TRUE(Part("AfterPrincess").ActiveSelf());
}

}  // namespace
}  // namespace Game::Testing
