#include "island_screens/resource_exchanger_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "hud/resource_button_module.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {
namespace ResourceExchangerScreenTests {

using Loomwork::UI::UIScreenLayout;
using T = ResourceType;

// The island's rates: Wood and Stone of tier 1, IronOre of tier 2; Fish's rate trades nothing and
// Sand, of tier 3 as Fish, is a resource the player has never had.
const std::string kExchangerSettings = R"({
    "_resourceExchangerSettings": {"_resourceExchangerEnabled": true,
        "_universalResource": "KtulhuCoin", "_selectedResourceByDefault": "Wood",
        "exchangeRates": [{"resource": "Wood", "rate": {"x": 10, "y": 3}},
                          {"resource": "Stone", "rate": {"x": 10, "y": 2}},
                          {"resource": "IronOre", "rate": {"x": 20, "y": 3}},
                          {"resource": "Fish", "rate": {"x": 0, "y": 3}},
                          {"resource": "Sand", "rate": {"x": 10, "y": 5}}]},
    "_resourceSettings": {"_resourceSettingDescriptors": [
        {"_type": "Wood", "_tier": 1}, {"_type": "Stone", "_tier": 1},
        {"_type": "IronOre", "_tier": 2}, {"_type": "Fish", "_tier": 3},
        {"_type": "Sand", "_tier": 3}]}})";

// The alerts the screen asks the island to show.
class AlertRecorder final : public MissionServices {
public:
    void ShowMessage(const std::string& key, float) override { alerts.push_back(key); }

    std::vector<std::string> alerts;
};

// The placements under which Wood comes into the player's storage.
struct WoodPlacements {
    void Updated(ResourceType type, int, int, const std::string& placement) {
        if (type == ResourceType::Wood) {
            placements.push_back(placement);
        }
    }

    std::vector<std::string> placements;
};

// The shipped scene of the exchanger over the island's rates.
class ResourceExchangerScreenTest : public Testing::BuildingScreensTest {
protected:
    ResourceExchangerScreenTest() {
        StartScreens(kExchangerSettings);
        RegisterIslandScreensComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        QuillKitInternal::Testing::StartQuillKit();
        Testing::AddShippedScreenScene<ResourceExchangerScreen>("ResourceExchangerScreen");
        MissionServices::SetCurrent(recorder);
        // The player has had each resource but Sand.
        for (const T known : {T::Wood, T::Stone, T::IronOre, T::Fish}) {
            Give(known, 1);
        }
    }

    ~ResourceExchangerScreenTest() override { MissionServices::SetCurrent(nullptr); }

    Engine::Ref<ResourceExchangerScreen> Open() {
        ResourceExchangerScreen::Show();
        StepFrames(10, 0.05f);
        return UIScreenLayout::FindScreen<ResourceExchangerScreen>();
    }

    static std::vector<T> Listed(const ResourceExchangerScreen& screen, bool shownOnly) {
        std::vector<T> listed;
        for (const auto& view : screen.Views()) {
            if (!shownOnly || view->SceneObject()->ActiveSelf()) {
                listed.push_back(view->GetResourceType());
            }
        }
        return listed;
    }

    std::shared_ptr<AlertRecorder> recorder = std::make_shared<AlertRecorder>();
};

// Fish's rate and the unknown Sand are left out, so tier 3 gets no filter button; a filter shows
// its tier's resources until the filter is reset.
TEST_F(ResourceExchangerScreenTest, TierButtonsStandOnlyForTiersWithAListedResource) {
    const Engine::Ref<ResourceExchangerScreen> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Listed(*screen, false), (std::vector<T>{T::Wood, T::Stone, T::IronOre}));
    std::vector<int> tiers;
    for (const auto& button : screen->FilterButtons()) {
        tiers.push_back(button->Tier());
    }
    ASSERT_EQ(tiers, (std::vector<int>{1, 2}));
    EXPECT_EQ(QuillKitInternal::Testing::TrackedEvents("exchanger_screen_open").size(), 1u);

    screen->SetFilter(*screen->FilterButtons()[1]);
    EXPECT_EQ(Listed(*screen, true), (std::vector<T>{T::IronOre}));
    screen->ResetFilter();
    EXPECT_EQ(Listed(*screen, true), (std::vector<T>{T::Wood, T::Stone, T::IronOre}));
}

// 25 coins buy two lots of Wood at most: the exchange takes 20, forces 6 Wood into the
// player's storage under the screen's placement and puts the slider back at one lot.
TEST_F(ResourceExchangerScreenTest, AnExchangeForcesItsGainAndPutsTheSliderBackAtOneLot) {
    Give(T::KtulhuCoin, 25);
    const Engine::Ref<ResourceExchangerScreen> screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->SelectedResource(), T::Wood);
    screen->MoveSlider(1);
    ASSERT_EQ(screen->PaidValue(), 20);
    ASSERT_EQ(screen->ReceiveValue(), 6);

    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    ASSERT_TRUE(storage);
    WoodPlacements wood;
    const auto updates = storage->SubscribeResourceUpdates(
        std::string(PlayerStorage::kPlayerStorageId), &wood, &WoodPlacements::Updated);
    Tap("Exchange");
    StepFrames(2, 0.05f);
    EXPECT_EQ(Held(T::KtulhuCoin), 5);
    EXPECT_EQ(Held(T::Wood), 1 + 6);
    EXPECT_EQ(wood.placements, (std::vector<std::string>{ResourceExchangerScreen::PlacementName}));
    EXPECT_EQ(screen->SliderValue(), 0);
    EXPECT_EQ(screen->PaidValue(), 10);
    EXPECT_TRUE(recorder->alerts.empty());
}

// Short of one lot the price of one stands; moving the slider or pressing the exchange button
// alerts at most once per 2 s of game time, and nothing is exchanged.
TEST_F(ResourceExchangerScreenTest, AShortPlayerIsAlertedOnceInTwoSecondsAndGetsNothing) {
    Give(T::KtulhuCoin, 5);
    const Engine::Ref<ResourceExchangerScreen> screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->PaidValue(), 10);
    screen->MoveSlider(1);
    screen->MoveSlider(0.5f);
    EXPECT_EQ(recorder->alerts, (std::vector<std::string>{"not_enough_ktulhu_coins_key"}));
    StepFrames(41, 0.05f);
    screen->MoveSlider(1);
    EXPECT_EQ(recorder->alerts.size(), 2u);
    Tap("Exchange");
    StepFrames(2, 0.05f);
    EXPECT_EQ(recorder->alerts.size(), 2u);
    EXPECT_EQ(Held(T::KtulhuCoin), 5);
    EXPECT_EQ(Held(T::Wood), 1);
}

}  // namespace ResourceExchangerScreenTests
}  // namespace Game
