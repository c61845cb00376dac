/*
 * Follows equipment pickups from creation to the saved inventory. The fixture installs settings
 * for two items and a factory with two templates; the test then creates pickups by id and from an
 * existing item, collects them and reads the save.
 */
#include "world/objects/equipment_resource.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "save/game_save_data.h"
#include "world/objects/world_objects_test_support.h"

namespace Game {
namespace {

using Testing::WorldObjectsTest;

class EquipmentResourceTest : public WorldObjectsTest {
protected:
    // A weapon and a helmet of lowest rarity Uncommon; pickup templates "empty" and "leaf_cap".
    EquipmentResourceTest() {
        Testing::InstallSettings(R"({"_inventorySettings": {"_inventoryItemEconomyDescriptors": [
            {"_id": "wooden_sword_new", "_type": "Weapon", "_minRarity": "Common"},
            {"_id": "leaf_cap", "_type": "Helmet", "_minRarity": "Uncommon"}]}})");
        auto templates = Engine::SceneObject::Create("EquipmentTemplates");
        templates->SetActive(false);
        std::vector<Engine::Ref<EquipmentResource>> pickups;
        // "wooden_sword_new" gets no template of its own, which is what makes its pickup fall back
        // to the shared empty one.
        for (const char* key : {EquipmentResource::Empty, "leaf_cap"}) {
            auto pickup = Engine::SceneObject::Create(key, templates->Transform())
                              ->AddComponent<EquipmentResource>();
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
    // Rare and 4 differ from what an id alone yields (Uncommon, level 1), so a pickup that rebuilt
    // the item from its id would be caught.
    const EquipmentItem owned("leaf_cap", ItemRarity::Rare, 4);
    auto exact = EquipmentResource::Create(owned, {}, "chest", ResourceBehaviourType::Default);
    ASSERT_TRUE(helmet && sword && exact);
    EXPECT_EQ(helmet->Type(), "leaf_cap");
    // Type() names the template used, while ItemId() keeps the item to be added.
    EXPECT_EQ(sword->Type(), EquipmentResource::Empty);
    EXPECT_EQ(sword->ItemId(), "wooden_sword_new");

    // The inventory checks below index by this order of collection.
    for (const auto& pickup : {helmet, sword, exact}) {
        pickup->Collect(*collector);
    }
    StepFrames(5, 0.1f);
    const auto& inventory = save->GetInventory();
    // Two of the three share the id "leaf_cap", so equal ids must not be merged into one entry.
    ASSERT_EQ(inventory.size(), 3u);
    // From an id: a new item at the lowest rarity, level 1.
    EXPECT_EQ(inventory[0]->Id(), "leaf_cap");
    // Comes from the cap's `_minRarity` in the installed settings.
    EXPECT_EQ(inventory[0]->Rarity(), ItemRarity::Uncommon);
    EXPECT_EQ(inventory[0]->StoredLevel(), 1);
    EXPECT_EQ(inventory[1]->Id(), "wooden_sword_new");
    // From an item: that very item.
    EXPECT_TRUE(inventory[2]->IsTheSame(owned));
    EXPECT_EQ(inventory[2]->Key(), owned.Key());
}

}  // namespace
}  // namespace Game
