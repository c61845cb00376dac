#include "bootstrap/island_save_services.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "bootstrap/island_session_services.h"
#include "buildings/buildings_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "world/location.h"

namespace Game {
namespace {

class IslandSaveServicesTest : public Testing::BuildingsTest {
protected:
    IslandSaveServicesTest() { Start(R"({"_levelSettings": {"_raidHub": "RaidHub"}})"); }

    // The level `name` loaded beside the test's scene, its root set up by `setUp`.
    void LoadLevel(const std::string& name, std::function<void(Location&)> setUp) {
        Engine::SceneManager::AddSceneToApplication(
            name, [name, setUp = std::move(setUp)](Engine::Scene scene) {
                auto root = Engine::SceneObject::Create(name, scene);
                root->SetActive(false);
                setUp(*root->AddComponent<Location>());
                root->SetActive(true);
            });
        (void)Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
        for (int frame = 0; frame < 5; ++frame) {
            StepFrame();
        }
    }

    IslandSaveServices save;
    IslandSessionServices session;
};

TEST_F(IslandSaveServicesTest, WithoutALevelRootNoLevelIsLoaded) {
    EXPECT_FALSE(save.IsLevelLoaded());
    EXPECT_FALSE(save.IsIslandLevelLoaded());
    EXPECT_FALSE(save.IsBattleZone());
    EXPECT_FALSE(save.IsIntroSceneLoaded());
    EXPECT_FALSE(save.IsLevelClosedToFreePaidOffers());
    EXPECT_EQ(save.CurrentLevelName(), "");
    EXPECT_EQ(session.GetLoadedLevel().name, "");
}

TEST_F(IslandSaveServicesTest, TheLevelRootTellsWhatKindOfLevelIsLoaded) {
    struct Case {
        const char* scene;
        std::function<void(Location&)> setUp;
        bool island;
        bool closedToOffers;
    };

    const auto battleZone = [](Location& l) {
        l.SetIsIsland(true);
        l.SetBattleZone(true);
    };
    const Case cases[] = {
        {"Island_2", [](Location& l) { l.SetIsIsland(true); }, true, false},
        {"Hub", [](Location&) {}, false, true},
        {"RaidHub", [](Location&) {}, false, true},
        {"Arena_1", [](Location& l) { l.SetIsArena(true); }, false, true},
        {"Island_5", battleZone, true, true},
        {"Intro_2", [](Location& l) { l.SetIntroScene(true); }, false, true},
        {"Boss_1", [](Location& l) { l.SetBossZone(true); }, false, true},
    };
    for (const Case& c : cases) {
        LoadLevel(c.scene, c.setUp);
        const auto location = Location::Instance();
        ASSERT_TRUE(location) << c.scene;
        EXPECT_TRUE(save.IsLevelLoaded());
        EXPECT_EQ(save.CurrentLevelName(), c.scene);
        EXPECT_EQ(save.IsIslandLevelLoaded(), c.island) << c.scene;
        EXPECT_EQ(save.IsBattleZone(), location->BattleZone()) << c.scene;
        EXPECT_EQ(save.IsIntroSceneLoaded(), location->IntroScene()) << c.scene;
        EXPECT_EQ(save.IsLevelClosedToFreePaidOffers(), c.closedToOffers) << c.scene;

        const GameSessionServices::LoadedLevel level = session.GetLoadedLevel();
        EXPECT_EQ(level.name, c.scene);
        EXPECT_EQ(level.isIsland, c.island);
        EXPECT_EQ(level.isArena, location->IsArena());
        EXPECT_EQ(level.isBattleZone, location->BattleZone());
        EXPECT_EQ(level.isIntroScene, location->IntroScene());
        EXPECT_EQ(level.isBossZone, location->BossZone());
        EXPECT_EQ(level.isRaidHub, location->IsRaidHub());
        (void)Engine::SceneManager::UnloadScene(Engine::SceneManager::GetSceneByName(c.scene));
        StepFrame();
    }
}

}  // namespace
}  // namespace Game
