#include "hero_screens/raid_hub/items_ascension_screen.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "extensions/core/color_scheme.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "hud/hud_widget_component_types.h"
#include "hud/item_ascension_vfx_brush.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/rect_transform.h"
#include "resources/equipment_item.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/equipment_area.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/entity_id.h"
#include "world/view/palette.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// A cap whose Uncommon step costs 5 gold and 1 OrbUncommon and whose Rare step has no price,
// a vest whose Uncommon step costs 2 gold; the arena's default weapon is a sword.
constexpr const char* kAscensionSettings = R"({"_arenaSettings": {"_defaultWeapon": "test_sword"},
    "_inventorySettings": {
    "_inventoryItemEconomyDescriptors": [
        {"_id": "test_cap", "_type": "Helmet", "_tier": 1, "_minRarity": "Common"},
        {"_id": "test_vest", "_type": "Armor", "_tier": 1, "_minRarity": "Common"},
        {"_id": "test_sword", "_type": "Weapon", "_tier": 1, "_minRarity": "Common"}],
    "_equipmentAscensionPrices": [{"_equipmentType": "Helmet", "_prices": [
        {"_rarity": "Uncommon", "_prices": [{"_type": "Gold", "_amount": 5},
                                            {"_type": "OrbUncommon", "_amount": 1}]}]},
        {"_equipmentType": "Armor", "_prices": [
            {"_rarity": "Uncommon", "_prices": [{"_type": "Gold", "_amount": 2}]}]}]}})";

class ItemsAscensionScreenTest : public Testing::BuildingsTest {
protected:
    ItemsAscensionScreenTest() {
        Start(kAscensionSettings);
        StartEnglishTexts({});
        RegisterCurrentSaveQueries();
        Testing::StartShippedScreens();
        // The selector's page tabs.
        RegisterHudWidgetComponentTypes();
        RegisterRaidHubScreensComponentTypes();
        Engine::ComponentTypes::Register<EntityId>();
        Engine::ComponentTypes::Register<ItemAscensionVfxBrush>();
        Testing::AddShippedScreenScene<ItemsAscensionScreen>("ItemsAscensionScreen");
        Testing::AddShippedScreenScene<HubResourceHintScreen>(
            HubResourceHintScreen::AscensionSpheresSceneName);
        Storages().SetResourcesLimit("PlayerStorage", 100);
        Equipment().SetIsFirstAscensionTutorial(false);
    }

    static ResourceStorageArea& Storages() { return *CurrentSaveArea<ResourceStorageArea>(); }

    static EquipmentArea& Equipment() { return *CurrentSaveArea<EquipmentArea>(); }

    static void Put(ResourceType type, int count) {
        Storages().SetResourceAmount("PlayerStorage", type, count, "test");
    }

    static int Held(ResourceType type) { return Storages().GetResource("PlayerStorage", type); }

    static std::shared_ptr<EquipmentItem> Collect(ItemRarity rarity) {
        auto item = std::make_shared<EquipmentItem>("test_cap", rarity, 1);
        Equipment().CollectItem(item, "test", true);
        return item;
    }

    Engine::Ref<ItemsAscensionScreen> Open() {
        ItemsAscensionScreen::Show([this](const ResourceHintResult& hint) { closedWith = hint; });
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<ItemsAscensionScreen>();
    }

    void Press(const std::string& name) {
        Testing::ClickShownButton(name);
        StepFrames(3, 0.2f);
    }

    // The price's cards as they read: "Gold 3/5*" for a red one, "-" for an empty one.
    static std::vector<std::string> Costs(const ItemsAscensionScreen& screen) {
        std::vector<std::string> costs;
        for (const auto& card : *screen.CostView()) {
            if (!card->SceneObject()->ActiveSelf()) {
                continue;
            }
            if (card->IsEmpty()) {
                costs.push_back("-");
                continue;
            }
            const bool red = card->Counter()->Color() == Palette::CounterRed;
            costs.push_back(std::string(Runtime::EnumName(card->GetResourceType())) + " "
                            + card->Counter()->Text() + (red ? "*" : ""));
        }
        return costs;
    }

    std::optional<ResourceHintResult> closedWith;
};

// Held 3 of 5 gold: "3/5" in red and the press pays nothing; with the price held the press
// pays it, raises the rarity and counts the hub's mission action; an item whose next step has
// no price goes back to the empty view of three cards.
TEST_F(ItemsAscensionScreenTest, ThePriceBlocksWhileShortAndTheAscensionPaysAndRaisesTheRarity) {
    const auto cap = Collect(ItemRarity::Common);
    Put(ResourceType::Gold, 3);
    Put(ResourceType::OrbUncommon, 1);
    const Engine::Ref<ItemsAscensionScreen> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Costs(*screen), (std::vector<std::string>{"-", "-", "-"}));
    Press("EquipmentCard_test_cap");
    ASSERT_EQ(screen->SelectedItem(), cap);
    EXPECT_EQ(Costs(*screen), (std::vector<std::string>{"Gold 3/5*", "OrbUncommon 1/1"}));
    Press("AscensionButton");
    EXPECT_EQ(cap->Rarity(), ItemRarity::Common);
    EXPECT_EQ(Held(ResourceType::Gold), 3);
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "item feedback Upgrade"), 0);

    Put(ResourceType::Gold, 7);
    Press("AscensionButton");
    EXPECT_EQ(cap->Rarity(), ItemRarity::Uncommon);
    EXPECT_EQ(Held(ResourceType::Gold), 2);
    EXPECT_EQ(Held(ResourceType::OrbUncommon), 0);
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "item feedback Upgrade"), 1);
    EXPECT_TRUE(CurrentSaveArea<MissionsArea>()->IsMissionActionCompleted(
        ItemsAscensionScreen::MissionAction));

    StepFrames(4, 0.2f);
    EXPECT_FALSE(screen->SelectedItem());
    EXPECT_EQ(Costs(*screen), (std::vector<std::string>{"-", "-", "-"}));
}

// The gold went elsewhere after the price showed: the press reads the storage again and pays
// nothing; short of spheres, it opens their where-to-get popup, whose place closes the altar.
TEST_F(ItemsAscensionScreenTest, APressReadsTheStorageAgainAndShortSpheresOpenTheirHint) {
    const auto cap = Collect(ItemRarity::Common);
    Put(ResourceType::Gold, 5);
    Put(ResourceType::OrbUncommon, 1);
    const Engine::Ref<ItemsAscensionScreen> screen = Open();
    ASSERT_TRUE(screen);
    Press("EquipmentCard_test_cap");
    Put(ResourceType::Gold, 4);
    Press("AscensionButton");
    EXPECT_EQ(cap->Rarity(), ItemRarity::Common);
    EXPECT_EQ(Held(ResourceType::OrbUncommon), 1);
    EXPECT_FALSE(UIScreenLayout::FindScreen<HubResourceHintScreen>());

    Put(ResourceType::Gold, 5);
    Put(ResourceType::OrbUncommon, 0);
    Press("AscensionButton");
    ASSERT_TRUE(UIScreenLayout::FindScreen<HubResourceHintScreen>());
    Press("ShowRebornPlate");
    StepFrames(3, 0.2f);
    EXPECT_EQ(closedWith, ResourceHintResult::ShowRebornPlate);
    EXPECT_EQ(Held(ResourceType::Gold), 5);
}

// The first opening with an empty inventory: the flag is cleared at once, the default arena
// weapon is collected and the guide points at its card.
TEST_F(ItemsAscensionScreenTest, TheFirstOpeningPreparesTheGuidedAscension) {
    Equipment().SetIsFirstAscensionTutorial(true);
    const Engine::Ref<ItemsAscensionScreen> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Equipment().IsFirstAscensionTutorial());
    ASSERT_EQ(Equipment().GetInventory().size(), 1U);
    EXPECT_EQ(Equipment().GetInventory().front()->Id(), "test_sword");
    EXPECT_EQ(screen->Tutorial(), ItemsAscensionScreen::TutorialStep::PointAtCard);
}

// The selector's inventory: picking the cap lowers the panel and lifts the title over 0.7 s
// (unavailable meanwhile); the vest picked next moves the selection without a fullscreen step
// and runs the lowering move again although the panel stays low; the materials page marks the
// picked item's price as its cards' minimums; a reset brings the fullscreen inventory back on
// its equipment page.
TEST_F(ItemsAscensionScreenTest, TheSelectorLowersItsInventoryAndMarksThePriceOnItsMaterials) {
    Collect(ItemRarity::Common);
    Equipment().CollectItem(std::make_shared<EquipmentItem>("test_vest", ItemRarity::Common, 1),
                            "test", true);
    Put(ResourceType::Gold, 3);
    Put(ResourceType::OrbUncommon, 1);
    const Engine::Ref<ItemsAscensionScreen> screen = Open();
    ASSERT_TRUE(screen);
    const Engine::Ref<InventorySelector> selector = screen->Selector();
    ASSERT_TRUE(selector && selector->GetInventory());
    const auto& panel =
        selector->GetInventory()->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    const Engine::Transform& title = *selector->SceneObject()->Transform().Find("Title");
    const float titleHeight = title.LocalPosition().y;
    std::vector<bool> availability;
    int deselections = 0;
    const auto available = selector->AvailabilityChanged.Subscribe(
        [&availability](bool on) { availability.push_back(on); });
    const auto deselected = selector->ItemDeselected.Subscribe([&deselections] { ++deselections; });
    const auto minimum = [&selector](ResourceType type) {
        for (const auto& card : selector->MaterialCards()) {
            if (card && card->GetResourceType() == type) {
                return card->MinResourceCount();
            }
        }
        return -2;
    };

    Press("EquipmentCard_test_cap");
    EXPECT_FALSE(selector->IsFullscreen());
    EXPECT_EQ(availability, (std::vector<bool>{false}));
    StepFrames(4, 0.2f);
    EXPECT_EQ(availability, (std::vector<bool>{false, true}));
    EXPECT_FLOAT_EQ(panel->OffsetMax().y, -1394);
    EXPECT_FLOAT_EQ(title.LocalPosition().y, titleHeight + 300);
    EXPECT_EQ(minimum(ResourceType::Gold), 5);
    EXPECT_EQ(minimum(ResourceType::OrbUncommon), 1);

    Press("MaterialsTabButton");
    EXPECT_EQ(selector->GetInventory()->CurrentPage(), InventoryTabType::Materials);
    selector->SelectPage(InventoryTabType::Equipment);
    Press("EquipmentCard_test_vest");
    ASSERT_TRUE(screen->SelectedItem());
    EXPECT_EQ(screen->SelectedItem()->Id(), "test_vest");
    EXPECT_EQ(deselections, 0);
    StepFrames(4, 0.2f);
    EXPECT_EQ(availability, (std::vector<bool>{false, true, false, true}));
    EXPECT_FLOAT_EQ(panel->OffsetMax().y, -1394);
    EXPECT_EQ(minimum(ResourceType::Gold), 2);
    EXPECT_EQ(minimum(ResourceType::OrbUncommon), -1);

    selector->SelectPage(InventoryTabType::Materials);
    selector->ResetSelection();
    EXPECT_EQ(deselections, 1);
    EXPECT_EQ(selector->GetInventory()->CurrentPage(), InventoryTabType::Equipment);
    StepFrames(4, 0.2f);
    EXPECT_TRUE(selector->IsFullscreen());
    EXPECT_FLOAT_EQ(panel->OffsetMax().y, -243);
    EXPECT_FLOAT_EQ(title.LocalPosition().y, titleHeight);
    EXPECT_FALSE(screen->SelectedItem());
}

// The selector's small answers: immediate moves say nothing, a minimum for a resource without
// a card changes no card, the colours keep each graphic's alpha, a selected card that went
// answers true and a reset with nothing selected still tells the host.
TEST_F(ItemsAscensionScreenTest, TheSelectorsImmediateMovesColoursAndMinimums) {
    Collect(ItemRarity::Common);
    const Engine::Ref<ItemsAscensionScreen> screen = Open();
    ASSERT_TRUE(screen);
    const Engine::Ref<InventorySelector> selector = screen->Selector();
    ASSERT_TRUE(selector);
    int moves = 0;
    const auto available = selector->AvailabilityChanged.Subscribe([&moves](bool) { ++moves; });
    selector->HideFullscreenInventory(true);
    selector->ShowFullscreenInventory(true);
    EXPECT_EQ(moves, 0);
    EXPECT_FALSE(selector->UpdateSelectedCard(false));

    std::vector<int> before;
    for (const auto& card : selector->MaterialCards()) {
        before.push_back(card->MinResourceCount());
    }
    selector->SetMaterialMinValueTo(ResourceType::Ticket, 9);
    std::vector<int> after;
    for (const auto& card : selector->MaterialCards()) {
        after.push_back(card->MinResourceCount());
    }
    EXPECT_EQ(after, before);

    const Engine::Color dark{0.1f, 0.2f, 0.3f, 1};
    const Engine::Color light{0.7f, 0.8f, 0.9f, 1};
    selector->SetColors(
        Tarn::ColorScheme({Engine::Color::White(), Engine::Color::White(), light, dark}));
    const auto color = [&selector](const char* name) {
        return selector->SceneObject()
            ->Transform()
            .Parent()
            ->Find(name)
            ->SceneObject()
            ->GetComponent<Engine::UI::Graphic>()
            ->Color();
    };
    EXPECT_EQ(color("GlowSpotBackground"), (Engine::Color{0.1f, 0.2f, 0.3f, 0.5f}));
    EXPECT_EQ(color("GlowSpotForeground"), (Engine::Color{0.7f, 0.8f, 0.9f, 0.8f}));
    EXPECT_EQ(color("Rays"), (Engine::Color{0.7f, 0.8f, 0.9f, 0.35f}));

    Press("EquipmentCard_test_cap");
    ASSERT_TRUE(selector->SelectedCard());
    Engine::Object::Destroy(selector->SelectedCard()->SceneObject().Get());
    StepFrames(1, 0.2f);
    EXPECT_TRUE(selector->UpdateSelectedCard(false));
}

}  // namespace
}  // namespace Game
