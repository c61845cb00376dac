#include "minigames/mine/equipment_changer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hud/layer_changer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "player/character_inventory_item.h"
#include "player/character_tool.h"
#include "player/equipment/character_inventory.h"
#include "save/save_test_support.h"

namespace Game {
namespace MineEquipmentChangerTest {

constexpr int kFigureLayer = 18;

// A miner figure: helmet and weapon item sets, an axe and a pickaxe, a lamp that is off, a layer
// changer and the changer, all switched on together once the changer is set up.
class EquipmentChangerTest : public Engine::Testing::SceneTest, public ::testing::Test {
protected:
    EquipmentChangerTest() {
        Testing::InstallSettings("{}");
        figure = Engine::SceneObject::Create("Miner");
        figure->SetActive(false);
        inventory = figure->AddComponent<CharacterInventory>();
        InventoryItemSet helmets;
        helmets.SetParts(EquipmentItemType::Helmet,
                         {Item("golden_helmet"), Item(CharacterInventory::MinersHelmet)}, {},
                         Item("bare_head"));
        InventoryItemSet weapons;
        weapons.SetParts(EquipmentItemType::Weapon, {Item("wooden_sword")});
        inventory->SetItemSets({helmets, weapons});
        tools = figure->AddComponent<CharacterToolController>();
        tools->SetParts(
            {Tool("Axe", CharacterAction::UseAxe), Tool("Pickaxe", CharacterAction::UsePickaxe)});
        lamp = Engine::SceneObject::Create("Lamp", figure->Transform());
        lamp->SetActive(false);
        layerChanger = figure->AddComponent<LayerChanger>();
        layerChanger->SetLayer(kFigureLayer);
        changer = figure->AddComponent<EquipmentChanger>();
    }

    Engine::Ref<CharacterInventoryItem> Item(const std::string& id) {
        auto item = Engine::SceneObject::Create(id, figure->Transform())
                        ->AddComponent<CharacterInventoryItem>();
        item->SetId(id);
        return item;
    }

    Engine::Ref<CharacterTool> Tool(const std::string& name, CharacterAction action) {
        auto tool =
            Engine::SceneObject::Create(name, figure->Transform())->AddComponent<CharacterTool>();
        tool->SetActions(action);
        return tool;
    }

    // The figure's children switched on, by name.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (int i = 0; i < figure->Transform().ChildCount(); ++i) {
            const auto& child = figure->Transform().GetChild(i).SceneObject();
            if (child->ActiveSelf()) {
                shown.push_back(child->Name());
            }
        }
        return shown;
    }

    Engine::Ref<Engine::SceneObject> figure;
    Engine::Ref<CharacterInventory> inventory;
    Engine::Ref<CharacterToolController> tools;
    Engine::Ref<Engine::SceneObject> lamp;
    Engine::Ref<LayerChanger> layerChanger;
    Engine::Ref<EquipmentChanger> changer;
};

// At its start the changer empties its slots, puts its items on in their order (the last of a
// slot wins, an empty id shows the empty look), puts the pickaxe in the hand, lights the lamp and
// moves the whole figure, lamp included, to its layer; nothing of it happens before the start.
TEST_F(EquipmentChangerTest, DressesTheFigureInItsOrderOnceItStarts) {
    changer->SetParts(inventory, tools, layerChanger);
    changer->SetChanges({EquipmentItemType::Weapon},
                        {{EquipmentItemType::Helmet, "golden_helmet"},
                         {EquipmentItemType::Helmet, CharacterInventory::MinersHelmet}},
                        CharacterAction::UsePickaxe, {lamp});
    figure->SetActive(true);
    layerChanger->SetLayer(0);
    layerChanger->ChangeLayer();
    layerChanger->SetLayer(kFigureLayer);
    EXPECT_FALSE(lamp->ActiveSelf());

    StepFrame();

    EXPECT_EQ(Shown(),
              (std::vector<std::string>{CharacterInventory::MinersHelmet, "Pickaxe", "Lamp"}));
    ASSERT_NE(tools->Selected(), nullptr);
    EXPECT_EQ(tools->Selected()->Action(), CharacterAction::UsePickaxe);
    EXPECT_EQ(figure->Layer(), kFigureLayer);
    EXPECT_EQ(lamp->Layer(), kFigureLayer);

    // It acts once per start.
    changer->SetChanges({}, {}, CharacterAction::UseAxe, {});
    StepFrame();
    EXPECT_EQ(tools->Selected()->Action(), CharacterAction::UsePickaxe);
}

// An empty id shows the slot's empty look; a changer without a tool controller or layer changer
// leaves the held tool and the layer as they are and still switches its objects on.
TEST_F(EquipmentChangerTest, AnEmptyIdShowsTheEmptyLookAndMissingPartsAreSkipped) {
    changer->SetParts(inventory, {}, {});
    changer->SetChanges({}, {{EquipmentItemType::Helmet, ""}}, CharacterAction::UsePickaxe,
                        {lamp, {}});
    figure->SetActive(true);
    layerChanger->SetLayer(0);
    StepFrame();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"bare_head", "wooden_sword", "Axe", "Lamp"}));
    EXPECT_EQ(figure->Layer(), kFigureLayer);
}

}  // namespace MineEquipmentChangerTest
}  // namespace Game
