/*
 * Opens the two chest info screens from their shipped scene files and checks what they show and
 * how they close. The fixture starts the game state, texts and component types and registers the
 * scenes; each test then shows a screen, drives it through its public methods and advances time by
 * hand with StepFrames. Results come back through the purchase and close callbacks, which bump
 * counters the tests compare. Those counters run on across openings within a test unless it resets
 * them, so a later expected value includes the earlier openings.
 */
#include "events_ui/game_event_chest_info_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events_ui/game_event_resource_counters.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "island_screens/item_info_summary.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_event_settings.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// The shipped scene of a screen, opened by its name.
template <class TScreen>
void AddShippedScreen(const std::string& name) {
    // The name is captured by copy because the parameter is only a reference, and the callback can
    // run after this function has returned.
    Engine::SceneManager::AddSceneToApplication(name, [name](Engine::Scene scene) {
        const auto roots =
            Engine::SceneFile::Read((SourceTree::Assets() / "scenes" / (name + ".json")).string())
                ->Instantiate(scene, nullptr);
        // The screen component is looked up on the first root only, so a scene passed here must
        // carry it there. The parts are set before any test can find the screen.
        roots.front()->GetComponent<TScreen>()->SetParts(
            Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
    });
}

class GameEventChestInfoScreenTest : public Testing::BuildingsTest {
protected:
    // Component types are registered before any scene is instantiated, since reading a scene has
    // to create those components by type. The screen manager is likewise in place before the first
    // Show.
    GameEventChestInfoScreenTest() {
        Start("{}");
        StartEnglishTexts({{"event_store_product_left_key", "{0} left"},
                           {"egg_chest", "Egg chest"},
                           {"event_store_main_reward_chance_key", "Main reward chance: {0}%"}});
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterEventsUiComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        AddShippedScreen<GameEventChestInfoScreen>("GameEventChestInfoScreen");
        AddShippedScreen<GameEventChallengeChestInfoScreen>("GameEventChallengeChestInfoScreen");
        auto chest = std::make_shared<GameEventProduct>();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and
        // cannot be used in a constructor. The count of 3 here is what the purchases-left cases
        // are worked from.
        EXPECT_TRUE(Runtime::PopulateFromJsonText(
            R"({"_id": "chest", "_nameKey": "egg_chest", "_count": 3,
                "_rewards": [{"_rewardType": "Chest", "_id": "box"}],
                "_prices": [{"_type": "EasterEgg", "_amount": 4}]})",
            Runtime::RecordRef(*chest)));
        product = chest;
    }

    // Shows the plain screen and returns it while its panel is still opening: the single 0.001 s
    // frame is far short of the 0.2 s opening. A test that needs the opened panel must step
    // further itself.
    Engine::Ref<GameEventChestInfoScreen> Open(int purchases) {
        GameEventChestInfoScreen::Show({.Product = product,
                                        .PurchasesCount = purchases,
                                        .PurchaseCallback =
                                            [this] {
                                                ++bought;
                                                // Sampled inside the callback, as the shade goes on
                                                // fading afterwards and a later reading could not
                                                // tell whether the purchase came before the fade
                                                // ended.
                                                shadeWhenBought = Shade();
                                            }},
                                       [this](const auto&) { ++closed; });
        StepFrames(1, 0.001f);
        return UIScreenLayout::FindScreen<GameEventChestInfoScreen>();
    }

    // The shade image's current alpha, or -1 when no plain screen is open, a value no real alpha
    // takes.
    float Shade() const {
        const auto screen = UIScreenLayout::FindScreen<GameEventChestInfoScreen>();
        return screen ? screen->SceneObject()
                            ->Transform()
                            .Find("ChestInfoShade")
                            ->SceneObject()
                            ->GetComponent<Engine::UI::Image>()
                            ->Color()
                            .a
                      : -1;
    }

    std::shared_ptr<const GameEventProduct> product;
    int bought = 0;
    int closed = 0;
    // Starts at -1 so that a check for a visible shade fails if the purchase callback never ran.
    float shadeWhenBought = -1;
};

// The screen names the chest and its purchases left (a hostile count reads as none made, never
// more than the product's count); its prices show without a not-enough button.
TEST_F(GameEventChestInfoScreenTest, ItShowsThePurchasesLeftAndThePrices) {
    struct Case {
        int purchases;
        const char* counter;
    };

    // With a count of 3: one purchase leaves 3 - 1 = 2, -5 is read as 0 and leaves 3, and 10 would
    // give -7 but stops at 0.
    for (const Case& one : {Case{1, "2 left"}, Case{-5, "3 left"}, Case{10, "0 left"}}) {
        closed = 0;
        const auto screen = Open(one.purchases);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->ChestName()->Text(), "Egg chest");
        EXPECT_EQ(screen->Counter()->Text(), one.counter);
        ASSERT_EQ(screen->Prices().size(), 1U);
        EXPECT_EQ(screen->Prices().front()->GetResourceType(), ResourceType::EasterEgg);
        // Called while the panel is still opening; unlike the back button, this close does not
        // wait for it.
        screen->CloseWithoutPurchase();
        StepFrames(10, 0.1f);
        EXPECT_EQ(closed, 1);
    }
    EXPECT_EQ(bought, 0);
}

// Without the price in the storage the purchase still closes the screen and hands over to the
// opener: 0.2 s after the close starts, while the shade still shows. The back button does nothing
// while the panel opens and closes without the purchase once it has.
TEST_F(GameEventChestInfoScreenTest, ThePurchaseHandsOverOnTheWayOutAndBackWaitsForThePanel) {
    auto screen = Open(0);
    ASSERT_TRUE(screen);
    // 0.3 s in all, past the 0.2 s opening, so the panel is ready when the purchase is tapped.
    StepFrames(3, 0.1f);
    screen->Purchase();
    // The second tap lands while the screen is already closing and must not hand over again;
    // bought is expected to be 1 below.
    screen->Purchase();
    // 0.1 s into the close, short of the 0.2 s delay, so nothing is bought yet. The next two
    // frames bring it to 0.3 s, past the delay.
    StepFrames(1, 0.1f);
    EXPECT_EQ(bought, 0);
    StepFrames(2, 0.1f);
    EXPECT_EQ(bought, 1);
    EXPECT_GT(shadeWhenBought, 0.1f);
    StepFrames(5, 0.1f);
    EXPECT_EQ(closed, 1);

    screen = Open(0);
    ASSERT_TRUE(screen);
    Loomwork::BackButtonPressedEventArgs early;
    screen->OnBackButtonPressed(early);
    EXPECT_EQ(early.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    StepFrames(3, 0.1f);
    EXPECT_TRUE(screen->IsPanelInteractable());
    // A fresh argument object, so the Suppress result of the early press is not carried into this
    // one.
    Loomwork::BackButtonPressedEventArgs late;
    screen->OnBackButtonPressed(late);
    StepFrames(5, 0.1f);
    // Two closings counted over both openings, while bought stays at the 1 from the first.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(bought, 1);
}

// A product that behaves as a chest, with its drop weights, its fake previews and first reward.
std::shared_ptr<const GameEventProduct> ChallengeProduct(const std::string& weights,
                                                         const std::string& previews,
                                                         const std::string& firstReward) {
    // The pieces are pasted into the JSON as they are: weights and previews must be whole arrays
    // with their brackets, while firstReward is a bare object that gets its brackets here.
    auto product = std::make_shared<GameEventProduct>();
    EXPECT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_id": "basket", "_nameKey": "egg_chest", "_count": 5, "_chestId": "box",
            "_dropChestChance": )"
            + weights + R"(, "_fakeRewardPreviews": )" + previews + R"(, "_rewards": [)"
            + firstReward + R"(], "_prices": [{"_type": "EasterEgg", "_amount": 2}]})",
        Runtime::RecordRef(*product)));
    return product;
}

// The callback keeps a reference to the caller's counter, so that counter must outlive the screen.
// Being outside the fixture, the function reaches StepFrames through its class.
Engine::Ref<GameEventChallengeChestInfoScreen>
OpenChallenge(std::shared_ptr<const GameEventProduct> product, bool mainPurchased, int& bought) {
    // One purchase of the product's 5 gives the "4 left" the test expects. With no tier chest, the
    // contents can come only from the product's fake previews.
    GameEventChallengeChestInfoScreen::Show({.Product = std::move(product),
                                             .PurchasesCount = 1,
                                             .IsMainPurchased = mainPurchased,
                                             .TierChestProduct = nullptr,
                                             .PurchaseCallback = [&bought] {
                                                 ++bought;
                                             }});
    Engine::Testing::SceneTest::StepFrames(1, 0.001f);
    return UIScreenLayout::FindScreen<GameEventChallengeChestInfoScreen>();
}

// The main reward's chance reads its weight share in percent without trailing zeros (none without
// a main outcome); the fake previews are the contents, one icon each and no amounts; the badge
// follows the first reward's type only where the scene has one, and the purchased mark the record.
TEST_F(GameEventChestInfoScreenTest, TheChallengeScreenShowsTheChanceTheContentsAndTheBadge) {
    struct Case {
        const char* weights;
        const char* firstReward;
        bool mainPurchased;
        const char* chance;
        RewardType badge;
    };

    // An outcome with value true yields the chest, false the main reward. So 7 and 1 give 1 / 8 =
    // 12.5%, 3 and 1 give 1 / 4 = 25%, and a lone true outcome leaves the main reward 0%. The Gold
    // reward has no badge in the scene, hence None.
    const Case cases[] = {
        {R"([{"_weight": 7, "_value": true}, {"_weight": 1, "_value": false}])",
         R"({"_rewardType": "Item", "_id": "axe"})", false, "Main reward chance: 12.5%",
         RewardType::Item},
        {R"([{"_weight": 3, "_value": true}, {"_weight": 1, "_value": false}])",
         R"({"_rewardType": "None"})", true, "Main reward chance: 25%", RewardType::None},
        {R"([{"_weight": 1, "_value": true}])", R"({"_resourceType": "Gold", "_amount": 3})", false,
         "Main reward chance: 0%", RewardType::None},
    };
    int bought = 0;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.chance);
        const auto screen =
            OpenChallenge(ChallengeProduct(one.weights, R"(["Wood", "Stone"])", one.firstReward),
                          one.mainPurchased, bought);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->ChestName()->Text(), "Egg chest");
        EXPECT_EQ(screen->Counter()->Text(), "4 left");
        EXPECT_EQ(screen->MainRewardPercentageText()->Text(), one.chance);
        EXPECT_EQ(screen->ContentTypes(),
                  (std::vector<ResourceType>{ResourceType::Wood, ResourceType::Stone}));
        const Engine::Transform* contents =
            screen->SceneObject()->Transform().Find("Panel/Contents");
        ASSERT_NE(contents, nullptr);
        // Exactly one child per preview, so an item template left in the list would fail this
        // count.
        EXPECT_EQ(contents->ChildCount(), 2);
        for (int index = 0; index < contents->ChildCount(); ++index) {
            EXPECT_TRUE(contents->GetChild(index)
                            .SceneObject()
                            ->GetComponentsInChildren<Engine::UI::UIText>(true)
                            .empty());
        }
        EXPECT_EQ(screen->ShownSpecialReward(), one.badge);
        // Only an equipment main reward brings the item's summary.
        ASSERT_TRUE(screen->ItemSummary());
        EXPECT_EQ(screen->ItemSummary()->SceneObject()->ActiveSelf(),
                  one.badge == RewardType::Item);
        EXPECT_EQ(screen->IsPurchasedShown(), one.mainPurchased);
        EXPECT_EQ(screen->Prices().size(), 1U);
        screen->CloseWithoutPurchase();
        // Lets the close finish before the next case, so that FindScreen cannot return the
        // previous case's screen.
        StepFrames(10, 0.1f);
    }
    EXPECT_EQ(bought, 0);
}

// The challenge screen hands its purchase over as the plain one does: once, on the way out.
TEST_F(GameEventChestInfoScreenTest, TheChallengeScreenHandsItsPurchaseOverOnce) {
    // This local hides the fixture's counter of the same name; OpenChallenge counts into the one
    // it is given.
    int bought = 0;
    const auto screen = OpenChallenge(
        ChallengeProduct("[]", "[]", R"({"_resourceType": "Gold", "_amount": 3})"), false, bought);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->ContentTypes().empty());
    StepFrames(3, 0.1f);
    screen->Purchase();
    screen->Purchase();
    StepFrames(10, 0.1f);
    EXPECT_EQ(bought, 1);
    // By now 1 s has passed since the taps, so the screen must be gone as well as the purchase
    // handed over.
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventChallengeChestInfoScreen>());
}

}  // namespace
}  // namespace Game
