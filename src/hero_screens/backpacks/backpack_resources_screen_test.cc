#include "hero_screens/backpacks/backpack_resources_screen.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/raid_hub/glyph_info_screens.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "hud/hud_widget_component_types.h"
#include "island_screens/island_screens_component_types.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kBag = "PlayerStorage";

// The shipped screen over a save the tests fill: the common tab lists wood, stone, iron ore,
// the zero-place map and money; the special tab (drop button hidden) the two map kinds.
class BackpackResourcesScreenTest : public Testing::WorldObjectsTest {
protected:
    BackpackResourcesScreenTest() {
        ApplySettings(R"({"_playerCharacterSettings": {"_backpackFilters": [
            {"_type": "Common", "_resources": ["Wood", "Stone", "IronOre", "Map", "Money"]},
            {"_type": "Special", "_resources": ["SpecialMapPart", "SpecialMap", "GlyphSpecial"]}]}})");
        MissionServices::SetCurrent(toasts);
        Testing::StartShippedScreens();
        RegisterHudWidgetComponentTypes();
        RegisterBackpackScreensComponentTypes();
        // The guide's tier bar and cells.
        RegisterResourceExchangerScreenComponentTypes();
        RegisterResourceExchangeInfoPopupComponentTypes();
        RegisterBackPackResorceFinderComponentTypes();
        RegisterInventoryResourceFinderElementComponentTypes();
        Testing::AddShippedScreenScene<BackpackResourcesScreen>("BackpackResourcesScreen");
        AddTemplate(ResourceType::Wood, Testing::TestMotion::None);
        AddTemplate(ResourceType::Stone, Testing::TestMotion::None);
        Bag().SetResourcesLimit(kBag, 300);
    }

    ~BackpackResourcesScreenTest() override { MissionServices::SetCurrent(nullptr); }

    static ResourceStorageArea& Bag() { return *CurrentSaveArea<ResourceStorageArea>(); }

    static void Put(ResourceType type, int count) {
        Bag().SetResourceAmount(kBag, type, count, "test");
    }

    Engine::Ref<BackpackResourcesScreen>
    Open(std::optional<BackpackResourcesParameters> with = {}) {
        BackpackResourcesScreen::Show(with, [this](const BackpackResourcesResult& result) {
            results.push_back(result.Target ? result.Target->Name() : "none");
        });
        StepFrames(4, 0.1f);
        return UIScreenLayout::FindScreen<BackpackResourcesScreen>();
    }

    // The special tab with one glyph, whose cell opens the glyphs' info and their popup.
    Engine::Ref<BackpackResourcesScreen> OpenOnAGlyph() {
        RegisterRaidHubScreensComponentTypes();
        Testing::AddShippedScreenScene<GlyphScreen>("GlyphScreen");
        Testing::AddShippedScreenScene<HubResourceHintScreen>(
            HubResourceHintScreen::GlyphsSceneName);
        Put(ResourceType::GlyphSpecial, 1);
        const auto screen =
            Open(BackpackResourcesParameters{.SwitchToTab = BackpackFilterType::Special});
        StepFrames(4, 0.1f);
        return screen;
    }

    static void Press(const std::string& name) {
        Testing::ClickShownButton(name);
        StepFrames(1, 0.01f);
    }

    // "Wood 100", "Wood 100*" when chosen, "Map ?" for a hint cell, "-" for a locked one.
    static std::vector<std::string> Cells(const BackpackResourcesScreen& screen) {
        std::vector<std::string> cells;
        for (const auto& cell : screen.Elements()) {
            if (cell->IsLocked()) {
                cells.emplace_back("-");
                continue;
            }
            const bool hint = cell->GetClickAction() == InventoryElement::ClickAction::ShowHint;
            cells.push_back(std::string(Runtime::EnumName(cell->GetResourceType())) + " "
                            + (hint ? "?" : cell->CounterText()));
        }
        std::erase(cells, "-");
        cells.push_back(std::to_string(screen.Elements().size()) + " cells");
        return cells;
    }

    int PickupsOf(ResourceType type) const {
        int amount = 0;
        for (const auto& pickup : factory->ActiveProducts()) {
            if (pickup->Type() == type) {
                amount += pickup->BaseAmount();
            }
        }
        return amount;
    }

    std::shared_ptr<Testing::RecordedToasts> toasts = std::make_shared<Testing::RecordedToasts>();
    std::vector<std::string> results;
};

TEST_F(BackpackResourcesScreenTest, TheCommonTabListsTheHeldResourcesInKindOrderWithTheCounter) {
    Put(ResourceType::Stone, 20);
    Put(ResourceType::Wood, 93);
    Put(ResourceType::Map, 1);
    Put(ResourceType::Money, 50);
    Put(ResourceType::Ruby, 7);  // not in the tab's list
    const auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->ActiveFilterType(), BackpackFilterType::Common);
    EXPECT_TRUE(screen->DropButtonShown());
    // The map takes no place, so it only gives its hint; money is a currency. The counter is
    // the whole backpack's, the ruby's places included.
    EXPECT_THAT(Cells(*screen), ElementsAre("Wood 93", "Stone 20", "Map ?", "16 cells"));
    EXPECT_EQ(screen->Counter(), "<color=#FFFFFFFF>120</color> / <color=#FFEB04FF>300</color>");
}

TEST_F(BackpackResourcesScreenTest, TheSpecialTabOnlyGivesHintsAndHidesTheDropButton) {
    Put(ResourceType::Wood, 5);
    Put(ResourceType::SpecialMapPart, 2);
    const auto screen =
        Open(BackpackResourcesParameters{.SwitchToTab = BackpackFilterType::Special});
    ASSERT_TRUE(screen);
    StepFrames(4, 0.1f);  // the tab switches once the window has popped in
    EXPECT_EQ(screen->ActiveFilterType(), BackpackFilterType::Special);
    EXPECT_FALSE(screen->DropButtonShown());
    EXPECT_THAT(Cells(*screen), ElementsAre("SpecialMapPart ?", "16 cells"));
    Press("CommonTab");
    EXPECT_EQ(screen->ActiveFilterType(), BackpackFilterType::Common);
    EXPECT_THAT(Cells(*screen), ElementsAre("Wood 5", "16 cells"));
}

// A glyph's cell opens the glyphs' info screen, whose find button opens the glyphs' popup.
TEST_F(BackpackResourcesScreenTest, AGlyphsHintOpensTheGlyphInfoAndItsFindButtonThePopup) {
    ASSERT_TRUE(OpenOnAGlyph());
    Press("GlyphSpecial");
    StepFrames(4, 0.1f);
    ASSERT_TRUE(UIScreenLayout::FindScreen<GlyphScreen>());
    Press("FindSpecialGlyphs");
    StepFrames(4, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GlyphScreen>());
    EXPECT_TRUE(UIScreenLayout::FindScreen<HubResourceHintScreen>());
}

// One hint screen at a time: presses of a hint cell do nothing until the open one's result
// arrives, the glyphs' popup opened from the info screen included.
TEST_F(BackpackResourcesScreenTest, AHintCellOpensOneHintScreenAtATime) {
    const auto screen = OpenOnAGlyph();
    ASSERT_TRUE(screen);
    const auto glyphScreens = [] {
        return Engine::FindObjectsByType<GlyphScreen>().size();
    };
    const auto cell = screen->Elements().front();
    cell->Click();
    cell->Click();
    StepFrames(4, 0.1f);
    EXPECT_EQ(glyphScreens(), 1U);
    Press("FindSpecialGlyphs");
    StepFrames(4, 0.1f);
    ASSERT_TRUE(UIScreenLayout::FindScreen<HubResourceHintScreen>());
    cell->Click();
    StepFrames(4, 0.1f);
    EXPECT_EQ(glyphScreens(), 0U);
    Press("CloseButton");
    StepFrames(6, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<HubResourceHintScreen>());
    cell->Click();
    StepFrames(4, 0.1f);
    EXPECT_EQ(glyphScreens(), 1U);
}

TEST_F(BackpackResourcesScreenTest, TheDropSpawnsAndRemovesExactlyTheChosenResources) {
    Put(ResourceType::Wood, 30);
    Put(ResourceType::Stone, 12);
    Put(ResourceType::IronOre, 4);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    Press("Drop");
    EXPECT_THAT(toasts->shown, ElementsAre(BackpackResourcesScreen::NothingChosenKey));
    EXPECT_EQ(Bag().GetResourcesTotal(kBag), 46);

    Press("Wood");
    Press("Stone");
    Press("Drop");
    EXPECT_EQ(PickupsOf(ResourceType::Wood), 30);
    EXPECT_EQ(PickupsOf(ResourceType::Stone), 12);
    EXPECT_EQ(Bag().GetResource(kBag, ResourceType::Wood), 0);
    EXPECT_EQ(Bag().GetResource(kBag, ResourceType::Stone), 0);
    EXPECT_EQ(Bag().GetResource(kBag, ResourceType::IronOre), 4);
    EXPECT_THAT(Cells(*screen), ElementsAre("IronOre 4", "16 cells"));
    StepFrames(10, 0.1f);
    EXPECT_TRUE(UIScreenLayout::FindScreen<BackpackResourcesScreen>());  // iron ore is left

    // Iron ore has no pickup template: nothing lands, so nothing leaves the backpack.
    Press("IronOre");
    Press("Drop");
    EXPECT_EQ(Bag().GetResource(kBag, ResourceType::IronOre), 4);
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(BackpackResourcesScreenTest, DroppingEverythingClosesTheScreenHalfASecondLater) {
    Put(ResourceType::Wood, 3);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    Press("Wood");
    Press("Drop");
    StepFrames(4, 0.1f);
    EXPECT_THAT(results, IsEmpty());
    StepFrames(6, 0.1f);
    EXPECT_THAT(results, ElementsAre("none"));
}

// The guide tab of the shipped scene lists the known resources cheapest in Gold first (stable
// among equal prices), without the ignored ones and currencies, and its tier bar narrows it.
class BackpackResourcesGuideTest : public BackpackResourcesScreenTest {
protected:
    BackpackResourcesGuideTest() {
        ApplySettings(R"({"_resourceSettings": {"_resourceSettingDescriptors": [
            {"_type": "Gold", "_tier": 0, "_priceInGold": 1},
            {"_type": "IronOre", "_tier": 2, "_priceInGold": 0.5},
            {"_type": "Stone", "_tier": 1, "_priceInGold": 0.25},
            {"_type": "Wool", "_tier": 2, "_priceInGold": 0.25},
            {"_type": "Wood", "_tier": 1, "_priceInGold": 0.2},
            {"_type": "Ruby", "_tier": 3, "_priceInGold": 0.1},
            {"_type": "Sand", "_tier": 1, "_priceInGold": 0.1}]},
            "_resourceHintSettings": {"_searchResourceIgnoreList": ["Ruby"]}})");
    }

    // The guide's entries in order, then its cell count.
    static std::vector<std::string> Guide(const BackpackResourcesScreen& screen) {
        std::vector<std::string> entries;
        for (const auto& cell : screen.WikiElements()) {
            if (!cell->IsLocked()) {
                entries.emplace_back(Runtime::EnumName(cell->GetResourceType()));
            }
        }
        entries.push_back(std::to_string(screen.WikiElements().size()) + " cells");
        return entries;
    }
};

TEST_F(BackpackResourcesGuideTest, TheGuideListsKnownResourcesByGoldPriceAndTier) {
    // Sand was never held, so it is unknown.
    Put(ResourceType::Wood, 4);
    Put(ResourceType::Stone, 6);
    Put(ResourceType::Wool, 2);
    Put(ResourceType::IronOre, 1);
    Put(ResourceType::Ruby, 3);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->IsGuideShown());
    Press("GuideTab");
    EXPECT_TRUE(screen->IsGuideShown());
    EXPECT_FALSE(screen->DropButtonShown());
    EXPECT_THAT(Guide(*screen), ElementsAre("Wood", "Stone", "Wool", "IronOre", "9 cells"));
    Press("Tier2");
    EXPECT_THAT(Guide(*screen), ElementsAre("Wool", "IronOre", "9 cells"));
    Press("AllTiers");
    EXPECT_THAT(Guide(*screen), ElementsAre("Wood", "Stone", "Wool", "IronOre", "9 cells"));
    Press("CommonTab");
    EXPECT_FALSE(screen->IsGuideShown());
    EXPECT_THAT(Cells(*screen), ElementsAre("Wood 4", "Stone 6", "IronOre 1", "16 cells"));
}

// Each event's own resources are left out of the guide, but the running event's stay.
TEST_F(BackpackResourcesGuideTest, OnlyTheRunningEventsOwnResourcesStayInTheGuide) {
    ApplySettings(R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [
        {"_id": "fair", "_eventResources": [{"_resourceType": "Wool"}]},
        {"_id": "harvest", "_eventResources": [{"_resourceType": "IronOre"}]}]}})");
    auto services = std::make_shared<Testing::RecordingServices>();
    GameSaveServices::SetCurrent(services);
    Put(ResourceType::Wood, 4);
    Put(ResourceType::Wool, 2);
    Put(ResourceType::IronOre, 1);

    struct Case {
        std::string running;
        std::vector<std::string> listed;
    };

    for (const Case& c : std::vector<Case>{{"", {"Wood", "9 cells"}},
                                           {"fair", {"Wood", "Wool", "9 cells"}},
                                           {"harvest", {"Wood", "IronOre", "9 cells"}}}) {
        services->gameEventId = c.running;
        const auto screen = Open();
        ASSERT_TRUE(screen);
        Press("GuideTab");
        EXPECT_THAT(Guide(*screen), ::testing::ElementsAreArray(c.listed)) << c.running;
        Press("Close");
        StepFrames(6, 0.1f);
    }
    GameSaveServices::SetCurrent(nullptr);
}

// The guide's info button shows only on the guide; its popup pops in and its next button or
// the shade closes it.
TEST_F(BackpackResourcesGuideTest, TheGuidesInfoButtonOpensItsPopupUntilNextOrTheShade) {
    const auto screen = Open();
    ASSERT_TRUE(screen);
    Press("WikiIcon");  // not on the resources page
    EXPECT_FALSE(screen->IsInfoPopupOpen());
    Press("GuideTab");
    for (const std::string closer : {"InfoNext", "InfoShade"}) {
        Press("WikiIcon");
        StepFrames(4, 0.1f);
        EXPECT_TRUE(screen->IsInfoPopupOpen()) << closer;
        Press(closer);
        StepFrames(4, 0.1f);
        EXPECT_FALSE(screen->IsInfoPopupOpen()) << closer;
    }
}

TEST_F(BackpackResourcesGuideTest, AnEmptyGuideKeepsNineLockedCellsThatCannotBePressed) {
    const auto screen = Open();
    ASSERT_TRUE(screen);
    Press("GuideTab");
    EXPECT_THAT(Guide(*screen), ElementsAre("9 cells"));
    for (const auto& cell : screen->WikiElements()) {
        EXPECT_EQ(cell->NameKey(), "");
        cell->Click();  // a locked cell asks for nothing
    }
    EXPECT_THAT(toasts->shown, IsEmpty());
}

TEST_F(BackpackResourcesGuideTest, AGuideEntrysFocusHidesTheWindowUntilItEnds) {
    Put(ResourceType::Wood, 4);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    screen->SetBlockerInteraction(false);
    Press("GuideTab");  // the window is away meanwhile
    EXPECT_FALSE(screen->IsGuideShown());
    screen->SetBlockerInteraction(true);
    Press("GuideTab");
    EXPECT_TRUE(screen->IsGuideShown());
}

}  // namespace
}  // namespace Game
