#include "offers/themed_store_screens/store_preview_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_event_screen_colors.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "hud/effects/game_event_product_preview_sound.h"
#include "offers/themed_store/facade_store_screens.h"
#include "offers/themed_store_screens/facade_store_preview_parameters.h"
#include "offers/themed_store_screens/store_screen_colors_test_support.h"
#include "offers/themed_store_screens/themed_store_screens_component_types.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/outline.h"
#include "platform/engine/ui/ui_component_types.h"
#include "player/equipment/equipment_component_types.h"
#include "production/production_component_types.h"
#include "store/rewards/products_helper.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

class StorePreviewScreenTest : public Testing::BuildingsTest {
protected:
    StorePreviewScreenTest() {
        Start("{}");
        StartEnglishTexts({});
        Engine::Tweens::Install();
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        Engine::UI::RegisterComponentTypes();
        RegisterLootResourceIndicatorComponentTypes();
        RegisterEventsUiComponentTypes();
        RegisterThemedStoreScreensComponentTypes();
        Engine::ComponentTypes::Register<GameEventScreenColorElement>();
        RegisterEquipmentComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        // The princess's stand plays her showing's sound from its animation.
        Engine::ComponentTypes::Register<Engine::Animator>();
        Engine::ComponentTypes::Register<GameEventProductPreviewSound>();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("StorePreviewScreen", [](Engine::Scene scene) {
            const auto roots =
                Engine::SceneFile::Read(
                    (SourceTree::Assets() / "scenes" / "StorePreviewScreen.json").string())
                    ->Instantiate(scene, nullptr);
            roots.front()->GetComponent<StorePreviewScreen>()->SetParts(
                Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
        });
        _shown = StorePreviewsShown().Subscribe(
            [this](const StorePreviewShown& each) { shown.push_back(each); });
    }

    Engine::Ref<StorePreviewScreen> Open(StorePreviewScreen::Parameters parameters) {
        StorePreviewScreen::Show(std::move(parameters), [this](const auto&) { ++closed; });
        StepFrames(1, 0.001f);
        return UIScreenLayout::FindScreen<StorePreviewScreen>();
    }

    // The screen with one tile, of a gold reward.
    Engine::Ref<StorePreviewScreen> OpenWithOneTile() {
        StorePreviewScreen::Parameters parameters;
        parameters.IsRewardsEnabled = true;
        parameters.ProductRewards = {Gold(1)};
        return Open(std::move(parameters));
    }

    static std::shared_ptr<IProduct> Gold(int amount) {
        return ProductsHelper::GetProduct(RewardType::Resource, ResourceType::Gold, "", amount, 0);
    }

    static float Scale(const Engine::Ref<StorePreviewRewardTile>& tile) {
        return tile->Transform().LocalScale().x;
    }

    int closed = 0;
    std::vector<StorePreviewShown> shown;

private:
    Runtime::ScopedSubscription _shown;
};

TEST_F(StorePreviewScreenTest, TilesBounceInOneAfterAnotherAndATapClosesAtOnce) {
    StorePreviewScreen::Parameters parameters;
    parameters.IsRewardsEnabled = true;
    parameters.ProductRewards = {Gold(1), Gold(2), Gold(3)};
    parameters.StoreId = "village_fair";
    const auto screen = Open(std::move(parameters));
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->Tiles().size(), 3u);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].tiles, (std::vector<std::string>{"Gold 1", "Gold 2", "Gold 3"}));
    EXPECT_FALSE(screen->TakesTaps());

    // Tile i starts at 0.1 × i s and reaches 1.1 times its scale 0.2 s later; taps count from
    // the last tile's start.
    StepFrames(28, 0.01f);
    EXPECT_FLOAT_EQ(Scale(screen->Tiles()[2]), 0);
    EXPECT_FALSE(screen->TakesTaps());
    StepFrames(3, 0.01f);
    EXPECT_NEAR(Scale(screen->Tiles()[0]), 1.1f, 0.05f);
    EXPECT_TRUE(screen->TakesTaps());
    StepFrames(40, 0.01f);
    EXPECT_FLOAT_EQ(Scale(screen->Tiles()[2]), 1);

    screen->SkipPreview();
    StepFrames(1, 0.01f);
    EXPECT_EQ(closed, 1);
}

TEST_F(StorePreviewScreenTest, TheStoresLogoShowsOverTheRewardsAndTilesTakeTheirKindsColours) {
    StorePreviewScreen::Parameters parameters;
    parameters.IsRewardsEnabled = true;
    parameters.ProductRewards = {Gold(1)};
    parameters.StoreId = "village_fair";
    const auto look = Engine::SceneObject::Create("Look");
    look->SetActive(false);
    const auto logo = Engine::SceneObject::Create("FairLogo", look->Transform());
    parameters.LogoObject = logo;
    const auto screen = Open(std::move(parameters));
    ASSERT_TRUE(screen);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].logo, "FairLogo");
    // The copy stands under the logo image, which shows; the template stays where it was.
    const Engine::Transform* copy = screen->Transform().Find("Content/Logo/FairLogo");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->SceneObject()->ActiveInHierarchy());
    EXPECT_NE(copy->SceneObject(), logo);
    // Without the store's service no look colours the tile.
    EXPECT_EQ(shown[0].tileColors, (std::vector<std::optional<Engine::Color>>{std::nullopt}));

    const Engine::Ref<StorePreviewRewardTile>& tile = screen->Tiles().front();
    const auto part = [&tile](const char* name) {
        return tile->Transform().Find(name)->SceneObject()->GetComponent<Engine::UI::Image>();
    };
    GameEventProductRewardColorSchemeData colors{.rewardType = RewardType::Resource,
                                                 .strokeColor0 = {1, 0, 0, 1},
                                                 .strokeColor1 = {0, 1, 0, 1},
                                                 .mainColor = {0, 0, 1, 1},
                                                 .shineColor = {1, 1, 1, 0.5f}};
    tile->Initialize(Gold(2), colors);
    EXPECT_EQ(part("Stroke0")->Color(), colors.strokeColor0);
    EXPECT_EQ(part("Stroke1")->Color(), colors.strokeColor1);
    EXPECT_EQ(part("Main")->Color(), colors.mainColor);
    EXPECT_TRUE(part("Shine")->SceneObject()->ActiveSelf());
    // A shine without alpha is no shine.
    colors.shineColor.a = 0;
    tile->Initialize(Gold(2), colors);
    EXPECT_FALSE(part("Shine")->SceneObject()->ActiveSelf());
    EXPECT_EQ(tile->Shown(), "Gold 2");
}

// A tile lights its icon's outlines by the product's kind, one for equipment and two for an
// outfit, and counts only a resource.
TEST_F(StorePreviewScreenTest, ATilesOutlinesAndCountFollowItsProductsKind) {
    const auto screen = OpenWithOneTile();
    ASSERT_TRUE(screen);
    const Engine::Ref<StorePreviewRewardTile>& tile = screen->Tiles().front();
    const Engine::SceneObject& icon = *tile->Transform().Find("Icon")->SceneObject();
    const auto outlines = icon.GetComponentsInChildren<Engine::UI::Outline>(true);
    ASSERT_EQ(outlines.size(), 2u);

    struct Case {
        std::shared_ptr<IProduct> product;
        std::vector<bool> lit;
        std::string amount;
    };

    for (const Case& c : {Case{ProductsHelper::GetProduct(RewardType::Item, ResourceType::None,
                                                          "wooden_sword", 1, 0),
                               {true, false},
                               ""},
                          Case{ProductsHelper::GetProduct(RewardType::Outfit, ResourceType::None,
                                                          "straw_hat", 1, 0),
                               {true, true},
                               ""},
                          Case{Gold(7), {false, false}, "7"}}) {
        ASSERT_TRUE(c.product);
        tile->Initialize(c.product, std::nullopt);
        const std::vector<bool> lit{outlines[0]->Enabled(), outlines[1]->Enabled()};
        EXPECT_EQ(lit, c.lit) << tile->Shown();
        EXPECT_EQ(tile->Transform()
                      .Find("Amount")
                      ->SceneObject()
                      ->GetComponent<Engine::UI::UIText>()
                      ->Text(),
                  c.amount)
            << tile->Shown();
        EXPECT_TRUE(icon.GetComponent<Engine::UI::Image>()->PreserveAspect());
    }
}

TEST_F(StorePreviewScreenTest, TheStoresSchemeColoursTheScreensColourElements) {
    // Without a scheme the screen keeps its colours and reports none; a scheme colours only the
    // elements of its groups, from the store's preview on.
    for (const StoreSchemeCase& each : StoreSchemeCases("Popup", "Preview")) {
        shown.clear();
        FacadeStorePreview preview;
        preview.storeId = "village_fair";
        preview.rewards = {RewardSettings(ResourceType::Gold, 5)};
        preview.colorScheme = each.scheme;
        const auto screen = Open(GetProductPreviewScreenParameters(preview));
        ASSERT_TRUE(screen);
        ASSERT_EQ(shown.size(), 1u);
        ExpectStoreSchemeColours(shown[0].elementColors, each);
        screen->SkipPreview();
        StepFrames(40, 0.05f);
    }
}

// The store look's decoration, an inactive template of the look, is copied onto the screen, which
// wears it shown; without one the screen wears none.
TEST_F(StorePreviewScreenTest, TheStoresDecorationIsCopiedOntoThePreview) {
    const auto look = Engine::SceneObject::Create("Look");
    look->SetActive(false);
    const auto garland = Engine::SceneObject::Create("FairGarland", look->Transform());
    for (const bool decorated : {false, true}) {
        shown.clear();
        FacadeStorePreview preview;
        preview.storeId = "village_fair";
        preview.rewards = {RewardSettings(ResourceType::Gold, 5)};
        preview.decor = decorated ? garland : Engine::Ref<Engine::SceneObject>{};
        const auto screen = Open(GetProductPreviewScreenParameters(preview));
        ASSERT_TRUE(screen);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].decor, decorated ? "FairGarland" : "") << decorated;
        const Engine::Transform* copy = screen->Transform().Find("Content/Decor/FairGarland");
        ASSERT_EQ(copy != nullptr, decorated);
        if (copy != nullptr) {
            EXPECT_TRUE(copy->SceneObject()->ActiveInHierarchy());
            EXPECT_NE(copy->SceneObject(), garland);
        }
        screen->SkipPreview();
        StepFrames(40, 0.05f);
    }
}

TEST_F(StorePreviewScreenTest, WithoutALogoTheLogoImageIsHidden) {
    const auto screen = OpenWithOneTile();
    ASSERT_TRUE(screen);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].logo, "");
    const Engine::Transform* logo = screen->Transform().Find("Content/Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->SceneObject()->ActiveSelf());
}

TEST_F(StorePreviewScreenTest, AStagedPreviewWithRewardsEndsByItselfWithAFadeOnce) {
    auto skin = Engine::SceneObject::Create("Skin");
    skin->SetActive(false);
    StorePreviewScreen::Parameters parameters;
    parameters.IsPreviewEnabled = true;
    parameters.IsRewardsEnabled = true;
    parameters.BuildingSkinTemplate = skin;
    parameters.ProductRewards = {Gold(1)};
    const auto screen = Open(std::move(parameters));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->IsPreviewStage());
    // Faded in at 0.4 s, the skin shows for 2 s, then the screen fades out in 0.4 s.
    StepFrames(5, 0.1f);
    EXPECT_TRUE(screen->TakesTaps());
    StepFrames(20, 0.1f);
    EXPECT_FALSE(screen->IsPreviewStage());
    EXPECT_EQ(closed, 0);
    StepFrames(6, 0.1f);
    EXPECT_EQ(closed, 1);
}

TEST_F(StorePreviewScreenTest, APreviewWithoutRewardsWaitsForTheTapAndShowsItsPrompt) {
    auto skin = Engine::SceneObject::Create("Skin");
    skin->SetActive(false);
    StorePreviewScreen::Parameters parameters;
    parameters.IsPreviewEnabled = true;
    parameters.BuildingSkinTemplate = skin;
    const auto screen = Open(std::move(parameters));
    ASSERT_TRUE(screen);
    const auto prompt = screen->SceneObject()
                            ->Transform()
                            .Find("Content/TapToContinue")
                            ->SceneObject()
                            ->GetComponent<Engine::UI::UIText>();
    // The prompt starts fading in 0.7 s after the 0.4 s fade-in, for 0.4 s.
    StepFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(prompt->Color().a, 0);
    StepFrames(6, 0.1f);
    EXPECT_FLOAT_EQ(prompt->Color().a, 1);
    // The skin's show is over at 2.4 s; the screen stays.
    StepFrames(20, 0.1f);
    EXPECT_TRUE(screen->IsPreviewStage());
    screen->SkipPreview();
    screen->SkipPreview();
    StepFrames(3, 0.1f);
    EXPECT_EQ(closed, 0);
    StepFrames(2, 0.1f);
    EXPECT_EQ(closed, 1);
}

TEST_F(StorePreviewScreenTest, TheFirstRewardPicksTheStageAndTheLastGivenPieceItsDescription) {
    struct Case {
        std::vector<RewardSettings> rewards;
        bool preview;
        bool tiles;
        std::string staged;
        std::string descriptionKey;
        // The shipped scene's character staged, and how it stands: a backpack is shown from
        // behind, anything else faces the camera.
        WardrobeCharacterType character = WardrobeCharacterType::None;
        Engine::Vector3 angles = {};
        Engine::Vector3 position = {};
    };

    const Engine::Vector3 behind{0, 315, 0};
    const std::vector<Case> cases{
        {{RewardSettings(ResourceType::Gold, 5)}, false, true, "", ""},
        {{RewardSettings(RewardType::Bag, "basket", 1)},
         true,
         true,
         "Bag",
         "store_preview_bag_key",
         WardrobeCharacterType::Hero,
         behind,
         {-80, 101, -15}},
        {{RewardSettings(RewardType::Outfit, "straw_hat", 1)},
         true,
         true,
         "Outfit",
         "store_preview_outfit_key",
         WardrobeCharacterType::Princess},
        {{RewardSettings(RewardType::Item, "wooden_sword", 1),
          RewardSettings(RewardType::Item, "iron_sword", 1)},
         true,
         true,
         "Item",
         "store_preview_item_key",
         WardrobeCharacterType::Hero},
        {{RewardSettings(RewardType::BuildingSkin, "red_roof", 1)}, true, false, "", ""},
    };
    for (const Case& c : cases) {
        shown.clear();
        const auto screen = Open(GetProductPreviewScreenParameters(
            {"village_fair", c.rewards, {}, "Happy", true, {}, {}, {}}));
        ASSERT_TRUE(screen);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].previewStage, c.preview) << c.rewards.front().Id();
        EXPECT_EQ(shown[0].staged, c.staged) << c.rewards.front().Id();
        EXPECT_EQ(shown[0].descriptionKey, c.descriptionKey) << c.rewards.front().Id();
        EXPECT_EQ(shown[0].character, c.character) << c.rewards.front().Id();
        EXPECT_NEAR(Engine::Vector3::Distance(shown[0].characterAngles, c.angles), 0, 1e-3f)
            << c.rewards.front().Id();
        EXPECT_NEAR(Engine::Vector3::Distance(shown[0].characterPosition, c.position), 0, 1e-3f)
            << c.rewards.front().Id();
        EXPECT_EQ(screen->Tiles().empty(), !c.tiles || shown[0].tiles.empty());
        StepFrames(10, 0.1f);
        screen->SkipPreview();
        StepFrames(10, 0.1f);
        EXPECT_FALSE(UIScreenLayout::FindScreen<StorePreviewScreen>());
    }
    // With outfit and equipment the equipment names the description.
    StorePreviewScreen::Parameters dressed;
    dressed.IsPreviewEnabled = true;
    dressed.CharacterType = WardrobeCharacterType::Hero;
    dressed.OutfitItems = {"straw_hat"};
    dressed.EquipmentItems = {"wooden_sword"};
    shown.clear();
    ASSERT_TRUE(Open(std::move(dressed)));
    EXPECT_EQ(shown[0].descriptionKey, "store_preview_item_key");
}

}  // namespace
}  // namespace Game
