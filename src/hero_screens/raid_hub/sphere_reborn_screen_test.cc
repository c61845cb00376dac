#include "hero_screens/raid_hub/sphere_reborn_screen.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "game/play/session_screen_services.h"
#include "hero_screens/raid_hub/hub_resource_hint_screen.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "hero_screens/raid_hub/sphere_reborn_result_screen.h"
#include "hero_screens/shipped_screen_test_support.h"
#include "hud/resource_button_module.h"
#include "platform/engine/component_types.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::ElementsAre;

constexpr const char* kBag = "PlayerStorage";

// Three draws for Money 100 and 10 shards; the rebirth table gives an uncommon sphere first,
// a rare one guaranteed on the second draw and a legendary one on the third.
constexpr const char* kRebirthSettings = R"({"_arenaSettings": {
    "_multiSphereRebornCount": 3,
    "_sphereRebornData": [{"resourceType": "OrbUncommon", "weight": 1},
                          {"resourceType": "OrbRare", "period": 2},
                          {"resourceType": "OrbEpic", "period": 5},
                          {"resourceType": "OrbLegend", "period": 3}],
    "_rebornPrice": [{"_type": "Money", "_count": 50}],
    "_rebornPriceX10": [{"_type": "Money", "_count": 100}, {"_type": "OrbsShards", "_count": 10}]}})";

// The store a short price opens.
class ShortageStore final : public SessionScreenServices {
public:
    void ShowStoreScreenToBuy(StoreSectionType, const std::string& containerId,
                              const std::string& source, ActionInitiator,
                              std::function<void(bool)> closed) override {
        opened.push_back(containerId + " " + source);
        closed(false);
    }

    std::vector<std::string> opened;
};

class SphereRebornScreenTest : public Testing::BuildingScreensTest {
protected:
    ~SphereRebornScreenTest() override { SessionScreenServices::SetCurrent(nullptr); }

    void Begin(const std::string& settings = kRebirthSettings) {
        StartScreens(settings, {{"rare_counter_text_key", "<rarity>Rare</rarity> in {0}"},
                                {"epic_counter_text_key", "<rarity>Epic</rarity> in {0}"}});
        Testing::StartShippedScreens();
        RegisterRaidHubScreensComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        Testing::AddShippedScreenScene<SphereRebornScreen>("SphereRebornScreen");
        Testing::AddShippedScreenScene<SphereRebornResultScreen>("SphereRebornResultScreen");
        Testing::AddShippedScreenScene<HubResourceHintScreen>(
            HubResourceHintScreen::AscensionShardsSceneName);
        Bag().SetResourcesLimit(kBag, 1000);
        SessionScreenServices::SetCurrent(store);
    }

    static ResourceStorageArea& Bag() { return *CurrentSaveArea<ResourceStorageArea>(); }

    static int Held(ResourceType type) { return Bag().GetResource(kBag, type); }

    static void Put(ResourceType type, int count) {
        Bag().SetResourceAmount(kBag, type, count, "test");
    }

    Engine::Ref<SphereRebornScreen> Open() {
        SphereRebornScreen::Show([this](const ResourceHintResult& hint) { closedWith = hint; });
        StepFrames(5, 0.1f);
        return UIScreenLayout::FindScreen<SphereRebornScreen>();
    }

    static void Press(const std::string& name) {
        Testing::ClickShownButton(name);
        StepFrames(2, 0.05f);
    }

    // Long enough for the ring and the result's cells.
    static void WaitForTheResult() { StepFrames(80, 0.1f); }

    // "empty, empty, OrbRare": the result's cells in order.
    static std::vector<ResourceType> ResultCells() {
        std::vector<ResourceType> cells;
        if (const auto result = UIScreenLayout::FindScreen<SphereRebornResultScreen>()) {
            for (const auto& cell : result->Cells()) {
                cells.push_back(cell ? cell->Type() : ResourceType::None);
            }
        }
        return cells;
    }

    static Loomwork::BackButtonPressedEventResult PressBack(SphereRebornScreen& screen) {
        Loomwork::BackButtonPressedEventArgs args;
        screen.OnBackButtonPressed(args);
        return args.Result();
    }

    std::shared_ptr<ShortageStore> store = std::make_shared<ShortageStore>();
    std::optional<ResourceHintResult> closedWith;
};

// The press pays and stores the sphere at once; the back button and the buttons wait for the
// ring; the single sphere stands in the fifth cell and the rare counter counts one draw down.
TEST_F(SphereRebornScreenTest, ASingleDrawStoresItsSphereAtOnceAndShowsItInTheFifthCell) {
    Begin();
    Put(ResourceType::Money, 120);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->RareCounter()->Text(), "<color=#62BDFCFF><size=36>Rare</size></color> in "
                                             "<color=#F2D535FF><size=42>2</size></color>");

    Press("RebornX1");
    EXPECT_EQ(Held(ResourceType::Money), 70);
    EXPECT_EQ(Held(ResourceType::OrbUncommon), 1);
    EXPECT_TRUE(screen->IsDrawing());
    EXPECT_EQ(PressBack(*screen), Loomwork::BackButtonPressedEventResult::Suppress);
    Press("RebornX1");  // locked while the ring spins
    EXPECT_EQ(Held(ResourceType::Money), 70);

    WaitForTheResult();
    EXPECT_FALSE(screen->IsDrawing());
    EXPECT_EQ(screen->ShownShift(), 3);
    EXPECT_THAT(ResultCells(),
                ElementsAre(ResourceType::None, ResourceType::None, ResourceType::None,
                            ResourceType::None, ResourceType::OrbUncommon));
    EXPECT_EQ(screen->RareCounter()->Text(), "<color=#62BDFCFF><size=36>Rare</size></color> in "
                                             "<color=#F2D535FF><size=42>1</size></color>");

    // The next draw hits the rare guarantee, whose count starts again from the full period.
    Press("TapToClose");
    StepFrames(5, 0.1f);
    Press("RebornX1");
    WaitForTheResult();
    EXPECT_EQ(Held(ResourceType::OrbRare), 1);
    EXPECT_EQ(screen->ShownShift(), 2);
    EXPECT_THAT(screen->RareCounter()->Text(), ::testing::HasSubstr("<size=42>2</size>"));
    EXPECT_FALSE(closedWith);
}

// Three draws with a legendary sphere spin to its shift and lay the cells out in draw order.
TEST_F(SphereRebornScreenTest, AMultipleDrawWithALegendarySphereSpinsToShiftZero) {
    Begin();
    Put(ResourceType::Money, 100);
    Put(ResourceType::OrbsShards, 10);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    Press("RebornX10");
    EXPECT_EQ(Held(ResourceType::Money), 0);
    EXPECT_EQ(Held(ResourceType::OrbsShards), 0);
    EXPECT_EQ(Held(ResourceType::OrbLegend), 1);

    WaitForTheResult();
    EXPECT_EQ(screen->ShownShift(), 0);
    EXPECT_THAT(ResultCells(), ElementsAre(ResourceType::OrbUncommon, ResourceType::OrbRare,
                                           ResourceType::OrbLegend));
    EXPECT_THAT(screen->EpicCounter()->Text(), ::testing::HasSubstr("<size=42>2</size>"));
}

// A short price takes nothing: money opens the store's coins, shards bounce their counter and
// open the shards' popup, whose None leaves the rebirth screen open and a place closes it.
TEST_F(SphereRebornScreenTest, AShortPriceSendsThePlayerWhereItIsSold) {
    Begin();
    Put(ResourceType::Money, 100);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    Put(ResourceType::Money, 40);
    Press("RebornX1");
    EXPECT_THAT(store->opened, ElementsAre("coins reborn_screen_not_enough_coins"));
    EXPECT_EQ(Held(ResourceType::Money), 40);

    Put(ResourceType::Money, 100);
    Press("RebornX10");
    EXPECT_EQ(Held(ResourceType::Money), 100);
    EXPECT_FALSE(screen->IsDrawing());
    EXPECT_GT(screen->ShardsCounter()->Transform().LocalScale().x, 1.f);  // the bounce swells
    ASSERT_TRUE(UIScreenLayout::FindScreen<HubResourceHintScreen>());
    UIScreenLayout::FindScreen<HubResourceHintScreen>()->Close();
    StepFrames(5, 0.1f);
    EXPECT_FALSE(closedWith);
    EXPECT_TRUE(UIScreenLayout::FindScreen<SphereRebornScreen>());

    Press("RebornX10");
    Press("ShowShardsStore");
    StepFrames(5, 0.1f);
    EXPECT_EQ(closedWith, ResourceHintResult::ShowShardsStore);
    EXPECT_EQ(Held(ResourceType::Money), 100);
}

// A multiple count from hostile settings draws at most a hundred spheres a press.
TEST_F(SphereRebornScreenTest, AHugeMultipleCountDrawsAHundredSpheres) {
    Begin(R"({"_arenaSettings": {"_multiSphereRebornCount": 2147483647,
        "_sphereRebornData": [{"resourceType": "OrbUncommon", "weight": 1}],
        "_rebornPriceX10": [{"_type": "Money", "_count": 10}]}})");
    Put(ResourceType::Money, 10);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->MultipleButton()->DrawCount(), SphereRebornButton::MaxDrawCount);
    Press("RebornX10");
    EXPECT_EQ(Held(ResourceType::OrbUncommon), SphereRebornButton::MaxDrawCount);
    EXPECT_EQ(Held(ResourceType::Money), 0);
}

struct RefusalCase {
    const char* name;
    const char* settings;
    bool singleLocked;
};

class SphereRebornRefusalTest : public SphereRebornScreenTest,
                                public ::testing::WithParamInterface<RefusalCase> {};

// A draw that can give nothing takes no press and no price: a count of 0, or no table at all.
TEST_P(SphereRebornRefusalTest, ADrawThatCanGiveNothingCannotBePaid) {
    Begin(GetParam().settings);
    Put(ResourceType::Money, 100);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->MultipleButton()->Button()->Interactable());
    EXPECT_EQ(screen->SingleButton()->Button()->Interactable(), !GetParam().singleLocked);
    Press("RebornX10");
    EXPECT_EQ(Held(ResourceType::Money), 100);
    EXPECT_FALSE(screen->IsDrawing());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, SphereRebornRefusalTest,
    ::testing::Values(RefusalCase{"NoMultipleCount",
                                  R"({"_arenaSettings": {"_multiSphereRebornCount": 0,
                          "_sphereRebornData": [{"resourceType": "OrbUncommon", "weight": 1}],
                          "_rebornPrice": [{"_type": "Money", "_count": 50}],
                          "_rebornPriceX10": [{"_type": "Money", "_count": 10}]}})",
                                  false},
                      RefusalCase{"NoDrawTable", R"({"_arenaSettings": {
                          "_rebornPrice": [{"_type": "Money", "_count": 50}],
                          "_rebornPriceX10": [{"_type": "Money", "_count": 10}]}})",
                                  true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game
