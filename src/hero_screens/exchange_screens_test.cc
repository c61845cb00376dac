/*
 * Opens the gem and shell exchange screens in scenes built from code and checks their rows,
 * previews, trades and closing. The fixture restarts the run with kRates, registers a scene
 * builder per screen, and keeps references to the parts of the screen built last. Tests give
 * resources first, call Open, which lets the opening animation pass, then raise clicks or change
 * the storage and read the result back through Rows, Previews and Held. Ads and alerts are checked
 * as text lines in `trace` and `services->calls`, and `closes` counts the result callbacks.
 */
#include "hero_screens/exchange_screens.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_test_support.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hud/resource_button_module.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::Contains;
using ::testing::ElementsAre;

// Three gem rates, and two shell rates of which the plain shell has none.
const std::string kRates = R"({"_shopSettings": {
    "_gemsExchanges": [
        {"_typeFrom": "Crystal", "_typeTo": "Ruby", "_price": 3},
        {"_typeFrom": "Ruby", "_typeTo": "Emerald", "_price": 3},
        {"_typeFrom": "Emerald", "_typeTo": "Sapphire", "_price": 3}],
    "_shellsExchanges": [
        {"_typeFrom": "ShellConch", "_typeTo": "Gold", "_price": 10},
        {"_typeFrom": "ShellStar", "_typeTo": "Gold", "_price": 20}]}})";

class ExchangeScreensTest : public Testing::BuildingsTest {
protected:
    // The first run is ready before a test body starts; table tests call Restart again for each
    // case, so amounts held in one case do not reach the next.
    ExchangeScreensTest() { Restart(); }

    // A fresh run with the rates and the two screens' scenes.
    void Restart() {
        Start(kRates);
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterBuildingsComponentTypes();
        RegisterHeroScreensComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication(
            "ExchangeScreen", [this](Engine::Scene scene) { Build<ExchangeScreen>(scene); });
        Engine::SceneManager::AddSceneToApplication(
            "ExchangeShellScreen",
            [this](Engine::Scene scene) { Build<ExchangeShellScreen>(scene); });
    }

    // Four rows and four previews, so that some stay unused.
    template <class TScreen>
    void Build(Engine::Scene scene) {
        auto root =
            Loomwork::UI::NewScreenRoot(std::string(Runtime::TypeOf<TScreen>()->Name()), scene);
        Engine::Transform& under = root->Transform();
        typename TScreen::Views built;
        built.shade = Element("Shade", under)->AddComponent<Engine::UI::Image>();
        built.canvasGroup = Element("Panel", under)->AddComponent<Engine::UI::CanvasGroup>();
        built.closeButton = Element("CloseButton", under)->AddComponent<Engine::UI::Button>();
        built.touchBlocker = Element("Blocker", under)->AddComponent<Engine::UI::Button>();
        // Without this a second build would append its rows, and PressRow(0) would press a row of
        // an earlier screen.
        rows.clear();
        for (int i = 0; i < 4; ++i) {
            auto preview = Element("Preview", under);
            built.previewElements.push_back(preview->AddComponent<ChangePreviewElement>());
            built.previewElements.back()->SetParts(
                preview->AddComponent<Engine::UI::Image>(),
                Element("Value", preview->Transform())->AddComponent<Engine::UI::UIText>());
            auto row = Element("Row", under);
            auto price = row->AddComponent<Sunmeadow::UI::ResourceButtonModuleLegacy>();
            // The button sits on the row object itself, because PressRow looks for it there.
            price->SetParts(row->AddComponent<Loomwork::UI::LoomButton>(), {});
            auto element = row->AddComponent<typename TScreen::Element>();
            element->SetParts({}, price);
            built.exchangeElements.push_back(element);
            rows.push_back(row);
        }
        // Both references are copied here because `built` is moved into the screen below.
        closeButton = built.closeButton;
        touchBlocker = built.touchBlocker;
        auto screen = root->AddComponent<TScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(std::move(built));
        // Switched on last, when the screen and its rows have their parts, so that code run on
        // waking finds them set.
        root->SetActive(true);
    }

    // Four frames of 0.2 s make 0.8 s, well past the 0.3 s of AnimationSeconds, so the screen is
    // returned with its popup fully in. The reference is empty if no such screen is open, hence
    // the ASSERT_TRUE in the callers.
    template <class TScreen>
    Engine::Ref<TScreen> Open(typename TScreen::Parameters parameters = {}) {
        TScreen::Show(std::move(parameters), [this](const auto&) { ++closes; });
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<TScreen>();
    }

    // The shown previews as "Type amount", the hidden ones as "-".
    template <class TScreen>
    static std::vector<std::string> Previews(const TScreen& screen) {
        std::vector<std::string> shown;
        for (const auto& preview : screen.PreviewElements()) {
            // ActiveSelf reads the preview's own flag, so "-" means that this preview was hidden,
            // not one of its parents.
            shown.push_back(preview->SceneObject()->ActiveSelf()
                                ? Runtime::EnumName(preview->Type()) + " " + preview->Text()
                                : "-");
        }
        return shown;
    }

    // The shown rows as "From>To", the hidden ones as "-".
    template <class TScreen>
    static std::vector<std::string> Rows(const TScreen& screen) {
        std::vector<std::string> shown;
        for (const auto& row : screen.ExchangeElements()) {
            shown.push_back(row->SceneObject()->ActiveSelf()
                                ? Runtime::EnumName(row->TypeFrom()) + ">"
                                      + Runtime::EnumName(row->TypeTo())
                                : "-");
        }
        return shown;
    }

    // Raises the click event directly, without pointer input. `index` must be below the four rows
    // of Build, and a screen must have been built before.
    void PressRow(int index) { rows[index]->GetComponent<Engine::UI::Button>()->OnClick.Raise(); }

    // Counts whole lines since the trace was last cleared, so the number adds up over several
    // openings of a screen.
    int Interstitials() const {
        return static_cast<int>(std::count(trace->begin(), trace->end(),
                                           "interstitial ad_interstitial_shop_screen_out"));
    }

    std::vector<Engine::Ref<Engine::SceneObject>> rows;
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::Button> touchBlocker;
    // Result callbacks of the screens opened through Open; Restart does not set it back to 0.
    int closes = 0;
};

// A row buys one unit for its rate's price, also past the storage's limit; a player short of the
// price hears "not_enough_resources_key" and keeps what he holds. The previews follow.
TEST_F(ExchangeScreensTest, AGemRowTradesItsPriceForOneUnitOrAlerts) {
    struct Case {
        const char* name;
        int crystals;
        bool fullRubies;
        std::vector<std::string> previews;
        bool alert;
    };

    // Row 0 sells a ruby for 3 crystals: 7 - 3 leaves 4 and adds 1 ruby. In the full storage 5
    // rubies become 6 despite the limit of 1. With 2 crystals the price is not met, so nothing
    // moves and the alert is raised.
    const Case cases[] = {
        {"7 crystals", 7, false, {"Crystal 4", "Ruby 1", "Emerald 0", "Sapphire 0"}, false},
        {"into a full storage", 7, true, {"Crystal 4", "Ruby 6", "Emerald 0", "Sapphire 0"}, false},
        {"2 crystals", 2, false, {"Crystal 2", "Ruby 0", "Emerald 0", "Sapphire 0"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Give(ResourceType::Crystal, c.crystals);
        if (c.fullRubies) {
            Give(ResourceType::Ruby, 5);
            // The limit is set after the 5 rubies were given, so the storage is already above it
            // when the trade adds another.
            CurrentSaveArea<ResourceStorageArea>()->SetResourcesLimit(
                std::string(PlayerStorage::kPlayerStorageId), 1);
        }
        Engine::Ref<ExchangeScreen> screen = Open<ExchangeScreen>();
        ASSERT_TRUE(screen);
        EXPECT_THAT(Rows(*screen),
                    ElementsAre("Crystal>Ruby", "Ruby>Emerald", "Emerald>Sapphire", "-"));
        // Drops the calls made while opening, so that the count below covers the press alone.
        services->calls.clear();
        PressRow(0);
        EXPECT_EQ(Previews(*screen), c.previews);
        EXPECT_EQ(std::count_if(services->calls.begin(), services->calls.end(),
                                [](const std::string& line) {
                                    // Compares the beginning of the line, so whatever follows the
                                    // key does not matter.
                                    return line.starts_with("ShowAlert not_enough_resources_key");
                                }),
                  c.alert ? 1 : 0);
        screen->Close();
        // Lets the closing animation run out before the next case restarts the run.
        StepFrames(4, 0.2f);
    }
}

// The previews list the four gems whatever the stand names, follow a traded gem, and skip the
// inventory's own moves; a preview past the four hides.
TEST_F(ExchangeScreensTest, GemPreviewsFollowTheStorageButNotTheInventorysMoves) {
    // Given before the screen opens, so the 2 sapphires can appear only through the refresh at the
    // opening.
    Give(ResourceType::Sapphire, 2);
    // The stand names just Ruby, yet all four gems are expected below, since this list does not
    // choose the previews.
    Engine::Ref<ExchangeScreen> screen =
        Open<ExchangeScreen>({.ResourceTypes = {ResourceType::Ruby}});
    ASSERT_TRUE(screen);
    const std::vector<std::string> opened = {"Crystal 0", "Ruby 0", "Emerald 0", "Sapphire 2"};
    EXPECT_EQ(Previews(*screen), opened);

    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    const std::string player(PlayerStorage::kPlayerStorageId);
    (void)storage->AddResource(player, ResourceType::Ruby, 3, "inventory_screen_drop", true);
    // The 3 rubies are in the storage now, but their placement is an inventory move, so the
    // previews keep the values from the opening.
    EXPECT_EQ(Previews(*screen), opened);
    (void)storage->AddResource(player, ResourceType::Emerald, 1, "test", true);
    // One followed change refreshes all the previews: the emerald brings its own 1 and also the 3
    // rubies that were skipped before. The amounts are therefore read from the storage, not added
    // up from the changes.
    EXPECT_THAT(Previews(*screen), ElementsAre("Crystal 0", "Ruby 3", "Emerald 1", "Sapphire 2"));
}

// The shell change offers the stand's kinds in its order, each at its shell rate: a kind without
// a rate hides its row and its preview; no list hides them all.
TEST_F(ExchangeScreensTest, ShellRowsFollowTheStandsKindsThatHaveARate) {
    struct Case {
        const char* name;
        std::vector<ResourceType> types;
        std::vector<std::string> rows;
        std::vector<std::string> previews;
    };

    // Hidden rows leave a gap instead of moving the others up: the plain shell is first in the
    // list and has no rate, so the conch stays at the second place in both rows and previews.
    const Case cases[] = {
        {"a plain shell and a conch",
         {ResourceType::Shell, ResourceType::ShellConch},
         {"-", "ShellConch>Gold", "-", "-"},
         {"-", "ShellConch 12", "-", "-"}},
        {"no list", {}, {"-", "-", "-", "-"}, {"-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Give(ResourceType::ShellConch, 12);
        Engine::Ref<ExchangeShellScreen> screen = Open<ExchangeShellScreen>(
            {.ResourceTypes = c.types, .CaptionText = "change_shells_key"});
        ASSERT_TRUE(screen);
        EXPECT_EQ(Rows(*screen), c.rows);
        EXPECT_EQ(Previews(*screen), c.previews);
        screen->Close();
        StepFrames(4, 0.2f);
    }

    // Continues in the run of the last case, which gave 12 conches and traded none. With the conch
    // alone in the list, row 0 is the conch's.
    Engine::Ref<ExchangeShellScreen> screen = Open<ExchangeShellScreen>(
        {.ResourceTypes = {ResourceType::ShellConch}, .CaptionText = "change_shells_key"});
    PressRow(0);
    // The conch rate takes 10 for one gold: 12 - 10 = 2.
    EXPECT_EQ(Held(ResourceType::ShellConch), 2);
    EXPECT_EQ(Held(ResourceType::Gold), 1);
    EXPECT_THAT(Previews(*screen), ElementsAre("ShellConch 2", "-", "-", "-"));
}

// The close button, the back button and the touch blocker in one frame ask for one interstitial,
// and the screen closes once, when the ad has finished.
TEST_F(ExchangeScreensTest, EveryWayOutAsksForOneInterstitialAndClosesOnce) {
    // Held interstitials do not finish by themselves; their continuations wait in
    // pendingInterstitials until the test calls them.
    buildings->holdInterstitials = true;
    Engine::Ref<ExchangeScreen> screen = Open<ExchangeScreen>();
    ASSERT_TRUE(screen);
    trace->clear();

    // Four requests to close follow without a frame between them; the first starts the ad and the
    // other three must add nothing.
    closeButton->OnClick.Raise();
    Loomwork::BackButtonPressedEventArgs back;
    screen->OnBackButtonPressed(back);
    touchBlocker->OnClick.Raise();
    screen->Close();
    EXPECT_EQ(Interstitials(), 1);
    // These 0.8 s would be enough for the closing animation, so a screen that is still found has
    // not begun to close.
    StepFrames(4, 0.2f);
    EXPECT_TRUE(UIScreenLayout::FindScreen<ExchangeScreen>()) << "open while the ad plays";

    ASSERT_EQ(buildings->pendingInterstitials.size(), 1u);
    // Calling the continuation stands for the end of the ad, and the animated close starts from
    // there.
    buildings->pendingInterstitials.front()();
    StepFrames(4, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<ExchangeScreen>());
    EXPECT_EQ(closes, 1);

    // Opened again, the screen asks again.
    buildings->pendingInterstitials.clear();
    // The guard that lets a close through once must be fresh for a new opening, or this screen
    // would never ask for its ad.
    screen = Open<ExchangeScreen>();
    ASSERT_TRUE(screen);
    screen->Close();
    // The trace was not cleared in between, so the 2 are one interstitial for each opening.
    EXPECT_EQ(Interstitials(), 2);
}

// Without an ads service (the base services) the interstitial finishes at once: the screen starts
// closing in the same frame.
TEST_F(ExchangeScreensTest, WithoutAnAdsServiceTheScreenClosesAtOnce) {
    BuildingsServices::SetCurrent(nullptr);
    // Opened with default parameters, so the list of kinds is empty; closing does not depend on
    // any row being shown.
    Engine::Ref<ExchangeShellScreen> screen = Open<ExchangeShellScreen>();
    ASSERT_TRUE(screen);
    screen->Close();
    // Checked before any frame is stepped: the state can be Closing here only if the interstitial
    // finished inside the Close call. The frames below are for the animation.
    EXPECT_EQ(screen->State(), Loomwork::UI::ScreenState::Closing);
    StepFrames(4, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<ExchangeShellScreen>());
    EXPECT_EQ(closes, 1);
}

// While the popup still pops in, the back button is swallowed.
TEST_F(ExchangeScreensTest, TheBackButtonIsSwallowedWhileThePopupPopsIn) {
    // Show is called directly because Open would step 0.8 s and so pass the whole pop-in.
    ExchangeScreen::Show(ExchangeScreen::Parameters{});
    // One frame of 0.01 s brings the screen up but leaves nearly all of the 0.3 s animation to
    // run.
    StepFrames(1, 0.01f);
    Engine::Ref<ExchangeScreen> screen = UIScreenLayout::FindScreen<ExchangeScreen>();
    ASSERT_TRUE(screen);
    Loomwork::BackButtonPressedEventArgs back;
    screen->OnBackButtonPressed(back);
    // No ad was asked for, so the press did not start a close.
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_EQ(back.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
}

}  // namespace
}  // namespace Game
