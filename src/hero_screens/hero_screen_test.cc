#include "hero_screens/hero_screen.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "buildings/buildings_test_support.h"
#include "hero_screens/backpack_card.h"
#include "hero_screens/craft_resource_counter.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/inventory_backpacks_tab.h"
#include "hero_screens/inventory_equipment_tab.h"
#include "hero_screens/inventory_material_card.h"
#include "hero_screens/item_info_screen.h"
#include "hud/adaptive_color_badge.h"
#include "hud/hud_test_support.h"
#include "hud/hud_widget_component_types.h"
#include "hud/notification_badge.h"
#include "hud/player_name_field.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "player/equipment/equipment_services.h"
#include "player/equipment/equipment_test_support.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/equipment_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "social/medals_component_types.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "world/entity_id.h"
#include "world/gameplay_data.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// A cap that gives 2 health at Common, more with each level up to 5; a hood and a vest without
// boosts; a level that costs a helmet rune and 10 Gold. The stat reads "Health {0}".
const std::string kHeroSettings = R"({"_inventorySettings": {
    "_inventoryItemEconomyDescriptors": [
        {"_id": "cap", "_type": "Helmet", "_minRarity": "Common",
         "_rarityBoosts": [{"_rarity": "Common", "_boost": {"_boostType": "HealthBonus",
                                                          "_valueToAdd": 2, "_valueToMul": 1}}]},
        {"_id": "hood", "_type": "Helmet", "_minRarity": "Common"},
        {"_id": "vest", "_type": "Armor", "_minRarity": "Common"},
        {"_id": "blade", "_type": "Weapon", "_minRarity": "Common"}],
    "_boostTypeDescriptor": [{"_type": "HealthBonus", "_descriptionKey": "health_key"}],
    "_rarityLevelCaps": [{"_type": "Common", "_value": 5}],
    "_itemsRarityLevelMultipliers": [0.5],
    "_equipmentLevelUpPrices": [{"_maxLevel": 100, "_runes": 1,
                                 "_prices": [{"_type": "Gold", "_amount": 10}]}]},
    "_backpackSettings": {"_backpacks": [{"_id": "pouch"}, {"_id": "sack", "_rarity": "Rare"},
                                         {"_id": "basket"}],
                          "_collectionOrder": ["pouch", "basket", "sack"],
                          "_defaultBackpack": "pouch"}})";

// The shipped hero and item info scenes over a save that owns a cap and a hood.
class HeroScreensTest : public Testing::BuildingsTest {
protected:
    HeroScreensTest() {
        Start(kHeroSettings);
        StartEnglishTexts({{"health_key", "Health {0}"}, {"level_key", "Lv {0}"}});
        RegisterCurrentSaveQueries();
        QuillKitInternal::Testing::StartQuillKit();
        EquipmentServices::SetCurrent(equipmentServices);
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        Engine::ComponentTypes::Register<EntityId>();
        RegisterHeroScreensComponentTypes();
        // The screen's scene holds the medal collection's slot with its badge.
        RegisterMedalsComponentTypes();
        Engine::ComponentTypes::Register<NotificationBadge>();
        Engine::ComponentTypes::Register<PlayerNameField>();
        Engine::ComponentTypes::Register<AdaptiveColorBadge>();
        RegisterHudWidgetComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        AddShippedScene<ItemInfoScreen>("ItemInfoScreen");
        AddShippedScene<HeroScreen>("HeroScreen");
        gameplay = Engine::SceneObject::Create("GameplayData")->AddComponent<GameplayData>();
        cap = Collect("cap");
        hood = Collect("hood");
    }

    ~HeroScreensTest() override { EquipmentServices::SetCurrent(nullptr); }

    template <class TScreen>
    static void AddShippedScene(const std::string& name) {
        Engine::SceneManager::AddSceneToApplication(name, [name](Engine::Scene scene) {
            const auto roots = Engine::SceneFile::Read(
                                   (SourceTree::Assets() / "scenes" / (name + ".json")).string())
                                   ->Instantiate(scene, nullptr);
            roots.front()->GetComponent<TScreen>()->SetParts(
                Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
        });
    }

    std::shared_ptr<EquipmentItem> Collect(const std::string& id) {
        auto item = std::make_shared<EquipmentItem>(id, ItemRarity::Common, 1);
        Equipment().CollectItem(item, "test", true);
        return Equipment().GetInventory().back();
    }

    static EquipmentArea& Equipment() { return *CurrentSaveArea<EquipmentArea>(); }

    // The items of the equipment page's cards, in the page's order.
    static std::vector<std::shared_ptr<EquipmentItem>> PageItems(const HeroScreen& screen) {
        std::vector<std::shared_ptr<EquipmentItem>> items;
        for (const auto& card : screen.EquipmentTab()->Cards()) {
            if (card->GetItem()) {
                items.push_back(card->GetItem());
            }
        }
        return items;
    }

    // Opens the item info of `item` and lets it pop in.
    Engine::Ref<ItemInfoScreen> Info(std::shared_ptr<EquipmentItem> item,
                                     bool buttonsAndCosts = true) {
        ItemInfoScreen::Parameters parameters;
        parameters.EquipmentItem = std::move(item);
        parameters.ActionKey = "equip_key";
        parameters.UpgradeCostInfoEnabled = buttonsAndCosts;
        parameters.ButtonsEnabled = buttonsAndCosts;
        ItemInfoScreen::Show(std::move(parameters), [this](const ItemInfoScreen::Result& result) {
            results.push_back(result.IsActionButtonPressed);
        });
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<ItemInfoScreen>();
    }

    Engine::Ref<HeroScreen> OpenHero() {
        HeroScreen::Show(HeroScreen::Parameters{}, [this](const auto&) { ++heroClosed; });
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<HeroScreen>();
    }

    static Engine::Ref<Engine::UI::Button> Named(const std::string& name) {
        for (const auto& button : Engine::FindObjectsByType<Engine::UI::Button>()) {
            if (button->SceneObject()->Name() == name) {
                return button;
            }
        }
        return {};
    }

    // Clicks the button of that name, then lets the screens move.
    void Press(const std::string& name) {
        const Engine::Ref<Engine::UI::Button> button = Named(name);
        ASSERT_TRUE(button) << name;
        button->OnClick.Raise();
        StepFrames(4, 0.2f);
    }

    std::vector<std::string> Reports(const std::string& prefix) const {
        std::vector<std::string> found;
        std::copy_if(equipmentServices->reports.begin(), equipmentServices->reports.end(),
                     std::back_inserter(found),
                     [&prefix](const std::string& each) { return each.starts_with(prefix); });
        return found;
    }

    // The backpacks page's cards: "pouch (worn), sack (new), -".
    static std::string PageBackpacks(const HeroScreen& screen) {
        std::string text;
        for (const auto& card : screen.BackpacksTab()->Cards()) {
            text += (text.empty() ? "" : ", ") + (card->ID() ? *card->ID() : std::string("-"))
                    + (card->IsEquipped() ? " (worn)" : "") + (card->IsNew() ? " (new)" : "");
        }
        return text;
    }

    int ProfileWrites() const {
        return static_cast<int>(
            std::count(services->calls.begin(), services->calls.end(), "SyncUserMetadata"));
    }

    std::shared_ptr<Testing::RecordingEquipmentServices> equipmentServices =
        std::make_shared<Testing::RecordingEquipmentServices>();
    Engine::Ref<GameplayData> gameplay;
    std::shared_ptr<EquipmentItem> cap;
    std::shared_ptr<EquipmentItem> hood;
    std::vector<bool> results;
    int heroClosed = 0;
};

// No descriptor: the error and an empty result, nothing built.
TEST_F(HeroScreensTest, AnItemWithoutADescriptorClosesAtOnce) {
    Runtime::ConsoleCapture console;
    Info(std::make_shared<EquipmentItem>("unknown", ItemRarity::Common, 1));
    EXPECT_FALSE(UIScreenLayout::FindScreen<ItemInfoScreen>());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(
        std::any_of(console.Entries().begin(), console.Entries().end(), [](const auto& entry) {
            return entry.message == "Item descriptor not found for item unknown";
        }));
}

// The stat line carries the value and the next level's gain; the price shows as counters of the
// held amount against the price, red while short. With resources for three levels the max-level
// press raises the level by three, pays three prices and reports three upgrades, and raises
// ItemLevelUp once; at the cap the price, the level buttons and the gain go.
TEST_F(HeroScreensTest, TheMaxLevelButtonPaysEveryLevelItGives) {
    Give(ResourceType::Gold, 35);
    Give(ResourceType::RuneHelmet, 3);
    const Engine::Ref<ItemInfoScreen> screen = Info(cap);
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->StatsList()->Count(), 1);
    EXPECT_NE((*screen->StatsList())[0]->Description().find("Health "), std::string::npos);
    EXPECT_NE((*screen->StatsList())[0]->Description().find("  +"), std::string::npos);
    const auto costs = [&screen] {
        std::vector<std::string> texts;
        for (int index = 0; index < screen->CostList()->Count(); ++index) {
            const CraftResourceCounter& counter = *(*screen->CostList())[index];
            texts.push_back(std::string(Runtime::EnumName(counter.GetResourceType())) + " "
                            + counter.Counter()->Text());
        }
        return texts;
    };
    EXPECT_EQ(costs(), (std::vector<std::string>{"RuneHelmet 3/1", "Gold 35/10"}));
    EXPECT_TRUE(screen->LevelUpButtonState()->IsButtonActive());
    int levelUps = 0;
    screen->ItemLevelUp.Add([&levelUps] { ++levelUps; });

    Press("MaxLevelButton");
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "item feedback Upgrade"), 1);
    EXPECT_EQ(cap->StoredLevel(), 4);
    EXPECT_EQ(Held(ResourceType::Gold), 5);
    EXPECT_EQ(Held(ResourceType::RuneHelmet), 0);
    EXPECT_EQ(Reports("item_upgraded").size(), 3U);
    EXPECT_EQ(levelUps, 1);
    EXPECT_FALSE(screen->LevelUpButtonState()->IsButtonActive());
    EXPECT_EQ(costs(), (std::vector<std::string>{"RuneHelmet <color=#FF6E6EFF>0</color>/1",
                                                 "Gold <color=#FF6E6EFF>5</color>/10"}));

    Give(ResourceType::Gold, 5);
    Give(ResourceType::RuneHelmet, 1);
    const Engine::Ref<Engine::UI::Button> levelUp = Named("LevelUpButton");
    Press("LevelUpButton");
    EXPECT_EQ(cap->StoredLevel(), 5);
    EXPECT_FALSE(screen->CostZoneRoot()->ActiveSelf());
    EXPECT_FALSE(levelUp->SceneObject()->ActiveSelf());
    EXPECT_EQ((*screen->StatsList())[0]->Description().find("  +"), std::string::npos);
}

// The storage emptied after the view was built: the press pays nothing and changes nothing.
TEST_F(HeroScreensTest, ALevelUpIsPaidFromTheStorageAtThePress) {
    Give(ResourceType::Gold, 10);
    Give(ResourceType::RuneHelmet, 1);
    const Engine::Ref<ItemInfoScreen> screen = Info(cap);
    ASSERT_TRUE(screen && screen->LevelUpButtonState()->IsButtonActive());
    AreaOf<ResourceStorageArea>(*save).RemoveResource("PlayerStorage", ResourceType::Gold, 10,
                                                      "elsewhere");
    Press("LevelUpButton");
    Press("MaxLevelButton");
    EXPECT_EQ(cap->StoredLevel(), 1);
    EXPECT_TRUE(Reports("item_upgraded").empty());
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "item feedback Upgrade"), 0);
    EXPECT_FALSE(screen->LevelUpButtonState()->IsButtonActive());
}

// Only the action button answers true; the close button, the back target and the back button
// answer false. A store preview hides the buttons and the price.
TEST_F(HeroScreensTest, OnlyTheActionButtonAnswersTrue) {
    for (const char* name : {"CloseButton", "BackRaycastTarget", "ActionButton"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Info(cap));
        Press(name);
        EXPECT_FALSE(UIScreenLayout::FindScreen<ItemInfoScreen>());
    }
    const Engine::Ref<ItemInfoScreen> screen = Info(cap);
    Loomwork::BackButtonPressedEventArgs back;
    screen->OnBackButtonPressed(back);
    StepFrames(4, 0.2f);
    EXPECT_EQ(results, (std::vector<bool>{false, false, true, false}));

    const Engine::Ref<ItemInfoScreen> preview = Info(cap, false);
    ASSERT_TRUE(preview);
    EXPECT_FALSE(preview->ButtonsRoot()->ActiveSelf());
    EXPECT_FALSE(preview->CostZoneRoot()->ActiveSelf());
    preview->Close();
    StepFrames(4, 0.2f);
}

// The first-item tutorial moves on from step 2 once the info stands.
TEST_F(HeroScreensTest, TheFirstItemTutorialPointsAtTheActionButton) {
    Equipment().SetFirstEquippedItemTutorialStep(2);
    const Engine::Ref<ItemInfoScreen> screen = Info(cap);
    EXPECT_EQ(Equipment().FirstEquippedItemTutorialStep(), 3);
    screen->Close();
    StepFrames(4, 0.2f);
}

// The inventory opens on its equipment page; a tab's click shows its page alone, selects its
// tab and tells of the change once; a disabled inventory leaves the page as it is.
TEST_F(HeroScreensTest, TheInventoryShowsOnePageAtATimeBehindItsTabs) {
    HeroScreen::Show(HeroScreen::Parameters{.ShowBackpacksCollection = true},
                     [this](const auto&) { ++heroClosed; });
    StepFrames(4, 0.2f);
    const Engine::Ref<HeroScreen> screen = UIScreenLayout::FindScreen<HeroScreen>();
    ASSERT_TRUE(screen);
    Inventory& inventory = *screen->InventoryView();
    ASSERT_EQ(inventory.Tabs().size(), 3U);
    std::vector<InventoryTabType> changes;
    const auto changed = inventory.PageWasChanged.Subscribe(
        [&changes](InventoryTabType page) { changes.push_back(page); });
    const auto shown = [&inventory] {
        std::string pages;
        for (const auto& tab : inventory.Tabs()) {
            pages += tab->Page()->Root()->ActiveSelf() ? "+" : "-";
            pages += tab->Tab()->IsSelected() ? "s " : "_ ";
        }
        return pages;
    };
    EXPECT_EQ(shown(), "+s -_ -_ ");
    Press("MaterialsTabButton");
    EXPECT_EQ(inventory.CurrentPage(), InventoryTabType::Materials);
    EXPECT_EQ(shown(), "-_ +s -_ ");
    Press("BackpacksTabButton");
    EXPECT_EQ(shown(), "-_ -_ +s ");
    EXPECT_EQ(changes, (std::vector{InventoryTabType::Materials, InventoryTabType::Backpacks}));

    inventory.SetEnabled(false);
    Press("EquipmentTabButton");
    EXPECT_EQ(inventory.CurrentPage(), InventoryTabType::Backpacks);
    inventory.SetEnabled(true);
    Press("EquipmentTabButton");
    EXPECT_EQ(shown(), "+s -_ -_ ");
    EXPECT_EQ(changes.size(), 3U);
}

// Without the backpacks collection the backpacks page stays empty and its tab goes with both of
// its places.
TEST_F(HeroScreensTest, WithoutBackpacksTheirTabGoes) {
    const Engine::Ref<HeroScreen> screen = OpenHero();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->BackpacksTab()->Cards().empty());
    EXPECT_FALSE(Named("BackpacksTabButton"));
    EXPECT_TRUE(Named("MaterialsTabButton"));
}

// With the tutorial layer's pointer, whose targets the test records.
class InventoryTutorialTest : public HeroScreensTest {
protected:
    Testing::RecordedTutorialPointer tutorial;
    std::vector<std::string>& pointers = tutorial.pointers;
};

// 0.3 s after the opening the first-item step points at the page's first card (an empty one when
// nothing is owned) and moves on; else the first-sword step points at the first weapon, and
// without one nothing shows and the step stays. A player already on another page sees nothing.
TEST_F(InventoryTutorialTest, TheTutorialPointsAtTheFirstCardOrTheFirstWeapon) {
    struct Case {
        const char* name;
        int firstItemStep;
        int firstSwordStep;
        std::vector<std::string> owned;
        bool toMaterials;
        std::vector<std::string> pointed;
        int firstItemAfter;
        int firstSwordAfter;
    };

    const std::vector<Case> cases{
        {"first item", 1, 0, {"cap", "hood"}, false, {"EquipmentCard_cap"}, 2, 0},
        {"first item, nothing owned", 1, 0, {}, false, {"EquipmentCard"}, 2, 0},
        {"first sword", 3, 1, {"cap", "blade"}, false, {"EquipmentCard_blade"}, 3, 2},
        {"first sword, no weapon", 3, 1, {"cap", "hood"}, false, {}, 3, 1},
        {"another page", 1, 1, {"cap", "blade"}, true, {}, 1, 1},
        {"done", 3, 3, {"blade"}, false, {}, 3, 3},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        for (const auto& item : std::vector(Equipment().GetInventory())) {
            Equipment().RemoveItem(item, "test");
        }
        for (const std::string& id : each.owned) {
            (void)Collect(id);
        }
        Equipment().SetFirstEquippedItemTutorialStep(each.firstItemStep);
        Equipment().SetFirstSwordTutorialStep(each.firstSwordStep);
        pointers.clear();
        HeroScreen::Show(HeroScreen::Parameters{}, [](const auto&) {});
        StepFrames(2, 0.1f);
        const Engine::Ref<HeroScreen> screen = UIScreenLayout::FindScreen<HeroScreen>();
        ASSERT_TRUE(screen);
        EXPECT_TRUE(pointers.empty());
        if (each.toMaterials) {
            Press("MaterialsTabButton");
        }
        StepFrames(4, 0.2f);
        EXPECT_EQ(pointers, each.pointed);
        EXPECT_EQ(Equipment().FirstEquippedItemTutorialStep(), each.firstItemAfter);
        EXPECT_EQ(Equipment().FirstSwordTutorialStep(), each.firstSwordAfter);
        screen->Close();
        StepFrames(4, 0.2f);
        ASSERT_FALSE(UIScreenLayout::FindScreen<HeroScreen>());
    }
}

// Equipping into an empty slot takes the card off the page; over a worn item the card shows the
// item taken off; taking it off puts a card back. Each change is reported with ids, kinds and
// levels ("None" and 0 for the missing side). Two presses while the info opens open one.
TEST_F(HeroScreensTest, TheHeroScreenDressesTheHeroThroughTheItemInfo) {
    const Engine::Ref<HeroScreen> screen = OpenHero();
    ASSERT_TRUE(screen);
    EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("player_info_menu_open").size(), 1U);
    EXPECT_EQ(PageItems(*screen).size(), 2U);

    Named("EquipmentCard_cap")->OnClick.Raise();
    Named("EquipmentCard_cap")->OnClick.Raise();
    StepFrames(4, 0.2f);
    EXPECT_EQ(std::count_if(UIScreenLayout::Screens().begin(), UIScreenLayout::Screens().end(),
                            [](const auto& each) {
                                return std::dynamic_pointer_cast<ItemInfoScreen>(each) != nullptr;
                            }),
              1);
    Press("ActionButton");
    EXPECT_EQ(Equipment().GetEquippedItem(EquipmentItemType::Helmet), cap);
    EXPECT_EQ(PageItems(*screen), std::vector{hood});

    Press("EquipmentCard_hood");
    Press("ActionButton");
    EXPECT_EQ(Equipment().GetEquippedItem(EquipmentItemType::Helmet), hood);
    EXPECT_EQ(PageItems(*screen), std::vector{cap});

    Press("HelmetSlot");
    Press("ActionButton");
    EXPECT_FALSE(Equipment().GetEquippedItem(EquipmentItemType::Helmet));
    EXPECT_EQ(PageItems(*screen), (std::vector{cap, hood}));
    // Each of the three changes plays the equip feedback, once.
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "item feedback Equip"), 3);

    const auto changes = QuillKitInternal::Testing::TrackedEvents("item_changed");
    ASSERT_EQ(changes.size(), 3U);
    EXPECT_EQ(changes[1].extra1, R"({"item_name":"hood","item_name_changed":"cap",)"
                                 R"("item_type":"Helmet","item_type_changed":"Helmet"})");
    EXPECT_EQ(changes[2].param1, 0);
    EXPECT_EQ(changes[2].param2, 1);
    EXPECT_EQ(changes[2].extra1, R"({"item_name":"","item_name_changed":"hood",)"
                                 R"("item_type":"None","item_type_changed":"Helmet"})");
    Press("CloseButton");
    EXPECT_EQ(heroClosed, 1);
    EXPECT_EQ(Reports("backpack_notifications").size(), 1U);
}

// Taking the worn item off and putting it back is no change, although the save's map then lists
// its kind last: no profile write. A net change asks for one write when the scene goes; a second
// close press closes once.
TEST_F(HeroScreensTest, TheProfileIsWrittenAfterANetChangeOnly) {
    Equipment().EquipItem(cap);
    Equipment().EquipItem(Collect("vest"));
    ASSERT_TRUE(OpenHero());
    Press("HelmetSlot");
    Press("ActionButton");
    Press("EquipmentCard_cap");
    Press("ActionButton");
    Press("CloseButton");
    EXPECT_EQ(heroClosed, 1);
    EXPECT_EQ(ProfileWrites(), 0);

    ASSERT_TRUE(OpenHero());
    Press("EquipmentCard_hood");
    Press("ActionButton");
    const Engine::Ref<Engine::UI::Button> close = Named("CloseButton");
    close->OnClick.Raise();
    close->OnClick.Raise();
    StepFrames(4, 0.2f);
    EXPECT_EQ(heroClosed, 2);
    EXPECT_EQ(ProfileWrites(), 1);
}

// Without the collection the active-backpack card hides. With it, the card shows the worn
// backpack and opens the collection once; the collection's answer leaves the card on the
// backpack worn then, marks the collection seen and hides its dot, and its manual change is the
// one reported as the hero screen closes.
TEST_F(HeroScreensTest, TheActiveBackpackCardOpensTheCollection) {
    const Engine::Ref<HeroScreen> plain = OpenHero();
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->ActiveBackpackCard()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(plain->BackpacksTab()->Page()->Root()->ActiveSelf());
    Press("CloseButton");

    const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>();
    backpacks->MarkBackpackNewInCollection("sack");
    HeroScreen::Show(HeroScreen::Parameters{.ShowBackpacksCollection = true},
                     [this](const auto&) { ++heroClosed; });
    StepFrames(4, 0.2f);
    const Engine::Ref<HeroScreen> screen = UIScreenLayout::FindScreen<HeroScreen>();
    ASSERT_TRUE(screen);
    const Engine::Ref<BackpackCard>& card = screen->ActiveBackpackCard();
    ASSERT_TRUE(card->SceneObject()->ActiveSelf());
    ASSERT_TRUE(card->ID());
    EXPECT_EQ(*card->ID(), "pouch");
    const auto dot = [&card] {
        return card->SceneObject()
            ->GetComponentsInChildren<Engine::UI::RectTransform>(true)
            .back()
            ->SceneObject();
    };
    ASSERT_EQ(dot()->Name(), "Dot");
    EXPECT_TRUE(dot()->ActiveSelf());

    EXPECT_EQ(PageBackpacks(*screen), "pouch (worn), -, -, -, -");
    Press("ActiveBackpackCard");
    Press("ActiveBackpackCard");
    EXPECT_EQ(Reports("open collection").size(), 1U);
    EXPECT_TRUE(screen->IsChildPopupOpen());
    ASSERT_TRUE(backpacks->TryCollectBackpack("sack", false));
    backpacks->SetActivePlayerBackpack("sack");
    equipmentServices->AnswerCollection(
        {.ShouldUpdateBackpacks = true, .WasBackpackChangeManual = true});
    EXPECT_FALSE(screen->IsChildPopupOpen());
    EXPECT_EQ(*card->ID(), "sack");
    EXPECT_FALSE(backpacks->HaveNewBackpacksInCollection());
    EXPECT_FALSE(dot()->ActiveSelf());
    EXPECT_EQ(PageBackpacks(*screen), "pouch, sack (worn), -, -, -");

    Press("CloseButton");
    EXPECT_EQ(heroClosed, 2);
    auto changes = QuillKitInternal::Testing::TrackedEvents("backpack_was_changed");
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].param1, 1);
}

// The backpacks page lists the owned backpacks in collection order; pressing one not worn puts
// it on (the page's badge and the active card follow, its new badge goes), pressing the worn
// one does nothing, and the change made by hand is reported on closing.
TEST_F(HeroScreensTest, TheBackpacksPagePutsOnAnOwnedBackpack) {
    const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>();
    ASSERT_TRUE(backpacks->TryCollectBackpack("sack", true));
    ASSERT_TRUE(backpacks->TryCollectBackpack("basket", false));
    HeroScreen::Show(HeroScreen::Parameters{.ShowBackpacksCollection = true},
                     [this](const auto&) { ++heroClosed; });
    StepFrames(4, 0.2f);
    const Engine::Ref<HeroScreen> screen = UIScreenLayout::FindScreen<HeroScreen>();
    ASSERT_TRUE(screen);
    // The page waits behind its tab, whose mark tells of the new sack.
    EXPECT_FALSE(screen->BackpacksTab()->Page()->Root()->ActiveSelf());
    EXPECT_TRUE(screen->BackpacksTab()->IsNewNotificationActive());
    Press("BackpacksTabButton");
    EXPECT_EQ(PageBackpacks(*screen), "pouch (worn), basket, sack (new), -, -");
    Press("InventoryBackpack_pouch");
    EXPECT_TRUE(QuillKitInternal::Testing::TrackedEvents("backpack_was_changed").empty());
    Press("InventoryBackpack_sack");
    EXPECT_EQ(backpacks->GetActivePlayerBackpack(), "sack");
    EXPECT_EQ(PageBackpacks(*screen), "pouch, basket, sack (worn), -, -");
    EXPECT_FALSE(screen->BackpacksTab()->IsNewNotificationActive());
    EXPECT_EQ(*screen->ActiveBackpackCard()->ID(), "sack");
    Press("CloseButton");
    const auto changes = QuillKitInternal::Testing::TrackedEvents("backpack_was_changed");
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].param1, 1);
}

// A sphere card's info button opens the spheres' where-to-get popup, one at a time; a tap beside
// it leaves the screen open, a hub place closes the screen and shows the place as it closes;
// while the popup cannot open, the screen's presses go on.
TEST_F(HeroScreensTest, ASphereCardsInfoButtonOpensTheSpheresPopup) {
    const auto screens = std::make_shared<Testing::RecordingBuildingScreens>(trace);
    BuildingScreens::SetCurrent(screens);
    HeroScreen::Show(HeroScreen::Parameters{},
                     [this](const auto&) { trace->push_back("hero closed"); });
    StepFrames(4, 0.2f);
    const Engine::Ref<HeroScreen> screen = UIScreenLayout::FindScreen<HeroScreen>();
    ASSERT_TRUE(screen);
    screen->InventoryView()->SetPage(InventoryTabType::Materials);
    const Engine::Ref<InventoryMaterialCard> card = screen->MaterialsTab()->Cards().front();
    ASSERT_FALSE(card->ShowsInfoButton());
    card->SetResourceType(ResourceType::OrbUncommon);
    card->UpdateState();
    ASSERT_TRUE(card->ShowsInfoButton());
    const auto pressInfo = [] {
        for (const auto& button : Engine::FindObjectsByType<Engine::UI::Button>()) {
            if (button->SceneObject()->Name() == "InfoButton"
                && button->SceneObject()->ActiveInHierarchy()) {
                button->OnClick.Raise();
                return;
            }
        }
        ADD_FAILURE() << "no info button shows";
    };
    const auto shown = [this] {
        return std::count(trace->begin(), trace->end(), "show AscensionSpheresHintScreen");
    };

    screens->refuseScreens = true;
    pressInfo();
    EXPECT_FALSE(screen->IsChildPopupOpen());
    screens->refuseScreens = false;

    pressInfo();
    pressInfo();
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(screen->IsChildPopupOpen());
    screens->Closed(HeroScreen::SpheresHintScreenName, 0);
    StepFrames(4, 0.2f);
    EXPECT_FALSE(screen->IsChildPopupOpen());
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "hero closed"), 0);

    pressInfo();
    EXPECT_EQ(shown(), 2);
    screens->Closed(HeroScreen::SpheresHintScreenName, 3);
    StepFrames(4, 0.2f);
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "hero closed"), 1);
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "hint 3"), 1);
    BuildingScreens::SetCurrent(nullptr);
}

// The summaries show their values rounded half to even.
TEST_F(HeroScreensTest, SummariesRoundHalvesToEven) {
    auto object = Engine::SceneObject::Create("Control");
    auto summary = Element("Health", object->Transform())->AddComponent<EquipmentSummary>();
    summary->SetParts({StatType::HealthBonus}, {},
                      Element("Text", summary->Transform())->AddComponent<Engine::UI::UIText>());
    auto control = object->AddComponent<HeroEquipControl>();
    control->SetParts({}, {summary});
    for (const auto& [value, shown] : {std::pair{2.5f, 2.0f}, {3.5f, 4.0f}, {2.4f, 2.0f}}) {
        control->UpdateSummary(StatType::HealthBonus, value);
        EXPECT_EQ(summary->PreviousValue(), shown) << value;
    }
}

}  // namespace
}  // namespace Game
