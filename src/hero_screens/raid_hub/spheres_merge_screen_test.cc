#include "hero_screens/raid_hub/spheres_merge_screen.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/entity_id.h"
#include "world/view/palette.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

constexpr const char* kPlayerStorage = "PlayerStorage";

// The shipped altar and spheres popup over merge counts without one for OrbRare.
class SpheresMergeScreenTest : public Testing::BuildingsTest {
protected:
    SpheresMergeScreenTest() {
        Start(R"({"_arenaSettings": {
            "_spheresMergeData": [{"Type": "OrbUncommon", "Value": 10}, {"Type": "OrbEpic", "Value": 5}],
            "_fakeSpheresFromShardsOdds": [0.25, 0.6]}})");
        Testing::StartShippedScreens();
        RegisterRaidHubScreensComponentTypes();
        Engine::ComponentTypes::Register<EntityId>();
        Testing::AddShippedScreenScene<AscensionSpheresMergeScreen>("AscensionSpheresMergeScreen");
        Testing::AddShippedScreenScene<AscensionOrbOddsScreen>("AscensionOrbOddsScreen");
        Testing::AddShippedScreenScene<HubResourceHintScreen>(
            HubResourceHintScreen::AscensionSpheresSceneName);
        Storages().SetResourcesLimit(kPlayerStorage, 100);
    }

    static ResourceStorageArea& Storages() { return *CurrentSaveArea<ResourceStorageArea>(); }

    static void Put(ResourceType type, int count) {
        Storages().SetResourceAmount(kPlayerStorage, type, count, "test");
    }

    static int Held(ResourceType type) { return Storages().GetResource(kPlayerStorage, type); }

    Engine::Ref<AscensionSpheresMergeScreen> Open() {
        AscensionSpheresMergeScreen::Show(
            [this](const ResourceHintResult& hint) { closedWith = hint; });
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<AscensionSpheresMergeScreen>();
    }

    // Clicks the shown button of that name, interactable or not, then lets the screens move.
    void Press(const std::string& name) {
        Testing::ClickShownButton(name);
        StepFrames(3, 0.2f);
    }

    std::optional<ResourceHintResult> closedWith;
};

// Nine OrbRare of ten (OrbUncommon's count): red and off; a press on the chosen card changes
// nothing; OrbLegend can be chosen but makes nothing.
TEST_F(SpheresMergeScreenTest, AShortCostIsRedAndKeepsTheMergeOff) {
    Put(ResourceType::OrbUncommon, 9);
    const Engine::Ref<AscensionSpheresMergeScreen> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->SelectedType(), ResourceType::None);
    EXPECT_FALSE(screen->IsMergeActive());

    Press("OrbUncommon");
    EXPECT_EQ(screen->RequiredText(), "10");
    EXPECT_EQ(screen->RequiredTextColor(), Palette::CounterRed);
    EXPECT_FALSE(screen->IsMergeActive());
    EXPECT_TRUE(screen->IsTargetShown());

    Put(ResourceType::OrbUncommon, 10);
    Press("OrbUncommon");
    EXPECT_EQ(screen->RequiredTextColor(), Palette::CounterRed);

    Press("OrbLegend");
    EXPECT_EQ(screen->SelectedType(), ResourceType::OrbLegend);
    EXPECT_EQ(screen->RequiredText(), "");
    EXPECT_FALSE(screen->IsTargetShown());
    EXPECT_FALSE(screen->IsMergeActive());
    Press("MergeButton");
    EXPECT_EQ(Held(ResourceType::OrbLegend), 0);
}

// Seven OrbEpic merge once into one OrbLegend and leave two, short of the next merge; a kind
// without a merge count shows 0 and merges nothing, however often pressed.
TEST_F(SpheresMergeScreenTest, AMergeTakesItsCountAndMakesOneOfTheNextKindButNeverFromNothing) {
    Put(ResourceType::OrbEpic, 7);
    const Engine::Ref<AscensionSpheresMergeScreen> screen = Open();
    ASSERT_TRUE(screen);
    Press("OrbEpic");
    EXPECT_EQ(screen->RequiredText(), "5");
    EXPECT_EQ(screen->RequiredTextColor(), Engine::Color::White());
    EXPECT_TRUE(screen->IsMergeActive());

    Press("MergeButton");
    EXPECT_EQ(Held(ResourceType::OrbEpic), 2);
    EXPECT_EQ(Held(ResourceType::OrbLegend), 1);
    EXPECT_EQ(screen->RequiredTextColor(), Palette::CounterRed);
    EXPECT_FALSE(screen->IsMergeActive());

    Press("OrbRare");
    EXPECT_EQ(screen->RequiredText(), "0");
    EXPECT_FALSE(screen->IsMergeActive());
    Press("MergeButton");
    Press("MergeButton");
    EXPECT_EQ(Held(ResourceType::OrbEpic), 2);
    EXPECT_EQ(Held(ResourceType::OrbRare), 0);
}

// Spheres spent elsewhere after the cost showed: the merge press opens the where-to-get popup
// instead and spends nothing; while it is open the altar takes no press; None keeps the altar,
// a place closes it with that place.
TEST_F(SpheresMergeScreenTest, AShortMergeOpensTheSpheresHintWhosePlaceClosesTheAltar) {
    Put(ResourceType::OrbUncommon, 10);
    const Engine::Ref<AscensionSpheresMergeScreen> screen = Open();
    ASSERT_TRUE(screen);
    Press("OrbUncommon");
    Put(ResourceType::OrbUncommon, 4);
    Press("MergeButton");
    EXPECT_EQ(Held(ResourceType::OrbUncommon), 4);
    EXPECT_EQ(Held(ResourceType::OrbRare), 0);
    ASSERT_TRUE(UIScreenLayout::FindScreen<HubResourceHintScreen>());
    Press("OrbEpic");
    EXPECT_EQ(screen->SelectedType(), ResourceType::OrbUncommon);

    UIScreenLayout::FindScreen<HubResourceHintScreen>()->Close();
    StepFrames(3, 0.2f);
    EXPECT_FALSE(closedWith);
    Press("HintButton");
    Press("ShowHubTrader");
    StepFrames(3, 0.2f);
    EXPECT_EQ(closedWith, ResourceHintResult::ShowHubTrader);
    EXPECT_FALSE(UIScreenLayout::FindScreen<AscensionSpheresMergeScreen>());
}

// The odds in hundredths with a percent sign; the board's texts past the odds stay empty.
TEST_F(SpheresMergeScreenTest, TheOddsBoardShowsEachOddsAsAPercentage) {
    EXPECT_EQ(OddsPercentText(0.25f), "25%");
    EXPECT_EQ(OddsPercentText(0.02f), "2%");
    AscensionOrbOddsScreen::Show();
    StepFrames(4, 0.2f);
    const Engine::Ref<AscensionOrbOddsScreen> screen =
        UIScreenLayout::FindScreen<AscensionOrbOddsScreen>();
    ASSERT_TRUE(screen);
    std::vector<std::string> texts;
    for (const auto& text : screen->Texts()) {
        texts.push_back(text->Text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"25%", "60%", "", ""}));
}

}  // namespace
}  // namespace Game
