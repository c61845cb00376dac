#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cosmetics/wardrobe/wardrobe_controller.h"
#include "cosmetics/wardrobe_screens/buy_wardrobe_outfit_screen.h"
#include "cosmetics/wardrobe_screens/wardrobe_characters.h"
#include "cosmetics/wardrobe_screens/wardrobe_items.h"
#include "cosmetics/wardrobe_screens/wardrobe_screen.h"
#include "cosmetics/wardrobe_screens/wardrobe_screens_component_types.h"
#include "game/play/game_manager.h"
#include "hero_screens/buy_product_test_support.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hud/hud_widget_component_types.h"
#include "hud/notification_badge.h"
#include "hud/resource_button_module.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "player/equipment/equipment_component_types.h"
#include "publisher/ads_service_test_support.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "save/wardrobe_data.h"
#include "settings/wardrobe_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/shipped_content_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

CharacterOutfitItem Item(const std::string& id, bool video = false, ResourceIntPair price = {}) {
    return CharacterOutfitItem(id, "", video, price);
}

// The two wardrobe screens as they ship, over a wardrobe whose hero owns the brown and the blond
// hair and the plain tunic; the green tunic is sold for a video, the gold one is not for sale.
// The ads service's banner is hidden until a test shows it.
class WardrobeScreensTest : public Testing::BuyProductTest {
protected:
    WardrobeScreensTest() {
        StartScreens("{}", {}, [this](Halden::IAppHostBuilder& builder) {
            Loomwork::Testing::AddScriptedAdsService(builder, ads);
        });
        ads->available["ad_rewarded_wardrobe"] = true;
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<NotificationBadge>();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        RegisterHudWidgetComponentTypes();
        RegisterCharacterInventoryComponentTypes();
        RegisterHeroScreensComponentTypes();
        RegisterWardrobeScreensComponentTypes();
        Loomwork::UI::Testing::InstallShippedContentScene<WardrobeScreen>(
            "wardrobe", WardrobeScreen::SceneName);
        Loomwork::UI::Testing::InstallShippedContentScene<BuyWardrobeOutfitScreen>(
            "wardrobe", "BuyWardrobeOutfitScreen");
        manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        controller = WardrobeController::Create(settings, save, nullptr, nullptr);
        controller->SetScreenOpener([this](std::function<void()> closed) {
            WardrobeScreen::Show(
                [this, closed = std::move(closed)](const Loomwork::UI::UntypedScreenValue&) {
                    ++wardrobeClosed;
                    closed();
                });
            return true;
        });
        manager->SetWardrobeController(controller);
    }

    ~WardrobeScreensTest() override {
        controller->Dispose();
        UIScreenLayout::SetScreenManager(nullptr);
    }

    // Opens the wardrobe and lets its scene load, the fade not yet begun.
    Engine::Ref<WardrobeScreen> OpenWardrobe() {
        controller->OpenWardrobe();
        StepFrames(2, 0);
        return UIScreenLayout::FindScreen<WardrobeScreen>();
    }

    void CloseWardrobe(WardrobeScreen& screen) {
        screen.Close();
        StepFrames(10, 0.1f);
        ASSERT_FALSE(UIScreenLayout::FindScreen<WardrobeScreen>());
    }

    // Opens the purchase popup of `item` and lets it pop in; the results are kept in `bought`.
    Engine::Ref<BuyWardrobeOutfitScreen> OpenPopup(const CharacterOutfitItem& item) {
        EXPECT_TRUE(
            BuyWardrobeOutfitScreen::TryShow({item, WardrobeCharacterType::Hero},
                                             [this](const BuyWardrobeOutfitScreen::Result& result) {
                                                 bought.push_back(result.ItemWasPurchased);
                                             }));
        StepFrames(6, 0.1f);
        return UIScreenLayout::FindScreen<BuyWardrobeOutfitScreen>();
    }

    static Engine::Ref<Engine::UI::RectTransform> Rect(const std::string& name) {
        for (const auto& rect : Engine::FindObjectsByType<Engine::UI::RectTransform>()) {
            if (rect->SceneObject()->Name() == name) {
                return rect;
            }
        }
        return {};
    }

    // The bottoms and heights of the parts the banner moves, in the screen's order.
    static std::vector<float> LowerParts() {
        std::vector<float> parts;
        for (const char* name : {"Background", "Characters", "GridViewport"}) {
            const auto rect = Rect(name);
            parts.push_back(rect ? rect->OffsetMin().y : -1000);
        }
        for (const char* name : {"ItemsPanel", "GridBottomMask"}) {
            const auto rect = Rect(name);
            parts.push_back(rect ? rect->AnchoredPosition().y : -1000);
        }
        return parts;
    }

    int ProfileSyncs() const {
        return static_cast<int>(
            std::count(services->calls.begin(), services->calls.end(), "SyncUserMetadata"));
    }

    WardrobeData& Wardrobe() { return CurrentSaveArea<PetsAndBackpacksArea>()->GetWardrobeData(); }

    std::vector<std::string> HeroWears() const {
        return controller->GetCharacterSelectedOutfitItems(WardrobeCharacterType::Hero);
    }

    std::shared_ptr<Loomwork::Testing::ScriptedAdsService> ads =
        std::make_shared<Loomwork::Testing::ScriptedAdsService>();
    WardrobeSettings settings = WardrobeSettings::Create(
        true,
        {CharacterOutfitSettings::Create(
             WardrobeCharacterType::Hero,
             {CharacterOutfitItemsSet::Create("hair", "hero_hair_brown", {"hero_hair_blond"},
                                              {Item("hero_hair_brown"), Item("hero_hair_blond")}),
              CharacterOutfitItemsSet::Create("outfit", "hero_tunic_plain", {},
                                              {Item("hero_tunic_plain"),
                                               Item("hero_tunic_green", true),
                                               Item("hero_tunic_gold")})}),
         CharacterOutfitSettings::Create(
             WardrobeCharacterType::Princess,
             {CharacterOutfitItemsSet::Create("dress", "princess_dress_blue", {},
                                              {Item("princess_dress_blue")})})},
        "Level_Harvest_Wood");
    Engine::Ref<GameManager> manager;
    std::shared_ptr<WardrobeController> controller;
    int wardrobeClosed = 0;
    std::vector<bool> bought;
};

// The root fades in over 0.2 s of unscaled time (the game may be paused) and takes input only
// then: a back press meanwhile is swallowed and the screen stays; the grid follows. With the ad
// banner shown the background, the character section and the grid stand 100 higher; without it
// nothing moves.
TEST_F(WardrobeScreensTest, TheWardrobeFadesInBeforeItTakesInputAndKeepsClearOfTheBanner) {
    Engine::Time::SetTimeScale(0);
    const Engine::Ref<WardrobeScreen> screen = OpenWardrobe();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->Items());
    const std::vector<float> authored = LowerParts();
    EXPECT_FALSE(screen->Interactable());
    Loomwork::BackButtonPressedEventArgs back;
    screen->OnBackButtonPressed(back);
    EXPECT_EQ(back.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    StepFrames(1, 0.1f);
    EXPECT_FALSE(screen->Interactable());
    StepFrames(2, 0.1f);
    EXPECT_TRUE(screen->Interactable());
    EXPECT_TRUE(UIScreenLayout::FindScreen<WardrobeScreen>());
    Loomwork::BackButtonPressedEventArgs later;
    screen->OnBackButtonPressed(later);
    EXPECT_NE(later.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    StepFrames(10, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<WardrobeScreen>());
    EXPECT_EQ(wardrobeClosed, 1);

    ads->ShowBanner();
    const Engine::Ref<WardrobeScreen> raised = OpenWardrobe();
    ASSERT_TRUE(raised);
    const std::vector<float> withBanner = LowerParts();
    ASSERT_EQ(withBanner.size(), authored.size());
    for (std::size_t i = 0; i < authored.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(authored[i], -1000);
        EXPECT_FLOAT_EQ(withBanner[i], authored[i] + WardrobeScreen::kBannerOffset);
    }
    Engine::Time::SetTimeScale(1);
}

// Closing puts back what each character wore before trying items on; the profile is synced once
// the wardrobe has gone after a change of the hero's look, not after none or a change undone
// (A to B and back to A). Double taps on the close button close once.
TEST_F(WardrobeScreensTest, ClosingRestoresThePreviewsAndSyncsTheProfileAfterANewLook) {
    struct Case {
        const char* name;
        std::vector<std::string> picks;
        int syncs;
    };

    const Case cases[] = {{"nothing picked", {}, 0},
                          {"the blond hair", {"hero_hair_blond"}, 1},
                          {"brown and back to blond", {"hero_hair_brown", "hero_hair_blond"}, 0}};
    int closings = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> before = HeroWears();
        const Engine::Ref<WardrobeScreen> screen = OpenWardrobe();
        ASSERT_TRUE(screen);
        StepFrames(4, 0.1f);
        controller->PreviewSelectedItem("hero_tunic_gold", WardrobeCharacterType::Hero, false);
        for (const std::string& pick : c.picks) {
            controller->SwitchSelectedItem(pick, WardrobeCharacterType::Hero);
        }
        const int syncs = ProfileSyncs();
        const Engine::Ref<Loomwork::UI::LoomButton> close =
            Rect("WardrobeClose")->SceneObject()->GetComponent<Loomwork::UI::LoomButton>();
        ASSERT_TRUE(close);
        close->OnClick.Raise();
        close->OnClick.Raise();
        StepFrames(1, 0.05f);
        close->OnClick.Raise();
        StepFrames(10, 0.1f);
        EXPECT_FALSE(UIScreenLayout::FindScreen<WardrobeScreen>());
        EXPECT_EQ(wardrobeClosed, ++closings);
        EXPECT_EQ(ProfileSyncs() - syncs, c.syncs);
        EXPECT_EQ(controller->GetPreviewedItems(WardrobeCharacterType::Hero), HeroWears());
        if (c.syncs == 0) {
            std::vector<std::string> now = HeroWears();
            std::vector<std::string> then = before;
            std::ranges::sort(now);
            std::ranges::sort(then);
            EXPECT_EQ(now, then);
        }
    }
}

// An item with no way to buy it is refused: the error, the popup closed not bought, its opening
// not counted. A bought popup's taps on close close once; a video that ends while the popup
// closes still buys the item and the popup reports it bought.
TEST_F(WardrobeScreensTest, ThePurchasePopupRefusesAnItemNotForSaleAndCountsALatePurchase) {
    {
        Runtime::ConsoleCapture console;
        OpenPopup(Item("hero_tunic_gold"));
        EXPECT_FALSE(UIScreenLayout::FindScreen<BuyWardrobeOutfitScreen>());
        EXPECT_EQ(bought, std::vector<bool>{false});
        EXPECT_TRUE(std::ranges::any_of(console.Entries(), [](const auto& entry) {
            return entry.message == "Item hero_tunic_gold is not set up for purchase!";
        }));
        EXPECT_EQ(Wardrobe().PurchaseScreenOpeningNumber(), 0);
        EXPECT_FALSE(BuyWardrobeOutfitScreen::IsOpenOrOpening());
    }

    const CharacterOutfitItem green = Item("hero_tunic_green", true);
    ASSERT_TRUE(OpenPopup(green));
    EXPECT_EQ(Wardrobe().PurchaseScreenOpeningNumber(), 1);
    EXPECT_FALSE(BuyWardrobeOutfitScreen::TryShow({green, WardrobeCharacterType::Hero}, {}));
    Tap("WardrobeBuyClose");
    Tap("WardrobeBuyClose");
    StepFrames(1, 0.05f);
    Tap("WardrobeBuyBlocker");
    StepFrames(10, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<BuyWardrobeOutfitScreen>());
    EXPECT_EQ(bought, (std::vector<bool>{false, false}));
    EXPECT_TRUE(controller->IsItemLocked("hero_tunic_green", WardrobeCharacterType::Hero));

    ASSERT_TRUE(OpenPopup(green));
    Tap("WardrobeBuyVideo");
    ASSERT_EQ(ads->shown, std::vector<std::string>{"ad_rewarded_wardrobe"});
    UIScreenLayout::FindScreen<BuyWardrobeOutfitScreen>()->Close();
    StepFrames(1, 0.05f);
    ASSERT_TRUE(UIScreenLayout::FindScreen<BuyWardrobeOutfitScreen>());
    ads->Finish(Loomwork::AdsImpressionResult(true));
    StepFrames(10, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<BuyWardrobeOutfitScreen>());
    EXPECT_EQ(bought, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(controller->IsItemLocked("hero_tunic_green", WardrobeCharacterType::Hero));
    EXPECT_FALSE(controller->IsNewOutfit("hero_tunic_green", WardrobeCharacterType::Hero));
    EXPECT_EQ(Wardrobe().PurchaseScreenOpeningNumber(), 2);
}

}  // namespace
}  // namespace Game
