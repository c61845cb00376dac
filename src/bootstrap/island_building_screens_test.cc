#include "bootstrap/island_building_screens.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "buildings/gems_mine_upgrade_screen.h"
#include "buildings/trade_port_info_screen.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "hero_screens/backpacks/backpack_resources_screen.h"
#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "hero_screens/chest_offer_screen.h"
#include "hero_screens/confirm_exchange_screen.h"
#include "hero_screens/exchange_screens.h"
#include "hero_screens/hero_screen.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/raid_hub/glyph_info_screens.h"
#include "hero_screens/raid_hub/hero_raid_screens.h"
#include "hero_screens/raid_hub/hub_resource_hint_screen.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "hud/hud_widget_component_types.h"
#include "hud/resource_button_module.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "island_screens/island_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/ui/button.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/store_area.h"
#include "settings/game_settings_fwd.h"
#include "settings/random_source.h"
#include "store/remote_offers/resource_offer_screen.h"
#include "store/remote_offers/starter_pack_screen.h"
#include "store/remote_offers/store_bundle_screen.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// The gem mines' screen reads the mines' levels; the store catalogue holds one outfit bundle.
const std::string kMineSettings = R"({
    "_iapSettings": {"_iAPStoreSettings": {"_bundlesOutfit": [
        {"_offerId": "explorer", "_productId": "explorer", "_bundleType": "PunkOutfitPack"}],
        "_resourceOffers": [{"_offerId": "wood", "_productId": "wood"}]},
        "_starterPackSettings": {"_isEnabled": true, "_bundle": {"_productId": "starter"}}},
    "_resourceFactoryAndMineSettings": {
    "_specialMineSettingsPresets": [{"_maxVersion": 1, "_settings": [
        {"_resourceType": "Ruby", "_productionLevels": [{"_value": 1}],
         "_speedLevels": [{"_value": 1}], "_capacityLevels": [{"_value": 5}]},
        {"_resourceType": "Crystal", "_productionLevels": [{"_value": 1}],
         "_speedLevels": [{"_value": 1}], "_capacityLevels": [{"_value": 5}]}]}]}})";

// " A B" of the types.
std::string Names(const std::vector<ResourceType>& types) {
    std::string names;
    for (ResourceType type : types) {
        names += " " + Runtime::EnumName(type);
    }
    return names;
}

class IslandBuildingScreensTest : public Testing::BuildingScreensTest {
protected:
    IslandBuildingScreensTest() {
        StartScreens(kMineSettings);
        Loomwork::UI::Testing::AddQuietScreenScene<GemsMineUpgradeScreen>("GemsMineUpgradeScreen");
        Loomwork::UI::Testing::AddQuietScreenScene<TradePortInfoScreen>("TradePortInfoScreen");
        Loomwork::UI::Testing::AddQuietScreenScene<ExchangeScreen>("ExchangeScreen");
        Loomwork::UI::Testing::AddQuietScreenScene<ExchangeShellScreen>("ExchangeShellScreen");
        Loomwork::UI::Testing::AddQuietScreenScene<StoreBundleScreen>(StoreBundleScreen::SceneName);
        Loomwork::UI::Testing::AddQuietScreenScene<StarterPackScreen>(StarterPackScreen::SceneName);
        Loomwork::UI::Testing::AddQuietScreenScene<ResourceOfferScreen>(
            ResourceOfferScreen::SceneName);
    }

    // Opens `request` and lets its scene load; counts the opener's results in `closed`.
    bool Show(const ScreenRequest& request) {
        const bool opened = answer.ShowScreen(request, [this](int result) {
            EXPECT_EQ(result, 0);
            ++closed;
        });
        StepFrames(3, 0.2f);
        return opened;
    }

    IslandBuildingScreens answer;
    int closed = 0;
};

// A gem mine's loot opens the event screens' loot screen, which a tap closes once its cards
// are in; the opener hears of it after the screen has closed.
TEST_F(IslandBuildingScreensTest, AGemMinesLootShowsOnTheLootScreen) {
    Loomwork::UI::Testing::AddQuietScreenScene<GemsMineLootScreen>(
        "GemsMineLootScreen", [](GemsMineLootScreen& screen, Engine::SceneObject& root) {
            auto blocker = Engine::SceneObject::Create("TouchBlocker");
            blocker->Transform().SetParent(&root.Transform());
            GemsMineLootScreen::Views views;
            views.touchBlocker = blocker->AddComponent<Engine::UI::Button>();
            screen.SetViews(std::move(views));
        });
    answer.ShowGemsMineLoot(ResourceType::Ruby, 4, {1, 2}, [this] { ++closed; });
    StepFrames(3, 0.2f);
    const auto screen = UIScreenLayout::FindScreen<GemsMineLootScreen>();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->TakesTaps());
    screen->CompleteStage();
    EXPECT_EQ(closed, 0);
    StepFrames(3, 0.2f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GemsMineLootScreen>());
}

// The buildings' own screens open by their names with the request's parameters; another area's
// screen does not open, and its opener hears nothing.
TEST_F(IslandBuildingScreensTest, TheBuildingsScreensOpenByNameWithTheirParameters) {
    struct Case {
        ScreenRequest request;
        // "<screen> <placement> <mine>" of the screen that stands open; "none".
        const char* open;
    };

    const Case cases[] = {
        {{"GemsMineUpgradeScreen"}, "GemsMineUpgradeScreen library Crystal"},
        {{"GemsMineUpgradeScreen", {{"Resource", "Ruby"}}},
         "GemsMineUpgradeScreen rare_gems_upgrade_screen Ruby"},
        {{"TradePortInfoScreen"}, "TradePortInfoScreen"},
        {{"ExchangeScreen", {{"ResourceTypes", "Crystal Ruby"}, {"ResourceTypeToConvert", "Ruby"}}},
         "ExchangeScreen Crystal Ruby > Ruby"},
        {{"ExchangeShellScreen",
          {{"ResourceTypes", "ShellConch Nothing ShellStar"},
           {"ResourceTypeToConvert", "Gold"},
           {"CaptionText", "change_shells_key"}}},
         "ExchangeShellScreen ShellConch ShellStar > Gold change_shells_key"},
        {{"LibraryScreen"}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.Text());
        closed = 0;
        EXPECT_EQ(Show(c.request), std::string(c.open) != "none");
        std::string open = "none";
        if (auto gems = UIScreenLayout::FindScreen<GemsMineUpgradeScreen>()) {
            open = "GemsMineUpgradeScreen " + gems->Placement() + " "
                   + Runtime::EnumName(gems->GemsMineUpgradeType());
        } else if (UIScreenLayout::FindScreen<TradePortInfoScreen>()) {
            open = "TradePortInfoScreen";
        } else if (auto gems = UIScreenLayout::FindScreen<ExchangeScreen>()) {
            open = "ExchangeScreen" + Names(gems->GetParameters().ResourceTypes) + " > "
                   + Runtime::EnumName(gems->GetParameters().ResourceTypeToConvert);
        } else if (auto shells = UIScreenLayout::FindScreen<ExchangeShellScreen>()) {
            open = "ExchangeShellScreen" + Names(shells->GetParameters().ResourceTypes) + " > "
                   + Runtime::EnumName(shells->GetParameters().ResourceTypeToConvert) + " "
                   + shells->GetParameters().CaptionText;
        }
        EXPECT_EQ(open, c.open);
        EXPECT_EQ(answer.IsScreenOpen(c.request.screen), open != "none");

        answer.CloseScreen(c.request.screen);
        StepFrames(5, 0.2f);
        EXPECT_FALSE(answer.IsScreenOpen(c.request.screen));
        EXPECT_EQ(closed, open != "none" ? 1 : 0);
    }
}

// A bundle trader's request opens the store's bundle screen of a catalogue bundle, none for a
// kind the catalogue does not hold; a screen without its popup closes unbought by itself.
TEST_F(IslandBuildingScreensTest, ABundleTradersRequestOpensTheBundleScreenOfACatalogueBundle) {
    EXPECT_FALSE(Show({"StoreBundleScreen", {{"BundleSettings", "GemsPack"}}}));
    EXPECT_FALSE(answer.IsScreenOpen("StoreBundleScreen"));
    EXPECT_TRUE(Show({"StoreBundleScreen",
                      {{"BundleSettings", "PunkOutfitPack"}, {"Source", "offer_traider"}}}));
    StepFrames(5, 0.2f);
    EXPECT_FALSE(answer.IsScreenOpen("StoreBundleScreen"));
    EXPECT_EQ(closed, 1);
}

// The starter-pack trader's request opens the starter-pack screen while the pack is on sale (a
// screen without its popup closes unbought by itself), none once it is bought.
TEST_F(IslandBuildingScreensTest, AStarterPackTradersRequestOpensItsScreenWhileThePackSells) {
    const ScreenRequest request{"StarterPackScreen",
                                {{"Source", "offer_traider"}, {"ActionInitiator", "User"}}};
    EXPECT_TRUE(Show(request));
    StepFrames(5, 0.2f);
    EXPECT_FALSE(answer.IsScreenOpen("StarterPackScreen"));
    EXPECT_EQ(closed, 1);

    CurrentSaveArea<StoreArea>()->SetStarterPackPurchased();
    EXPECT_FALSE(Show(request));
    EXPECT_FALSE(answer.IsScreenOpen("StarterPackScreen"));
    EXPECT_EQ(closed, 1);
}

// A resource offer trader's request opens the offer's card for an offer of the catalogue (a card
// without its buy button closes unbought by itself), none for an offer it lacks.
TEST_F(IslandBuildingScreensTest, AResourceOfferTradersRequestOpensTheCardOfACatalogueOffer) {
    EXPECT_TRUE(Show({"ResourceOfferScreen", {{"Config", "wood"}, {"Source", "offer_traider"}}}));
    StepFrames(5, 0.2f);
    EXPECT_FALSE(answer.IsScreenOpen("ResourceOfferScreen"));
    EXPECT_EQ(closed, 1);

    EXPECT_FALSE(Show({"ResourceOfferScreen", {{"Config", "stone"}}}));
    EXPECT_EQ(closed, 1);
}

// A screen asked to close while it still loads closes once it has opened; one the player closes
// tells its opener too and is no longer open; a screen opened by other means counts as open.
TEST_F(IslandBuildingScreensTest, AScreenOpenedByNameTellsItsOpenerOnceWhenItCloses) {
    ASSERT_TRUE(answer.ShowScreen({"TradePortInfoScreen"}, [this](int) { ++closed; }));
    answer.CloseScreen("TradePortInfoScreen");
    StepFrames(8, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<TradePortInfoScreen>());
    EXPECT_EQ(closed, 1);

    ASSERT_TRUE(Show({"TradePortInfoScreen"}));
    ASSERT_TRUE(UIScreenLayout::FindScreen<TradePortInfoScreen>());
    UIScreenLayout::FindScreen<TradePortInfoScreen>()->Close();
    StepFrames(5, 0.2f);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(answer.IsScreenOpen("TradePortInfoScreen"));
    answer.CloseScreen("TradePortInfoScreen");
    EXPECT_EQ(closed, 2);

    TradePortInfoScreen::Show();
    StepFrames(3, 0.2f);
    EXPECT_TRUE(answer.IsScreenOpen("TradePortInfoScreen"));
    EXPECT_FALSE(answer.IsScreenOpen("GemsMineUpgradeScreen"));
}

// The shipped scenes of the screens the island opens by name: each opens from its file and its
// own button closes it, which its opener hears.
class ShippedBuildingScreensTest : public Testing::BuildingScreensTest {
protected:
    // Clicks the button of that name in the scene `screen`.
    static void Press(const std::string& screen, const std::string& name) {
        for (const auto& each : Engine::FindObjectsByType<Engine::UI::Button>()) {
            if (each->SceneObject()->Name() == name
                && each->SceneObject()->Scene().Name() == screen) {
                each->OnClick.Raise();
                return;
            }
        }
        ADD_FAILURE() << "no button '" << name << "' on " << screen;
    }

    ShippedBuildingScreensTest() {
        StartScreens(kMineSettings);
        RegisterHeroScreensComponentTypes();
        RegisterHudWidgetComponentTypes();
        RegisterBackpackScreensComponentTypes();
        // The backpack guide's tier bar, cells and info popup.
        RegisterResourceExchangerScreenComponentTypes();
        RegisterResourceExchangeInfoPopupComponentTypes();
        RegisterBackPackResorceFinderComponentTypes();
        RegisterInventoryResourceFinderElementComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
    }

    IslandBuildingScreens answer;
};

TEST_F(ShippedBuildingScreensTest, EachShippedScreenClosesByItsOwnButton) {
    struct Case {
        const char* screen;
        const char* button;
    };

    const Case cases[] = {
        {"GemsMineUpgradeScreen", "Close"},
        {"TradePortInfoScreen", "Next"},
        {"ExchangeScreen", "CloseButton"},
        {"ExchangeShellScreen", "CloseButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        int closed = 0;
        ASSERT_TRUE(answer.ShowScreen({c.screen}, [&closed](int) { ++closed; }));
        StepFrames(10, 0.2f);
        ASSERT_TRUE(answer.IsScreenOpen(c.screen));
        Engine::Ref<Engine::UI::Button> button;
        for (const auto& each : Engine::FindObjectsByType<Engine::UI::Button>()) {
            if (each->SceneObject()->Name() == c.button
                && each->SceneObject()->Scene().Name() == c.screen) {
                button = each;
            }
        }
        ASSERT_TRUE(button) << "no button '" << c.button << "'";
        button->OnClick.Raise();
        StepFrames(10, 0.2f);
        EXPECT_FALSE(answer.IsScreenOpen(c.screen));
        EXPECT_EQ(closed, 1);
    }
}

// The carried resources open by name from their scene (the tab the request names is the
// screen's own parameter) and close on request.
TEST_F(ShippedBuildingScreensTest, TheCarriedResourcesOpenByName) {
    ASSERT_TRUE(answer.ShowScreen({"BackpackResourcesScreen", {{"SwitchToTab", "Special"}}}, {}));
    StepFrames(10, 0.2f);
    const auto screen = UIScreenLayout::FindScreen<BackpackResourcesScreen>();
    ASSERT_TRUE(screen);
    answer.CloseScreen("BackpackResourcesScreen");
    StepFrames(10, 0.2f);
    EXPECT_FALSE(answer.IsScreenOpen("BackpackResourcesScreen"));
}

// The first glyph's notice opens by name from its scene, without the find buttons it shows when
// opened from the backpack.
TEST_F(ShippedBuildingScreensTest, TheGlyphNoticeOpensByNameWithoutItsFindButtons) {
    RegisterRaidHubScreensComponentTypes();
    ASSERT_TRUE(answer.ShowScreen({"GlyphScreen", {{"IsHintsAvailable", "false"}}}, {}));
    StepFrames(10, 0.2f);
    const auto screen = UIScreenLayout::FindScreen<GlyphScreen>();
    ASSERT_TRUE(screen);
    int finds = 0;
    for (const auto& each :
         Engine::FindObjectsByType<Engine::UI::Button>(Engine::FindObjectsInactive::Include)) {
        const std::string& name = each->SceneObject()->Name();
        if (name == "FindCommonGlyphs" || name == "FindSpecialGlyphs") {
            ++finds;
            EXPECT_FALSE(each->SceneObject()->ActiveInHierarchy()) << name;
        }
    }
    EXPECT_EQ(finds, 2);
    answer.CloseScreen("GlyphScreen");
    StepFrames(10, 0.2f);
    EXPECT_FALSE(answer.IsScreenOpen("GlyphScreen"));
}

// The hero screens' popups that other areas open from the shipped scenes: the exchange question
// (its confirm button answers yes) and the chest offer (its close button answers not earned).
TEST_F(ShippedBuildingScreensTest, TheShippedPopupsAnswerTheirOpeners) {
    Engine::ComponentTypes::Register<TicketRewardedVideoButtonModule>();
    std::optional<bool> confirmed;
    ConfirmExchangeScreen::Show(
        ConfirmExchangeScreen::Input{},
        [&confirmed](const ConfirmExchangeScreen::Result& result) { confirmed = result.Confirm; });
    StepFrames(10, 0.2f);
    Press("ConfirmExchangeScreen", "Confirm");
    StepFrames(10, 0.2f);
    EXPECT_EQ(confirmed, true);

    std::optional<bool> earned;
    ChestOfferScreen::Show(
        ChestOfferScreen::Parameters{.ChestResourceSet = SettingsRecords::ChestResourceSet::Create(
                                         ResourceType::Money, 50, 3)},
        [&earned](const ChestOfferScreen::Result& result) { earned = result.Earned; });
    StepFrames(10, 0.2f);
    Press("ChestOfferScreen", "CloseButton");
    StepFrames(10, 0.2f);
    EXPECT_EQ(earned, false);
}

// The hero raid's shipped dialogs through the game's answer: the start dialog writes the level it
// is given and the recommended level, and its Start answers entered with no hint; the info screen
// opens by name, is open, and closes on request.
TEST_F(ShippedBuildingScreensTest, TheHeroRaidDialogsOpenFromTheirScenes) {
    RegisterRaidHubScreensComponentTypes();
    std::optional<RaidEntryResult> entry;
    answer.ShowHeroRaidStartScreen(4, [&entry](const RaidEntryResult& result) { entry = result; });
    StepFrames(10, 0.2f);
    const auto start = Loomwork::UI::UIScreenLayout::FindScreen<HeroRaidStartScreen>();
    ASSERT_TRUE(start);
    EXPECT_TRUE(answer.IsScreenOpen("HeroRaidStartScreen"));
    EXPECT_EQ(start->LevelNumberText(), "4");
    EXPECT_EQ(start->RecommendedLevelText(), "20");
    Press("HeroRaidStartScreen", "StartButton");
    StepFrames(10, 0.2f);
    ASSERT_TRUE(entry.has_value());
    EXPECT_TRUE(entry->confirmed);
    EXPECT_EQ(entry->resourceHintResult, 0);

    int closed = 0;
    ASSERT_TRUE(answer.ShowScreen({"HeroRaidInfoScreen"}, [&closed](int) { ++closed; }));
    StepFrames(10, 0.2f);
    EXPECT_TRUE(answer.IsScreenOpen("HeroRaidInfoScreen"));
    answer.CloseScreen("HeroRaidInfoScreen");
    StepFrames(10, 0.2f);
    EXPECT_FALSE(answer.IsScreenOpen("HeroRaidInfoScreen"));
    EXPECT_EQ(closed, 1);
}

// The spheres' where-to-get popup that the hero screen's sphere cards ask for by name opens from
// its own scene, once while it is open, and answers its opener with the hub place picked.
TEST_F(ShippedBuildingScreensTest, TheSpheresPopupOpensByNameAndAnswersThePlace) {
    RegisterRaidHubScreensComponentTypes();
    std::vector<int> places;
    const auto opened = [&places](int place) {
        places.push_back(place);
    };
    ASSERT_TRUE(answer.ShowScreen({HeroScreen::SpheresHintScreenName}, opened));
    StepFrames(10, 0.2f);
    ASSERT_TRUE(answer.ShowScreen({HeroScreen::SpheresHintScreenName}, opened));
    StepFrames(10, 0.2f);
    EXPECT_TRUE(answer.IsScreenOpen(HeroScreen::SpheresHintScreenName));
    EXPECT_EQ(Engine::FindObjectsByType<HubResourceHintScreen>().size(), 1U);
    Press(HeroScreen::SpheresHintScreenName, "ShowHubTrader");
    StepFrames(10, 0.2f);
    EXPECT_FALSE(answer.IsScreenOpen(HeroScreen::SpheresHintScreenName));
    EXPECT_EQ(places, std::vector<int>{static_cast<int>(ResourceHintResult::ShowHubTrader)});
}

// A generated raid picks its arena by the save's index of its mode: the same index, the same
// arena.
TEST_F(IslandBuildingScreensTest, TheGeneratedArenaFollowsTheSavesArenaIndex) {
    const std::shared_ptr<CavesArea> caves = CurrentSaveArea<CavesArea>();
    ASSERT_TRUE(caves);
    caves->SetArenaLevelIndex(3);
    caves->SetSpecialArenaLevelIndex(2);
    auto draws = [this](EnemyLevelMode mode) {
        const std::unique_ptr<RandomSource> random = answer.CreateArenaRandom(mode);
        std::vector<int> drawn;
        for (int i = 0; i < 5; ++i) {
            drawn.push_back(random->Next(0, 1000));
        }
        return drawn;
    };
    EXPECT_EQ(answer.ArenaLevelIndex(EnemyLevelMode::Default), 3);
    EXPECT_EQ(answer.ArenaLevelIndex(EnemyLevelMode::SpecialRaid), 2);
    const std::vector<int> atThree = draws(EnemyLevelMode::Default);
    EXPECT_EQ(draws(EnemyLevelMode::Default), atThree);
    EXPECT_NE(draws(EnemyLevelMode::SpecialRaid), atThree);

    caves->SetArenaLevelIndex(4);
    EXPECT_NE(draws(EnemyLevelMode::Default), atThree);
}

}  // namespace
}  // namespace Game
