/*
 * Checks the start cut scene in two parts: whether the script stays active after its creation,
 * given the settings and the save, and how a full play moves the kidnapper and then ends the
 * intro. Settings and save have to be prepared before the scene is instantiated, since the script
 * decides in Awake.
 */
#include "missions/scripts/level_intro_script.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/story/missions_test_support.h"
#include "platform/engine/animator.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/missions_area.h"
#include "save/save_test_support.h"
#include "world/view/camera_test_support.h"

namespace Game::Testing {
namespace {

// The intro under a level root: the kidnapper 6 units from its go-target (2 s at 3 units/s).
constexpr const char* kIntroScene = R"({"objects": [
    {"id": 1, "name": "Intro", "components": [
        {"id": 2, "type": "Game.LevelIntroScript", "fields": {
            "_kidnapperTransform": 10, "_kidnapperGoTarget": 11, "_kidnapperCameraTarget": 12}}]},
    {"id": 10, "name": "Kidnapper", "parent": 1, "position": {"x": 0, "y": 0, "z": 0}},
    {"id": 11, "name": "GoTarget", "parent": 1, "position": {"x": 6, "y": 0, "z": 0}},
    {"id": 12, "name": "CameraTarget", "parent": 1, "position": {"x": 3, "y": 0, "z": 0}}
]})";

class LevelIntroScriptTest : public MissionsTest {
protected:
    // The intro settings, installed before anything reads the settings.
    static void AllowStartCutscene(bool enabled) {
        // Only the one switch is given.
        InstallSettings(std::string(R"({"_introSettings": {"_enableStartCutscene": )")
                        + (enabled ? "true" : "false") + "}}");
    }

    static Engine::Ref<LevelIntroScript> MakeIntro() {
        Engine::Prefab::Register("Intro", std::make_shared<const Engine::Prefab>(
                                              Engine::SceneFile::Parse("Intro", kIntroScene)));
        return Engine::Prefab::Load("Intro")->Instantiate()->GetComponent<LevelIntroScript>();
    }
};

TEST_F(LevelIntroScriptTest, TheIntroStaysOnlyWhenAllowedAndNoMissionIsCompleted) {
    struct Case {
        bool enabled;
        bool missionCompleted;
        bool available;
    };

    // The available case comes first because a restart keeps the save, and the refused cases
    // record the cut scene as shown.
    for (const Case& c :
         {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.enabled) + " " + std::to_string(c.missionCompleted));
        Restart();
        AllowStartCutscene(c.enabled);
        if (c.missionCompleted) {
            SaveArea<MissionsArea>(save)->SetMissionCompleted("Level_Harvest_Wood");
        }
        EXPECT_EQ(MakeIntro()->IsAvailable(), c.available);
        // An intro that stays has not been shown yet; one that is refused records itself as shown
        // at once.
        EXPECT_EQ(SaveArea<HomeArea>(save)->StartCutsceneWasShown(), !c.available);
    }
}

// The camera flies to the kidnapper and holds 3.5 s; the kidnapper walks its 6 units in 2 s
// meanwhile, and the script switches itself off once the camera is back.
TEST_F(LevelIntroScriptTest, PlayFocusesTheKidnapperWhoWalksToItsPointThenTheIntroEnds) {
    AllowStartCutscene(true);
    auto camera = NewGameplayCamera();
    StepFrame(0.1f);
    auto hero = NewCameraTarget({0, 0, -10});
    camera->SetTarget(hero.Get());
    StepFrames(10, 0.1f);
    auto intro = MakeIntro();
    // The first object listed under the intro in the scene text.
    auto kidnapper = intro->Transform().GetChild(0).SceneObject();
    bool ended = false;
    // The intro switches its own object off at the end, so Play runs on another object, which
    // stays active to see it finish.
    auto host = Engine::SceneObject::Create("Host")->AddComponent<TestCameraTarget>();
    // The routine and the flag are parameters, not captures: the lambda is a temporary, gone after
    // this statement, while parameters live on in the coroutine's frame. `done` refers to the
    // test's local, which outlasts the frames stepped below.
    host->StartRoutine([](Engine::Routine play, bool& done) -> Engine::Routine {
        co_yield std::move(play);
        done = true;
    }(intro->Play(), ended));
    // 10 s leave room for the flight there, the 3.5 s hold and the flight back.
    StepFrames(100, 0.1f);
    EXPECT_EQ(kidnapper->Transform().Position(), Engine::Vector3(6, 0, 0));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(intro->IsAvailable());
}

}  // namespace
}  // namespace Game::Testing
