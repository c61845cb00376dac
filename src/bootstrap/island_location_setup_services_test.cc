/*
 * Exercises the island's setup services together with the visit, mission, session and game manager
 * services, on small scenes built in code. The first fixture installs the services, creates the
 * managers, then loads a level named "Island_2" and steps frames until its start has run;
 * listeners write what happened to a shared trace that the tests compare. The second fixture needs
 * only a session and checks the arena timer. Services under test are either driven by the level's
 * own start or called directly.
 */
#include "bootstrap/island_location_setup_services.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bootstrap/island_game_manager_services.h"
#include "bootstrap/island_location_visit_services.h"
#include "bootstrap/island_mission_services.h"
#include "bootstrap/island_session_level_services.h"
#include "buildings/buildings_test_support.h"
#include "buildings/upgrade_controller.h"
#include "game/play/game_session.h"
#include "game/play/play_test_support.h"
#include "missions/story/missions_manager.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"
#include "world/gameplay_data.h"
#include "world/location.h"
#include "world/location_setup_services.h"
#include "world/location_visit_services.h"
#include "world/view/camera_test_support.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

using ::testing::IsEmpty;

// The axe locked, the pickaxe at level 1 (power 2).
constexpr const char* kSettings = R"({
    "_upgradeSettings": {"_upgradeEconomyDescriptors": [
        {"_upgradeType": "Axe", "_initialLevel": 0},
        {"_upgradeType": "Pickaxe", "_initialLevel": 1, "_values": [2, 3]}]}})";

class IslandLocationSetupServicesTest : public Testing::BuildingsTest {
protected:
    // Every test begins from these settings; one that needs others, or a clean state per case,
    // calls Start again.
    IslandLocationSetupServicesTest() { Start(kSettings); }

    // The current services are static and would outlast the test, so both are reset for the next
    // one.
    ~IslandLocationSetupServicesTest() override {
        LocationSetupServices::SetCurrent(nullptr);
        LocationVisitServices::SetCurrent(nullptr);
    }

    // The main scene's missions manager, gameplay values and upgrades, then the level "Island_2"
    // loaded beside them and started; what they reported goes to the trace.
    void StartLevel(bool island, bool intro, bool withSingletons = true) {
        // Both services go in before the level loads, because the level's start calls them during
        // the frames stepped below.
        LocationSetupServices::SetCurrent(std::make_shared<IslandLocationSetupServices>());
        LocationVisitServices::SetCurrent(std::make_shared<IslandLocationVisitServices>());
        if (withSingletons) {
            Engine::SceneObject::Create("GameplayData")->AddComponent<GameplayData>();
            missions =
                Engine::SceneObject::Create("MissionsManager")->AddComponent<MissionsManager>();
            // The listeners are attached before the level is loaded; attached later, they would
            // miss what its start reports.
            missions->MissionsLoaded.Add([this] { trace->push_back("missions loaded"); });
            auto upgrades =
                Engine::SceneObject::Create("Upgrades")->AddComponent<UpgradeController>();
            upgrades->Initialize();
            upgrades->UpgradeUnlocked.Add([this](UpgradeType type) {
                trace->push_back("unlocked " + Runtime::EnumName(type));
            });
        }
        Engine::SceneManager::AddSceneToApplication(
            "Island_2", [island, intro](Engine::Scene scene) {
                auto root = Engine::SceneObject::Create("Island_2", scene);
                // The root stays inactive while its Location is configured, so the island and
                // intro flags are already set when activation lets the level start.
                root->SetActive(false);
                auto location = root->AddComponent<Location>();
                location->SetIsIsland(island);
                location->SetIntroScene(intro);
                root->SetActive(true);
            });
        (void)Engine::SceneManager::LoadSceneAsync("Island_2", Engine::LoadSceneMode::Additive);
        // The load is asynchronous, so its result is not awaited; stepping frames lets the scene
        // arrive and the level start.
        for (int frame = 0; frame < 5; ++frame) {
            StepFrame();
        }
    }

    Engine::Ref<MissionsManager> missions;
};

// The trace is compared whole, so order counts as well: the axe unlock must come before the
// missions are loaded. The intro is the case without an unlock.
TEST_F(IslandLocationSetupServicesTest, TheLevelStartUnlocksTheAxeAndLoadsOrLinksTheMissions) {
    struct Case {
        const char* name;
        bool island;
        bool intro;
        std::vector<std::string> trace;
        // The level whose list was loaded: the home story for an island without a list of its
        // own, none when the running missions were only linked.
        const char* missionLevel;
    };

    const std::vector<Case> cases{
        {"an island", true, false, {"unlocked Axe", "missions loaded"}, "Level"},
        {"a cave", false, false, {"unlocked Axe", "missions loaded"}, ""},
        {"the intro", true, true, {"missions loaded"}, "Level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new start; an axe unlocked or a trace line left by the case before
        // would break the comparison.
        Start(kSettings);
        StartLevel(c.island, c.intro);
        EXPECT_EQ(*trace, c.trace);
        EXPECT_EQ(missions->MissionLevel(), c.missionLevel);
        // A locked upgrade has a negative level index, so an index of 0 or more means the axe was
        // unlocked. The save is asked besides the trace to show that the unlock was stored.
        const bool axeUnlocked = SaveArea<PurchasesArea>(save)
                                     ->GetUpgradeLevelContainer("", UpgradeType::Axe)
                                     .LevelIndex()
                                 >= 0;
        EXPECT_EQ(axeUnlocked, !c.intro);
    }
}

TEST_F(IslandLocationSetupServicesTest, ALevelWithoutUpgradesOrStoryStartsAsWell) {
    // The last argument leaves out the missions manager, gameplay values and upgrades. Nothing is
    // listening then, so the trace stays empty, and the present Location shows that the start came
    // through without them.
    StartLevel(true, false, false);
    EXPECT_THAT(*trace, IsEmpty());
    EXPECT_TRUE(Location::Instance());
    // No tool template in the level: no event tool.
    EXPECT_FALSE(
        LocationVisitServices::Current().CreateEventToolPickup(UpgradeType::XmasAxe, {}, [] {}));
}

TEST_F(IslandLocationSetupServicesTest,
       TheQuestGiversOfTheLoadedLevelAnswerTheQuestsAndTheSession) {
    // One keeper sequence, k_1, holds the single quest k and opens after mission M1. Only
    // "Level_Keeper" is listed as a quest giver.
    Start(R"({"_questSettings": {"_questsEnabled": true, "_keeperQuestStartAfterMission": "M1",
        "_keeperQuestStartAfterQuestSequence": "", "_maxAwailableQuests": 1,
        "_quests": [{"_id": "k"}],
        "_questSequences": [{"_id": "k_1", "_ownerType": "Keeper", "_quests": ["k"]}],
        "_questNpcs": ["Level_Keeper"],
        "_npcs": [{"_id": "Level_Keeper", "_questOwnerType": "Keeper"}]}})");
    IslandMissionServices missionServices;
    IslandSessionLevelServices sessionServices;
    EXPECT_FALSE(missionServices.IsQuestOwnerInPriority("Level_Keeper"));  // no level loaded
    // M1 is completed before the level starts, so the keeper's sequence is already open when the
    // level loads its quest.
    SaveArea<MissionsArea>(save)->SetMissionCompleted("M1");
    StartLevel(true, false);
    EXPECT_TRUE(missionServices.IsQuestOwnerInPriority("Level_Keeper"));
    EXPECT_TRUE(sessionServices.IsQuestOwnerInPriority("Level_Keeper"));
    // The settler is not among the configured givers, so the answer is false although a quest is
    // available.
    EXPECT_FALSE(sessionServices.IsQuestOwnerInPriority("Level_Settler"));
}

TEST_F(IslandLocationSetupServicesTest, TheLevelRootAndTheGameManagerDriveTheGameCamera) {
    IslandLocationSetupServices services;
    services.StopFocusRoutine();  // no camera: nothing
    auto camera = GameplayCamera::CreateRig(Engine::SceneManager::GetActiveScene());
    camera->StartSeaRollen(1);
    services.StopSeaRollen();
    services.MoveCameraToPosition({5, 0, 7});
    // The camera does not move onto the point itself but to the position it calculates for viewing
    // that point, so the expectation goes through the same calculation.
    EXPECT_EQ(camera->Transform().Position(), camera->CalculatePosition({5, 0, 7}));
    services.SetCameraBackgroundColor(Engine::Color{0.25f, 0.5f, 0.75f, 1});
    EXPECT_EQ(camera->Camera()->BackgroundColor(), (Engine::Color{0.25f, 0.5f, 0.75f, 1}));

    // A focus still running when a level starts ends as finished.
    bool finished = false;
    camera->SetTarget(Testing::NewCameraTarget({0, 0, 0}).Get());
    camera->FocusTarget(
        Engine::SceneObject::Create("Point"), 0, 5, nullptr, [&finished] { finished = true; },
        nullptr, false);
    StepFrames(3);
    // Without a focus still running after three frames, the stop below would have nothing to end.
    ASSERT_TRUE(camera->FocusActionActive());
    // No frame is stepped after this call, so the finished callback has to run inside it.
    services.StopFocusRoutine();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(camera->FocusActionActive());

    // The game manager's teardown lets go of the target; its start enables the camera.
    IslandGameManagerServices manager;
    // Switched off first, so that finding it enabled afterwards can only be the work of
    // Initialize.
    camera->Camera()->SetEnabled(false);
    manager.Initialize("GameplayCamera");
    EXPECT_TRUE(camera->Camera()->Enabled());
    // The target set for the focus above is still held here; Deinitialize is what removes it.
    manager.Deinitialize("GameplayCamera");
    EXPECT_FALSE(camera->HasTarget());
}

TEST_F(IslandLocationSetupServicesTest,
       TheGameManagersStartMakesTheGameplayValuesOnceAndComputesThem) {
    IslandGameManagerServices manager;
    ASSERT_FALSE(GameplayData::Instance());
    manager.Initialize("GameplayData");
    const Engine::Ref<GameplayData> values = GameplayData::Instance();
    ASSERT_TRUE(values);
    EXPECT_EQ(values->SceneObject()->Scene(), Engine::SceneManager::GetActiveScene());
    // The pickaxe starts at level 1, which picks the first entry of its values [2, 3], giving 2.
    EXPECT_EQ(values->Pickaxe().Value(), 2);

    // A later start (remote configuration, a cloud save applied) recomputes the same table.
    manager.Initialize("GameplayData");
    // Identity and count are both checked: the second start must keep the same object and must not
    // leave another one in the scene.
    EXPECT_EQ(GameplayData::Instance(), values);
    EXPECT_EQ(Engine::FindObjectsByType<GameplayData>().size(), 1U);
}

// The members are constructed before the constructor body, so the folders and settings exist when
// the session run is installed with them.
class IslandArenaTimerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    IslandArenaTimerTest() {
        Restart();
        Testing::InstallSessionRun(folders, settings);
    }

    Engine::ScopedTestFolders folders;
    Testing::TestGameSettings settings;
    IslandLocationSetupServices services;
};

// The level start's arena timer is the island session's cave timer; without a session nothing
// shows it.
TEST_F(IslandArenaTimerTest, TheArenaTimerIsTheSessionsCaveTimer) {
    services.ShowArenaTimer(true);  // no session

    auto session = GameSession::Create();
    ASSERT_TRUE(session);
    const Engine::Transform* found = session->Transform().Find("CaveTimer");
    // The lookup returns a plain pointer that is dereferenced next, so a missing child ends the
    // test here.
    ASSERT_NE(found, nullptr);
    auto timer = found->SceneObject()->GetComponent<Engine::UI::UIText>();
    ASSERT_TRUE(timer);
    // Showing twice with a hide between proves that the timer can come back after it was switched
    // off.
    for (bool show : {true, false, true}) {
        services.ShowArenaTimer(show);
        EXPECT_EQ(timer->Enabled(), show);
    }
    // The session is destroyed inside the test, while the fixture's folders and settings are still
    // alive.
    Engine::Object::Destroy(session->SceneObject().Get());
}

}  // namespace
}  // namespace Game
