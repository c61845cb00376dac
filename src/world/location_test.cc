#include "world/location.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/framework/bootstrap_logger.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/navigation/nav_mesh_surface.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "world/helpers.h"
#include "world/location_services.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Writes "<name> <seconds>" for each credit and the main storage it was given.
class RecordingWorker final : public OfflineLocationBehaviour {
public:
    RecordingWorker(std::shared_ptr<std::vector<std::string>> log, std::string name)
        : _log(std::move(log))
        , _name(std::move(name)) {}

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
    LocationTest() {
        GameSaveServices::SetCurrent(services);
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(_provider);
        save = _provider->Data();
    }

    ~LocationTest() override {
        Restart();
        GameSaveServices::SetCurrent(nullptr);
    }

    // Loads the level "Level" whose root holds two offline workers, one of them on a child.
    Engine::Ref<Location> LoadLevel(bool island, bool disableOfflineMining = false) {
        Engine::SceneManager::AddSceneToApplication(
            "Level", [this, island, disableOfflineMining](Engine::Scene scene) {
                auto root = Engine::SceneObject::Create("Level", scene);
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
        StepFrame();
        return location;
    }

    // The island was last online `seconds` before the device clock's now.
    void LastOnline(double seconds) {
        save->UpdateLastIslandOnlineTime("Level");
        save->DateBackIslandOnlineTime("Level", seconds);
    }

    std::shared_ptr<Testing::RecordingServices> services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<GameSaveData> save;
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
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(_provider);
        LastOnline(c.away);
        LoadLevel(true);
        EXPECT_THAT(*log, ElementsAre(c.mine, c.farm));
        EXPECT_EQ(save->GetIslandOnlineTime("Level"), 0);  // stored again
    }
}

TEST_F(LocationTest, AFirstVisitCreditsNothingAndAReturnFromTheBackgroundCreditsTheGap) {
    LoadLevel(false);
    EXPECT_THAT(*log, ElementsAre("Mine 0 Level/LevelStorage", "Farm 0 Level/LevelStorage"));
    log->clear();
    Engine::ApplicationMessages::SendPause(true);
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
    services->deviceNow = right.AddSeconds(10);
    Engine::ApplicationMessages::SendPause(true);
    Engine::ApplicationMessages::SendPause(false);
    EXPECT_THAT(*log, ElementsAre("Mine 0 Level/LevelStorage", "Farm 0 Level/LevelStorage",
                                  "Mine 10 Level/LevelStorage", "Farm 10 Level/LevelStorage"));
}

TEST_F(LocationTest, SwitchedOffMiningCreditsNothingAndLeavesTheStoredTime) {
    LastOnline(600);
    LoadLevel(false, true);
    services->deviceNow = services->deviceNow.AddSeconds(60);
    Engine::ApplicationMessages::SendPause(true);
    Engine::ApplicationMessages::SendPause(false);
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(save->GetIslandOnlineTime("Level"), 660);
}

TEST_F(LocationTest, OnlyIslandsStoreTheirTimeWhenTheSaveIsWritten) {
    struct Case {
        bool island;
        double awayAfterSave;
    };

    for (const Case& c : {Case{true, 0}, Case{false, 300}}) {
        SCOPED_TRACE(c.island ? "island" : "arena");
        Restart();
        GameSaveServices::SetCurrent(services);
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(_provider);
        LoadLevel(c.island);
        services->deviceNow = services->deviceNow.AddSeconds(300);
        save->OnBeforeSave();  // a save written while the level runs, autosaves included
        EXPECT_EQ(save->GetIslandOnlineTime("Level"), c.awayAfterSave);
    }
}

TEST_F(LocationTest, AnIslandStoresItsTimeWhenItsRootIsDisabled) {
    LoadLevel(true);
    services->deviceNow = services->deviceNow.AddSeconds(45);
    location->SetEnabled(false);
    services->deviceNow = services->deviceNow.AddSeconds(5);
    EXPECT_EQ(save->GetIslandOnlineTime("Level"), 5);
}

// Every call of the level root, and the bootstrap log's lines, in one list.
class RecordingLocationServices final : public LocationServices,
                                        public Loomwork::Loggers::IBootstrapLoggerExtension {
public:
    explicit RecordingLocationServices(std::shared_ptr<std::vector<std::string>> log)
        : _log(std::move(log)) {}

    void StopSeaRollen() override { Write("stop sea roll"); }

    void MoveCameraToPosition(const Engine::Vector3& position) override {
        Write("camera to " + std::to_string(static_cast<int>(position.x)) + ","
              + std::to_string(static_cast<int>(position.z)));
    }

    void SetCameraBackgroundColor(const Engine::Color& color) override {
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
        return Engine::SceneObject::Create("Hero")->AddComponent<Engine::Testing::Recorder>(
            std::make_shared<std::vector<std::string>>(), "Hero");
    }

    void AddDefaultOfflineWorker(Engine::SceneObject&) override { Write("default worker"); }

    void LoadMissionsForCurrentLevel(bool useCameraFallback) override {
        Write(std::string("missions") + (useCameraFallback ? " with fallback" : ""));
    }

    void LinkExistedMissionsToTheCurrentLevel() override { Write("link missions"); }

    void LoadQuestMissionForCurrentLevel(bool) override { Write("quest missions"); }

    void OfferControllersLevelLoaded() override { Write("offers"); }

    void ShowArenaTimer(bool show) override { Write(show ? "arena timer" : "no arena timer"); }

    Runtime::Task<bool> DownloadInBackground(std::string key) override {
        Write("download " + key);
        co_return downloads;
    }

    void LoggerStarted() override {}

    void LoggerStopped() override {}

    void MessageReceived(Runtime::LogType, Runtime::TimeSpan, std::string_view message) override {
        std::string line(message);
        if (agent) {
            line += agent->Enabled() ? " (agent on)" : " (agent off)";
        }
        Write(line);
    }

    void MessageLogged(std::string_view) override {}

    bool downloads = true;
    Engine::Ref<Engine::NavMeshAgent> agent;

private:
    void Write(std::string line) { _log->push_back(std::move(line)); }

    std::shared_ptr<std::vector<std::string>> _log;
};

// The level "Level" with a walkable box, a spawn point at (5, 7) and an enemy's agent under the
// root, started under the recording services and the bootstrap log.
class LocationStartTest : public LocationTest {
protected:
    LocationStartTest() {
        LocationServices::SetCurrent(recorder);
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
        Loomwork::Loggers::BootstrapLogger::SetCurrent(nullptr);
        LocationServices::SetCurrent(nullptr);
    }

    void StartLevel(const std::string& name, bool island,
                    std::function<void(Location&)> beforeStart = nullptr) {
        Engine::SceneManager::AddSceneToApplication(
            name, [this, name, island](Engine::Scene scene) {
                auto root = Engine::SceneObject::Create(name, scene);
                root->SetActive(false);
                auto ground = Engine::SceneObject::Create("Ground", root->Transform());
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
                location->WasLoaded.Add([this] { log->push_back("WasLoaded"); });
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
    EXPECT_THAT(*log, ElementsAre("stop sea roll", "hud shows bar, shows header", "camera to 5,7",
                                  "clear colour", "download AntEnemy", "default worker",
                                  "Mine 0 Level/LevelStorage", "island_enter",
                                  ">> Build NavMesh (agent off)", "<< Build NavMesh (agent off)",
                                  "stop focus", "create hero", "missions with fallback",
                                  "quest missions", "offers", "WasLoaded", "no arena timer"));
    EXPECT_TRUE(location->IsNavMeshBuilded());
    EXPECT_TRUE(recorder->agent->Enabled());  // given back its state
    EXPECT_TRUE(Location::WasPlayerSpawned());
    EXPECT_TRUE(location->HasFullEnemySet());
    EXPECT_FALSE(Location::UseCameraFallback());  // only the first start of a run
}

TEST_F(LocationStartTest, ALevelStartedWithoutOutlinesHidesThemOnEveryRendererBelowItsRoot) {
    StrokeMaterial::RegisterBuiltIns();
    Location::SetRemoveObjectStrokes(true);
    Engine::Ref<Engine::MeshRenderer> hidden;
    StartLevel("Level", true, [&hidden](Location& level) {
        auto child = Engine::SceneObject::Create("Hidden", level.Transform());
        child->SetActive(false);
        hidden = child->AddComponent<Engine::MeshRenderer>();
        hidden->SetSharedMaterials({Engine::Material::Create("Object_Stroke")});
    });
    Location::SetRemoveObjectStrokes(false);
    EXPECT_EQ(hidden->SharedMaterials()[0]->Name(), StrokeMaterial::TransparentPath);
}

TEST_F(LocationStartTest, NavigationCallbacksRunOnceAfterTheNextRebuildOrAtOnceWhenBuilt) {
    std::vector<std::string> calls;
    StartLevel("Level", true, [&calls](Location& level) {
        EXPECT_FALSE(level.IsNavMeshBuilded());
        (void)level.SubscribeOnNavMeshBuilded([&calls] { calls.push_back("first"); });
        const auto taken = level.SubscribeOnNavMeshBuilded([&calls] { calls.push_back("taken"); });
        ASSERT_TRUE(taken.has_value());
        level.UnsubscribeOnNavMeshBuilded(*taken);
    });
    EXPECT_THAT(calls, ElementsAre("first"));
    location->RebuildNavMesh();
    EXPECT_THAT(calls, ElementsAre("first"));  // not again on a later rebuild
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
        EXPECT_EQ(std::count(log->begin(), log->end(), "raid island open"), visit.reported);
        EXPECT_TRUE(Location::HubEnteringTracked() || std::string(visit.level) == "Level");
        Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::GetSceneByName(visit.level));
        StepFrame();
    }
}

TEST_F(LocationStartTest, AFailedEnemyDownloadLeavesTheLocalEnemies) {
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

    const Case cases[] = {
        {"a found stone missing from both storages", false, 0, 1},
        {"a stone already given to the portal", false, 1, 0},
        {"the portal bought", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        _provider = std::make_shared<Testing::RecordingProvider>();  // a save of its own
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(_provider);
        save = _provider->Data();
        save->SetRedPortalStoneWasFound(true);
        save->AddResource("CrystalPortalPurchase", ResourceType::PortalStoneRed,
                          c.redInCrystalPurchase, "test", true);
        if (c.portalBought) {
            save->PurchaseProduct("CrystalPortalPurchase", false);
        }
        save->PurchaseProduct("6ea53f3f-aa80-4894-827a-df2fbb0e3bf9", false);
        StartLevel("Level", true);
        EXPECT_EQ(save->GetResource("PlayerStorage", ResourceType::PortalStoneRed),
                  c.redAfterFirst);
        EXPECT_EQ(save->GetResource("PlayerStorage", ResourceType::PortalStoneGreen), 0);
        Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::GetSceneByName("Level"));
        StepFrame();
        StartLevel("Level", true);
        EXPECT_EQ(save->GetResource("PlayerStorage", ResourceType::PortalStoneRed),
                  c.redAfterFirst);  // once
        // Both products of the pair are bought to last.
        for (const char* id :
             {"1f188260-4946-4a86-9799-7bf3896dddf2", "6ea53f3f-aa80-4894-827a-df2fbb0e3bf9"}) {
            EXPECT_TRUE(save->IsProductPurchased(id));
            EXPECT_FALSE(save->RevertProductPurchase(id));
        }
    }
}

}  // namespace
}  // namespace Game
