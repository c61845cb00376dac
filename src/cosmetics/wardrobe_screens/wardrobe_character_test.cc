/*
 * Checks when a wardrobe preview may take an item off the hero's saved equipment. The fixture
 * installs settings and a save holding a cap and a vest, and Preview builds a small scene whose
 * model has an inventory component or lacks it. The test then asks for one slot per case and
 * compares both the answer and the saved equipment.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "cosmetics/wardrobe_screens/wardrobe_characters.h"
#include "cosmetics/wardrobe_screens/wardrobe_screens_component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "player/equipment/equipment_component_types.h"
#include "resources/equipment_item.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace wardrobe_character_test {

// A hero's preview that takes the helmet off for a look, with or without the inventory the
// wardrobe's scene gives it; the hero wears a cap and a vest.
class WardrobeCharacterTest : public ::testing::Test, protected Engine::Testing::SceneTest {
protected:
    // The component types must be registered before Preview instantiates a scene that names them,
    // and the save must be installed before Equipment is used.
    WardrobeCharacterTest() {
        RegisterEquipmentComponentTypes();
        RegisterWardrobeScreensComponentTypes();
        Testing::InstallSettings(R"({"_inventorySettings": {"_inventoryItemEconomyDescriptors": [
            {"_id": "leaf_cap", "_type": "Helmet", "_minRarity": "Common"},
            {"_id": "bark_vest", "_type": "Armor", "_minRarity": "Common"}]}})");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        // These ids match the descriptors in the settings above: the cap is the helmet and the
        // vest the armor.
        for (const char* id : {"leaf_cap", "bark_vest"}) {
            Equipment().CollectItem(std::make_shared<EquipmentItem>(id, ItemRarity::Common, 1),
                                    "test", true);
        }
    }

    // Equips the whole inventory, which puts back whatever an earlier case took off.
    static void WearAll() {
        for (const auto& item : Equipment().GetInventory()) {
            Equipment().EquipItem(item);
        }
    }

    static EquipmentArea& Equipment() { return *CurrentSaveArea<EquipmentArea>(); }

    // Builds the hero's preview with the helmet as the one slot it may take off. The component's
    // "_character": 4 points at the child object with id 4, whose component list is empty when
    // withInventory is false.
    static Engine::Ref<WardrobeCharacter> Preview(bool withInventory) {
        const std::string model =
            withInventory ? R"([{"id": 3, "type": "Game.CharacterInventory"}])" : "[]";
        const auto file = Engine::SceneFile::Parse("WardrobeHero", R"({"objects": [
            {"id": 1, "name": "WardrobeHero", "components": [{"id": 2,
                "type": "Game.WardrobeCharacter", "fields": {"_characterType": "Hero",
                "_character": 4, "_inventoryItemsForUnEquip": ["Helmet"]}}]},
            {"id": 4, "name": "WardrobeHeroModel", "parent": 1, "components": )"
                                                                       + model + "}]}");
        const auto roots = file->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        return roots.front()->GetComponent<WardrobeCharacter>();
    }
};

TEST_F(WardrobeCharacterTest, OnlyAListedSlotOfAPreviewWithItsInventoryIsTakenOff) {
    struct Case {
        const char* name;
        bool withInventory;
        EquipmentItemType slot;
        bool takenOff;
    };

    // The second case fails on the list, since armor is not in it, and the third on the model,
    // since the helmet is listed but no inventory component is there.
    const Case cases[] = {{"the helmet", true, EquipmentItemType::Helmet, true},
                          {"a slot not listed", true, EquipmentItemType::Armor, false},
                          {"no inventory on the model", false, EquipmentItemType::Helmet, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the helmet off, so without this the third would find the slot
        // empty and fail.
        WearAll();
        const auto preview = Preview(c.withInventory);
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->TryUnEquipInventoryItem(c.slot), c.takenOff);
        // The answer alone is not enough: a refusal must also leave the slot's item on in the
        // save.
        EXPECT_EQ(Equipment().GetEquippedItem(c.slot) == nullptr, c.takenOff);
        // The preview is destroyed and a frame run, so that the next case starts without this
        // one's objects.
        Engine::Object::Destroy(preview->SceneObject().Get());
        StepFrame();
    }
    // The vest was never taken off.
    EXPECT_TRUE(Equipment().GetEquippedItem(EquipmentItemType::Armor));
}

}  // namespace wardrobe_character_test
}  // namespace Game
