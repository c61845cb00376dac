#include "bootstrap/island_player_services.h"

#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "player/player_character.h"
#include "production/cave_resource_emitter.h"
#include "production/emitters_test_support.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "save/game_save_data.h"
#include "save/island_cave_state_container.h"
#include "save/save_test_support.h"
#include "world/entity_id.h"
#include "world/view/gameplay_camera.h"

namespace Game {
namespace {

// The stick's directions are turned by the camera the game camera's rig drives, so a hero on an
// island without one cannot be steered at all.
class IslandPlayerServicesTest : public ::testing::Test, public Engine::Testing::SceneTest {};

TEST_F(IslandPlayerServicesTest, TheStickTurnsWithTheGameCamerasView) {
    IslandPlayerServices services;
    EXPECT_EQ(services.GameCameraTransform(), nullptr);
    auto rig = GameplayCamera::CreateRig(Engine::SceneManager::GetActiveScene());
    ASSERT_TRUE(rig->Camera());
    EXPECT_EQ(services.GameCameraTransform(), &rig->Camera()->Transform());
}

// The hero's tool values reach the collector on the hero's own object, which then works the
// emitters that need that tool.
TEST_F(IslandPlayerServicesTest, TheHerosCollectorTakesTheToolPowers) {
    auto object = Engine::SceneObject::Create("Hero");
    object->SetActive(false);
    auto hero = object->AddComponent<PlayerCharacter>();
    auto collector = object->AddComponent<ResourceCollector>();
    IslandPlayerServices services;

    services.SetToolPower(*hero, UpgradeType::Axe, 2);
    services.SetToolPower(*hero, UpgradeType::Pickaxe, 1);
    services.SetToolPower(*hero, UpgradeType::Pickaxe, 0);  // taken away again

    EXPECT_EQ(collector->GetPower(UpgradeType::Axe), 2);
    EXPECT_EQ(collector->GetPower(UpgradeType::Pickaxe), 0);
    EXPECT_EQ(collector->GetPower(UpgradeType::Shovel), 0);
}

// The bag limit lands on the storage of the collector on the hero's own object.
TEST_F(IslandPlayerServicesTest, TheHerosCollectorsBagTakesTheLimit) {
    auto provider = std::make_shared<Testing::RecordingProvider>();
    provider->LoadOrCreate();
    Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
    auto object = Engine::SceneObject::Create("Hero");
    object->SetActive(false);
    auto hero = object->AddComponent<PlayerCharacter>();
    auto collector = object->AddComponent<ResourceCollector>();
    IslandPlayerServices services;
    services.SetBagLimit(*hero, 12);  // no bag yet: nothing to limit

    auto id = object->AddComponent<EntityId>();
    id->SetId(std::string(ResourceStorage::PlayerStorageName));
    auto bag = object->AddComponent<ResourceStorage>();
    bag->SetEntityId(id);
    collector->SetResourceStorage(bag);
    services.SetBagLimit(*hero, 25);

    EXPECT_EQ(provider->Data()->GetResourcesLimit("PlayerStorage"), 25);
}

// A hero dying in a cave keeps the cave's rocks as it found them: every cave rock stores its
// health into the cave's state before the restart.
class IslandPlayerServicesCaveTest : public Testing::EmitterTest {
protected:
    IslandPlayerServicesCaveTest() { InstallEmitterSettings(); }
};

TEST_F(IslandPlayerServicesCaveTest, ADeathStoresTheCaveRocksHealth) {
    auto hero = NewHero();
    auto rock = NewEmitter({.guid = "rock_1"});
    auto entity = rock->SceneObject()->AddComponent<EntityId>();
    entity->SetId("rock_1");
    auto cave = rock->SceneObject()->AddComponent<CaveResourceEmitter>();
    cave->SetParts(entity, rock);
    rock->Collect(*hero);

    IslandPlayerServices().StoreCaveResourceEmitters();
    float health = 0;
    ASSERT_TRUE(save->GetIslandCaveStateContainer(cave->CaveName())
                    .GetEntityHealthCondition("rock_1", health));
    EXPECT_EQ(health, 75);
}

}  // namespace
}  // namespace Game
