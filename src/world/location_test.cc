/*
 * Loads small levels through the scene manager and checks what their root credits, starts, plays,
 * reports and stores. Workers, the recording services, the bootstrap log and the WasLoaded
 * listener write to one shared log, so a test can assert the order between them. The fixtures
 * build on each other: a save and a bare level, then recorded services with ground to walk on,
 * then runs with their own settings and save, then a game manager with events. A level is
 * assembled under an inactive root, and frames stepped afterwards let its load and start run.
 * Registrations are process-wide, so the fixtures undo theirs.
 */
#include "world/location.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/play/game_manager.h"
#include "host/framework/bootstrap_logger.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/navigation/nav_mesh_surface.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/production_area.h"
#include "save/purchases_area.h"
#include "save/quests_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/timers_and_offers_area.h"
#include "settings/ai_enemy_type.h"
#include "world/helpers.h"
#include "world/location_setup_services.h"
#include "world/location_visit_services.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Writes "<name> <seconds>" for each credit and the main storage it was given.
class RecordingWorker final : public OfflineLocationBehaviour {
public:
    RecordingWorker(std::shared_ptr<std::vector<std::string>> log, std::string name)
        : _log(std::move(log))
        , _name(std::move(name)) {}

    // The cast cuts the fraction off, so 90.7 would be written as "90" and the tests compare whole
    // seconds. The level and storage names come from the base class, so the line also shows that a
    // worker on a child object was tied to its root's level.
    void DoResourceCollectorWork(double offlineTime) override {
        _log->push_back(_name + " " + std::to_string(static_cast<long long>(offlineTime)) + " "
                        + LevelName() + "/" + MainStorageName());
    }

private:
    std::shared_ptr<std::vector<std::string>> _log;
    std::string _name;
};

class LocationTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The member initialisers have run before this body, so `services` and `_provider` exist.
    // `save` points to the data of the provider installed here; a test that installs another
    // provider must read it again.
    LocationTest() {
        GameSaveServices::SetCurrent(services);
        Testing::InstallSaveProvider(_provider);
        save = _provider->Data();
    }

    ~LocationTest() override {
        // The derived fixtures' destructors have run by now, so their recorders are already
        // unregistered. The restart still comes before the save services go, so whatever it ends
        // can use them.
        Restart();
        GameSaveServices::SetCurrent(nullptr);
    }

    // Loads the level "Level" whose root holds two offline workers, one of them on a child.
    Engine::Ref<Location> LoadLevel(bool island, bool disableOfflineMining = false) {
        Engine::SceneManager::AddSceneToApplication(
            "Level", [this, island, disableOfflineMining](Engine::Scene scene) {
                auto root = Engine::SceneObject::Create("Level", scene);
                // The root stays inactive until its settings, its own worker and the child's
                // worker are in place. Activated earlier, it could begin with half a level.
                root->SetActive(false);
                location = root->AddComponent<Location>();
                location->SetIsIsland(island);
                location->SetDisableOfflineMining(disableOfflineMining);
                location->SetCommonStorage("LevelStorage", UpgradeType::PlayerStorageCapacity);
                root->AddComponent<RecordingWorker>(log, "Mine");
                auto farm = Engine::SceneObject::Create("Farm", scene);
                farm->Transform().SetParent(&root->Transform());
                farm->AddComponent<RecordingWorker>(log, "Farm");
                root->SetActive(true);
            });
        (void)Engine::SceneManager::LoadSceneAsync("Level");
        // The load's result is dropped; this frame completes the load, which runs the builder
        // above and so sets `location` for the return.
        StepFrame();
        return location;
    }

    // Leaves the level for an empty scene (the last loaded scene cannot be unloaded).
    void Unload(const std::string& level) {
        Engine::SceneManager::AddSceneToApplication("Empty", [](Engine::Scene) {});
        (void)Engine::SceneManager::LoadSceneAsync("Empty");
        StepFrame();
        EXPECT_FALSE(Engine::SceneManager::GetSceneByName(level).IsLoaded());
    }

    // The island was last online `seconds` before the device clock's now.
    void LastOnline(double seconds) {
        // The update stamps the level with the clock's now and the second call moves that stamp
        // back, so the order matters. After LastOnline(600) and a clock moved on by 60, the time
        // away reads 660.
        SaveArea<ProductionArea>(save)->UpdateLastIslandOnlineTime("Level");
        SaveArea<ProductionArea>(save)->DateBackIslandOnlineTime("Level", seconds);
    }

    std::shared_ptr<Testing::RecordingServices> services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<GameSaveData> save;
    // Shared with the workers and the recorder, which hold the same pointer. Tests empty the
    // vector in place; a new vector would leave them writing to the old one.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    Engine::Ref<Location> location;
};

TEST_F(LocationTest, EveryWorkerGetsTheTimeAwayOnceWhateverItsLength) {
    struct Case {
        const char* name;
        double away;
        const char* mine;
        const char* farm;
    };

    // 31'536'000 is 365 days of 86'400 seconds. The second case is there to show that a long
    // absence is credited in full: an upper limit on the credit would change its numbers.
    const Case cases[] = {
        {"two hours", 7200, "Mine 7200 Level/LevelStorage", "Farm 7200 Level/LevelStorage"},
        {"one year", 31'536'000, "Mine 31536000 Level/LevelStorage",
         "Farm 31536000 Level/LevelStorage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        Restart();
        GameSaveServices::SetCurrent(services);
        Testing::InstallSaveProvider(_provider);
        // Both cases use the same provider, so the second starts with the save the first left.
        // This call overwrites the stamp of that visit, which would otherwise decide the time
        // away.
        LastOnline(c.away);
        // The credit is told once, before the workers work.
        const Runtime::ScopedSubscription told = Location::OfflineTimeCredited().Subscribe(
            [this](const std::string& level, double seconds) {
                log->push_back("Told " + level + " "
                               + std::to_string(static_cast<long long>(seconds)));
            });
        LoadLevel(true);
        EXPECT_THAT(*log,
                    ElementsAre("Told Level " + std::to_string(static_cast<long long>(c.away)),
                                c.mine, c.farm));
        // The value is the seconds since the stored stamp. The clock has not moved since
        // LastOnline, so the full time away, 7200 in the first case, would still stand here had
        // the visit not stored a new stamp.
        EXPECT_EQ(SaveArea<ProductionArea>(save)->GetIslandOnlineTime("Level"), 0);  // stored again
    }
}

TEST_F(LocationTest, AFirstVisitCreditsNothingAndAReturnFromTheBackgroundCreditsTheGap) {
    LoadLevel(false);
    // Nothing was stored for this level, so the time away is 0, and yet the workers are called: a
    // credit of nothing is still a call, unlike switched-off mining, where the log stays empty.
    EXPECT_THAT(*log, ElementsAre("Mine 0 Level/LevelStorage", "Farm 0 Level/LevelStorage"));
    log->clear();
    Engine::ApplicationMessages::SendPause(true);
    // The clock moves between the pause and the return, which makes the gap of 90 seconds. The
    // level is no island here, so the credit on return does not depend on being one.
    services->deviceNow = services->deviceNow.AddSeconds(90);
    Engine::ApplicationMessages::SendPause(false);
    EXPECT_THAT(*log, ElementsAre("Mine 90 Level/LevelStorage", "Farm 90 Level/LevelStorage"));
}

TEST_F(LocationTest, ADeviceClockSetBackAndRightAgainCreditsNoExtraTime) {
    LoadLevel(true);
    log->clear();
    const Runtime::DateTime right = services->deviceNow;
    services->deviceNow = right.AddSeconds(-3600);
    Engine::ApplicationMessages::SendPause(true);
    Engine::ApplicationMessages::SendPause(false);
    // From the lowered clock to this one are 3610 seconds, but the expected credit is 10: the time
    // since the level loaded at `right`. A count restarted from the lower reading would hand out
    // the extra hour. Pause and return fall on the same instant, so the 10 seconds are not the gap
    // between them.
    services->deviceNow = right.AddSeconds(10);
    Engine::ApplicationMessages::SendPause(true);
    Engine::ApplicationMessages::SendPause(false);
    EXPECT_THAT(*log, ElementsAre("Mine 0 Level/LevelStorage", "Farm 0 Level/LevelStorage",
                                  "Mine 10 Level/LevelStorage", "Farm 10 Level/LevelStorage"));
}

TEST_F(LocationTest, SwitchedOffMiningCreditsNothingAndLeavesTheStoredTime) {
    LastOnline(600);
    LoadLevel(false, true);
    // The stamp is 600 seconds old at the load and 660 after this step. Reading exactly 660 below
    // shows that neither the load nor the pause and return wrote a new one.
    services->deviceNow = services->deviceNow.AddSeconds(60);
    Engine::ApplicationMessages::SendPause(true);
    Engine::ApplicationMessages::SendPause(false);
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(SaveArea<ProductionArea>(save)->GetIslandOnlineTime("Level"), 660);
}

TEST_F(LocationTest, OnlyIslandsStoreTheirTimeWhenTheSaveIsWritten) {
    struct Case {
        bool island;
        double awayAfterSave;
    };

    // The order of the cases matters, as they share one save. The island's case leaves a stamp at
    // the clock reading at which the arena then loads; 300 more seconds pass, and the arena's save
    // must leave that stamp alone, so 300 is read. The island's own save writes a new stamp and
    // reads 0.
    for (const Case& c : {Case{true, 0}, Case{false, 300}}) {
        SCOPED_TRACE(c.island ? "island" : "arena");
        Restart();
        GameSaveServices::SetCurrent(services);
        Testing::InstallSaveProvider(_provider);
        LoadLevel(c.island);
        services->deviceNow = services->deviceNow.AddSeconds(300);
        SaveArea<Loomwork::LoomGameSaveData>(save)
            ->OnBeforeSave();  // a save written while the level runs, autosaves included
        EXPECT_EQ(SaveArea<ProductionArea>(save)->GetIslandOnlineTime("Level"), c.awayAfterSave);
    }
}

TEST_F(LocationTest, AnIslandStoresItsTimeWhenItsRootIsDisabledOrItsSceneUnloaded) {
    for (bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "scene unloaded" : "root disabled");
        LoadLevel(true);
        services->deviceNow = services->deviceNow.AddSeconds(45);
        if (unload) {
            Unload("Level");
            ASSERT_FALSE(location);
        } else {
            location->SetEnabled(false);
        }
        // These five seconds tell the stamp of the level's end from the one stored at its load:
        // without a store at the end, 45 + 5 = 50 would be read instead of 5.
        services->deviceNow = services->deviceNow.AddSeconds(5);
        // Stored under the level's name, also while its scene unloads.
        EXPECT_EQ(SaveArea<ProductionArea>(save)->GetIslandOnlineTime("Level"), 5);
        EXPECT_EQ(SaveArea<ProductionArea>(save)->GetIslandOnlineTime(""), 0);
    }
}

// Every call of the level root, and the bootstrap log's lines, in one list.
class RecordingLocationServices final : public LocationSetupServices,
                                        public LocationVisitServices,
                                        public Loomwork::Loggers::IBootstrapLoggerExtension {
public:
    explicit RecordingLocationServices(std::shared_ptr<std::vector<std::string>> log)
        : _log(std::move(log)) {}

    void StopSeaRollen() override { Write("stop sea roll"); }

    void MoveCameraToPosition(const Engine::Vector3& position) override {
        Write("camera to " + Position(position));
    }

    void SetCameraBackgroundColor(const Engine::Color& color) override {
        // Only the one expected colour gets a line of its own. A different value is logged as
        // "other colour", which fails the ordered list of the start test.
        Write(color == Engine::Color{0.2274f, 0.247f, 0.3764f, 1} ? "clear colour"
                                                                  : "other colour");
    }

    void StopFocusRoutine() override { Write("stop focus"); }

    void NewIslandWasLoaded(bool hideProgressBar, bool hideHeader) override {
        Write(std::string("hud ") + (hideProgressBar ? "hides" : "shows") + " bar, "
              + (hideHeader ? "hides" : "shows") + " header");
    }

    void TrackIslandEvent(std::string_view event) override { Write(std::string(event)); }

    void RaidIslandOpen() override { Write("raid island open"); }

    Engine::Ref<Engine::Behaviour> CreatePlayerCharacter(PlayerCharacterType) override {
        Write("create hero");
        // The hero is a real object, so the level has something to hold and follow. Its component
        // gets a separate list that nobody reads, which keeps its lines out of the level's log.
        return Engine::SceneObject::Create("Hero")->AddComponent<Engine::Testing::Recorder>(
            std::make_shared<std::vector<std::string>>(), "Hero");
    }

    void AddDefaultOfflineWorker(Engine::SceneObject&) override { Write("default worker"); }

    void LoadMissionsForCurrentLevel(bool useCameraFallback) override {
        Write(std::string("missions") + (useCameraFallback ? " with fallback" : ""));
    }

    void LinkExistedMissionsToTheCurrentLevel() override { Write("link missions"); }

    // The flag is not written, so the log shows the camera fallback for the level's missions only.
    void LoadQuestMissionForCurrentLevel(bool) override { Write("quest missions"); }

    void OfferControllersLevelLoaded() override { Write("offers"); }

    void ShowArenaTimer(bool show) override { Write(show ? "arena timer" : "no arena timer"); }

    std::optional<LiveEventMusic> ActiveEventMusic() override { return eventMusic; }

    void RemoveQuestNPCPointsDuplicates() override { Write("npc points deduplicated"); }

    void ClearNPCPoints(const std::set<std::string>& keep) override {
        // With no owner to keep, the line ends at the colon, as the start test expects. A set
        // iterates in sorted order, so the names come alphabetically, whatever the order in which
        // the level chose them.
        std::string line = "npc points kept:";
        for (const std::string& owner : keep) {
            line += " " + owner;
        }
        Write(line);
    }

    bool CreateEventToolPickup(UpgradeType type, const Engine::Vector3& position,
                               std::function<void()> collected) override {
        Write("tool " + Runtime::EnumName(type) + " at " + Position(position));
        // Kept so that a test can play the hero's pickup at a moment of its choice. Returning true
        // tells the level that a pickup was made.
        toolCollected = std::move(collected);
        return true;
    }

    int CaveEnemySpawnPointCount() override { return 12; }

    void TrackDungeon(DungeonReport report, const DungeonStatistics& statistics) override {
        // Indexed by the value of DungeonReport, so the names must stay in the enum's order:
        // Started is 0 and Leaved is 5. The wave is written for Failed only, the one report that
        // it belongs to.
        static constexpr const char* kNames[] = {"started",        "revive",    "failed",
                                                 "items restored", "completed", "leaved"};
        Write(
            "dungeon " + std::string(kNames[static_cast<int>(report)]) + " " + statistics.level
            + " " + std::to_string(statistics.totalEnemies) + " "
            + std::to_string(statistics.enemiesKilled) + " " + std::to_string(statistics.seconds)
            + (report == DungeonReport::Failed ? " wave " + std::to_string(statistics.wave) : ""));
    }

    void OnLocationExit(const std::string& level) override { Write("exit " + level); }

    void UnlinkCurrentMission() override { Write("unlink mission"); }

    std::shared_ptr<void> FollowPlayerCharacterLife(Engine::Behaviour&,
                                                    std::function<void()> killed,
                                                    std::function<void()> revived) override {
        heroKilled = std::move(killed);
        heroRevived = std::move(revived);
        auto handle = std::make_shared<int>();
        // Only a weak pointer stays here, so the handle lives just as long as the level holds it.
        // A strong copy would keep it alive and hide a level that forgot to let go.
        following = handle;
        return handle;
    }

    Runtime::Task<bool> DownloadInBackground(std::string key) override {
        Write("download " + key);
        co_return downloads;
    }

    void LoggerStarted() override {}

    void LoggerStopped() override {}

    void MessageReceived(Runtime::LogType, Runtime::TimeSpan, std::string_view message) override {
        std::string line(message);
        // The agent's state at the moment of the message is added to the line, which is how the
        // log proves that the enemy's agent is off while the navigation mesh is built. Without an
        // agent the message is written as it came.
        if (agent) {
            line += agent->Enabled() ? " (agent on)" : " (agent off)";
        }
        Write(line);
    }

    void MessageLogged(std::string_view) override {}

    bool downloads = true;
    Engine::Ref<Engine::NavMeshAgent> agent;
    std::optional<LiveEventMusic> eventMusic;
    std::function<void()> toolCollected;
    std::function<void()> heroKilled;
    std::function<void()> heroRevived;
    // Alive while the level follows the hero.
    std::weak_ptr<int> following;

private:
    static std::string Position(const Engine::Vector3& position) {
        // Height is left out and the fractions are cut off: the spawn point at (5, 0, 7) becomes
        // "5,7".
        return std::to_string(static_cast<int>(position.x)) + ","
               + std::to_string(static_cast<int>(position.z));
    }

    void Write(std::string line) { _log->push_back(std::move(line)); }

    std::shared_ptr<std::vector<std::string>> _log;
};

// The level "Level" with a walkable box, a spawn point at (5, 7) and an enemy's agent under the
// root, started under the recording services and the bootstrap log.
class LocationStartTest : public LocationTest {
protected:
    LocationStartTest() {
        // One object stands behind both service interfaces and the bootstrap log, so the calls of
        // all three land in one list in the order they were made.
        LocationSetupServices::SetCurrent(recorder);
        LocationVisitServices::SetCurrent(recorder);
        Loomwork::Loggers::BootstrapLoggerSettings settings;
        settings.SetReleaseLoggingMode(Halden::BootstrapLoggingMode::Summary);
        settings.SetDevLoggingMode(Halden::BootstrapLoggingMode::Summary);
        auto logger = std::make_shared<Loomwork::Loggers::BootstrapLogger>(settings);
        logger->AddExtension(recorder);
        Loomwork::Loggers::BootstrapLogger::SetCurrent(logger);
        logger->Start();
        log->clear();  // its start lines
    }

    ~LocationStartTest() override {
        // The registrations hold shared pointers, so without these resets the recorder would
        // outlive the test and answer the levels of the next one.
        Loomwork::Loggers::BootstrapLogger::SetCurrent(nullptr);
        LocationSetupServices::SetCurrent(nullptr);
        LocationVisitServices::SetCurrent(nullptr);
    }

    // `authored` runs while the scene is built and its root is inactive, so it stands for what the
    // level's scene has set. `beforeStart` runs after the load's frame, when the root is active
    // but its navigation mesh is not built yet; three more frames then carry the start to its end.
    void StartLevel(const std::string& name, bool island,
                    std::function<void(Location&)> beforeStart = nullptr,
                    std::function<void(Location&)> authored = nullptr) {
        // The builder runs later, during the load, so it takes the name, the flag and the callback
        // by value.
        Engine::SceneManager::AddSceneToApplication(
            name, [this, name, island, authored](Engine::Scene scene) {
                auto root = Engine::SceneObject::Create(name, scene);
                root->SetActive(false);
                auto ground = Engine::SceneObject::Create("Ground", root->Transform());
                // The box is 1 high, so a centre at -0.5 puts its top at height 0, where the spawn
                // point lies. It is 40 wide and deep, from -20 to 20 on both axes, so the spawn
                // point at (5, 7) is well inside.
                ground->Transform().SetPosition({0, -0.5f, 0});
                ground->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
                auto surface = ground->AddComponent<Engine::NavMeshSurface>();
                auto spawn = Engine::SceneObject::Create("SpawnPoint", root->Transform());
                spawn->Transform().SetPosition({5, 0, 7});
                auto enemy = Engine::SceneObject::Create("Enemy", root->Transform());
                recorder->agent = enemy->AddComponent<Engine::NavMeshAgent>();
                location = root->AddComponent<Location>();
                location->SetIsIsland(island);
                location->SetNavMeshSurfaces({surface});
                location->SetPlayerCharacterSpawnPoint(spawn);
                location->SetCommonStorage("LevelStorage", UpgradeType::PlayerStorageCapacity);
                root->AddComponent<RecordingWorker>(log, "Mine");
                // Writes to the same list as the services, which places the event among their
                // calls: after the offers and before the arena timer.
                location->WasLoaded.Add([this] { log->push_back("WasLoaded"); });
                if (authored) {
                    authored(*location);
                }
                root->SetActive(true);
            });
        (void)Engine::SceneManager::LoadSceneAsync(name);
        StepFrame();
        if (beforeStart) {
            beforeStart(*location);
        }
        StepFrames(3);
    }

    std::shared_ptr<RecordingLocationServices> recorder =
        std::make_shared<RecordingLocationServices>(log);
};

TEST_F(LocationStartTest, TheLevelStartsInItsFixedOrder) {
    StartLevel("Level", true);
    // The list is exact, so an extra, missing or moved call fails it. The offline credit comes
    // before the build, and the hero is created only after the mesh is there. Missions follow the
    // hero, and WasLoaded follows them all, so its listeners meet a level with its hero and
    // missions.
    EXPECT_THAT(*log, ElementsAre("stop sea roll", "hud shows bar, shows header", "camera to 5,7",
                                  "clear colour", "download AntEnemy", "default worker",
                                  "Mine 0 Level/LevelStorage", "npc points deduplicated",
                                  "npc points kept:", "island_enter",
                                  ">> Build NavMesh (agent off)", "<< Build NavMesh (agent off)",
                                  "stop focus", "create hero", "missions with fallback",
                                  "quest missions", "offers", "WasLoaded", "no arena timer"));
    EXPECT_TRUE(location->IsNavMeshBuilded());
    EXPECT_TRUE(recorder->agent->Enabled());  // given back its state
    EXPECT_TRUE(Location::WasPlayerSpawned());
    EXPECT_TRUE(location->HasFullEnemySet());
    // The missions above were still loaded with the fallback, so the flag is true during the first
    // start and is cleared by the time that start has ended.
    EXPECT_FALSE(Location::UseCameraFallback());  // only the first start of a run
}

TEST_F(LocationStartTest, ALevelStartedWithoutOutlinesHidesThemOnEveryRendererBelowItsRoot) {
    StrokeMaterial::RegisterBuiltIns();
    Location::SetRemoveObjectStrokes(true);
    Engine::Ref<Engine::MeshRenderer> hidden;
    StartLevel("Level", true, [&hidden](Location& level) {
        // The child is added after the load's frame and is inactive. It therefore checks two
        // things: the outlines are looked for during the later frames of the start, and the search
        // does not pass over inactive objects.
        auto child = Engine::SceneObject::Create("Hidden", level.Transform());
        child->SetActive(false);
        hidden = child->AddComponent<Engine::MeshRenderer>();
        hidden->SetSharedMaterials({Engine::Material::Create("Object_Stroke")});
    });
    // The switch is static, so it would carry over to other levels. It is put back before the
    // check, so a failed check cannot leave it on.
    Location::SetRemoveObjectStrokes(false);
    EXPECT_EQ(hidden->SharedMaterials()[0]->Name(), StrokeMaterial::TransparentPath);
}

TEST_F(LocationStartTest, NavigationCallbacksRunOnceAfterTheNextRebuildOrAtOnceWhenBuilt) {
    std::vector<std::string> calls;
    StartLevel("Level", true, [&calls](Location& level) {
        EXPECT_FALSE(level.IsNavMeshBuilded());
        (void)level.SubscribeOnNavMeshBuilded([&calls] { calls.push_back("first"); });
        // While the mesh is not built, subscribing returns a handle and the callback waits. The
        // handle is what takes the callback back, so "taken" must be missing from the calls after
        // the build.
        const auto taken = level.SubscribeOnNavMeshBuilded([&calls] { calls.push_back("taken"); });
        ASSERT_TRUE(taken.has_value());
        level.UnsubscribeOnNavMeshBuilded(*taken);
    });
    EXPECT_THAT(calls, ElementsAre("first"));
    location->RebuildNavMesh();
    EXPECT_THAT(calls, ElementsAre("first"));  // not again on a later rebuild
    // With the mesh built, the callback runs inside this call and there is nothing left to
    // unsubscribe, so no handle comes back. Code that keeps handles has to allow for the empty
    // result.
    EXPECT_FALSE(location->SubscribeOnNavMeshBuilded([&calls] { calls.push_back("late"); }));
    EXPECT_THAT(calls, ElementsAre("first", "late"));
}

TEST_F(LocationStartTest, TheHubVisitIsReportedOnTheFirstHubStartOfARunOnly) {
    struct Visit {
        const char* level;
        bool reported;
    };

    // Process-wide: the visits of one run share it.
    for (const Visit& visit : {Visit{"Level", false}, Visit{"Hub", true}, Visit{"Hub", false}}) {
        SCOPED_TRACE(visit.level);
        log->clear();
        StartLevel(visit.level, false);
        // `reported` compares as 1 or 0, so the check fails on a missing report and also on one
        // made twice. The first visit shows that another level neither reports nor uses up the
        // report of the hub's visit.
        EXPECT_EQ(std::count(log->begin(), log->end(), "raid island open"), visit.reported);
        EXPECT_TRUE(Location::HubEnteringTracked() || std::string(visit.level) == "Level");
        Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::GetSceneByName(visit.level));
        StepFrame();
    }
}

TEST_F(LocationStartTest, AFailedEnemyDownloadLeavesTheLocalEnemies) {
    // The recorder now answers the download of the enemy content with false. The level must still
    // start, only without its full enemy set; the start order test loads the same level with the
    // answer true.
    recorder->downloads = false;
    StartLevel("Level", true);
    EXPECT_FALSE(location->HasFullEnemySet());
}

TEST_F(LocationStartTest, OlderSavesAreRepairedOnceAtTheLevelStart) {
    struct Case {
        const char* name;
        bool portalBought;
        int redInCrystalPurchase;
        int redAfterFirst;
    };

    // The save says in each case that the red stone was found. It is handed back only when no
    // trace of it is left: 1 in the first case, but 0 when the portal's storage already holds it
    // or the portal was bought. The green stone is not marked as found and stays at 0.
    const Case cases[] = {
        {"a found stone missing from both storages", false, 0, 1},
        {"a stone already given to the portal", false, 1, 0},
        {"the portal bought", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        _provider = std::make_shared<Testing::RecordingProvider>();  // a save of its own
        Testing::InstallSaveProvider(_provider);
        save = _provider->Data();
        SaveArea<ProductionArea>(save)->SetRedPortalStoneWasFound(true);
        SaveArea<ResourceStorageArea>(save)->AddResource("CrystalPortalPurchase",
                                                         ResourceType::PortalStoneRed,
                                                         c.redInCrystalPurchase, "test", true);
        if (c.portalBought) {
            SaveArea<PurchasesArea>(save)->PurchaseProduct("CrystalPortalPurchase", false);
        }
        // Only one of the two products checked at the end is bought by the test. The other must be
        // bought by the time the level has started twice.
        SaveArea<PurchasesArea>(save)->PurchaseProduct("6ea53f3f-aa80-4894-827a-df2fbb0e3bf9",
                                                       false);
        StartLevel("Level", true);
        EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage",
                                                                   ResourceType::PortalStoneRed),
                  c.redAfterFirst);
        EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage",
                                                                   ResourceType::PortalStoneGreen),
                  0);
        Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::GetSceneByName("Level"));
        StepFrame();
        // The second start finds the stone already in the player's storage. The first case must
        // still read 1 after it, not 2, and the other two must stay at 0.
        StartLevel("Level", true);
        EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("PlayerStorage",
                                                                   ResourceType::PortalStoneRed),
                  c.redAfterFirst);  // once
        // Both products of the pair are bought to last.
        for (const char* id :
             {"1f188260-4946-4a86-9799-7bf3896dddf2", "6ea53f3f-aa80-4894-827a-df2fbb0e3bf9"}) {
            EXPECT_TRUE(SaveArea<PurchasesArea>(save)->IsProductPurchased(id));
            // A false result means that the purchase could not be taken back, for the product the
            // test bought as well as for its partner.
            EXPECT_FALSE(SaveArea<PurchasesArea>(save)->RevertProductPurchase(id));
        }
    }
}

// Five plain sequences and the keeper's, opened by "M1"; the princess waits for her house.
constexpr const char* kQuestSettings = R"({"_questSettings": {
    "_questsEnabled": true, "_questStartAfterMission": "M1", "_keeperQuestStartAfterMission": "M1",
    "_keeperQuestStartAfterQuestSequence": "", "_maxAwailableQuests": 2,
    "_quests": [{"_id": "a"}, {"_id": "b"}, {"_id": "c"}, {"_id": "d"}, {"_id": "e"}, {"_id": "k"}],
    "_questSequences": [
        {"_id": "s1", "_ownerType": "Adult", "_quests": ["a"]},
        {"_id": "s2", "_ownerType": "Adult", "_quests": ["b"]},
        {"_id": "s3", "_ownerType": "Adult", "_quests": ["c"]},
        {"_id": "s4", "_ownerType": "Adult", "_quests": ["d"]},
        {"_id": "s5", "_ownerType": "Adult", "_quests": ["e"]},
        {"_id": "sk", "_ownerType": "Keeper", "_quests": ["k"]}],
    "_questNpcs": ["Princess", "Smith", "Level_Keeper"],
    "_npcs": [{"_id": "Princess", "_questOwnerType": "Adult", "_houseReceiverId": "PrincessHouse"},
              {"_id": "Smith", "_questOwnerType": "Adult"},
              {"_id": "Level_Keeper", "_questOwnerType": "Keeper"}]
}})";

class LocationVisitTest : public LocationStartTest {
protected:
    // Drops a scripted generator that a test has installed, so that later tests do not draw from
    // its script. This runs before the base fixtures' destructors.
    ~LocationVisitTest() override { Engine::Random::SetGenerator(nullptr); }

    // A new run with a save of its own and `settings`.
    void NewRun(const char* settings) {
        // The restart comes first, so the new settings and save are in place before a level loads.
        // `save` must be read again at the end, or the test would go on preparing the old save
        // while the level uses the new one.
        Restart();
        Testing::InstallSettings(settings);
        _provider = std::make_shared<Testing::RecordingProvider>();
        Testing::InstallSaveProvider(_provider);
        save = _provider->Data();
    }

    // The lines that start with one of `prefixes`, in their order.
    std::vector<std::string> Lines(std::initializer_list<std::string_view> prefixes) const {
        std::vector<std::string> lines;
        // Leaves out the start's other lines, so a test can compare just the reports it is about.
        // Capturing `prefixes` by value copies no strings: the copy refers to the caller's list,
        // which lives until this call ends.
        std::copy_if(log->begin(), log->end(), std::back_inserter(lines),
                     [prefixes](const std::string& line) {
                         return std::any_of(
                             prefixes.begin(), prefixes.end(),
                             [&line](std::string_view p) { return line.starts_with(p); });
                     });
        return lines;
    }
};

TEST_F(LocationVisitTest, QuestGiversAreTheSavedOnesWithinTheBudgetThenThePrincessAndTheKeeper) {
    struct Case {
        const char* name;
        bool savedOwners;
        bool houseBought;
        const char* kept;
    };

    const Case cases[] = {
        {"saved givers up to the budget, the keeper's saved sequence not counted", true, false,
         "npc points kept: Fisher Level_Keeper Settler"},
        {"the princess joins past the budget once her house is bought", true, true,
         "npc points kept: Fisher Level_Keeper Princess Settler"},
        {"a free budget goes to the other givers", false, true,
         "npc points kept: Level_Keeper Princess Smith"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun(kQuestSettings);
        SaveArea<MissionsArea>(save)->SetMissionCompleted("M1");
        if (c.savedOwners) {
            // The settings allow two quests at a time. Settler on s1 and Fisher on s2 fill that
            // budget, so Ghost on s3 is one too many, while the keeper's sequence sk takes no
            // place. Without these owners both places are free and go to Princess and Smith.
            SaveArea<QuestsArea>(save)->SetSequenceOwner("s1", "Settler");
            SaveArea<QuestsArea>(save)->SetSequenceOwner("sk", "Level_Keeper");
            SaveArea<QuestsArea>(save)->SetSequenceOwner("s2", "Fisher");
            SaveArea<QuestsArea>(save)->SetSequenceOwner("s3", "Ghost");
        }
        if (c.houseBought) {
            SaveArea<PurchasesArea>(save)->PurchaseProduct("PrincessHouse", false);
        }
        // The settings' three givers shuffled: two draws.
        Engine::Testing::ScriptedRandom::Install()->Ints({0, 0});
        log->clear();
        StartLevel("Level", true);
        // The line holds the whole set of names, so an owner too many fails the match just as a
        // missing one does.
        EXPECT_THAT(*log, ::testing::Contains(std::string(c.kept)));
        EXPECT_FALSE(location->IsQuestOwnerInPriority("Ghost"));  // over the budget
        EXPECT_TRUE(location->IsQuestOwnerInPriority("Level_Keeper"));
    }
}

TEST_F(LocationVisitTest, QuestGiversAreChosenAgainAfterASequenceUntilTheRootIsDisabled) {
    NewRun(kQuestSettings);
    SaveArea<MissionsArea>(save)->SetMissionCompleted("M1");
    const auto random = Engine::Testing::ScriptedRandom::Install();
    // The shuffle of the three givers takes two numbers, so 2 and 1 serve the choice at the
    // level's start and 0 and 0 the one after the completed sequence.
    random->Ints({2, 1, 0, 0});  // two choices
    StartLevel("Level", true);
    EXPECT_FALSE(location->IsQuestOwnerInPriority("Princess"));
    SaveArea<PurchasesArea>(save)->PurchaseProduct("PrincessHouse", false);
    log->clear();
    SaveArea<QuestsArea>(save)->SequenceCompleted.Raise();
    EXPECT_THAT(*log, ElementsAre("npc points deduplicated",
                                  "npc points kept: Level_Keeper Princess Smith"));
    EXPECT_TRUE(location->IsQuestOwnerInPriority("Princess"));
    using Draw = Engine::Testing::ScriptedRandom::Draw;
    // Four draws in all, two for each choice, over ranges that shrink from 3 to 2. Buying the
    // house therefore made no choice of its own; the princess had to wait for the next completed
    // sequence.
    EXPECT_THAT(random->Draws(), ElementsAre(Draw{true, 0, 3}, Draw{true, 0, 2}, Draw{true, 0, 3},
                                             Draw{true, 0, 2}));
    // A disabled root must have let go of both signals raised below. A handler left behind would
    // write the quest givers' lines again.
    location->SetEnabled(false);
    log->clear();
    SaveArea<MissionsArea>(save)->PrepareTutorialComplete.Raise();
    SaveArea<QuestsArea>(save)->SequenceCompleted.Raise();
    EXPECT_TRUE(log->empty());
}

TEST_F(LocationVisitTest, TheLevelPlaylistGathersTheIntroAndTheEventsTracks) {
    struct Case {
        const char* name;
        bool introCutscene;
        std::optional<LiveEventMusic> event;
        std::vector<std::string> playlist;
        PlaylistMode mode;
    };

    using Tracks = std::vector<std::string>;
    // The track mode is a sum of flags, kIntro = 1 and kPlaylist = 2. With 3, e1 opens the list
    // and comes again behind the level's tracks, followed by e2 and e3; with 2 the event's tracks
    // are only appended; with 1, e1 only opens. A track that opens the list also changes the mode
    // to IntroThanRandomized. An empty track name is skipped in both places, so the mode stays
    // RandomizedPool.
    const Case cases[] = {
        {"the level's own", false, std::nullopt, {"m1", "m2"}, PlaylistMode::RandomizedPool},
        {"the intro before the first mission",
         true,
         std::nullopt,
         {"intro", "m1", "m2"},
         PlaylistMode::IntroThanRandomized},
        {"an event's first track opening and closing the list",
         false,
         LiveEventMusic{{}, Tracks{"e1", "e2", "e3"}, 3, false},
         {"e1", "m1", "m2", "e1", "e2", "e3"},
         PlaylistMode::IntroThanRandomized},
        {"an event appending its tracks",
         false,
         LiveEventMusic{{"Level"}, Tracks{"e1", "e2"}, 2},
         {"m1", "m2", "e1", "e2"},
         PlaylistMode::RandomizedPool},
        {"an event of another level",
         false,
         LiveEventMusic{{"Hub"}, Tracks{"e1"}, 3},
         {"m1", "m2"},
         PlaylistMode::RandomizedPool},
        {"an event whose first track is empty",
         false,
         LiveEventMusic{{}, Tracks{"", "e2"}, 3},
         {"m1", "m2", "e2"},
         PlaylistMode::RandomizedPool},
        {"the intro ahead of an event",
         true,
         LiveEventMusic{{}, Tracks{"e1"}, 1},
         {"intro", "e1", "m1", "m2"},
         PlaylistMode::IntroThanRandomized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun(c.introCutscene ? R"({"_introSettings": {"_enableStartCutscene": true}})" : "{}");
        recorder->eventMusic = c.event;
        StartLevel("Level", true, nullptr, [](Location& level) {
            level.SetMusic({"m1", "m2"}, "intro");
        });
        // An assertion that ends the test, because reading an empty optional on the next lines
        // would be undefined.
        ASSERT_TRUE(location->ActualMusic().has_value());
        EXPECT_EQ(*location->ActualMusic(), c.playlist);
        EXPECT_EQ(location->GetPlaylistMode(), c.mode);
        // Later starts of the same visit keep the playlist.
        recorder->eventMusic = LiveEventMusic{{}, Tracks{"late"}, 2};
        // The event's music has been swapped for "late" just before, so a list gathered anew would
        // end with that track. The comparison with the first playlist shows that it was kept.
        location->StartLevelMusic(false, false);
        EXPECT_EQ(*location->ActualMusic(), c.playlist);
    }
}

// The live events controller of the game manager: one event at a time.
class FakeGameEvents final : public IGameEventsController {
public:
    void TryReleaseChallengeMissions() override {}

    void UpdateEvents() override {}

    void Dispose() override {}

    std::string GetActiveEventIslandName() const override { return island; }

    // An empty id stands for "no event", so a test switches the event on by setting `eventId`
    // alone.
    bool IsEventActive() const override { return !eventId.empty(); }

    std::string ActiveEventId() const override { return eventId; }

    std::string eventId;
    std::string island;
};

class LocationEventTest : public LocationVisitTest {
protected:
    LocationEventTest() {
        manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        Engine::Object::DontDestroyOnLoad(manager->SceneObject().Get());  // outlives the levels
        // The test keeps its share of the controller, so it can raise EventStarted on the very
        // object that the manager holds.
        manager->SetGameEventsController(events);
    }

    std::shared_ptr<FakeGameEvents> events = std::make_shared<FakeGameEvents>();
    Engine::Ref<GameManager> manager;
};

TEST_F(LocationEventTest, AStartedEventReplaysTheLevelsMusicWithItsTracksOutsideBattleZones) {
    using Playlist = std::optional<std::vector<std::string>>;

    struct Case {
        const char* name;
        bool battleZone;
        bool loopFirstTrack;
        Playlist playlist;
    };

    const Case cases[] = {
        {"a level", false, false, Playlist{{"m1", "e1", "e2"}}},
        // The looped track plays alone; the level's playlist stays.
        {"a level whose event loops its first track", false, true, Playlist{{"m1"}}},
        // A battle zone plays its dungeon lists, never the level's playlist.
        {"a battle zone", true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel("Level", true, nullptr, [&c](Location& level) {
            level.SetMusic({"m1"}, "");
            level.SetBattleZone(c.battleZone);
        });
        // Set only after the level has started, so the first start plays the level's own track and
        // the raised event alone can bring in e1 and e2. Mode 2 appends them behind m1.
        recorder->eventMusic = LiveEventMusic{{}, {"e1", "e2"}, 2, c.loopFirstTrack};
        events->EventStarted.Raise(*events, "Xmas");
        EXPECT_EQ(location->ActualMusic(), c.playlist);
        // Cleared before the next case, whose level would otherwise start with the event's tracks
        // already in its list.
        recorder->eventMusic.reset();
        Unload("Level");
    }
    // The controller outlives the levels, so a handler left by an unloaded root would be called on
    // a destroyed object at the next event.
    EXPECT_TRUE(events->EventStarted.Empty());  // every root let go at its destruction
}

TEST_F(LocationEventTest, TheEventsToolIsDroppedOnItsIslandTwoSecondsInUntilItIsTaken) {
    struct Case {
        const char* name;
        const char* eventIsland;
        bool dropped;
        bool dropsTool;
        bool spawnPoint = true;
    };

    // In this order: the save keeps the tools taken in one case for the next.
    const Case cases[] = {
        {"a level without a tools spawn point", "Level", false, false, false},
        {"the event's island", "Level", false, true},
        {"another island", "Hub", false, false},
        {"the tools taken before", "Level", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events->eventId = "Xmas";
        events->island = c.eventIsland;
        if (c.dropped) {
            SaveArea<TimersAndOffersArea>(save)->SetEventToolsDropped("Xmas");
        }
        // Starts capturing before the level loads, so the warning is caught whichever frame of the
        // start writes it. A new capture per case keeps the counts apart.
        Runtime::ConsoleCapture console;
        StartLevel("Level", true, nullptr, [&c](Location& level) {
            if (c.spawnPoint) {
                auto point = Engine::SceneObject::Create("Tools", level.Transform());
                point->Transform().SetPosition({3, 0, 4});
                level.SetToolsSpawnPoint(point);
            }
        });
        EXPECT_THAT(Lines({"tool"}), ::testing::IsEmpty());  // 0.75 s in
        // The start's three frames made 0.75 seconds, so a frame is a quarter of a second. Ten
        // more add 2.5 and reach 3.25, past the two seconds after which the tool is dropped.
        StepFrames(10);
        EXPECT_EQ(std::count(log->begin(), log->end(), "tool XmasAxe at 3,4"), c.dropsTool);
        const std::string warning =
            "The level Level has no tools spawn point; the event's tool is not dropped.";
        EXPECT_EQ(std::ranges::count(console.Messages(), warning), c.spawnPoint ? 0 : 1);
        // Asked in the first two cases only. The pickup played at the end of the second marks the
        // tools as dropped in the save that the later cases share.
        if (c.dropsTool || !c.spawnPoint) {
            EXPECT_FALSE(SaveArea<TimersAndOffersArea>(save)->IsEventToolsDropped("Xmas"));
        }
        if (c.dropsTool) {
            // Plays the hero taking the tool. The save is marked here and not when the tool
            // appears, so a tool left lying is offered again on a later visit.
            recorder->toolCollected();
            EXPECT_TRUE(SaveArea<TimersAndOffersArea>(save)->IsEventToolsDropped("Xmas"));
        }
        log->clear();
        Unload("Level");
    }
}

TEST_F(LocationVisitTest, ABattleZoneReportsItsDungeonVisitAndItsEndOnce) {
    struct Case {
        const char* name;
        bool bossKilled;
        bool heroDies;
        std::vector<std::string> reports;
        int completions;
    };

    // The numbers in a report are the spawn points, the enemies killed and the seconds. Leaving
    // unlinks the mission, reports the end and then the exit. A death reports failure and exit at
    // once, so after the revival leaving adds just the unlinking: no "leaved" and no second exit.
    const Case cases[] = {
        {"left with the boss alive",
         false,
         false,
         {"dungeon started Cave 12 0 0", "unlink mission", "dungeon leaved Cave 12 2 2",
          "exit Cave"},
         1},
        {"left after the boss",
         true,
         false,
         {"dungeon started Cave 12 0 0", "unlink mission", "dungeon completed Cave 12 2 2",
          "exit Cave"},
         2},
        {"the hero died, was revived, then left",
         false,
         true,
         {"dungeon started Cave 12 0 0", "dungeon failed Cave 12 2 2 wave 1", "exit Cave",
          "dungeon revive Cave 12 2 2", "unlink mission"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun("{}");
        log->clear();
        StartLevel("Cave", false, nullptr, [](Location& level) { level.SetBattleZone(true); });
        int revived = 0;
        location->PlayerCharacterRevived.Add([&revived] { ++revived; });
        // Eight frames of a quarter second give the 2 that ends the later reports; the report of
        // the start still has 0.
        StepFrames(8);  // 2 s of game time
        SaveArea<MissionsArea>(save)->AddEnemyKilled(AIEnemyType::Ant, AIEnemyClass::Soldier);
        SaveArea<MissionsArea>(save)->AddEnemyKilled(AIEnemyType::Ant, AIEnemyClass::Soldier);
        if (c.bossKilled) {
            SaveArea<MissionsArea>(save)->SetKilledBossCount(1);
        }
        // A potion counts when the hero's stock of them falls; for the raid boss only while its
        // fight goes on, and so does a revival.
        SaveArea<ResourceStorageArea>(save)->SetResourceAmountForPlayer(ResourceType::HealthPotion,
                                                                        3, "test");
        // The stock falls from 3 to 2 before the boss fight, which counts for the visit only, and
        // from 2 to 1 during it, which counts for both. The potion added next raises the stock and
        // counts for neither, and the wood spent later is no potion. That makes 2 for the visit
        // and 1 for the boss.
        SaveArea<ResourceStorageArea>(save)->RemoveResourceFromPlayer(ResourceType::HealthPotion, 1,
                                                                      "test");
        location->SetIsOngoingRaidBossFight(true);
        SaveArea<ResourceStorageArea>(save)->RemoveResourceFromPlayer(ResourceType::HealthPotion, 1,
                                                                      "test");
        SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::HealthPotion, 1,
                                                                  "test");
        if (c.heroDies) {
            // Death and revival are played while the boss fight is still on, so the one revival
            // counts both for the visit and for the boss.
            recorder->heroKilled();
            recorder->heroRevived();
        }
        location->SetIsOngoingRaidBossFight(false);
        SaveArea<ResourceStorageArea>(save)->SetResourceAmountForPlayer(ResourceType::Wood, 5,
                                                                        "test");
        SaveArea<ResourceStorageArea>(save)->RemoveResourceFromPlayer(ResourceType::Wood, 5,
                                                                      "test");
        const auto visit = nlohmann::json::parse(location->GetRaidDangeonContext(""));
        const auto boss = nlohmann::json::parse(location->GetRaidDangeonContext("Queen"));
        // The default of -1 can be no real count, so a field missing from the context fails the
        // check instead of passing as 0. Both contexts were read after the fight had ended, so the
        // boss's counts outlast it.
        EXPECT_EQ(visit.value("health_potions_used", -1), 2);
        EXPECT_EQ(boss.value("health_potions_used", -1), 1);
        EXPECT_EQ(visit.value("revive_count", -1), c.heroDies ? 1 : 0);
        EXPECT_EQ(boss.value("revive_count", -1), c.heroDies ? 1 : 0);
        EXPECT_EQ(visit.value("kills", -1), 2);
        EXPECT_FALSE(visit.contains("boss_name"));
        EXPECT_EQ(boss.value("boss_name", ""), "Queen");
        Unload("Cave");
        EXPECT_EQ(Lines({"dungeon", "exit", "unlink"}), c.reports);
        EXPECT_EQ(revived, c.heroDies ? 1 : 0);
        // A visit without the boss killed leaves this number at 1, and one with the boss killed
        // gives 2.
        EXPECT_EQ(SaveArea<CavesArea>(save)->GetDungeonCompletedStat("Cave"), c.completions);
        EXPECT_TRUE(recorder->following.expired());  // the hero is no longer followed
    }
}

TEST_F(LocationVisitTest, IslandsAndTheIntroSceneKeepNoDungeonStatistics) {
    for (bool introScene : {false, true}) {
        SCOPED_TRACE(introScene ? "the intro scene" : "an island");
        NewRun("{}");
        log->clear();
        StartLevel("Level", !introScene, nullptr, [introScene](Location& level) {
            // Both levels are marked as battle zones, so it is being an island in one case and the
            // intro scene in the other that keeps the reports away. Restoring the lost items,
            // which has a report of its own in a dungeon, must stay silent too.
            level.SetBattleZone(true);
            level.SetIntroScene(introScene);
        });
        location->OnLostItemsRestored();
        Unload("Level");
        EXPECT_THAT(Lines({"dungeon"}), ::testing::IsEmpty());
    }
}

// The visit's seconds (whole seconds of game time, counted in the visit reports above) are 0 when
// the clock reads before the start or reads nothing, and at most the largest 32-bit count.
TEST_F(LocationVisitTest, TheSecondsInTheCaveStayWithinThe32BitRange) {
    struct Case {
        const char* name;
        float frameSeconds;
        int seconds;
    };

    // A NaN compares false with every bound, so a plain range check can let it through. Converting
    // it, or a value such as 3e9 above 2147483647, to int is undefined in C++, so the limits have
    // to be applied before the conversion.
    const Case cases[] = {
        {"the clock set back", -1000, 0},
        {"the clock reading nothing", std::numeric_limits<float>::quiet_NaN(), 0},
        {"beyond 32 bits", 3e9f, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun("{}");
        StartLevel("Cave", false, nullptr, [](Location& level) { level.SetBattleZone(true); });
        // One frame of this length moves the game clock straight to the odd reading, after the
        // visit has taken its start time from an ordinary one.
        Engine::Time::BeginFrame(c.frameSeconds);
        EXPECT_EQ(location->SecondsInTheCave(), c.seconds);
    }
}

}  // namespace
}  // namespace Game
