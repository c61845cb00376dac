#include "bootstrap/island_player_services.h"

#include <optional>

#include <gtest/gtest.h>

#include "ai/enemies/walking_enemy.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "player/player_character.h"
#include "production/cave_resource_emitter.h"
#include "production/emitters_test_support.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/island_cave_state_container.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "world/entity_id.h"
#include "world/view/custom_vfx.h"
#include "world/view/gameplay_camera.h"
#include "world/view/world_view_component_types.h"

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

// Health bars, damage counters and world buttons stand where the game camera shows their world
// point, inside the canvas rectangle that holds them; what cannot be placed stays put.
TEST_F(IslandPlayerServicesTest, AHudElementStandsOverItsWorldPointOnTheScreen) {
    const Engine::Vector3 untouched{7, 7, 7};

    struct Case {
        const char* name;
        bool rig;
        bool parentRect;
        Engine::Vector3 parentPosition;
        // Along the camera's view; negative is behind it.
        float ahead;
        std::optional<Engine::Vector3> placed;
    };

    // The screen is 1080 x 1920: the view's centre is (540, 960).
    const Case cases[] = {
        {"in the middle of the view", true, true, {}, 10, Engine::Vector3{540, 960, 0}},
        {"inside a moved canvas", true, true, {100, 200, 0}, 10, Engine::Vector3{440, 760, 0}},
        {"behind the camera", true, true, {}, -10, std::nullopt},
        {"under no rectangle", true, false, {}, 10, std::nullopt},
        {"without a game camera", false, true, {}, 10, std::nullopt},
    };
    IslandPlayerServices services;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Restart();
        Engine::Vector3 point = each.ahead * Engine::Vector3::Forward();
        if (each.rig) {
            auto rig = GameplayCamera::CreateRig(Engine::SceneManager::GetActiveScene());
            const Engine::Transform& view = rig->Camera()->Transform();
            point = view.Position() + view.Forward() * each.ahead;
        }
        auto canvas = Engine::SceneObject::Create("Canvas");
        if (each.parentRect) {
            canvas->AddComponent<Engine::UI::RectTransform>();
        }
        canvas->Transform().SetPosition(each.parentPosition);
        auto bar = Engine::SceneObject::Create("Bar", canvas->Transform());
        auto element = bar->AddComponent<Engine::UI::RectTransform>();
        bar->Transform().SetLocalPosition(untouched);

        services.PlaceWorldToRectPoint(*element, point);

        const Engine::Vector3 placed = bar->Transform().LocalPosition();
        const Engine::Vector3 expected = each.placed.value_or(untouched);
        EXPECT_NEAR(placed.x, expected.x, 0.01f);
        EXPECT_NEAR(placed.y, expected.y, 0.01f);
        EXPECT_NEAR(placed.z, expected.z, 0.01f);
    }
}

// The stun effect rides on the hero until it is given back, and then serves the next stun.
TEST_F(IslandPlayerServicesTest, AnAttachedEffectGoesBackToItsPoolWhenReturned) {
    RegisterCustomVfxComponentTypes();
    RegisterCustomVfxFactoryComponentType();
    auto holder = Engine::SceneObject::Create("Templates");
    holder->SetActive(false);
    auto stun = Engine::SceneObject::Create("Stun", holder->Transform())->AddComponent<CustomVfx>();
    stun->SetType(CustomVfxType::FxStun);
    stun->SetLifeTime(0);
    auto effects = Engine::SceneObject::Create("Effects");
    effects->SetActive(false);
    effects->AddComponent<CustomVfxFactory>()->SetTemplates({stun});
    effects->SetActive(true);
    auto hero = Engine::SceneObject::Create("Hero");
    IslandPlayerServices services;

    const Engine::Ref<Engine::SceneObject> first =
        services.CreateAttachedVfx(CustomVfxType::FxStun, {1, 2, 3}, hero->Transform());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Transform().Parent(), &hero->Transform());
    EXPECT_EQ(first->Transform().Position(), (Engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(first->ActiveInHierarchy());

    services.ReturnVfx(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(services.CreateAttachedVfx(CustomVfxType::FxStun, {}, hero->Transform()), first);
    const Runtime::ConsoleCapture console;  // the factory reports the kind without a template
    EXPECT_FALSE(services.CreateAttachedVfx(CustomVfxType::FxHeal, {}, hero->Transform()));
}

// A hero lying down (knocked down, dead, hooked) picks nothing up until it stands again.
TEST_F(IslandPlayerServicesTest, TheHerosCollectorStopsWhileTheHeroIsDown) {
    PlayerServices::SetCurrent(std::make_shared<IslandPlayerServices>());
    auto object = Engine::SceneObject::Create("Hero");
    object->SetActive(false);
    auto hero = object->AddComponent<PlayerCharacter>();
    auto collector = object->AddComponent<ResourceCollector>();

    hero->FakeDeath(false, false, false, CharacterAction::None);
    EXPECT_FALSE(collector->ReadyToCollect());
    hero->FakeRevive();
    EXPECT_TRUE(collector->ReadyToCollect());
    PlayerServices::SetCurrent(nullptr);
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
    Testing::InstallSaveProvider(provider);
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

    EXPECT_EQ(SaveArea<ResourceStorageArea>(provider->Data())->GetResourcesLimit("PlayerStorage"),
              25);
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
    ASSERT_TRUE(SaveArea<CavesArea>(save)
                    ->GetIslandCaveStateContainer(cave->CaveName())
                    .GetEntityHealthCondition("rock_1", health));
    EXPECT_EQ(health, 75);
}

// The hero's killer is named by the type of the walking enemy whose health struck: the walker
// sits in the enemy's chase zone, a child of the enemy's object.
TEST_F(IslandPlayerServicesTest, AnEnemyIsNamedByTheTypeOfTheWalkerOfItsHealth) {
    IslandPlayerServices services;
    auto mummy = Engine::SceneObject::Create("Mummy_1");
    auto health = mummy->AddComponent<CharacterHealth>();
    auto zone = Engine::SceneObject::Create("ChaseZone", mummy->Transform());
    zone->AddComponent<WalkingEnemy>()->SetParts(health, {}, AIEnemyType::Mummy);
    EXPECT_EQ(services.EnemyTypeName(*mummy), "Mummy");
    EXPECT_EQ(services.EnemyTypeName(*zone), std::nullopt) << "the zone is not the enemy";

    // A standing enemy, a walker of another object's health and one without a type name nothing.
    auto pot = Engine::SceneObject::Create("LavaPot");
    pot->AddComponent<CharacterHealth>();
    EXPECT_EQ(services.EnemyTypeName(*pot), std::nullopt);
    Engine::SceneObject::Create("ChaseZone", pot->Transform())
        ->AddComponent<WalkingEnemy>()
        ->SetParts(health, {}, AIEnemyType::Orc);
    EXPECT_EQ(services.EnemyTypeName(*pot), std::nullopt);
    auto plain = Engine::SceneObject::Create("Plain");
    plain->AddComponent<WalkingEnemy>()->SetParts(plain->AddComponent<CharacterHealth>(), {},
                                                  AIEnemyType::None);
    EXPECT_EQ(services.EnemyTypeName(*plain), std::nullopt);
}

}  // namespace
}  // namespace Game
