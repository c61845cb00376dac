#include "island_screens/research_lab_screen.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "buildings/screen_opening_triggers.h"
#include "hud/resource_button_module.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "island_screens/research_lab_blueprint_items.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "publisher/ads_service_test_support.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/purchases_area.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using State = ResearchLabBlueprintItemView::State;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Three prices for four blueprints: the fourth repeats the third.
const std::string kLabSettings = R"({
    "_productsSettings": {
        "_blueprintContentDescriptors": [{"_id": "P0", "_nameKey": "p0_name_key"}],
        "_blueprintPrices": [
            {"_type": "Money", "_count": 10},
            {"_type": "Money", "_count": 20},
            {"_type": "Money", "_count": 30}]}})";

class ResearchLabScreenTest : public Testing::BuildingScreensTest {
protected:
    ResearchLabScreenTest() { Restart(); }

    // A fresh process with the lab's settings, screen and four blueprints, "B<i>" making "P<i>"
    // during the mission "M<i>"; `configure` adds the test's own services to the host.
    void Restart(const std::function<void(Halden::IAppHostBuilder&)>& configure = {}) {
        StartScreens(kLabSettings, {}, configure);
        RegisterIslandScreensComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        Testing::AddShippedScreenScene<ResearchLabScreen>("ResearchLabScreen");
        blueprints.clear();
        for (int index = 0; index < 4; ++index) {
            const std::string id = std::to_string(index);
            auto object = Engine::SceneObject::Create("Blueprint" + id);
            auto blueprint = object->AddComponent<ResearchLabBlueprint>();
            blueprint->Set("P" + id, "B" + id, "M" + id);
            blueprints.push_back(blueprint);
        }
    }

    static void Buy(const std::string& blueprint) {
        CurrentSaveArea<PurchasesArea>()->PurchaseBlueprintProduct(blueprint);
    }

    static void SetMission(const std::string& mission) {
        CurrentSaveArea<MissionsArea>()->SetCurrentMission(mission);
    }

    Engine::Ref<ResearchLabScreen> Open() {
        ResearchLabScreen::Show(ResearchLabScreen::Parameters{blueprints},
                                [this](const auto&) { trace->push_back("closed"); });
        StepFrames(5, 0.1f);
        return UIScreenLayout::FindScreen<ResearchLabScreen>();
    }

    static std::vector<State> States(const ResearchLabScreen& screen) {
        std::vector<State> states;
        for (const auto& item : screen.Items()) {
            states.push_back(item->ActiveState());
        }
        return states;
    }

    // As the player's tap: nothing while the button is not interactable.
    static void Tap(const ResearchLabBlueprintItemView& item) {
        if (item.PriceButton()->Button()->IsInteractable()) {
            item.PriceButton()->Press();
        }
    }

    std::vector<Engine::Ref<ResearchLabBlueprint>> blueprints;
};

// The active blueprint and every item's state follow the save's purchases and current mission;
// each item's price is the lab's price at its place, the last one repeating.
TEST_F(ResearchLabScreenTest, StatesFollowThePurchasesAndTheCurrentMission) {
    struct Case {
        std::set<std::string> bought;
        std::string mission;
        int active;
        std::vector<State> states;
    };

    const std::vector<Case> cases = {
        {{"B0"}, "M1", 1, {State::Purchased, State::Unlocked, State::Locked, State::Locked}},
        {{"B0", "B2"},
         "Elsewhere",
         2,
         {State::Purchased, State::None, State::Purchased, State::Locked}},
        {{}, "Elsewhere", -1, {State::Locked, State::Locked, State::Locked, State::Locked}},
    };
    for (const Case& test : cases) {
        Restart();
        for (const std::string& blueprint : test.bought) {
            Buy(blueprint);
        }
        SetMission(test.mission);
        const auto screen = Open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->ActiveBlueprintIndex(), test.active) << test.mission;
        EXPECT_THAT(States(*screen), ElementsAreArray(test.states)) << test.mission;
        std::vector<int> prices;
        for (const auto& item : screen->Items()) {
            prices.push_back(item->PriceButton()->Amount());
        }
        EXPECT_THAT(prices, ElementsAre(10, 20, 30, 30));
        // A None item shows no state view and keeps its locked icon.
        for (const auto& item : screen->Items()) {
            if (item->ActiveState() == State::None) {
                EXPECT_TRUE(item->BlueprintView()->LockedIconShown());
                for (State state : {State::Locked, State::Unlocked, State::Purchased}) {
                    EXPECT_FALSE(item->GetItemState(state)->IsShown());
                }
            }
        }
    }
}

// The active blueprint bought on the screen is recorded once and logged; the item turns
// Purchased with the celebration, and the screen closes after it. The successor, whose mission
// is not the current one, stays locked and the active index stays on the bought blueprint.
TEST_F(ResearchLabScreenTest, APurchaseCelebratesAndClosesTheScreen) {
    SetMission("M0");
    Give(ResourceType::Money, 25);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_THAT(States(*screen),
                ElementsAre(State::Unlocked, State::Locked, State::Locked, State::Locked));
    Tap(*screen->Items()[0]);
    EXPECT_EQ(Held(ResourceType::Money), 15);
    EXPECT_TRUE(CurrentSaveArea<PurchasesArea>()->IsProductBlueprintPurchased("B0"));
    StepFrames(10, 0.1f);
    const auto previews = Engine::FindObjectsByType<ResearchLabBlueprintPurchasingPreview>();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_TRUE(previews[0]->SceneObject()->ActiveInHierarchy());
    EXPECT_THAT(*trace, ::testing::Not(::testing::Contains("closed")));
    // A second tap while the change plays takes nothing.
    EXPECT_FALSE(screen->Items()[0]->PriceButton()->Button()->IsInteractable());
    Tap(*screen->Items()[0]);
    EXPECT_EQ(Held(ResourceType::Money), 15);
    StepFrames(40, 0.1f);
    EXPECT_THAT(*trace, ::testing::Contains("closed"));
    EXPECT_FALSE(UIScreenLayout::FindScreen<ResearchLabScreen>());
    EXPECT_EQ(CurrentSaveArea<PurchasesArea>()->GetPurchasedBlueprintsCount(), 1);
}

// A price paid for a blueprint that was recorded meanwhile elsewhere goes back to the player.
TEST_F(ResearchLabScreenTest, APriceForABlueprintAlreadyRecordedGoesBack) {
    SetMission("M1");
    Buy("B0");
    Give(ResourceType::Money, 25);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    const auto& item = screen->Items()[1];
    ASSERT_EQ(item->ActiveState(), State::Unlocked);
    // Recorded by a pickup while the screen still shows the item unlocked.
    CurrentSaveArea<PurchasesArea>()->PurchaseBlueprintProduct("B1");
    Tap(*item);
    EXPECT_EQ(Held(ResourceType::Money), 25);
    StepFrames(40, 0.1f);
    EXPECT_THAT(*trace, ::testing::Contains("closed"));
}

// Buying the last blueprint plays its change and closes the screen; with no blueprint after it
// the active index stays on it.
TEST_F(ResearchLabScreenTest, TheLastBlueprintBoughtKeepsTheActiveIndex) {
    for (const char* blueprint : {"B0", "B1", "B2"}) {
        Buy(blueprint);
    }
    SetMission("M3");
    Give(ResourceType::Money, 30);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->ActiveBlueprintIndex(), 3);
    Tap(*screen->Items()[3]);
    EXPECT_EQ(Held(ResourceType::Money), 0);
    EXPECT_EQ(screen->ActiveBlueprintIndex(), 3);
    EXPECT_THAT(States(*screen), ElementsAre(State::Purchased, State::Purchased, State::Purchased,
                                             State::Purchased));
    StepFrames(40, 0.1f);
    EXPECT_THAT(*trace, ::testing::Contains("closed"));
    EXPECT_FALSE(UIScreenLayout::FindScreen<ResearchLabScreen>());
}

// With the ad banner shown the list's viewport ends 150 units above the screen's bottom; without
// it the viewport keeps its authored bottom.
TEST_F(ResearchLabScreenTest, TheBannerRaisesTheListsViewport) {
    const auto viewportBottom = [] {
        for (const auto& rect : Engine::FindObjectsByType<Engine::UI::RectTransform>()) {
            if (rect->SceneObject()->Name() == "Viewport") {
                return rect->OffsetMin().y;
            }
        }
        return -1.0f;
    };
    ASSERT_TRUE(Open());
    const float authored = viewportBottom();
    EXPECT_NE(authored, ResearchLabScreen::BannerViewportBottom);

    auto ads = std::make_shared<Loomwork::Testing::ScriptedAdsService>();
    Restart([ads](Halden::IAppHostBuilder& builder) {
        Loomwork::Testing::AddScriptedAdsService(builder, ads);
    });
    ads->ShowBanner();
    ASSERT_TRUE(Open());
    EXPECT_EQ(viewportBottom(), ResearchLabScreen::BannerViewportBottom);
}

// The mine key's preview screen plays the 2.6 s celebration with its caption, then closes itself.
TEST_F(ResearchLabScreenTest, TheMineKeysPreviewPlaysAndCloses) {
    using Preview = ResearchLabBlueprintPurchasingPreviewScreen;
    Testing::AddShippedScreenScene<Preview>("ResearchLabBlueprintPurchasingPreviewScreen");
    Preview::Show(Preview::Parameters{{}, "mine_mini_game_key_founded_key"},
                  [this](const auto&) { trace->push_back("preview closed"); });
    StepFrames(20, 0.1f);
    const auto screen = UIScreenLayout::FindScreen<Preview>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->DescriptionKey(), "mine_mini_game_key_founded_key");
    const auto previews = Engine::FindObjectsByType<ResearchLabBlueprintPurchasingPreview>();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_TRUE(previews[0]->SceneObject()->ActiveInHierarchy());
    EXPECT_THAT(*trace, ::testing::Not(::testing::Contains("preview closed")));
    StepFrames(20, 0.1f);
    EXPECT_THAT(*trace, ::testing::Contains("preview closed"));
    EXPECT_FALSE(UIScreenLayout::FindScreen<Preview>());
}

}  // namespace
}  // namespace Game
