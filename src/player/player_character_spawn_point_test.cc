/*
 * Checks where a newly created hero is placed and what its first moves write back to the save. The
 * fixture loads a named level, puts a spawn point, an arrival point and a named dock at positions
 * that differ from one another, and registers a hero template with a factory. A test then writes
 * its wishes into the save's areas, calls PlayerCharacter::Create and reads back the hero's
 * position, the save or the recorded service calls. Save, spawn point and recorder are shared
 * through a whole test, so a test that creates several heroes sets its inputs again for each one.
 */
#include "player/player_character_spawn_point.h"

#include <limits>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/console.h"
#include "player/player_location_setup_services.h"
#include "player/player_test_support.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "save/location_area.h"
#include "save/save_test_support.h"
#include "save/travel_type.h"
#include "settings/save_queries_test_support.h"
#include "world/location.h"
#include "world/location_setup_services.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// A level on a walkable ground with its spawn point at (10, 0, 0), a save, and a hero template
// in the scene's hero factory.
class SpawnPointTest : public Testing::PlayerTest {
protected:
    SpawnPointTest() {
        Engine::Physics::RegisterComponentTypes();
        Engine::NavMesh::RegisterComponentTypes();
        // The level is a scene of its own, so that it has a name.
        Engine::SceneManager::AddSceneToApplication("Island", [this](Engine::Scene scene) {
            // Runs at each load of the scene, so a reload replaces level with the new Location.
            level = Engine::SceneObject::Create("Level", scene)->AddComponent<Location>();
        });
        (void)Engine::SceneManager::LoadSceneAsync("Island");
        // The load is asynchronous. The step lets the callback above fill level, which is
        // dereferenced a few lines below.
        StepFrame();
        GameSaveServices::SetCurrent(saveServices);
        Testing::InstallSaveProvider(provider);
        save = provider->Data();
        AddGroundAndCamera();
        SaveArea<LocationArea>(save)->SetCurrentLocation(level->LevelName(),
                                                         TravelType::ForceTravel);
        auto point = Engine::SceneObject::Create("Spawn");
        point->Transform().SetPosition({10, 0, 0});
        auto box = point->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(true);
        // The box reaches one unit from its center on each axis. The arrival point, two units
        // away, and the dock both lie outside it, so a hero placed there does not start inside the
        // trigger.
        box->SetSize({2, 2, 2});
        spawnPoint = point->AddComponent<PlayerCharacterSpawnPoint>();
        arrival = Engine::SceneObject::Create("Arrival");
        arrival->Transform().SetPosition({12, 0, 0});
        spawnPoint->SetArrivalPoint(arrival);
        dock = Engine::SceneObject::Create("Dock");
        dock->Transform().SetPosition({-5, 0, 5});
        // The component's name is what the desired spawn point in the save is matched with.
        dock->AddComponent<PlayerCharacterNamedSpawnPoint>()->SetName("Dock");
        AddFactory();
    }

    ~SpawnPointTest() override {
        // The scene is torn down while the recording services are still current; only then are
        // they withdrawn.
        Restart();
        GameSaveServices::SetCurrent(nullptr);
    }

    void AddFactory() {
        auto templates = Engine::SceneObject::Create("Templates");
        // The inactive parent keeps the template dormant in the hierarchy, even though the
        // template's own object is switched on below.
        templates->SetActive(false);
        auto hero = NewInactiveHero(&templates->Transform());
        hero->SceneObject()->SetActive(true);
        auto factoryObject = Engine::SceneObject::Create("Heroes");
        // Inactive until the templates are set, so the factory has them by the time it is enabled.
        factoryObject->SetActive(false);
        factoryObject->AddComponent<PlayerCharacterFactory>()->SetTemplates({hero});
        factoryObject->SetActive(true);
    }

    // The save has passed the intro and asks for no rise.
    void IntroPassed() { SaveArea<HomeArea>(save)->SetIntroWasPassed(true); }

    Testing::FakeHeroState heroState;
    std::shared_ptr<Testing::RecordingServices> saveServices =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<GameSaveData> save;
    Engine::Ref<Location> level;
    Engine::Ref<PlayerCharacterSpawnPoint> spawnPoint;
    Engine::Ref<Engine::SceneObject> arrival;
    Engine::Ref<Engine::SceneObject> dock;
};

// The cases fix an order of precedence. An intro not yet passed wins over a saved position, a
// desired point that exists wins over it too, and so does a fixed spawn point. A desired name that
// matches no point falls back to the saved position, not to the spawn point.
TEST_F(SpawnPointTest, TheHeroStartsWhereTheSaveTheSpawnPointOrTravelSays) {
    struct Case {
        const char* name;
        bool introPassed;
        bool fixed;
        Engine::Vector3 saved;  // none saved when zero
        const char* desired;
        Engine::Vector3 at;
        bool lying;
    };

    const Case cases[] = {
        {"the saved position", true, false, {3, 0, 3}, "", {3, 0, 3}, false},
        {"nothing saved: the spawn point", true, false, {}, "", {10, 0, 0}, false},
        {"a fixed spawn point", true, true, {3, 0, 3}, "", {10, 0, 0}, false},
        {"a desired named point", true, false, {3, 0, 3}, "Dock", {-5, 0, 5}, false},
        {"a desired name without a point", true, false, {3, 0, 3}, "Pier", {3, 0, 3}, false},
        {"an intro never passed lies at the arrival point",
         false,
         false,
         {3, 0, 3},
         "",
         {12, 0, 0},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveArea<HomeArea>(save)->SetIntroWasPassed(c.introPassed);
        // Without this reset the position written by the case before would remain, and "nothing
        // saved" would find (3, 0, 3).
        SaveArea<LocationArea>(save)->ResetPlayerPositionForLocation(
            SaveArea<LocationArea>(save)->CurrentLocation());
        if (c.saved.SqrMagnitude() > 0) {
            SaveArea<LocationArea>(save)->SetCurrentPosition(c.saved);
        }
        spawnPoint->SetFixedPosition(c.fixed);
        SaveArea<LocationArea>(save)->SetPlayerSpawnpoint(level->LevelName(), c.desired);

        auto hero = PlayerCharacter::Create(PlayerCharacterType::Default);
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->Transform().Position(), c.at);
        EXPECT_EQ(hero->NeedRiseUp(), c.lying);
        // A lying hero is already in its pose right after Create, with no frame stepped in
        // between.
        EXPECT_EQ(hero->Animator()->GetAnimator()->CurrentState(),
                  c.lying ? Engine::Animator::StringToHash("Arrival_Pose") : 0);
        hero->Destroy();
    }
}

TEST_F(SpawnPointTest, TheLevelsStartCreatesTheHeroAtItsPlace) {
    // The fixture loaded the island before these services were current, so the level has to start
    // a second time to use them.
    LocationSetupServices::SetCurrent(std::make_shared<PlayerLocationSetupServices>());
    SaveArea<HomeArea>(save)->SetIntroWasPassed(true);
    SaveArea<LocationArea>(save)->SetCurrentPosition({3, 0, 3});
    // The island starts again, now with the hero's services.
    (void)Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::GetSceneByName("Island"));
    // Lets the unload finish before a scene of the same name is loaded again.
    StepFrame();
    (void)Engine::SceneManager::LoadSceneAsync("Island", Engine::LoadSceneMode::Additive);
    StepFrames(3);
    // The current services are global, so they are withdrawn before the checks, where a failed
    // assertion could leave the test early.
    LocationSetupServices::SetCurrent(nullptr);
    ASSERT_TRUE(Location::WasPlayerSpawned());
    // The level hands out a more general type. The cast gives null if its hero is not a
    // PlayerCharacter, which the assertion below catches.
    auto hero = Engine::Ref<PlayerCharacter>(
        std::dynamic_pointer_cast<PlayerCharacter>(level->PlayerCharacter().Shared()));
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Transform().Position(), (Engine::Vector3{3, 0, 3}));
}

TEST_F(SpawnPointTest, ANonFinitePositionIsNeverSaved) {
    SaveArea<LocationArea>(save)->SetCurrentPosition({3, 0, 3});
    // Capturing starts after the valid write, so the two entries counted below belong to the two
    // rejected writes.
    Runtime::ConsoleCapture console;
    SaveArea<LocationArea>(save)->SetCurrentPosition(
        {std::numeric_limits<float>::quiet_NaN(), 0, 0});
    SaveArea<LocationArea>(save)->SetCurrentPosition(
        {0, std::numeric_limits<float>::infinity(), 0});
    EXPECT_EQ(console.Entries().size(), 2u);
    // The fallback (10, 0, 0) differs from the stored position, so a lost position would show up
    // as well as an overwritten one.
    EXPECT_EQ(SaveArea<LocationArea>(save)->GetCurrentPosition(false, {10, 0, 0}),
              (Engine::Vector3{3, 0, 3}));
}

TEST_F(SpawnPointTest, TheFirstStickMovementStartsThePlayOnceAndAfterARiseOnceTheHeroStands) {
    IntroPassed();
    auto hero = PlayerCharacter::Create(PlayerCharacterType::Default);
    hero->OnStickMoved();
    hero->OnStickMoved();
    // Two stick movements by the same hero count as one start.
    EXPECT_EQ(services->runLevels, 1);
    hero->Destroy();

    SaveArea<HomeArea>(save)->SetIntroWasPassed(false);
    hero = PlayerCharacter::Create(PlayerCharacterType::Default);
    hero->OnDirectionUpdated({0, 1});
    StepFrame(0.02f);
    EXPECT_TRUE(SaveArea<HomeArea>(save)->IntroWasPassed());
    // This movement must neither count nor use up the one start: the total is still 1 after the
    // rise and becomes 2 with the first movement on foot.
    hero->OnStickMoved();  // still rising
    // 160 frames of 0.02 s are 3.2 s, enough for the rise to end and the agent to be enabled
    // again.
    StepFrames(160, 0.02f);
    EXPECT_TRUE(hero->Agent()->Enabled());
    EXPECT_EQ(services->runLevels, 1);
    hero->OnStickMoved();
    hero->OnStickMoved();
    EXPECT_EQ(services->runLevels, 2);
    // The list covers both heroes. It begins with RiseUp, so the first hero, which had no rise,
    // added nothing to it.
    EXPECT_THAT(services->toolUses,
                ElementsAre(CharacterAction::RiseUp, CharacterAction::RiseUpBreak,
                            CharacterAction::RiseUpBreak));
}

TEST_F(SpawnPointTest, WalkingIntoASavingSpawnPointStoresItsPlaceAndForgetsTheDesiredPoint) {
    IntroPassed();
    for (bool saving : {false, true}) {
        SCOPED_TRACE(saving ? "saving" : "not saving");
        spawnPoint->SetSavePositionInZone(saving);
        SaveArea<LocationArea>(save)->SetCurrentPosition({3, 0, 3});
        // The hero is created at the dock, outside the trigger, so the warp below is what brings
        // it into the box.
        SaveArea<LocationArea>(save)->SetPlayerSpawnpoint(level->LevelName(), "Dock");
        auto hero = PlayerCharacter::Create(PlayerCharacterType::Default);
        hero->Warp({10, 0, 0});
        StepFrame(0.02f);
        std::string point;
        EXPECT_EQ(SaveArea<LocationArea>(save)->TryGetPlayerSpawnpoint(level->LevelName(), point),
                  !saving);
        // Without saving, the named point the hero arrived at stays the level's position.
        EXPECT_EQ(SaveArea<LocationArea>(save)->GetCurrentPosition(false, {}),
                  saving ? Engine::Vector3(10, 0, 0) : Engine::Vector3(-5, 0, 5));
        hero->Destroy();
        StepFrame(0.02f);
    }
}

}  // namespace
}  // namespace Game
