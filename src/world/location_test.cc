#include "world/location.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/application_messages.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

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
        Runtime::DateTime now = services->deviceNow;
        services->deviceNow = now.AddSeconds(-seconds);
        save->UpdateLastIslandOnlineTime("Level");
        services->deviceNow = now;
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

}  // namespace
}  // namespace Game
