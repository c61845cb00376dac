/*
 * Plays the loot screen from its scene file with simulated frames and raised clicks, and checks
 * what the cards show, when taps are taken and when the screen closes. The fixture registers
 * component types and the scene builder first, since opening the screen relies on both. Each test
 * then opens the screen with its own parameters and steps to a moment between two animation
 * events. The number of closes is kept in the fixture, so a test can tell a screen that is still
 * waiting from one that has finished.
 */
#include "events_ui/gems_mine_loot_screen.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/enum_traits.h"
#include "production/production_component_types.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using enum ResourceType;

class GemsMineLootScreenTest : public Testing::BuildingsTest {
protected:
    // The component types must be registered before the builder below reads the scene file,
    // because the file refers to components by type name.
    GemsMineLootScreenTest() {
        Start("{}");
        Engine::Tweens::Install();
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        Engine::UI::RegisterComponentTypes();
        RegisterLootResourceIndicatorComponentTypes();
        RegisterEventsUiComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("GemsMineLootScreen", [](Engine::Scene scene) {
            const auto roots =
                Engine::SceneFile::Read(
                    (SourceTree::Assets() / "scenes" / "GemsMineLootScreen.json").string())
                    ->Instantiate(scene, nullptr);
            // The parts are set on the component Instantiate has just made, so the scene file's
            // first root has to carry GemsMineLootScreen.
            roots.front()->GetComponent<GemsMineLootScreen>()->SetParts(
                Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
        });
    }

    // Steps one 1 ms frame before looking the screen up, which is too short to disturb the 0.1 s
    // steps the tests count afterwards. The returned reference may be empty, so callers assert it
    // first.
    Engine::Ref<GemsMineLootScreen> Open(GemsMineLootScreen::Parameters parameters) {
        GemsMineLootScreen::Show(std::move(parameters), [this](const auto&) { ++closed; });
        StepFrames(1, 0.001f);
        return UIScreenLayout::FindScreen<GemsMineLootScreen>();
    }

    // "Ruby 12" per card in order, "hidden" for a card that left.
    static std::vector<std::string> Cards(const GemsMineLootScreen& screen) {
        std::vector<std::string> cards;
        for (const auto& card : screen.Cards()) {
            // Reads the card's own active flag, so a card emptied by the fly-out stays in the list
            // and keeps its index.
            cards.push_back(card->SceneObject()->ActiveSelf()
                                ? std::string(Runtime::EnumName(card->GetResourceType())) + " "
                                      + std::to_string(card->Count())
                                : "hidden");
        }
        return cards;
    }

    // Raises the click event directly instead of sending input through the button, so a test has
    // to check TakesTaps itself before tapping.
    static void Tap(GemsMineLootScreen& screen) {
        screen.SceneObject()
            ->Transform()
            .Find("TouchBlocker")
            ->SceneObject()
            ->GetComponent<Engine::UI::Button>()
            ->OnClick.Raise();
    }

    // A count rather than a flag, so that closing twice would fail the checks for 1.
    int closed = 0;
};

TEST_F(GemsMineLootScreenTest, IconsLandIntoTheirCardsAndATapFliesThemOut) {
    auto screen = Open({.IsPreviewEnabled = false,
                        .IsRewardsEnabled = true,
                        .MineIconPosition = {300, 400},
                        .Resources = {{Ruby, 12}, {Emerald, 0}, {Sapphire, -3}, {Crystal, 2}},
                        .LootChestTemplate = {},
                        .BuildingSkinTemplate = {}});
    ASSERT_TRUE(screen);
    // Zero and negative amounts make no card, so four entries give two cards.
    EXPECT_EQ(Cards(*screen), (std::vector<std::string>{"Ruby 0", "Crystal 0"}));
    // At most ten icons for the twelve rubies.
    EXPECT_EQ(screen->FlyingIcons(Ruby), 10);
    EXPECT_EQ(screen->FlyingIcons(Crystal), 2);
    EXPECT_FALSE(screen->TakesTaps());

    // Twelve icons, 0.2 s apart from 0.2 s, each landing 0.4 s after it leaves.
    StepFrames(9, 0.1f);
    // At 0.9 s only the icons due at 0.6 s and 0.8 s have landed, so the ruby count is strictly
    // between 0 and 12. How 12 is split over ten icons is left open.
    const std::vector<std::string> midway = Cards(*screen);
    EXPECT_NE(midway[0], "Ruby 0");
    EXPECT_NE(midway[0], "Ruby 12");
    StepFrames(30, 0.1f);
    EXPECT_EQ(Cards(*screen), (std::vector<std::string>{"Ruby 12", "Crystal 2"}));
    EXPECT_TRUE(screen->TakesTaps());

    Tap(*screen);
    // No frame runs between the tap and this check: input has to be off at once, not when the
    // fly-out ends.
    EXPECT_FALSE(screen->TakesTaps());
    // Every icon leaves by 0.15 s, emptying its card, and the last fade ends at 0.55 s.
    StepFrames(3, 0.1f);
    // 0.3 s lies between the last departure at 0.15 s and the end at 0.55 s, so the cards are gone
    // while the screen is still open.
    EXPECT_EQ(Cards(*screen), (std::vector<std::string>{"hidden", "hidden"}));
    EXPECT_EQ(closed, 0);
    StepFrames(5, 0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GemsMineLootScreen>());
}

TEST_F(GemsMineLootScreenTest, ATapMidFlightLandsTheRestUncounted) {
    auto screen = Open({.IsPreviewEnabled = false,
                        .IsRewardsEnabled = true,
                        .MineIconPosition = {},
                        .Resources = {{Ruby, 5}},
                        .LootChestTemplate = {},
                        .BuildingSkinTemplate = {}});
    ASSERT_TRUE(screen);
    // The card has bounced in at 0.1 s; the first two icons land at 0.6 s and 0.8 s.
    StepFrames(9, 0.1f);
    ASSERT_TRUE(screen->TakesTaps());
    const std::vector<std::string> landed = Cards(*screen);
    Tap(*screen);
    // Three of the five icons were still in flight, and landing them must leave the count as it
    // was.
    EXPECT_EQ(Cards(*screen), landed);
    EXPECT_NE(landed[0], "Ruby 5");
    StepFrames(12, 0.1f);
    EXPECT_EQ(closed, 1);
}

TEST_F(GemsMineLootScreenTest, APreviewWithoutCardsClosesOnlyOnATap) {
    auto screen = Open({.IsPreviewEnabled = true,
                        .IsRewardsEnabled = false,
                        .MineIconPosition = {},
                        .Resources = {{Ruby, 3}},
                        .LootChestTemplate = {},
                        .BuildingSkinTemplate = {}});
    ASSERT_TRUE(screen);
    // The ruby entry is ignored because rewards are disabled.
    EXPECT_TRUE(screen->Cards().empty());
    EXPECT_TRUE(screen->IsPreviewStage());
    StepFrames(11, 0.1f);  // faded in at 1 s
    ASSERT_TRUE(screen->TakesTaps());
    // With no cards to follow, the preview's end must not close the screen, even after another
    // second.
    screen->OnPreviewCompleted();
    StepFrames(10, 0.1f);
    EXPECT_EQ(closed, 0);
    Tap(*screen);
    StepFrames(3, 0.1f);
    EXPECT_EQ(closed, 1);
}

TEST_F(GemsMineLootScreenTest, APreviewLeadsToTheCardsOnceAndALateEndChangesNothing) {
    auto screen = Open({.IsPreviewEnabled = true,
                        .IsRewardsEnabled = true,
                        .MineIconPosition = {},
                        .Resources = {{Ruby, 2}},
                        .LootChestTemplate = {},
                        .BuildingSkinTemplate = {}});
    ASSERT_TRUE(screen);
    StepFrames(11, 0.1f);
    screen->OnPreviewCompleted();
    EXPECT_FALSE(screen->IsPreviewStage());
    // The flash plays, then the cards bounce in and take taps.
    StepFrames(12, 0.1f);
    EXPECT_EQ(Cards(*screen), (std::vector<std::string>{"Ruby 2"}));
    ASSERT_TRUE(screen->TakesTaps());
    // The stage is now the cards. If this late call completed it, the screen would fly out and
    // close within the next 0.5 s.
    screen->OnPreviewCompleted();
    StepFrames(5, 0.1f);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(screen->TakesTaps());
}

// A building skin's preview ends after 2 s and, with cards to follow, leads to them by itself.
TEST_F(GemsMineLootScreenTest, ABuildingSkinsPreviewEndsIntoTheCards) {
    auto skin = Engine::SceneObject::Create("Skin");
    skin->SetActive(false);
    auto screen = Open({.IsPreviewEnabled = true,
                        .IsRewardsEnabled = true,
                        .MineIconPosition = {},
                        .Resources = {{Ruby, 1}},
                        .LootChestTemplate = {},
                        .BuildingSkinTemplate = skin});
    ASSERT_TRUE(screen);
    StepFrames(11, 0.1f);  // faded in at 1 s: the preview starts
    EXPECT_TRUE(screen->IsPreviewStage());
    // The preview starts at 1 s and lasts 2 s, so it ends at 3 s; these frames reach 3.2 s with no
    // tap or direct call.
    StepFrames(21, 0.1f);
    EXPECT_FALSE(screen->IsPreviewStage());
    StepFrames(12, 0.1f);
    EXPECT_EQ(Cards(*screen), (std::vector<std::string>{"Ruby 1"}));
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace Game
