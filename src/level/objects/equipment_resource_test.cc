/*
 * Checks equipment pickups from creation to the saved inventory. The fixture installs a small
 * catalogue and a factory with three templates; the tests then create pickups, let a collector
 * take them and step frames until the items have arrived. They cover the choice of template, the
 * item granted from an id or from an existing item, the outline of a weapon's model, the condition
 * on the initial weapon, and ids that lack a template or a descriptor.
 */
#include "level/objects/equipment_resource.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "level/objects/world_objects_test_support.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/runtime/console.h"
#include "player/character_weapon.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "world/helpers.h"

namespace Game {
namespace {

using Testing::WorldObjectsTest;

class EquipmentResourceTest : public WorldObjectsTest {
protected:
    // A weapon and a helmet of lowest rarity Uncommon; pickup templates "empty", "leaf_cap" and
    // "lost_relic", an id the catalogue does not have.
    EquipmentResourceTest() {
        Testing::InstallSettings(R"({"_inventorySettings": {"_inventoryItemEconomyDescriptors": [
            {"_id": "wooden_sword_new", "_type": "Weapon", "_minRarity": "Common"},
            {"_id": "leaf_cap", "_type": "Helmet", "_minRarity": "Uncommon"}]}})");
        auto templates = Engine::SceneObject::Create("EquipmentTemplates");
        // The templates are created below an inactive parent, so they don't act as live pickups in
        // the scene themselves.
        templates->SetActive(false);
        std::vector<Engine::Ref<EquipmentResource>> pickups;
        for (const char* key : {EquipmentResource::Empty, "leaf_cap", "lost_relic"}) {
            auto pickup = Engine::SceneObject::Create(key, templates->Transform())
                              ->AddComponent<EquipmentResource>();
            // The type is the key the factory is asked for, so it has to equal the item id, or
            // "empty" for weapons.
            pickup->SetType(key);
            pickups.push_back(pickup);
        }
        Engine::SceneObject::Create("EquipmentFactory")
            ->AddComponent<EquipmentResourceFactory>()
            ->SetTemplates(pickups);
    }
};

TEST_F(EquipmentResourceTest, WeaponsShareTheEmptyTemplateAndEveryPickupAddsItsItem) {
    auto collector = NewCollector("Player", "PlayerStorage");
    auto helmet = EquipmentResource::Create("leaf_cap", {}, "drop");
    auto sword = EquipmentResource::Create("wooden_sword_new", {}, "drop");
    // Differs from what the id alone would give, Uncommon at level 1, so the check on the third
    // item can tell a kept item from a newly built one.
    const EquipmentItem owned("leaf_cap", ItemRarity::Rare, 4);
    auto exact = EquipmentResource::Create(owned, {}, "chest", ResourceBehaviourType::Default);
    ASSERT_TRUE(helmet && sword && exact);
    EXPECT_EQ(helmet->Type(), "leaf_cap");
    EXPECT_EQ(sword->Type(), EquipmentResource::Empty);
    EXPECT_EQ(sword->ItemId(), "wooden_sword_new");

    // The order matters: the inventory is read by index below, with the helmet at 0, the sword at
    // 1 and the exact item at 2.
    for (const auto& pickup : {helmet, sword, exact}) {
        pickup->Collect(*collector);
    }
    // Collect doesn't add the item itself, OnCollected does on arrival. Five frames of 0.1 seconds
    // give the pickups half a second to get there.
    StepFrames(5, 0.1f);
    const auto& inventory = AreaOf<EquipmentArea>(*save).GetInventory();
    ASSERT_EQ(inventory.size(), 3u);
    // From an id: a new item at the lowest rarity, level 1.
    EXPECT_EQ(inventory[0]->Id(), "leaf_cap");
    EXPECT_EQ(inventory[0]->Rarity(), ItemRarity::Uncommon);
    EXPECT_EQ(inventory[0]->StoredLevel(), 1);
    EXPECT_EQ(inventory[1]->Id(), "wooden_sword_new");
    // From an item: that very item.
    EXPECT_TRUE(inventory[2]->IsTheSame(owned));
    EXPECT_EQ(inventory[2]->Key(), owned.Key());
    ASSERT_EQ(services->vfx.size(), 3u);
    EXPECT_EQ(services->vfx[0].type, CustomVfxType::FxStars);
    // The three Collect calls above each counted one drop, and the saved document writes the
    // integer as a tagged string.
    EXPECT_EQ(Testing::DocumentOf(*save)["_equipmentFromDrop"],
              nlohmann::ordered_json::parse(R"({"$numberInt": "3"})"));
}

TEST_F(EquipmentResourceTest, ADroppedWeaponWearsTheWorldObjectsOutline) {
    // Done before the drop, because Create asks for StrokeMaterial::Object() once the weapon has a
    // view.
    StrokeMaterial::RegisterBuiltIns();
    auto templates = Engine::SceneObject::Create("WeaponViews");
    templates->SetActive(false);
    auto view = Engine::SceneObject::Create("wooden_sword_new", templates->Transform())
                    ->AddComponent<CharacterWeaponView>();
    view->SetType("wooden_sword_new");
    // The view starts with the hero's outline, so finding the object's outline at the end proves
    // that it was replaced.
    view->SceneObject()->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(
        {Engine::Material::Create("Hero_Stroke")});
    Engine::SceneObject::Create("WeaponViewFactory")
        ->AddComponent<CharacterWeaponViewFactory>()
        ->SetTemplates({view});

    auto sword = EquipmentResource::Create("wooden_sword_new", {}, "drop");
    ASSERT_TRUE(sword);
    // The "empty" template has no mesh renderer of its own, so the single one found must belong to
    // the weapon's view, attached below the pickup.
    const auto renderers = sword->SceneObject()->GetComponentsInChildren<Engine::MeshRenderer>();
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_EQ(renderers[0]->SharedMaterials()[0]->Name(), StrokeMaterial::ObjectPath);
}

TEST_F(EquipmentResourceTest, TheInitialWeaponDropsOnlyWhileTheInventoryLacksIt) {
    auto collector = NewCollector("Player", "PlayerStorage");
    auto weapon = EquipmentResource::DropInitialWeapon({});
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->ItemId(), GameSettings::Get().InitialWeaponId());
    EXPECT_EQ(weapon->Placement(), "unlock_inventory");
    // Creating the pickup leaves the inventory as it was; the weapon has to be collected and
    // arrive before the second drop is refused.
    weapon->Collect(*collector);
    StepFrames(5, 0.1f);
    ASSERT_EQ(AreaOf<EquipmentArea>(*save).GetInventory().size(), 1u);
    // The same call as at the start now gives none, since the inventory contains the weapon's id.
    EXPECT_FALSE(EquipmentResource::DropInitialWeapon({}));
}

TEST_F(EquipmentResourceTest, AnIdWithoutTemplateGivesNothingAndOneWithoutDescriptorACommonItem) {
    Runtime::ConsoleCapture console;
    // This id has neither template nor descriptor. The missing template alone ends the creation,
    // and the factory logs it.
    EXPECT_FALSE(EquipmentResource::Create("ghost_helmet", {}, "drop"));
    ASSERT_FALSE(console.Entries().empty());
    EXPECT_EQ(console.Entries().back().message,
              "Factory Game.EquipmentResourceFactory has no template with index ghost_helmet");

    auto collector = NewCollector("Player", "PlayerStorage");
    // The opposite case: a template exists, so the pickup can be made, and the missing descriptor
    // matters only on arrival.
    auto relic = EquipmentResource::Create("lost_relic", {}, "drop");
    ASSERT_TRUE(relic);
    relic->Collect(*collector);
    StepFrames(5, 0.1f);
    ASSERT_EQ(AreaOf<EquipmentArea>(*save).GetInventory().size(), 1u);
    EXPECT_EQ(AreaOf<EquipmentArea>(*save).GetInventory()[0]->Id(), "lost_relic");
    EXPECT_EQ(AreaOf<EquipmentArea>(*save).GetInventory()[0]->Rarity(), ItemRarity::Common);
    // Searches the whole log rather than its last entry, so messages logged after the error don't
    // break the check.
    EXPECT_TRUE(
        std::any_of(console.Entries().begin(), console.Entries().end(), [](const auto& entry) {
            return entry.message
                   == "Equipment item lost_relic has no descriptor; collected as Common.";
        }));
}

}  // namespace
}  // namespace Game
