/*
 * Opens the premium purchase screen over a fake season holder and a scripted store, then checks
 * what the player sees and what a tap changes. The fixture registers the scene and services, Open
 * installs settings written as JSON and shows the screen, and StepFrame moves time forward by
 * hand, so the timing checks are exact. Taps go through the button components found by their path
 * in the scene, which makes those paths part of what is tested. Purchase results are read back
 * from the fake handler, the store's pending orders and the recorded save service calls.
 */
#include "missions/passes/farm_pass_premium_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/passes/farm_pass_screen_scene.h"
#include "missions/passes/pass_screens_test_support.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/sdk/in_app_store.h"
#include "save/current_save_queries.h"
#include "save/pass_seasons.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// Stands in for the farm pass screen behind the purchase cell. It owns a plain season that the
// purchase writes to, and counts the notifications, so a test can tell one notification from two.
class FakeHandler final : public IFarmPassStatusCellHandler {
public:
    void PremiumStatusWasPurchased() override { ++purchased; }

    FarmPassSeason& Season() override { return season; }

    const std::string& SeasonID() const override { return id; }

    int Placement() const override { return 1; }

    FarmPassSeason season;
    std::string id = "farm";
    int purchased = 0;
};

class FarmPassPremiumScreenTest : private Testing::FarmPremiumStore, public Testing::MissionsTest {
protected:
    // Each test gets its registrations from the constructor. Prepare is static and separate so
    // that a test that restarts in mid-run can repeat them.
    FarmPassPremiumScreenTest() { Prepare(); }

    static void Prepare() {
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("FarmPassPremiumScreen",
                                                    &BuildFarmPassPremiumScreenScene);
    }

    // The premium screen of a pass with `benefit` and three preview rewards, opened and left
    // to load.
    Engine::Ref<FarmPassPremiumScreen> Open(const std::string& benefit) {
        // The benefit is spliced in as raw JSON text, not as a quoted string, so a case can pass
        // any number literal, such as 1e39. The rewards cover an item, an outfit, a resource and a
        // chest, which the preview row draws differently.
        Testing::InstallSettings(R"({"_farmPassSettings": {"_farmPasses": [{"_passID": "farm",
            "_passPremiumIapID": "farm_premium", "_benefitSize": )"
                                 + benefit + R"(, "_premiumPreviewRewards": [
              {"_rewardType": "Item", "_id": "axe_2", "_amount": 1},
              {"_rewardType": "Outfit", "_id": "tunic", "_amount": 1},
              {"_resourceType": "Money", "_amount": 500},
              {"_rewardType": "Chest", "_id": "gold_chest", "_amount": 2}]}]}})");
        // The input holds a pointer to the fixture's handler, so the handler has to stay alive
        // while the screen is open.
        FarmPassPremiumScreen::Show(
            FarmPassPremiumScreen::Input{&handler, GameSettings::Get().FarmPasses().front()});
        // A frame of zero length lets the screen load without advancing its opening animation; the
        // timing test relies on starting from zero.
        StepFrame(0);
        return UIScreenLayout::FindScreen<FarmPassPremiumScreen>();
    }

    // Gives the active state of the three animated elements in a fixed order: name, benefit,
    // preview row. The timing test compares the whole vector, so an element that appears too early
    // fails as well as one that appears late.
    static std::vector<bool> ShownElements(const FarmPassPremiumScreen& screen) {
        std::vector<bool> shown;
        for (const char* name : {"PassName", "BenefitGroup", "PreviewRow"}) {
            shown.push_back(screen.SceneObject()
                                ->Transform()
                                .Find("PremiumContent/" + std::string(name))
                                ->SceneObject()
                                ->ActiveSelf());
        }
        return shown;
    }

    FakeHandler handler;
};

TEST_F(FarmPassPremiumScreenTest, TheBenefitShowsOnlyAboveZero) {
    struct Case {
        const char* benefit;
        bool shown;
        const char* text;
    };

    // Zero and a negative size hide the benefit, and 12.5 reads "12.5%". 1e39 is beyond the
    // largest float, about 3.4e38, and has to hide the benefit as zero does.
    for (const Case& c : {Case{"0", false, ""}, Case{"-3", false, ""}, Case{"12.5", true, "12.5%"},
                          Case{"1e39", false, ""}}) {
        SCOPED_TRACE(c.benefit);
        // The registrations are repeated after the restart, so each size is tested from the same
        // starting state as a new test.
        Restart();
        Prepare();
        const Engine::Ref<FarmPassPremiumScreen> screen = Open(c.benefit);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->BenefitShown(), c.shown);
        EXPECT_EQ(screen->BenefitText(), c.text);
    }
}

TEST_F(FarmPassPremiumScreenTest, ThePreviewRowOutlinesEquipmentOutfitsAndChestsAndHidesCounts) {
    const Engine::Ref<FarmPassPremiumScreen> screen = Open("12.5");
    ASSERT_TRUE(screen);
    std::vector<std::string> cells;
    // Each cell is folded into one string: the reward id, the outline flags the cell holds, then
    // the outlines and count that are active in the scene. Flags and scene objects are listed
    // apart, so a flag that never reaches its object shows up as a mismatch.
    for (const FarmPassPremiumPreviewCell& cell : screen->PreviewCells()) {
        const Engine::Transform& cellObject = cell.Object->Transform();
        cells.push_back(
            cell.Reward.Id() + (cell.Outline1 ? " 1" : "") + (cell.Outline2 ? " 2" : "")
            + (cellObject.Find("Outline1")->SceneObject()->ActiveSelf() ? " shown1" : "")
            + (cellObject.Find("Outline2")->SceneObject()->ActiveSelf() ? " shown2" : "")
            + (cellObject.Find("Count")->SceneObject()->ActiveSelf() ? " count" : ""));
    }
    // The item gets the first outline, the outfit and the chest get both. The money reward has no
    // id and no outline, so its string is empty. The chest has an amount of 2 and still shows no
    // count.
    EXPECT_THAT(cells, ::testing::ElementsAre("axe_2 1 shown1", "tunic 1 2 shown1 shown2", "",
                                              "gold_chest 1 2 shown1 shown2"));
    EXPECT_TRUE(screen->StatusCell().ButtonShown());
    EXPECT_TRUE(screen->SceneObject()
                    ->Transform()
                    .Find("PremiumContent/Buttons/PremiumCell")
                    ->SceneObject()
                    ->ActiveSelf());
}

TEST_F(FarmPassPremiumScreenTest, TheElementsFollowTheContentAndInputWaitsForTheLast) {
    // The starts are 0.05 seconds apart from 0.25 on. The steps below add up to 0.26, 0.31 and
    // 0.36 seconds, each just past one start, so exactly one more element appears per step.
    EXPECT_FLOAT_EQ(FarmPassPremiumScreen::ElementStartSeconds(0), 0.25f);
    EXPECT_FLOAT_EQ(FarmPassPremiumScreen::ElementStartSeconds(1), 0.30f);
    EXPECT_FLOAT_EQ(FarmPassPremiumScreen::ElementStartSeconds(2), 0.35f);
    const Engine::Ref<FarmPassPremiumScreen> screen = Open("12.5");
    ASSERT_TRUE(screen);
    const std::vector<bool> none{false, false, false};
    EXPECT_EQ(ShownElements(*screen), none);
    EXPECT_FALSE(screen->Interactable());
    StepFrame(0.26f);
    EXPECT_EQ(ShownElements(*screen), (std::vector<bool>{true, false, false}));
    StepFrame(0.05f);
    EXPECT_EQ(ShownElements(*screen), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(screen->Interactable());
    StepFrame(0.05f);
    EXPECT_EQ(ShownElements(*screen), (std::vector<bool>{true, true, true}));
    // Input opens in the same step that shows the last element, and by then the content has
    // reached its full scale.
    EXPECT_TRUE(screen->Interactable());
    EXPECT_EQ(screen->SceneObject()->Transform().Find("PremiumContent")->LocalScale().x, 1.0f);
}

TEST_F(FarmPassPremiumScreenTest, NotNowTheShadeAndTheBackButtonClose) {
    for (const char* button :
         {"Shade", "PremiumContent/Buttons/NotNow", "PremiumContent/PremiumBack"}) {
        SCOPED_TRACE(button);
        const Engine::Ref<FarmPassPremiumScreen> screen = Open("12.5");
        ASSERT_TRUE(screen);
        // 0.4 seconds is past the last element's start at 0.35, so the screen already takes input
        // when the button is tapped.
        StepFrame(0.4f);
        screen->SceneObject()
            ->Transform()
            .Find(button)
            ->SceneObject()
            ->GetComponent<Engine::UI::Button>()
            ->OnPointerClick({});
        // The close has to be finished after this frame, because the next round opens the screen
        // again and looks it up by type.
        StepFrame(0);
        EXPECT_FALSE(UIScreenLayout::FindScreen<FarmPassPremiumScreen>());
    }
}

// The buy button buys the premium from the store: a cancelled purchase changes nothing; a paid
// one marks the season's premium bought once, tells the farm pass screen, hides the cell and
// ends the order; the hidden cell buys no more.
TEST_F(FarmPassPremiumScreenTest, TheBuyButtonBuysThePremiumOnceAndEndsTheOrder) {
    const Engine::Ref<FarmPassPremiumScreen> screen = Open("12.5");
    ASSERT_TRUE(screen);
    StepFrame(0.4f);
    EXPECT_EQ(screen->StatusCell().PriceText(), "$4.99");
    const auto buy = [&] {
        screen->SceneObject()
            ->Transform()
            .Find("PremiumContent/Buttons/PremiumCell/BuyPremium")
            ->SceneObject()
            ->GetComponent<Engine::UI::Button>()
            ->OnPointerClick({});
        // Three short frames give the store's answer time to come back before the checks run.
        StepFrames(3, 0.05f);
    };

    // The cancelled purchase comes first, on the same screen, to show that it leaves the cell able
    // to buy again.
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Cancelled);
    buy();
    EXPECT_FALSE(handler.season.IsPremiumPurchased());
    EXPECT_EQ(handler.purchased, 0);
    EXPECT_TRUE(screen->StatusCell().ButtonShown());

    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Paid);
    buy();
    EXPECT_TRUE(handler.season.IsPremiumPurchased());
    EXPECT_EQ(handler.purchased, 1);
    EXPECT_FALSE(screen->StatusCell().ButtonShown());
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());
    // The store would still answer Paid here, so an unchanged count shows that the cell itself
    // refuses the second purchase.
    buy();
    EXPECT_EQ(handler.purchased, 1);
    EXPECT_THAT(saveServices->calls,
                ::testing::Contains("TrackFarmPassPremiumPaid farm farm_premium 1 1"));
}

}  // namespace
}  // namespace Game
