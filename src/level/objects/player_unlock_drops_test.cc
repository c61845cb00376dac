#include "level/objects/player_unlock_drops.h"

#include <vector>

#include <gtest/gtest.h>

#include "buildings/upgrade_controller.h"
#include "level/objects/equipment_resource.h"
#include "level/objects/tool_resource.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "settings/game_settings.h"

namespace Game {
namespace {

// The "empty" weapon pickup and the shovel and fishing rod pickups in their factories, the level's
// upgrade controller and a switched-off hero object with its drops.
class PlayerUnlockDropsTest : public Testing::WorldObjectsTest {
protected:
    PlayerUnlockDropsTest() {
        auto templates = Engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        auto weapon = Engine::SceneObject::Create(EquipmentResource::Empty, templates->Transform())
                          ->AddComponent<EquipmentResource>();
        weapon->SetType(EquipmentResource::Empty);
        Engine::SceneObject::Create("EquipmentFactory")
            ->AddComponent<EquipmentResourceFactory>()
            ->SetTemplates({weapon});
        std::vector<Engine::Ref<ToolResource>> tools;
        for (const UpgradeType type : {UpgradeType::Shovel, UpgradeType::FishingRod}) {
            auto tool = Engine::SceneObject::Create(Runtime::EnumName(type), templates->Transform())
                            ->AddComponent<ToolResource>();
            tool->SetType(type);
            tools.push_back(tool);
        }
        Engine::SceneObject::Create("ToolFactory")
            ->AddComponent<ToolResourceFactory>()
            ->SetTemplates(tools);
        upgrades = Engine::SceneObject::Create("Upgrades")->AddComponent<UpgradeController>();
        upgrades->Initialize();
        hero = Engine::SceneObject::Create("Hero");
        hero->SetActive(false);
        hero->Transform().SetPosition({3, 0, 4});
        drops = hero->AddComponent<PlayerUnlockDrops>();
    }

    static std::vector<Engine::Ref<ToolResource>> LyingTools() {
        std::vector<Engine::Ref<ToolResource>> lying;
        for (const auto& tool : Engine::FindObjectsByType<ToolResource>()) {
            if (tool->SceneObject()->ActiveInHierarchy()) {
                lying.push_back(tool);
            }
        }
        return lying;
    }

    Engine::Ref<UpgradeController> upgrades;
    Engine::Ref<Engine::SceneObject> hero;
    Engine::Ref<PlayerUnlockDrops> drops;
};

TEST_F(PlayerUnlockDropsTest, OnlyTheToolsThatComeAsPickupsDropOne) {
    for (const UpgradeType type :
         {UpgradeType::Pickaxe, UpgradeType::Shovel, UpgradeType::FishingRod, UpgradeType::HuntTool,
          UpgradeType::Sickle, UpgradeType::SeedTool, UpgradeType::SwimmingTool,
          UpgradeType::TridentTool, UpgradeType::NewAxe, UpgradeType::NewPickaxe}) {
        EXPECT_TRUE(PlayerUnlockDrops::DropsTool(type)) << Runtime::EnumName(type);
    }
    for (const UpgradeType type :
         {UpgradeType::Axe, UpgradeType::PlayerAttackPower, UpgradeType::PlayerBagCapacity}) {
        EXPECT_FALSE(PlayerUnlockDrops::DropsTool(type)) << Runtime::EnumName(type);
    }
}

// While the hero is enabled an unlocked shovel drops its pickup at the hero and an unlock that is
// no tool drops nothing; a switched-off hero hears no unlocks.
TEST_F(PlayerUnlockDropsTest, AnUnlockedToolDropsItsPickupAtTheEnabledHero) {
    hero->SetActive(true);
    upgrades->UnlockUpgrade(UpgradeType::CrystalMines);
    EXPECT_TRUE(LyingTools().empty());
    upgrades->UnlockUpgrade(UpgradeType::Shovel);
    const auto lying = LyingTools();
    ASSERT_EQ(lying.size(), 1u);
    EXPECT_EQ(lying[0]->Type(), UpgradeType::Shovel);
    EXPECT_EQ(lying[0]->Placement(), ToolResource::kPlacement);
    EXPECT_EQ(lying[0]->Transform().Position(), Engine::Vector3(3, 0, 4));

    hero->SetActive(false);
    upgrades->UnlockUpgrade(UpgradeType::FishingRod);
    EXPECT_EQ(LyingTools().size(), 1u);
}

// The attack's unlock drops the initial weapon once: not again while it lies (a hero switched off
// and on while boarding), again at an enable after an earlier unlock when it was never taken, and
// never once the inventory holds it.
TEST_F(PlayerUnlockDropsTest, TheAttacksUnlockDropsTheInitialWeaponWhileTheInventoryLacksIt) {
    hero->SetActive(true);
    EXPECT_FALSE(drops->LyingWeapon());
    upgrades->UnlockUpgrade(UpgradeType::PlayerAttackPower);
    const Engine::Ref<EquipmentResource> weapon = drops->LyingWeapon();
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->ItemId(), GameSettings::Get().InitialWeaponId());
    EXPECT_EQ(weapon->Placement(), "unlock_inventory");
    hero->SetActive(false);
    hero->SetActive(true);
    EXPECT_EQ(drops->LyingWeapon(), weapon);
    EXPECT_EQ(Engine::FindObjectsByType<EquipmentResource>().size(), 1u);

    // The next level's hero, the attack unlocked before it was enabled.
    weapon->Destroy();
    auto next = Engine::SceneObject::Create("NextHero");
    next->SetActive(false);
    auto nextDrops = next->AddComponent<PlayerUnlockDrops>();
    next->SetActive(true);
    const Engine::Ref<EquipmentResource> again = nextDrops->LyingWeapon();
    ASSERT_TRUE(again);
    auto collector = NewCollector("Player", "PlayerStorage");
    again->Collect(*collector);
    StepFrames(5, 0.1f);
    ASSERT_TRUE(SaveArea<EquipmentArea>(save)->ContainsInventoryItem(
        GameSettings::Get().InitialWeaponId()));
    next->SetActive(false);
    next->SetActive(true);
    EXPECT_FALSE(nextDrops->LyingWeapon());
}

}  // namespace
}  // namespace Game
