#include "events_ui/game_event_chest_info_screen.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events_ui/game_event_resource_counters.h"
#include "events_ui/gems_mine_loot_screen.h"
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
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

class GameEventChestInfoScreenTest : public Testing::BuildingsTest {
protected:
    GameEventChestInfoScreenTest() {
        Start("{}");
        StartEnglishTexts(
            {{"event_store_product_left_key", "{0} left"}, {"egg_chest", "Egg chest"}});
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterEventsUiComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication(
            "GameEventChestInfoScreen", [](Engine::Scene scene) {
                const auto roots = Engine::SceneFile::Read((SourceTree::Assets() / "scenes"
                                                            / "GameEventChestInfoScreen.json")
                                                               .string())
                                       ->Instantiate(scene, nullptr);
                Loomwork::UI::UIScreenBase::Parts parts = Loomwork::UI::QuietScreenParts();
                parts.canvas = roots.front()->GetComponent<Engine::UI::Canvas>();
                parts.rootCanvasGroup = roots.front()->GetComponent<Engine::UI::CanvasGroup>();
                roots.front()->GetComponent<GameEventChestInfoScreen>()->SetParts(std::move(parts));
            });
        auto chest = std::make_shared<GameEventProduct>();
        EXPECT_TRUE(Runtime::PopulateFromJsonText(
            R"({"_id": "chest", "_nameKey": "egg_chest", "_count": 3,
                "_rewards": [{"_rewardType": "Chest", "_id": "box"}],
                "_prices": [{"_type": "EasterEgg", "_amount": 4}]})",
            Runtime::RecordRef(*chest)));
        product = chest;
    }

    Engine::Ref<GameEventChestInfoScreen> Open(int purchases) {
        GameEventChestInfoScreen::Show({.Product = product,
                                        .PurchasesCount = purchases,
                                        .PurchaseCallback =
                                            [this] {
                                                ++bought;
                                                shadeWhenBought = Shade();
                                            }},
                                       [this](const auto&) { ++closed; });
        StepFrames(1, 0.001f);
        return UIScreenLayout::FindScreen<GameEventChestInfoScreen>();
    }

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
    float shadeWhenBought = -1;
};

// The screen names the chest and its purchases left (a hostile count reads as none made, never
// more than the product's count); its prices show without a not-enough button.
TEST_F(GameEventChestInfoScreenTest, ItShowsThePurchasesLeftAndThePrices) {
    struct Case {
        int purchases;
        const char* counter;
    };

    for (const Case& one : {Case{1, "2 left"}, Case{-5, "3 left"}, Case{10, "0 left"}}) {
        closed = 0;
        const auto screen = Open(one.purchases);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->ChestName()->Text(), "Egg chest");
        EXPECT_EQ(screen->Counter()->Text(), one.counter);
        ASSERT_EQ(screen->Prices().size(), 1U);
        EXPECT_EQ(screen->Prices().front()->GetResourceType(), ResourceType::EasterEgg);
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
    StepFrames(3, 0.1f);
    screen->Purchase();
    screen->Purchase();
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
    Loomwork::BackButtonPressedEventArgs late;
    screen->OnBackButtonPressed(late);
    StepFrames(5, 0.1f);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(bought, 1);
}

}  // namespace
}  // namespace Game
