#include "events_ui/game_event_screen_full.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_event_reward_screens.h"
#include "events/game_events_controller.h"
#include "events_ui/game_event_not_enough_screen.h"
#include "events_ui/game_event_page_test_support.h"
#include "events_ui/game_event_resource_counters.h"
#include "events_ui/game_event_screen_footer.h"
#include "events_ui/game_event_screen_mega_pass_page.h"
#include "events_ui/game_event_screen_middle_sized.h"
#include "events_ui/game_event_screen_offers_page.h"
#include "events_ui/game_event_screen_pages.h"
#include "events_ui/game_event_screen_pass_page.h"
#include "events_ui/game_event_screen_short.h"
#include "events_ui/game_event_screen_tabs.h"
#include "events_ui/game_event_section_background_view.h"
#include "events_ui/game_event_store_bundle.h"
#include "events_ui/game_event_store_product.h"
#include "events_ui/game_event_store_product_rewards_info.h"
#include "events_ui/game_event_store_products_controller.h"
#include "events_ui/game_event_travel_button.h"
#include "events_ui/game_event_vfx_spawn_place_override.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "events_ui/product_view_item.h"
#include "game/play/game_manager.h"
#include "game/play/session_offer_services.h"
#include "hud/banner_layout_helpers.h"
#include "hud/hud_test_support.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "island_screens/base_exchange_resource_item.h"
#include "island_screens/island_screens_test_support.h"
#include "missions/passes/pass_screen_services.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "publisher/ads_service_test_support.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_events_data.h"
#include "save/islands_area.h"
#include "save/live_features_area.h"
#include "save/location_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/timers_and_offers_area.h"
#include "save/travel_type.h"
#include "settings/game_event_settings.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "store/rewards/product.h"
#include "store/rewards/products.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_rich_text_ui_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using Section = GameEventScreenSectionType;

// The services' clock as the server's.
class ServerTimeServices final : public Testing::RecordingServices {
public:
    void TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> answer) override {
        answer(Runtime::DateTime(2027, 3, 2, 0, 0, 0, Runtime::DateTimeKind::Utc));
    }
};

// The info screen, counted.
class InfoScreens final : public GameEventScreens {
public:
    bool ShowInfoScreen() override {
        ++infos;
        return true;
    }

    int infos = 0;
};

// "fair", running since 1 March on the shipped full screen with three sections, the store's
// first; `more` adds members to the event, `moreSections` sections after those.
std::string FullScreenFair(const std::string& more = {}, const std::string& moreSections = {}) {
    return R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{"_id": "fair",
        "_eventDateTime": {"_month": 3, "_day": 1}, "_startEventOffsetDateTime": {},
        "_endEventOffsetDateTime": {"_day": 14}, "_startDownloadEventContentOffsetDateTime": {},
        "_refreshInterval": 86400, "_isContentNotRequired": true, "_isEventStoreNotRequired": true,
        "_isEventRewardNotRequired": true, "_screenType": "Full", "_sectionConfigs": [
          {"sectionType": "Products", "sectionTabNameKey": "tab_shop",
           "hasEventTimerVisible": true, "hasResourcePanelVisible": true},
          {"sectionType": "Quests", "sectionTabNameKey": "tab_quests"},
          {"sectionType": "Pass", "sectionTabNameKey": "tab_pass"})"
           + moreSections + R"(],
        "_displayPassProgressBarSections": ["Pass"],
        "_resourceCounters": ["EasterEgg"], "_eventResources": [{"_resourceType": "EasterEgg",
            "_isPrimaryResource": true, "_resourceTier": 1}],
        "_eventProducts": [{"_id": "pack", "_rewards": [{"_resourceType": "Wood", "_amount": 20}],
            "_prices": [{"_type": "EasterEgg", "_amount": 2}]},
            {"_id": "off", "_isEnabled": false,
             "_rewards": [{"_resourceType": "Stone", "_amount": 1}]}],
        "_passSettings": {"_passLevelPoints": [2, 4], "_productsSets": [
            {"_products": [{"_rewards": [{"_resourceType": "Money", "_amount": 20}]},
                           {"_rewards": [{"_resourceType": "Gold", "_amount": 1}]}]},
            {"_products": [{"_rewards": [{"_rewardType": "Chest", "_id": "box"}]},
                           {"_rewards": [{"_resourceType": "Gold", "_amount": 2}]}]}]})"
           + more + "}]}}";
}

// The same fair with `products` (each followed by a comma) ahead of its own store products.
std::string FullScreenFairWithProducts(const std::string& products) {
    std::string settings = FullScreenFair();
    const std::string list = R"("_eventProducts": [)";
    settings.replace(settings.find(list), list.size(), list + products);
    return settings;
}

class GameEventScreenFullTest : public Testing::BuildingsTest {
protected:
    GameEventScreenFullTest() { Launch(FullScreenFair()); }

    ~GameEventScreenFullTest() override { Stop(); }

    void Stop() {
        GameEventScreens::SetCurrent(nullptr);
        if (controller) {
            controller->Dispose();
            controller.reset();
            StepFrame(0);
        }
    }

    void Launch(const std::string& settings) {
        Stop();
        Start(settings);
        StartEnglishTexts({{"tab_shop", "Shop"},
                           {"tab_quests", "Quests"},
                           {"tab_pass", "Pass"},
                           {"event_store_product_left_key", "{0} left"},
                           {"ev_fair_name", "Fair"}},
                          [this](Halden::IAppHostBuilder& builder) {
                              Loomwork::Testing::AddScriptedAdsService(builder, ads);
                          });
        GameSaveServices::SetCurrent(std::make_shared<ServerTimeServices>());
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterEventsUiComponentTypes();
        RegisterBannerLayoutComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        for (const char* sceneName :
             {"GameEventScreenFull", "GameEventScreenMiddleSized", "GameEventScreenShort"}) {
            AddScreenScene(sceneName);
        }
        GameEventsData& data = CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData();
        data.DataVersion = GameEventsController::kDataVersion;
        GameEvent& record = *data.AddGameEvent("fair");
        record.Start();
        record.RefreshDateTime = Runtime::DateTime::MaxValue();
        manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        controller = GameEventsController::Create(*manager, nullptr);
        manager->SetGameEventsController(controller);
        GameEventScreens::SetCurrent(screens);
    }

    // The shipped screen scene, as the island opens it; `edit` changes its root once made.
    static void AddScreenScene(const std::string& sceneName,
                               std::function<void(Engine::SceneObject&)> edit = {}) {
        Engine::SceneManager::AddSceneToApplication(
            sceneName, [sceneName, edit = std::move(edit)](Engine::Scene scene) {
                const auto roots =
                    Testing::ReadShippedEventScreen(sceneName)->Instantiate(scene, nullptr);
                roots.front()->GetComponent<GameEventScreenBase>()->SetParts(
                    Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
                if (edit) {
                    edit(*roots.front());
                }
            });
    }

    Engine::Ref<GameEventScreenFull> Open(GameEventScreenParameters parameters) {
        GameEventScreenFull::Show("GameEventScreenFull", std::move(parameters),
                                  [this](const auto&) { ++closed; });
        StepFrame(0.001f);
        auto screen = UIScreenLayout::FindScreen<GameEventScreenFull>();
        if (screen) {
            shown.clear();
            subscription = screen->SectionShown.Subscribe(
                [this](Section section) { shown.push_back(Runtime::EnumName(section)); });
        }
        return screen;
    }

    // The pages' body's top edge below the header.
    static float BodyTop(const GameEventScreenBase& screen) {
        return -screen.SceneObject()
                    ->Transform()
                    .Find("Content/Pages")
                    ->SceneObject()
                    ->GetComponent<Engine::UI::RectTransform>()
                    ->OffsetMax()
                    .y;
    }

    // "Shop*" for the selected tab, in the shown order.
    static std::vector<std::string> Tabs(const GameEventScreenBase& screen) {
        std::vector<std::string> tabs;
        for (const auto& tab : screen.TabsController()->ShownTabs()) {
            tabs.push_back(tab->Title()->Text() + (tab->IsSelected() ? "*" : ""));
        }
        return tabs;
    }

    static Engine::Ref<Loomwork::UI::LoomButton> Button(const std::string& name) {
        for (const auto& button : Engine::FindObjectsByType<Loomwork::UI::LoomButton>(
                 Engine::FindObjectsInactive::Include)) {
            if (button->SceneObject()->Name() == name) {
                return button;
            }
        }
        return {};
    }

    static std::string ShownPage(const GameEventScreenBase& screen) {
        const auto& page = screen.PagesController()->SelectedPage();
        return page && page->SceneObject()->ActiveSelf() ? Runtime::EnumName(page->SectionType())
                                                         : "none";
    }

    std::shared_ptr<InfoScreens> screens = std::make_shared<InfoScreens>();
    std::shared_ptr<Loomwork::Testing::ScriptedAdsService> ads =
        std::make_shared<Loomwork::Testing::ScriptedAdsService>();
    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
    Runtime::ScopedSubscription subscription;
    std::vector<std::string> shown;
    int closed = 0;
};

// The asked section opens, else the first configured; the tabs follow the event's sections with
// their names, and a tap selects a page (again for the shown one); a section without a tab is
// ignored.
TEST_F(GameEventScreenFullTest, ItOpensOnTheAskedSectionAndItsTabsSelectThePages) {
    struct Case {
        std::optional<Section> target;
        const char* page;
        std::vector<std::string> tabs;
    };

    const Case cases[] = {
        {Section::Pass, "Pass", {"Shop", "Quests", "Pass*"}},
        {std::nullopt, "Products", {"Shop*", "Quests", "Pass"}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.page);
        GameEventScreenParameters parameters;
        parameters.targetPage = one.target;
        const auto screen = Open(parameters);
        ASSERT_TRUE(screen);
        EXPECT_EQ(Runtime::EnumName(screen->Section()), one.page);
        EXPECT_EQ(ShownPage(*screen), one.page);
        EXPECT_EQ(Tabs(*screen), one.tabs);
        // The store's section shows the countdown, the others not.
        EXPECT_EQ(screen->SceneObject()
                      ->Transform()
                      .Find("Content/Header/DateInfo")
                      ->SceneObject()
                      ->ActiveSelf(),
                  one.target == std::nullopt);
        // The pages' body sits lower under the pass's progress bar, and follows the section.
        EXPECT_EQ(BodyTop(*screen), one.target == Section::Pass
                                        ? GameEventScreenFull::kBodyOffsetWithPassProgress
                                        : GameEventScreenFull::kBodyOffset);
        StepFrames(2, 0.25f);
        Button("Tab_Quests")->OnClick.Raise();
        Button("Tab_Quests")->OnClick.Raise();
        EXPECT_EQ(ShownPage(*screen), "Quests");
        EXPECT_EQ(BodyTop(*screen), GameEventScreenFull::kBodyOffset);
        EXPECT_EQ(Tabs(*screen), (std::vector<std::string>{"Shop", "Quests*", "Pass"}));
        screen->SelectTab(Section::Lottery);
        EXPECT_EQ(shown, (std::vector<std::string>{"Quests", "Quests"}));
        // Tabs the event does not configure stay hidden.
        EXPECT_FALSE(Button("Tab_Lottery")->SceneObject()->ActiveSelf());
        Button("GameEventClose")->OnClick.Raise();
        StepFrame(0.01f);
    }
    EXPECT_EQ(closed, 2);
}

// The middle-sized screen runs the same tabs and pages in its own panel: the event's title, the
// section background behind the sections it lists, the info button where no looks hide it, the
// pages' body where the scene lays it out (also under the pass), and no logo, gradients or banner
// scaling without looks that ask for them.
TEST_F(GameEventScreenFullTest, TheMiddleSizedPanelShowsTheEventsTitleAndBackgroundBySection) {
    Launch(FullScreenFair(R"(, "_eventNameKey": "ev_fair_name")"));
    GameEventScreenBase::Show("GameEventScreenMiddleSized", {}, [this](const auto&) { ++closed; });
    StepFrame(0.001f);
    const auto screen = UIScreenLayout::FindScreen<GameEventScreenMiddleSized>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventScreenFull>());
    EXPECT_EQ(screen->EventTitle()->Text(), "Fair");
    EXPECT_FALSE(screen->BannerArea()->IsActive());
    // Without the event's looks there is no logo to show, and the scene's gradients stay.
    EXPECT_FALSE(screen->Logo()->ActiveSelf());
    EXPECT_FALSE(screen->TopGradient()->SceneObject()->ActiveSelf());
    const float openingBodyTop = BodyTop(*screen);
    StepFrames(2, 0.25f);

    struct Case {
        const char* tab;
        const char* page;
        bool background;
    };

    const Case cases[] = {{"Tab_Pass", "Pass", false},
                          {"Tab_Quests", "Quests", true},
                          {"Tab_Products", "Products", true}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.tab);
        Button(one.tab)->OnClick.Raise();
        EXPECT_EQ(ShownPage(*screen), one.page);
        EXPECT_EQ(screen->SectionBackgroundView()->SceneObject()->ActiveSelf(), one.background);
        EXPECT_TRUE(screen->InfoButton()->SceneObject()->ActiveSelf());
        EXPECT_EQ(BodyTop(*screen), openingBodyTop);
    }
    Button("GameEventClose")->OnClick.Raise();
    StepFrame(0.01f);
    EXPECT_EQ(closed, 1);
}

// Opened by the player it takes taps once faded in; opened by itself it waits for the info
// screen, a second after its page, unless the event forbids the info at its start.
TEST_F(GameEventScreenFullTest, AnAutomaticOpeningWaitsForTheInfoScreen) {
    struct Case {
        bool autoOpen;
        bool dontShowInfo;
        float tapsAfter;
        int infos;
    };

    const Case cases[] = {{false, false, 0.2f, 0}, {true, false, 1.3f, 1}, {true, true, 0.2f, 0}};
    for (const Case& one : cases) {
        SCOPED_TRACE(std::to_string(one.autoOpen) + std::to_string(one.dontShowInfo));
        screens->infos = 0;
        Launch(
            FullScreenFair(one.dontShowInfo ? R"(, "_dontShowInfoPopupOnFirstStart": true)" : ""));
        GameEventScreenParameters parameters;
        parameters.shouldShowInfoPopup = one.autoOpen;
        const auto screen = Open(parameters);
        ASSERT_TRUE(screen);
        EXPECT_FALSE(screen->IsRootInteractable());
        StepFrame(one.tapsAfter - 0.05f);
        EXPECT_FALSE(screen->IsRootInteractable());
        EXPECT_EQ(screens->infos, 0);
        StepFrame(0.1f);
        EXPECT_TRUE(screen->IsRootInteractable());
        EXPECT_EQ(screens->infos, one.infos);
        screen->ForceClose([this] { closed += 10; });
        StepFrame(0.01f);
        EXPECT_EQ(closed, 11);
        closed = 0;
    }
}

// The event's completion shows the ended block and closes the screen once, however often it is
// reported.
TEST_F(GameEventScreenFullTest, TheEventsCompletionClosesItOnce) {
    const auto screen = Open({});
    ASSERT_TRUE(screen);
    StepFrames(2, 0.25f);
    const Engine::Ref<Engine::SceneObject> ended(
        screen->SceneObject()->Transform().Find("Content/Header/EventEnded")->SceneObject());
    controller->EventCompleted.Raise(*controller, "fair");
    EXPECT_TRUE(ended->ActiveSelf());
    controller->EventCompleted.Raise(*controller, "fair");
    StepFrame(0.01f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventScreenFull>());
}

// While a reward is shown on the hero the screen fades out taking no input: a close from
// outside and the back button change nothing; once the fade is over it takes input again, the
// callback runs and a close goes through.
TEST_F(GameEventScreenFullTest, TheHerosFadeHoldsOffClosesUntilItEnds) {
    const auto screen = Open({});
    ASSERT_TRUE(screen);
    StepFrames(2, 0.25f);
    int faded = 0;
    (void)screen->DoFade(0, 0.15f, [&faded] { ++faded; });
    EXPECT_TRUE(screen->IsProcessing());
    EXPECT_FALSE(screen->Interactable());
    screen->ForceClose([this] { ++closed; });
    Loomwork::BackButtonPressedEventArgs back;
    screen->OnBackButtonPressed(back);
    EXPECT_EQ(back.Result(), Loomwork::BackButtonPressedEventResult::None);
    StepFrame(0.05f);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(UIScreenLayout::FindScreen<GameEventScreenFull>());
    EXPECT_EQ(faded, 0);
    StepFrames(2, 0.1f);
    EXPECT_EQ(faded, 1);
    EXPECT_FALSE(screen->IsProcessing());
    EXPECT_TRUE(screen->Interactable());
    EXPECT_EQ(screen->SceneObject()->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 0);
    screen->ForceClose({});
    StepFrame(0.01f);
    EXPECT_EQ(closed, 1);
}

// The super-premium popup goes to the one premium state button in sight a moment later; with
// none in sight (the footer hidden on the store) only the error is logged.
TEST_F(GameEventScreenFullTest, TheSuperPremiumPopupNeedsExactlyOneStateButtonInSight) {
    struct Case {
        Section section;
        bool logged;
    };

    for (const Case& one : {Case{Section::Pass, false}, Case{Section::Products, true}}) {
        SCOPED_TRACE(Runtime::EnumName(one.section));
        GameEventScreenParameters parameters;
        parameters.targetPage = one.section;
        GameEventScreenBase::Show("GameEventScreenMiddleSized", parameters);
        StepFrame(0.001f);
        const auto screen = UIScreenLayout::FindScreen<GameEventScreenMiddleSized>();
        ASSERT_TRUE(screen);
        Runtime::ConsoleCapture console;
        screen->ShowSuperPremiumPopup();
        EXPECT_TRUE(console.Entries().empty());
        StepFrames(2, 0.1f);
        const bool logged = std::ranges::any_of(console.Entries(), [](const auto& entry) {
            return entry.message == GameEventScreenBase::kSuperPremiumButtonError;
        });
        EXPECT_EQ(logged, one.logged);
        screen->ForceClose({});
        StepFrame(0.01f);
    }
}

// An event whose missions ask for the walk: once the screen has stood for half a second a
// finger shows the quests' tab, then the login quest's take button, then, its reward taken, the
// pass's tab; the pass's page ends the walk for good. An event that does not ask shows none.
TEST_F(GameEventScreenFullTest, TheQuestsWalkShowsTheQuestsTheLoginRewardAndThePass) {
    const auto fair = [](bool walk) {
        std::string text =
            FullScreenFair(std::string(R"(, "_missionsSettings": {"_isNeedTutorialOnLogin": )")
                           + (walk ? "true" : "false")
                           + R"(, "_missionsSequences": [{"_loopedMissionsPacks": [{"_missions": [
                {"_id": "xmas-login", "_target": 0}], "_premiumMissions": 0}]}]})");
        return text.insert(1,
                           R"("_dailyMissionsLibrary": {"_missionGroups": [{"_group": "Currencies",
            "_missions": [{"_id": "xmas-login", "_type": "CollectCoins"}]}]}, )");
    };
    for (const bool walk : {true, false}) {
        SCOPED_TRACE(walk ? "asked for" : "not asked for");
        Launch(fair(walk));
        const Testing::RecordedTutorialPointer pointer;
        const auto screen = Open({});
        ASSERT_TRUE(screen);
        StepFrames(4, 0.2f);
        Button("Tab_Quests")->OnClick.Raise();
        StepFrame(0.01f);
        if (const auto take = Button("TakeReward_xmas-login")) {
            take->OnClick.Raise();
        }
        StepFrame(0.01f);
        Button("Tab_Pass")->OnClick.Raise();
        Button("Tab_Quests")->OnClick.Raise();
        StepFrame(0.01f);
        const std::vector<std::string> walked = {"Tab_Quests", "hidden",   "TakeReward_xmas-login",
                                                 "hidden",     "Tab_Pass", "hidden"};
        EXPECT_EQ(pointer.pointers, walk ? walked : std::vector<std::string>());
        EXPECT_EQ(controller->IsEventDailyMissionTutorialCompleted(), walk);
        screen->ForceClose({});
        StepFrame(0.01f);
    }
}

// A taken mission's reward flies from its view: the event's own resource to the screen's counter
// of it, any other to the quests page's common target, the corner the game's counters stand in.
TEST_F(GameEventScreenFullTest, ATakenMissionsRewardFliesToItsCounterOrTheCommonTarget) {
    // The flights' targets, as each set's resource asks them.
    class RecordedFlights final : public GameEventRewardScreens {
    public:
        void FlyGivenResources(const Engine::Vector3&,
                               std::function<Engine::Vector3(ResourceType)> target,
                               const std::vector<ResourceSet>& sets, const std::string&,
                               int) override {
            for (const ResourceSet& set : sets) {
                targets.push_back(target(set.Type()));
            }
        }

        std::vector<Engine::Vector3> targets;
    };

    for (const char* reward : {"Money", "EasterEgg"}) {
        SCOPED_TRACE(reward);
        std::string fair = FullScreenFair(
            std::string(R"(, "_missionsSettings": {"_missionsSequences": [{"_loopedMissionsPacks": [
                {"_missions": [{"_id": "xmas-login", "_target": 0}], "_premiumMissions": 0}]}],
                "_missionDefaultReward": {"_baseReward": {"_rewardType": "Resource",
                    "_resourceType": ")")
            + reward + R"(", "_amount": 4}}})");
        fair.insert(1, R"("_dailyMissionsLibrary": {"_missionGroups": [{"_group": "Currencies",
            "_missions": [{"_id": "xmas-login", "_type": "CollectCoins"}]}]}, )");
        Launch(fair);
        const auto flights = std::make_shared<RecordedFlights>();
        GameEventRewardScreens::SetCurrent(flights);
        const auto screen = Open({});
        ASSERT_TRUE(screen);
        StepFrames(4, 0.2f);
        Button("Tab_Quests")->OnClick.Raise();
        StepFrame(0.01f);
        const auto take = Button("TakeReward_xmas-login");
        ASSERT_TRUE(take);
        take->OnClick.Raise();
        StepFrame(0.01f);

        const Engine::Transform* common =
            screen->Transform().Find("Content/Pages/Page_Quests/CommonResourcesTarget");
        ASSERT_NE(common, nullptr);
        ASSERT_EQ(flights->targets.size(), 1U);
        if (std::string(reward) == "Money") {
            EXPECT_EQ(flights->targets.front(), common->Position());
        } else {
            EXPECT_NE(flights->targets.front(), common->Position());
        }
        GameEventRewardScreens::SetCurrent(nullptr);
        screen->ForceClose({});
        StepFrame(0.01f);
    }
}

// The short panel: its body fades in after the screen, a tap beside it closes it as its close
// button does, the back button leaves it. It hides the ad banner only while its bottom would
// reach into the banner's band, and gives back only a banner it hid.
TEST_F(GameEventScreenFullTest, TheShortPanelClosesByATapBesideItAndMakesWayForTheBanner) {
    struct Case {
        const char* name;
        bool banner;
        float panelBottom;
        bool hid;
    };

    const Case cases[] = {
        {"no banner", false, 60, false},
        {"a banner beside a low panel", true, 60, true},
        {"a banner below a panel clear of it", true, 260, false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        one.banner ? ads->ShowBanner() : ads->HideBanner();
        // The panel stands `panelBottom` above the screen's bottom edge.
        AddScreenScene("GameEventScreenShort",
                       [bottom = one.panelBottom](Engine::SceneObject& screenRoot) {
                           const auto root = screenRoot.GetComponent<Engine::UI::RectTransform>();
                           screenRoot.Transform().Find("Content")->SetLocalPosition(
                               {0, root->Rect().YMin() + bottom, 0});
                       });
        GameEventScreenBase::Show("GameEventScreenShort", {}, [this](const auto&) { ++closed; });
        StepFrame(0.001f);
        const auto screen = UIScreenLayout::FindScreen<GameEventScreenShort>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->IsBannerHid(), one.hid);
        EXPECT_EQ(ads->IsBannerShown(), one.banner && !one.hid);
        EXPECT_EQ(screen->BodyCanvasGroup()->Alpha(), 0);
        EXPECT_FALSE(screen->LogoPattern()->SceneObject()->ActiveSelf());
        StepFrames(4, 0.1f);
        EXPECT_EQ(screen->BodyCanvasGroup()->Alpha(), 1);
        Loomwork::BackButtonPressedEventArgs back;
        screen->OnBackButtonPressed(back);
        EXPECT_EQ(back.Result(), Loomwork::BackButtonPressedEventResult::None);
        StepFrame(0.01f);
        EXPECT_TRUE(UIScreenLayout::FindScreen<GameEventScreenShort>());
        closed = 0;
        Button("GameEventShortOutside")->OnClick.Raise();
        StepFrame(0.01f);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventScreenShort>());
        EXPECT_EQ(ads->IsBannerShown(), one.banner);
    }
}

// The footer's travel button shows on the sections whose configuration asks for it, away from
// the event's island, with the finger over it until it was used once; its tap saves the lesson
// and, for an event with an island, closes the screen and travels there by force to the
// event's landing point, recording the trip and the island on the map.
TEST_F(GameEventScreenFullTest, TheTravelButtonTakesThePlayerToTheEventsIsland) {
    static constexpr const char* kQuests =
        R"({"sectionType": "Quests", "sectionTabNameKey": "tab_quests"})";
    const auto fair = [](const std::string& island) {
        std::string text = FullScreenFair(
            island.empty() ? ""
                           : R"(, "_islandId": ")" + island
                                 + R"(", "_islandTravelButtonTargetPoint": "Landing")");
        const std::size_t at = text.find(kQuests);
        return text.replace(at, std::string(kQuests).size(),
                            R"({"sectionType": "Quests", "sectionTabNameKey": "tab_quests",
                                "hasTravelButton": true})");
    };

    struct Case {
        const char* name;
        std::string island;
        Section section;
        bool shown;
    };

    const Case cases[] = {
        {"the quests, away from the island", "Hub", Section::Quests, true},
        {"the pass, whose footer has no button", "Hub", Section::Pass, false},
        {"the quests on the island itself", "Level", Section::Quests, false},
        {"the quests of an event without an island", "", Section::Quests, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        Launch(fair(one.island));
        GameEventScreenParameters parameters;
        parameters.targetPage = one.section;
        const auto screen = Open(parameters);
        ASSERT_TRUE(screen);
        const auto& button = screen->Footer()->IslandTravelButton();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->IsShown(), one.shown);
        GameManager::Instance()->SetCurrentLevelName("Level", TravelType::ForceTravel);
        Button("Tab_Products")->OnClick.Raise();
        Button(Runtime::EnumName(one.section) == "Quests" ? "Tab_Quests" : "Tab_Pass")
            ->OnClick.Raise();
        EXPECT_EQ(button->IsShown(), one.shown);
        screen->ForceClose({});
        StepFrame(0.01f);
    }

    // Without an island the tap only learns the lesson.
    Launch(fair(""));
    GameEventScreenParameters quests;
    quests.targetPage = Section::Quests;
    closed = 0;
    auto screen = Open(quests);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(controller->IsTravelButtonTutorialCompleted());
    Button("GameEventTravel")->OnClick.Raise();
    StepFrame(0.01f);
    EXPECT_TRUE(controller->IsTravelButtonTutorialCompleted());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(GameManager::CurrentLevelName(), "Level");
    screen->ForceClose({});
    StepFrame(0.01f);

    Launch(fair("Hub"));
    std::vector<std::string> trips;
    const Runtime::ScopedSubscription tripped =
        CurrentSaveArea<TimersAndOffersArea>()->TraveledToTheIsland.Subscribe(
            [&trips](const std::string& island) { trips.push_back(island); });
    closed = 0;
    screen = Open(quests);
    ASSERT_TRUE(screen);
    Button("GameEventTravel")->OnClick.Raise();
    StepFrame(0.01f);
    EXPECT_TRUE(controller->IsTravelButtonTutorialCompleted());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventScreenFull>());
    const auto location = CurrentSaveArea<LocationArea>();
    EXPECT_EQ(location->CurrentLocation(), "Hub");
    std::string landing;
    EXPECT_TRUE(location->TryGetPlayerSpawnpoint("Hub", landing));
    EXPECT_EQ(landing, "Landing");
    EXPECT_EQ(trips, std::vector<std::string>{"Hub"});
    EXPECT_TRUE(CurrentSaveArea<IslandsArea>()->WasIslandOpenedOnMap("Hub"));
}

// The resource bar shows on the sections that want it and follows the player's storage.
TEST_F(GameEventScreenFullTest, TheCountersFollowTheStorageOnTheirSections) {
    CurrentSaveArea<ResourceStorageArea>()->AddResource("PlayerStorage", ResourceType::EasterEgg, 3,
                                                        "hunt");
    const auto screen = Open({});
    ASSERT_TRUE(screen);
    const auto& bar = screen->ResourcesController();
    const auto counter = bar->GetCounter(ResourceType::EasterEgg);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->Amount()->Text(), "3");
    EXPECT_FALSE(bar->GetCounter(ResourceType::Wood));
    CurrentSaveArea<ResourceStorageArea>()->AddResource("PlayerStorage", ResourceType::EasterEgg, 2,
                                                        "hunt");
    EXPECT_EQ(counter->Amount()->Text(), "5");
    EXPECT_EQ(counter->Bounces(), 2);
    EXPECT_TRUE(bar->SceneObject()->ActiveSelf());
    screen->SelectTab(Section::Quests);
    EXPECT_FALSE(bar->SceneObject()->ActiveSelf());
}

// The exchange screen asked for, recorded.
class RecordedExchanges final : public GameEventRewardScreens {
public:
    bool ShowExchangeScreen(int missing, const GameEventResourceExchangeSettings&) override {
        asked.push_back(missing);
        return true;
    }

    std::vector<int> asked;
};

// The resource offers asked for, recorded as "offer source".
class RecordedOffers final : public SessionOfferServices {
public:
    void ShowResourceOfferScreen(const std::string& offerId, const std::string& source,
                                 ActionInitiator, std::function<void(bool)> closed) override {
        asked.push_back(offerId + " " + source);
        closed(false);
    }

    std::vector<std::string> asked;
};

// The counter's plus button asks where to get the eggs: the hint's tab when it names one, its
// offer, the event's exchange for the first product's price when it asks for it, else the
// not-enough screen, once while it is open.
TEST_F(GameEventScreenFullTest, TheCountersPlusButtonFollowsTheEventsHint) {
    struct Case {
        const char* hint;
        Section section;
        std::vector<int> exchanges;
        std::vector<std::string> offers;
        bool notEnoughScreen;
    };

    const Case cases[] = {
        {R"("_notEnoghSection": "Pass", "_showOfferId": "eggs")", Section::Pass, {}, {}, false},
        {R"("_showOfferId": "eggs", "_shouldOpenExchangeScreen": true)",
         Section::Products,
         {},
         {"eggs not_enough"},
         false},
        {R"("_shouldOpenExchangeScreen": true)", Section::Products, {2}, {}, false},
        {R"("_exhangeRates": [{"_isByReward": true, "_receivedResourceCount": 3}])",
         Section::Products,
         {},
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        Launch(FullScreenFair(std::string(R"(, "_hasNotEnoughButtonForResources": true,
            "_eventExchangeSettings": {"_exchangeSettings": [
                {"_to": "EasterEgg", "_from": "Wood", "_rate": 0.5}]},
            "_hintsResourceSectionSettings": {"_sectionHints": [
                {"_resourceType": "EasterEgg", )")
                              + c.hint + "}]}"));
        Testing::AddShippedScreenScene<GameEventNotEnoughScreen>("GameEventNotEnoughScreen");
        const auto exchanges = std::make_shared<RecordedExchanges>();
        GameEventRewardScreens::SetCurrent(exchanges);
        const auto offers = std::make_shared<RecordedOffers>();
        SessionOfferServices::SetCurrent(offers);
        const auto screen = Open({});
        ASSERT_TRUE(screen);
        const auto counter = screen->ResourcesController()->GetCounter(ResourceType::EasterEgg);
        ASSERT_TRUE(counter);
        const auto plus =
            counter->SceneObject()->GetComponentsInChildren<Loomwork::UI::LoomButton>(true);
        ASSERT_EQ(plus.size(), 1u);
        ASSERT_TRUE(plus.front()->SceneObject()->ActiveSelf());
        plus.front()->OnClick.Raise();
        StepFrame(0.01f);
        const auto notEnough = UIScreenLayout::FindScreen<GameEventNotEnoughScreen>();
        EXPECT_EQ(screen->Section(), c.section);
        EXPECT_EQ(exchanges->asked, c.exchanges);
        EXPECT_EQ(offers->asked, c.offers);
        ASSERT_EQ(static_cast<bool>(notEnough), c.notEnoughScreen);
        if (notEnough) {
            EXPECT_EQ(notEnough->ExchangeRows().size(), 1u);
            plus.front()->OnClick.Raise();
            StepFrame(0.01f);
            EXPECT_EQ(UIScreenLayout::FindScreen<GameEventNotEnoughScreen>(), notEnough);
            notEnough->CloseScreen();
            StepFrames(20, 0.05f);
        }
        GameEventRewardScreens::SetCurrent(nullptr);
        SessionOfferServices::SetCurrent(nullptr);
    }
}

// Where the granted resources' icons start: from the screen's spawn marker when one stands under
// it (the first of two), else from where the not-enough screen's row made the grant.
TEST_F(GameEventScreenFullTest, GrantedResourcesFlyFromTheScreensSpawnMarker) {
    // The flights' start, recorded.
    class RecordedFlights final : public GameEventRewardScreens {
    public:
        void FlyGivenResources(const Engine::Vector3& from,
                               std::function<Engine::Vector3(ResourceType)>,
                               const std::vector<ResourceSet>&, const std::string&,
                               int unitsPerSet) override {
            starts.push_back(from);
            units = unitsPerSet;
        }

        std::vector<Engine::Vector3> starts;
        int units = 0;
    };

    for (const int markers : {0, 2}) {
        SCOPED_TRACE(markers);
        Launch(FullScreenFair(R"(, "_hasNotEnoughButtonForResources": true,
            "_hintsResourceSectionSettings": {"_sectionHints": [{"_resourceType": "EasterEgg",
                "_exhangeRates": [{"_isByReward": true, "_receivedResourceCount": 3}]}]})"));
        Testing::AddShippedScreenScene<GameEventNotEnoughScreen>("GameEventNotEnoughScreen");
        const auto flights = std::make_shared<RecordedFlights>();
        GameEventRewardScreens::SetCurrent(flights);
        const auto screen = Open({});
        ASSERT_TRUE(screen);
        for (int index = 0; index < markers; ++index) {
            const auto marker = Engine::SceneObject::Create("SpawnMarker");
            marker->Transform().SetParent(&screen->Transform(), false);
            marker->Transform().SetPosition({7.0f + static_cast<float>(index), 8, 0});
            marker->AddComponent<GameEventVfxSpawnPlaceOverride>();
        }
        screen->ShowNotEnoughScreen(ResourceType::EasterEgg, "game_event_screen");
        StepFrames(10, 0.05f);
        const auto notEnough = UIScreenLayout::FindScreen<GameEventNotEnoughScreen>();
        ASSERT_TRUE(notEnough);
        ASSERT_FALSE(notEnough->ExchangeRows().empty());
        notEnough->ExchangeRows().front()->Bought.Raise(3, "game_event_screen");
        StepFrames(20, 0.05f);
        ASSERT_EQ(flights->starts.size(), 1u);
        EXPECT_EQ(flights->units, GameEventScreenBase::kGrantedUnitsPerSet);
        if (markers > 0) {
            EXPECT_EQ(flights->starts.front(), (Engine::Vector3{7, 8, 0}));
        } else {
            EXPECT_NE(flights->starts.front(), (Engine::Vector3{7, 8, 0}));
        }
        GameEventRewardScreens::SetCurrent(nullptr);
        screen->ForceClose({});
        StepFrames(4, 0.1f);
    }
}

// The store's page shows its enabled products as cards; the pass page shows its ladder only, no
// product items beside it.
TEST_F(GameEventScreenFullTest, ThePagesShowTheStoreAsCardsAndThePassAsItsLadder) {
    const auto screen = Open({});
    ASSERT_TRUE(screen);
    const auto& store = screen->PagesController()->SelectedPage()->StoreProducts();
    ASSERT_TRUE(store);
    ASSERT_EQ(store->Products().size(), 1U);
    EXPECT_EQ(store->Products().front()->Product().Id(), "pack");
    const auto items = [&] {
        std::vector<std::string> shown;
        for (const auto& item : screen->PagesController()->SelectedPage()->Items()) {
            shown.push_back(item->Product()->AnalyticsRepresentation()
                            + (item->IsLocked() ? " locked" : ""));
        }
        return shown;
    };
    EXPECT_TRUE(items().empty());
    screen->SelectTab(Section::Pass);
    EXPECT_TRUE(items().empty());
    const auto pass = screen->PagesController()
                          ->SelectedPage()
                          ->SceneObject()
                          ->GetComponent<GameEventScreenPassPage>();
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->PassSlots().size(), 2U);
}

// The store's card stands in its cell of the page's grid; a product sold once shows no counter,
// and once its tap has bought it the card shows its lock, hides its bottom back and takes no
// further tap.
TEST_F(GameEventScreenFullTest, AStoreCardBoughtToItsCountLocks) {
    const auto screen = Open({});
    ASSERT_TRUE(screen);
    const auto& store = screen->PagesController()->SelectedPage()->StoreProducts();
    ASSERT_EQ(store->Products().size(), 1U);
    const auto& card = store->Products().front();
    const auto rect = card->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    EXPECT_EQ(rect->SizeDelta(), (Engine::Vector2{280, 280}));
    EXPECT_EQ(rect->AnchoredPosition(), (Engine::Vector2{140, -140}));
    const auto part = [&](const std::string& name) {
        return card->SceneObject()->Transform().Find(name)->SceneObject()->ActiveSelf();
    };
    EXPECT_FALSE(card->Counter()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(part("Lock"));
    EXPECT_TRUE(part("BottomBack"));
    EXPECT_EQ(card->Prices().front()->Amount()->Text(), "2");
    CurrentSaveArea<ResourceStorageArea>()->AddResource("PlayerStorage", ResourceType::EasterEgg, 3,
                                                        "hunt");
    const auto button = Button("StoreCard_pack");
    ASSERT_TRUE(button);
    button->OnClick.Raise();
    StepFrame(0.2f);
    const auto purchases = [&] {
        return controller->GetActiveEventProductData("pack")->PurchasesCount;
    };
    EXPECT_EQ(purchases(), 1);
    EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage",
                                                                  ResourceType::EasterEgg),
              1);
    EXPECT_TRUE(card->IsLocked());
    EXPECT_TRUE(part("Lock"));
    EXPECT_FALSE(part("BottomBack"));
    EXPECT_FALSE(button->IsInteractable());
    card->TryPurchase();
    StepFrame(0.2f);
    EXPECT_EQ(purchases(), 1);
}

// A card's picture is its first reward's icon, a plain resource's amount ("x20") under it; a
// product that behaves as a chest draws it 2.5 times larger, a product whose first reward is a
// chest at its own size and without an amount.
TEST_F(GameEventScreenFullTest, AChestProductsCardDrawsItsPictureTwoAndAHalfTimesLarger) {
    std::string settings = FullScreenFairWithProducts(R"({"_id": "lucky", "_chestId": "rubies",
        "_rewards": [{"_resourceType": "Gold", "_amount": 3}],
        "_prices": [{"_type": "EasterEgg", "_amount": 1}]},
        {"_id": "crate", "_rewards": [{"_rewardType": "Chest", "_id": "box"}],
        "_prices": [{"_type": "EasterEgg", "_amount": 1}]}, )");
    Launch(settings);
    const auto screen = Open({});
    ASSERT_TRUE(screen);
    std::vector<std::string> pictures;
    for (const auto& card :
         screen->PagesController()->SelectedPage()->StoreProducts()->Products()) {
        ASSERT_TRUE(card->ContentIcon());
        ASSERT_TRUE(card->ContentAmount());
        const auto& amount = card->ContentAmount();
        pictures.push_back(card->Product().Id() + " "
                           + std::to_string(card->ContentIcon()->Transform().LocalScale().x)
                           + (amount->SceneObject()->ActiveSelf() ? " " + amount->Text() : ""));
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"lucky 2.500000 x3", "crate 1.000000",
                                                  "pack 1.000000 x20"}));
}

// A card lists its rewards' badges under its picture, in reward order: a sword's first boost, a
// backpack's extra room, an outfit's tile in the reward colours of the card's colour scheme; a
// product that behaves as a chest lists none, whatever it gives.
TEST_F(GameEventScreenFullTest, ACardListsItsRewardsBadgesButAChestProductNone) {
    std::string settings =
        FullScreenFairWithProducts(R"({"_id": "kit", "_colorScheme": "Green", "_rewards": [
            {"_rewardType": "Item", "_id": "sword"}, {"_rewardType": "Bag", "_id": "basket"},
            {"_rewardType": "Outfit", "_id": "tunic"}],
        "_prices": [{"_type": "EasterEgg", "_amount": 1}]},
        {"_id": "sword_chest", "_chestId": "rubies",
         "_rewards": [{"_rewardType": "Item", "_id": "sword"}],
         "_prices": [{"_type": "EasterEgg", "_amount": 1}]}, )");
    settings.replace(settings.rfind("]}}"), 3, R"(], "_viewSettings": {"_productColorSchemes": [
            {"_colorScheme": "Green", "_rewardOutline": {"r": 0, "g": 1, "b": 0, "a": 1},
             "_rewardContent": {"r": 1, "g": 1, "b": 0, "a": 1}}]}},
        "_inventorySettings": {"_inventoryItemEconomyDescriptors": [
            {"_id": "sword", "_type": "Weapon", "_minRarity": "Common", "_rarityBoosts": [
                {"_rarity": "Common", "_boost": {"_boostType": "AttackPowerBonus",
                                                 "_valueToAdd": 2, "_valueToMul": 1}}]}]},
        "_backpackSettings": {"_backpacks": [
            {"_id": "basket", "_rarity": "Rare", "_capacityBonus": 10}]}})");
    Launch(settings);
    const auto screen = Open({});
    ASSERT_TRUE(screen);
    std::map<std::string, std::vector<std::string>> badges;
    for (const auto& card :
         screen->PagesController()->SelectedPage()->StoreProducts()->Products()) {
        ASSERT_TRUE(card->RewardsInfo()) << card->Product().Id();
        badges[card->Product().Id()] = card->RewardsInfo()->Details();
    }
    ASSERT_EQ(badges.count("kit"), 1U);
    ASSERT_EQ(badges["kit"].size(), 3U);
    EXPECT_EQ(badges["kit"][1], "basket +10");
    EXPECT_EQ(badges["kit"][2], "outfit");
    EXPECT_TRUE(badges["sword_chest"].empty());
    EXPECT_TRUE(badges["pack"].empty());

    const auto& kit = *std::ranges::find_if(
        screen->PagesController()->SelectedPage()->StoreProducts()->Products(),
        [](const auto& card) { return card->Product().Id() == "kit"; });
    const Engine::Transform* tile = kit->RewardsInfo()->Transform().Find("OutfitTile");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->SceneObject()->GetComponent<Engine::UI::Image>()->Color(),
              Engine::Color::Green());
}

// A card wears its product's colour scheme from the events' table: its back, its two bands, its
// name, its frame's outline and side, its shine and its light spot; a product whose scheme the
// table lacks keeps the template's own colours rather than the scheme's zero defaults, which would
// leave it invisible.
TEST_F(GameEventScreenFullTest, ACardWearsItsProductsColourSchemeOrKeepsItsTemplatesWithoutOne) {
    std::string settings = FullScreenFairWithProducts(R"({"_id": "kit", "_colorScheme": "Green",
        "_rewards": [{"_resourceType": "Gold", "_amount": 3}],
        "_prices": [{"_type": "EasterEgg", "_amount": 1}]}, )");
    settings.replace(settings.rfind("]}}"), 3, R"(], "_viewSettings": {"_productColorSchemes": [
            {"_colorScheme": "Green", "_backColor": {"r": 0, "g": 1, "b": 0, "a": 1},
             "_bottomColor": {"r": 0, "g": 0, "b": 1, "a": 1},
             "_topColor": {"r": 1, "g": 0, "b": 0, "a": 1},
             "_nameColor": {"r": 1, "g": 1, "b": 0, "a": 1},
             "_outlineColor": {"r": 0, "g": 1, "b": 1, "a": 1},
             "_sideColor": {"r": 1, "g": 0, "b": 1, "a": 1},
             "_shineColor": {"r": 0.5, "g": 0.5, "b": 0.5, "a": 1},
             "_lightSpotColor": {"r": 0, "g": 0, "b": 0, "a": 1}}]}}})");
    Launch(settings);
    const auto screen = Open({});
    ASSERT_TRUE(screen);
    std::map<std::string, std::vector<Engine::Color>> colors;
    for (const auto& card :
         screen->PagesController()->SelectedPage()->StoreProducts()->Products()) {
        ASSERT_TRUE(card->Back() && card->BottomBack() && card->TopBack() && card->Name());
        ASSERT_TRUE(card->Outline() && card->Side() && card->Shine() && card->LightSpot());
        colors[card->Product().Id()] = {
            card->Back()->Color(),
            card->BottomBack()->GetComponent<Engine::UI::Image>()->Color(),
            card->TopBack()->GetComponent<Engine::UI::Image>()->Color(),
            card->Name()->Color(),
            card->Outline()->Color(),
            card->Side()->Color(),
            card->Shine()->Color(),
            card->LightSpot()->Color()};
    }
    EXPECT_EQ(colors["kit"], (std::vector<Engine::Color>{Engine::Color::Green(),
                                                         Engine::Color::Blue(),
                                                         Engine::Color::Red(),
                                                         {1, 1, 0, 1},
                                                         {0, 1, 1, 1},
                                                         {1, 0, 1, 1},
                                                         {0.5f, 0.5f, 0.5f, 1},
                                                         {0, 0, 0, 1}}));
    // The plain pack's scheme is not in the table.
    EXPECT_EQ(colors["pack"], std::vector<Engine::Color>(8, Engine::Color::White()));
}

// The chest loot screens asked for, with the chest each was handed and "chest id title key";
// `continued` goes on at once.
class RecordedChestLoots final : public GameEventRewardScreens {
public:
    bool ShowChestLoot(const GameEventChestLoot& loot, std::function<void()> continued) override {
        chests.push_back(std::dynamic_pointer_cast<ChestProduct>(loot.product));
        chestIds.push_back(loot.chestId + " " + loot.titleKey);
        continued();
        return true;
    }

    std::vector<std::shared_ptr<ChestProduct>> chests;
    std::vector<std::string> chestIds;
};

// A chest product's card hands each purchase a chest of its own: the first purchases, below the
// product's chance offset, yield it on the chest loot screen, and the chest's rubies are given
// once the player goes on, the main reward's gold never.
TEST_F(GameEventScreenFullTest, AChestProductsCardHandsEachPurchaseItsOwnChest) {
    std::string settings =
        FullScreenFairWithProducts(R"({"_id": "lucky", "_count": 5, "_chestId": "rubies",
        "_chanceOffset": 0.4, "_rewards": [{"_resourceType": "Gold", "_amount": 3}],
        "_prices": [{"_type": "EasterEgg", "_amount": 1}]}, )");
    settings.insert(1, R"("_rewardChestsSettings": {"_chests": [{"_id": "rubies", "_slots": [
        {"_elements": [{"_weight": 1, "_resource": "Ruby", "_amount": {"Min": 4, "Max": 4},
                        "_round": 0},
                       {"_weight": 1, "_resource": "Ruby", "_amount": {"Min": 6, "Max": 6},
                        "_round": 0}]}]}]},
        )");
    Launch(settings);
    const auto loots = std::make_shared<RecordedChestLoots>();
    GameEventRewardScreens::SetCurrent(loots);
    const auto screen = Open({});
    ASSERT_TRUE(screen);
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    save->AddResource("PlayerStorage", ResourceType::EasterEgg, 2, "hunt");
    const auto button = Button("StoreCard_lucky");
    ASSERT_TRUE(button);
    int rubies = 0;
    for (int purchase = 1; purchase <= 2; ++purchase) {
        SCOPED_TRACE(purchase);
        button->OnClick.Raise();
        StepFrame(0.6f);
        ASSERT_EQ(loots->chests.size(), static_cast<std::size_t>(purchase));
        const auto& chest = loots->chests.back();
        ASSERT_TRUE(chest);
        EXPECT_EQ(chest->ChestId(), "rubies");
        EXPECT_EQ(loots->chestIds.back(), "rubies your_reward_key");
        rubies += chest->Content().at(ResourceType::Ruby);
        EXPECT_EQ(save->GetResource("PlayerStorage", ResourceType::Ruby), rubies);
        EXPECT_EQ(controller->GetActiveEventProductData("lucky")->PurchasesCount, purchase);
    }
    EXPECT_NE(loots->chests.front(), loots->chests.back());
    EXPECT_EQ(save->GetResource("PlayerStorage", ResourceType::EasterEgg), 0);
    EXPECT_EQ(save->GetResource("PlayerStorage", ResourceType::Gold), 0);
    EXPECT_FALSE(controller->GetActiveEventProductData("lucky")->IsMainPurchased);
    GameEventRewardScreens::SetCurrent(nullptr);
}

// The pass cells' messages, recorded.
class AlertRecordingPassServices final : public PassScreenServices {
public:
    void ShowMessage(const std::string& key, float /*seconds*/) override { keys.push_back(key); }

    std::vector<std::string> keys;
};

// The pass page's ladder: a reached level whose free reward was taken starts claimed there, its
// premium cell stays locked until the premium pass is bought; a level ahead stays locked. A tap
// on a level ahead says so with the page's own message (the event's looks name none here); once
// bought, the premium cell's tap claims that level's premium reward.
TEST_F(GameEventScreenFullTest, ThePassLadderUnlocksTheTierTrackOnlyOnceBought) {
    const auto alerts = std::make_shared<AlertRecordingPassServices>();
    PassScreenServices::SetCurrent(alerts);
    const auto record =
        CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData().GetGameEvent("fair");
    record->PassData = std::make_shared<GameEventPassData>();
    const auto data = record->PassData;
    data->PassPoints = 2;
    data->UIPassPoints = 2;
    data->TakeReward(1, 0);
    GameEventScreenParameters parameters;
    parameters.targetPage = Section::Pass;
    const auto screen = Open(parameters);
    ASSERT_TRUE(screen);
    const auto pass = screen->PagesController()
                          ->SelectedPage()
                          ->SceneObject()
                          ->GetComponent<GameEventScreenPassPage>();
    ASSERT_TRUE(pass);
    const auto states = [&] {
        std::vector<std::string> shown;
        for (const auto& slot : pass->PassSlots()) {
            for (const auto& cell : slot->Cells()) {
                shown.push_back(std::to_string(slot->Level()) + Runtime::EnumName(cell->State()));
            }
        }
        return shown;
    };
    EXPECT_EQ(states(), (std::vector<std::string>{"1Claimed", "1Locked", "2Locked", "2Locked"}));
    record->IsPremiumPurchased = true;
    controller->PremiumPurchased.Raise();
    // The level in view unlocks after its flare.
    StepFrames(20, 0.05f);
    EXPECT_EQ(states(), (std::vector<std::string>{"1Claimed", "1Active", "2Locked", "2Locked"}));
    Button("PassSlot_2_0")->OnClick.Raise();
    EXPECT_EQ(alerts->keys, (std::vector<std::string>{"event_slot_not_available_key"}));
    EXPECT_FALSE(data->IsRewardTaken(1, 1));
    Button("PassSlot_1_1")->OnClick.Raise();
    EXPECT_TRUE(data->IsRewardTaken(1, 1));
    EXPECT_FALSE(data->IsRewardTaken(2, 0));
    EXPECT_EQ(states(), (std::vector<std::string>{"1Claimed", "1Claimed", "2Locked", "2Locked"}));
    PassScreenServices::SetCurrent(nullptr);
    GameEventRewardScreens::SetCurrent(nullptr);
}

// A pass cell's tap ahead of its level names the event's own message where its looks set one.
TEST_F(GameEventScreenFullTest, APassCellsTapAheadOfItsLevelNamesTheEventsMessageOrOurs) {
    const auto alerts = std::make_shared<AlertRecordingPassServices>();
    PassScreenServices::SetCurrent(alerts);
    for (const std::string key : {"", "ev_fair_level_ahead"}) {
        GameEventScreenPassSlotButton cell(key);
        PassScreenSlotButton::Setup setup;
        setup.index = 3;
        cell.Initialize(std::move(setup));
        cell.Tap();
    }
    PassScreenServices::SetCurrent(nullptr);
    EXPECT_EQ(alerts->keys,
              (std::vector<std::string>{"event_slot_not_available_key", "ev_fair_level_ahead"}));
}

// The products set of `level`: twenty coins free, a gold "gold_<level>" on the premium track.
std::string GoldPassSet(int level) {
    return R"({"_products": [{"_rewards": [{"_resourceType": "Money", "_amount": 20}]},
                    {"_rewards": [{"_resourceType": "Gold", "_amount": 1, "_id": "gold_)"
           + std::to_string(level) + R"("}]}]})";
}

// The fair with a pass of `levels` levels, two points each, each level's rewards by `set`.
std::string LongPassFair(int levels,
                         const std::function<std::string(int level)>& set = GoldPassSet) {
    std::string settings = FullScreenFair();
    const std::size_t start = settings.find(R"("_passSettings")");
    std::size_t end = settings.find('{', start);
    for (int depth = 0; end < settings.size(); ++end) {
        depth += settings[end] == '{' ? 1 : settings[end] == '}' ? -1 : 0;
        if (depth == 0) {
            break;
        }
    }
    ++end;
    std::string points;
    std::string sets;
    for (int level = 1; level <= levels; ++level) {
        points += std::string(level > 1 ? ", " : "") + "2";
        sets += std::string(level > 1 ? ", " : "") + set(level);
    }
    settings.replace(start, end - start,
                     R"("_passSettings": {"_passLevelPoints": [)" + points
                         + R"(], "_productsSets": [)" + sets + "]}");
    return settings;
}

class GameEventPassLadderTest : public GameEventScreenFullTest {
protected:
    // The pass page opened with the screen, the player having seen `shownPoints` of `points`.
    Engine::Ref<GameEventScreenPassPage> OpenPass(int shownPoints, int points,
                                                  const std::string& itemId = {}) {
        const auto record =
            CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData().GetGameEvent("fair");
        record->PassData = std::make_shared<GameEventPassData>();
        record->PassData->PassPoints = points;
        record->PassData->UIPassPoints = shownPoints;
        GameEventScreenParameters parameters;
        parameters.targetPage = Section::Pass;
        parameters.itemId = itemId;
        const auto screen = Open(parameters);
        if (!screen) {
            return {};
        }
        return screen->PagesController()
            ->SelectedPage()
            ->SceneObject()
            ->GetComponent<GameEventScreenPassPage>();
    }

    // Either pass page's levels, reached or not.
    template <class Page>
    static std::string Reached(const Page& pass) {
        std::string levels;
        for (const auto& slot : pass.PassSlots()) {
            levels += slot->IsReached() ? "R" : "-";
        }
        return levels;
    }

    static std::string States(const GameEventScreenPassPage& pass, int track) {
        std::string states;
        for (const auto& slot : pass.PassSlots()) {
            const auto state = slot->Cells()[static_cast<std::size_t>(track)]->State();
            states += state == SlotButtonState::Active   ? "A"
                      : state == SlotButtonState::Locked ? "L"
                                                         : "?";
        }
        return states;
    }

    // The shipped ladder: slots 200 high under a top padding of 20, in a viewport 600 high.
    static float Middle(int level) { return 20 + 200 * (static_cast<float>(level) - 0.5f); }
};

// Shown at level 0 with level 2 reached, the fill starts 500 above the ladder and grows to the
// middle of level 1, then of level 2, a second each with a 0.4 s pause after each; each level
// turns reached after its step and the ladder scrolls along, the first levels clamped to the top.
TEST_F(GameEventPassLadderTest, TheFillGrowsLevelByLevelFromTheLevelLastSeen) {
    Launch(LongPassFair(6));
    const auto pass = OpenPass(0, 4);
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->ShownPassLevel(), 0);
    EXPECT_NEAR(pass->FillHeight(), 500, 1);
    EXPECT_EQ(Reached(*pass), "------");
    EXPECT_EQ(pass->ScrollPosition(), 0);
    StepFrames(10, 0.05f);
    EXPECT_GT(pass->FillHeight(), 500);
    EXPECT_LT(pass->FillHeight(), 500 + Middle(1));
    StepFrames(10, 0.05f);
    EXPECT_NEAR(pass->FillHeight(), 500 + Middle(1), 0.5f);
    EXPECT_EQ(Reached(*pass), "R-----");
    EXPECT_EQ(pass->FilledPassLevel(), 1);
    StepFrames(7, 0.05f);
    EXPECT_NEAR(pass->FillHeight(), 500 + Middle(1), 0.5f);
    EXPECT_EQ(Reached(*pass), "R-----");
    StepFrames(22, 0.05f);
    EXPECT_NEAR(pass->FillHeight(), 500 + Middle(2), 0.5f);
    EXPECT_EQ(Reached(*pass), "RR----");
    EXPECT_EQ(pass->FilledPassLevel(), 2);
    EXPECT_EQ(pass->ShownPassLevel(), 0);
    const float scrolled = pass->ScrollPosition();
    StepFrames(20, 0.05f);
    EXPECT_EQ(pass->ScrollPosition(), scrolled);
    EXPECT_EQ(Reached(*pass), "RR----");
}

// The ladder scrolls the level shown to the viewport's centre, clamped to the ladder's ends; a
// ladder shorter than its viewport never scrolls.
TEST_F(GameEventPassLadderTest, TheLadderScrollsToTheLevelShownWithinItsEnds) {
    struct Case {
        int levels;
        int points;
        float scroll;
    };

    // Six levels: 20 + 6 × 200 + 20 = 1240 high, 640 past the viewport.
    for (const Case& test : {Case{6, 2, 0}, Case{6, 12, 640}, Case{2, 4, 0}, Case{2, 2, 0}}) {
        SCOPED_TRACE(std::to_string(test.levels) + " levels, " + std::to_string(test.points));
        Launch(LongPassFair(test.levels));
        const auto pass = OpenPass(test.points, test.points);
        ASSERT_TRUE(pass);
        EXPECT_EQ(pass->ScrollPosition(), test.scroll);
        EXPECT_NEAR(pass->FillHeight(), 500 + Middle(test.points / 2), 0.5f);
        StepFrames(30, 0.05f);
        EXPECT_EQ(pass->ScrollPosition(), test.scroll);
    }
    // The short ladder, shown at level 0 with both levels reached: the fill grows, the ladder
    // stays.
    Launch(LongPassFair(2));
    const auto pass = OpenPass(0, 4);
    ASSERT_TRUE(pass);
    StepFrames(60, 0.05f);
    EXPECT_EQ(Reached(*pass), "RR");
    EXPECT_EQ(pass->ScrollPosition(), 0);
}

// The premium bought with the ladder at its bottom: the three levels in view unlock their
// premium cells one after another (their flares 0.2 s apart), the levels above at once.
TEST_F(GameEventPassLadderTest, APremiumBoughtUnlocksTheLevelsInViewOneAfterAnother) {
    Launch(LongPassFair(6));
    const auto pass = OpenPass(12, 12);
    ASSERT_TRUE(pass);
    ASSERT_EQ(pass->ScrollPosition(), 640);
    EXPECT_EQ(States(*pass, 1), "LLLLLL");
    CurrentSaveArea<LiveFeaturesArea>()
        ->GetGameEventsData()
        .GetGameEvent("fair")
        ->IsPremiumPurchased = true;
    controller->PremiumPurchased.Raise();
    // A flare 0.5 s long from its delay: the lock flies off at 0.7 of it, the cell is active 0.2 s
    // later.
    EXPECT_EQ(States(*pass, 1), "AAALLL");
    const float unlocked = 0.5f * 0.7f + 0.2f;
    StepFrames(static_cast<int>((0.2f + unlocked) / 0.05f) + 1, 0.05f);
    EXPECT_EQ(States(*pass, 1), "AAAALL");
    StepFrames(4, 0.05f);
    EXPECT_EQ(States(*pass, 1), "AAAAAL");
    StepFrames(4, 0.05f);
    EXPECT_EQ(States(*pass, 1), "AAAAAA");
    EXPECT_EQ(States(*pass, 0), "AAAAAA");
}

// A selected reward: on the current level its cell bounces where the ladder stands; on another
// level the ladder first scrolls to it for a second; while the fill still has levels to grow
// to, or for an id no reward carries, nothing happens.
TEST_F(GameEventPassLadderTest, ASelectedRewardBouncesItsCellOnceTheLadderStandsAtIt) {
    struct Case {
        int shownPoints;
        int points;
        std::string itemId;
        int bouncedLevel;
        float scroll;
    };

    for (const Case& test :
         {Case{12, 12, "gold_6", 6, 640}, Case{2, 2, "gold_6", 6, 640}, Case{2, 2, "gold_1", 1, 0},
          Case{0, 2, "gold_1", 0, 0}, Case{2, 2, "silver", 0, 0}}) {
        SCOPED_TRACE(std::to_string(test.shownPoints) + " " + test.itemId);
        Launch(LongPassFair(6));
        const auto pass = OpenPass(test.shownPoints, test.points, test.itemId);
        ASSERT_TRUE(pass);
        const float before = pass->ScrollPosition();
        const auto bounces = [&] {
            std::vector<int> levels;
            for (const auto& slot : pass->PassSlots()) {
                for (const auto& cell : slot->Cells()) {
                    for (int bounce = 0; bounce < cell->SingleBounces(); ++bounce) {
                        levels.push_back(slot->Level() * 10 + cell->RewardIndex());
                    }
                }
            }
            return levels;
        };
        const std::vector<int> expected = test.bouncedLevel > 0
                                              ? std::vector<int>{test.bouncedLevel * 10 + 1}
                                              : std::vector<int>{};
        StepFrames(10, 0.05f);
        if (before == test.scroll) {
            EXPECT_EQ(bounces(), expected);
        } else {
            EXPECT_TRUE(bounces().empty());
            EXPECT_GT(pass->ScrollPosition(), before);
        }
        StepFrames(30, 0.05f);
        EXPECT_EQ(pass->ScrollPosition(), test.scroll);
        EXPECT_EQ(bounces(), expected);
    }
}

// A level whose set has fewer products than the slot has buttons gives the extra buttons its
// last product; each cell names its level and track (the resource cells are compared).
TEST_F(GameEventPassLadderTest, AShortSetGivesTheExtraButtonsItsLastProduct) {
    std::string settings = FullScreenFair();
    const std::string set =
        R"({"_products": [{"_rewards": [{"_resourceType": "Money", "_amount": 20}]},
                           {"_rewards": [{"_resourceType": "Gold", "_amount": 1}]}]})";
    ASSERT_NE(settings.find(set), std::string::npos);
    settings.replace(settings.find(set), set.size(),
                     R"({"_products": [{"_rewards": [{"_resourceType": "Wood", "_amount": 7}]}]})");
    Launch(settings);
    const auto pass = OpenPass(4, 4);
    ASSERT_TRUE(pass);
    std::vector<std::string> cells;
    ASSERT_EQ(pass->PassSlots().size(), 2U);
    for (const auto& slot : pass->PassSlots()) {
        for (const auto& cell : slot->Cells()) {
            if (cell->Reward().RewardType() != RewardType::Resource) {
                continue;
            }
            cells.push_back(std::to_string(cell->Index()) + "/"
                            + std::to_string(cell->RewardIndex()) + " "
                            + Runtime::EnumName(cell->Reward().ResourceType()) + " "
                            + std::to_string(cell->Reward().Amount()));
        }
    }
    EXPECT_EQ(cells, (std::vector<std::string>{"1/0 Wood 7", "1/1 Wood 7", "2/1 Gold 2"}));
}

// The fair with the triple pass: its pass section is the mega pass, of `levels` levels, two
// points each. Level 1's mega-premium tier gives the event's coin and a backpack; the other
// levels' give gold, and every super-premium tier two gold. The game settings know the coin's
// icon.
std::string MegaPassFair(int levels) {
    std::string settings = LongPassFair(levels, [](int level) {
        const std::string mega =
            level == 1 ? R"({"_resourceType": "KtulhuCoin", "_amount": 3, "_id": "coin_1"},
                             {"_rewardType": "Bag", "_id": "bag_1"})"
                       : R"({"_resourceType": "Gold", "_amount": 1})";
        return R"({"_products": [{"_rewards": [{"_resourceType": "Money", "_amount": 20}]},
                    {"_rewards": [)"
               + mega + R"(]}, {"_rewards": [{"_resourceType": "Gold", "_amount": 2}]}]})";
    });
    const std::string pass = R"({"sectionType": "Pass", "sectionTabNameKey": "tab_pass"})";
    settings.replace(settings.find(pass), pass.size(),
                     R"({"sectionType": "MegaPass", "sectionTabNameKey": "tab_pass"})");
    return R"({"_resourceViewSettings": {"_resourceIcons": [{"_type": "KtulhuCoin",
        "_sprite": "Icons/Resources/KtulhuCoin"}]},)"
           + settings.substr(1);
}

class GameEventMegaPassPageTest : public GameEventPassLadderTest {
protected:
    Engine::Ref<GameEventScreenMegaPassPage> OpenMegaPass(int shownPoints, int points) {
        const auto record = Record();
        record->PassData = std::make_shared<GameEventPassData>();
        record->PassData->PassPoints = points;
        record->PassData->UIPassPoints = shownPoints;
        GameEventScreenParameters parameters;
        parameters.targetPage = Section::MegaPass;
        const auto screen = Open(parameters);
        if (!screen) {
            return {};
        }
        return screen->PagesController()
            ->SelectedPage()
            ->SceneObject()
            ->GetComponent<GameEventScreenMegaPassPage>();
    }

    static std::shared_ptr<GameEvent> Record() {
        return CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData().GetGameEvent("fair");
    }

    static std::string States(const GameEventScreenMegaPassPage& pass, int track) {
        std::string states;
        for (const auto& slot : pass.PassSlots()) {
            const auto state = slot->Cells()[static_cast<std::size_t>(track)]->State();
            states += state == SlotButtonState::Active    ? "A"
                      : state == SlotButtonState::Locked  ? "L"
                      : state == SlotButtonState::Claimed ? "C"
                                                          : "?";
        }
        return states;
    }
};

// The mega pass's ladder fills from the level last seen as the plain pass's does, each level
// turning reached after its step.
TEST_F(GameEventMegaPassPageTest, TheFillGrowsLevelByLevelFromTheLevelLastSeen) {
    Launch(MegaPassFair(6));
    const auto pass = OpenMegaPass(0, 4);
    ASSERT_TRUE(pass);
    ASSERT_EQ(pass->PassSlots().size(), 6U);
    EXPECT_NEAR(pass->FillHeight(), 500, 1);
    EXPECT_EQ(Reached(*pass), "------");
    StepFrames(49, 0.05f);
    EXPECT_NEAR(pass->FillHeight(), 500 + Middle(2), 0.5f);
    EXPECT_EQ(Reached(*pass), "RR----");
    EXPECT_EQ(States(*pass, 0), "AALLLL");
}

// Each tier's track stays locked until that tier is bought. Bought with the ladder at its
// bottom, its three levels in view unlock one after another (0.2 s apart), the levels above at
// once; the other tier's track stays locked.
TEST_F(GameEventMegaPassPageTest, EachTierUnlocksItsOwnTrackTheLevelsInViewOneAfterAnother) {
    struct Case {
        int track;
        std::function<void(GameEvent&, GameEventsController&)> buy;
    };

    const std::vector<Case> cases = {{1,
                                      [](GameEvent& record, GameEventsController& events) {
                                          record.IsMegaPremiumPurchased = true;
                                          events.MegaPremiumPurchased.Raise(events);
                                      }},
                                     {2, [](GameEvent& record, GameEventsController& events) {
                                          record.IsSuperPremiumPurchased = true;
                                          events.SuperPremiumPurchased.Raise(events);
                                      }}};
    for (const Case& test : cases) {
        SCOPED_TRACE("track " + std::to_string(test.track));
        Launch(MegaPassFair(6));
        const auto pass = OpenMegaPass(12, 12);
        ASSERT_TRUE(pass);
        ASSERT_EQ(pass->ScrollPosition(), 640);
        EXPECT_EQ(States(*pass, 0), "AAAAAA");
        EXPECT_EQ(States(*pass, 1), "LLLLLL");
        EXPECT_EQ(States(*pass, 2), "LLLLLL");
        test.buy(*Record(), *controller);
        const int other = 3 - test.track;
        EXPECT_EQ(States(*pass, test.track), "AAALLL");
        const float unlocked = 0.5f * 0.7f + 0.2f;
        StepFrames(static_cast<int>((0.2f + unlocked) / 0.05f) + 1, 0.05f);
        EXPECT_EQ(States(*pass, test.track), "AAAALL");
        StepFrames(8, 0.05f);
        EXPECT_EQ(States(*pass, test.track), "AAAAAA");
        EXPECT_EQ(States(*pass, other), "LLLLLL");
    }
}

// A mega-pass cell draws every reward of its tier: the event's coin with the icon the game
// settings give its resource and its amount, a backpack (now seen) waiting for its own view. A
// claim of a bought tier records the level and track.
TEST_F(GameEventMegaPassPageTest, ItsCellsDrawEachRewardAndClaimTheirTrack) {
    Launch(MegaPassFair(2));
    Record()->IsMegaPremiumPurchased = true;
    const auto pass = OpenMegaPass(2, 2);
    ASSERT_TRUE(pass);
    const auto& cells = pass->PassSlots().front()->Cells();
    ASSERT_EQ(cells.size(), 3U);
    const auto describe = [](const GameEventScreenMegaPassSlotButton& cell) {
        std::vector<std::string> items;
        for (const auto& item : cell.Items()) {
            items.push_back(std::string(Runtime::EnumName(item->LootType())) + " "
                            + (item->SettingsIcon() != nullptr ? "settings icon" : "view icon")
                            + (item->AmountShown() ? " x" + std::to_string(*item->AmountShown())
                                                   : std::string()));
        }
        return items;
    };
    EXPECT_EQ(describe(*cells[0]), (std::vector<std::string>{"Resource view icon x20"}));
    EXPECT_EQ(describe(*cells[1]),
              (std::vector<std::string>{"Resource settings icon x3", "Backpack view icon"}));
    EXPECT_EQ(cells[1]->Items().front()->SettingsIcon(),
              GameSettings::Get().GetResourceIcon(ResourceType::KtulhuCoin));
    const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>();
    ASSERT_TRUE(backpacks);
    EXPECT_TRUE(backpacks->IsBackpackSeen("bag_1"));
    EXPECT_FALSE(backpacks->IsBackpackSeen("bag_2"));

    EXPECT_EQ(States(*pass, 1), "AL");
    EXPECT_EQ(States(*pass, 2), "LL");
    cells[1]->Tap();
    cells[2]->Tap();
    EXPECT_EQ(States(*pass, 1), "CL");
    EXPECT_EQ(States(*pass, 2), "LL");
    EXPECT_TRUE(Record()->PassData->IsRewardTaken(1, 1));
    EXPECT_FALSE(Record()->PassData->IsRewardTaken(1, 2));
}

// The offers page lists the bundles available as it first shows: the one-time bundle already
// bought gets no card. A ticket gets a bundle: the one-time one's card goes at once, the limited
// one counts down to its timer icon, and the day's reset brings its count back; a purchase of a
// bundle without a card changes nothing.
TEST_F(GameEventScreenFullTest, TheOffersPageKeepsItsBundleCardsCurrent) {
    Launch(FullScreenFair(R"(, "_bundles": [
        {"_id": "gone", "_oneTime": true, "_purchasesCount": 1, "_availableForVideo": true,
         "_rewards": [{"_resourceType": "Wood", "_amount": 5}]},
        {"_id": "once", "_oneTime": true, "_purchasesCount": 1, "_availableForVideo": true,
         "_rewards": [{"_resourceType": "Wood", "_amount": 50}, {"_rewardType": "Pet"},
                      {"_resourceType": "Money", "_amount": 100}]},
        {"_id": "daily", "_purchasesCount": 2, "_availableForVideo": true,
         "_isDiscountAvailable": true, "_discountValue": 30,
         "_rewards": [{"_resourceType": "Stone", "_amount": 20}]}])",
                          R"(, {"sectionType": "Offers", "sectionTabNameKey": "tab_offers"})"));
    const auto record =
        CurrentSaveArea<LiveFeaturesArea>()->GetGameEventsData().GetGameEvent("fair");
    record->GetEventBundleData("gone").PurchasesCount = 1;
    CurrentSaveArea<ResourceStorageArea>()->SetTickets(3, "test");
    GameEventScreenParameters parameters;
    parameters.targetPage = Section::Offers;
    const auto screen = Open(parameters);
    ASSERT_TRUE(screen);
    const auto offers = screen->PagesController()
                            ->SelectedPage()
                            ->SceneObject()
                            ->GetComponent<GameEventScreenOffersPage>();
    ASSERT_TRUE(offers);
    const auto cards = [&] {
        std::vector<std::string> shown;
        for (const auto& card : offers->ShownBundles()) {
            std::string items;
            for (const auto& item : card->Items()) {
                items += " " + item->AnalyticsRepresentation();
            }
            shown.push_back(card->BundleSettings()._id + items
                            + (card->Counter()->SceneObject()->ActiveSelf()
                                   ? " " + card->Counter()->Text()
                                   : "")
                            + (card->IsUsedUp() ? " used up" : ""));
        }
        return shown;
    };
    EXPECT_EQ(cards(),
              (std::vector<std::string>{"once Wood:50 Money:100 1 left", "daily Stone:20 2 left"}));
    const auto press = [&](const std::string& id) {
        const auto button = Button("OfferBundle_" + id);
        ASSERT_TRUE(button);
        button->OnClick.Raise();
        StepFrame(0.1f);
    };
    press("once");
    EXPECT_EQ(cards(), (std::vector<std::string>{"daily Stone:20 2 left"}));
    EXPECT_EQ(
        CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage", ResourceType::Wood),
        50);
    press("daily");
    press("daily");
    EXPECT_EQ(cards(), (std::vector<std::string>{"daily Stone:20 used up"}));
    const auto& daily = offers->Bundles().at("daily");
    EXPECT_FALSE(daily->SceneObject()->Transform().Find("GetBundle")->SceneObject()->ActiveSelf());
    EXPECT_TRUE(daily->SceneObject()->Transform().Find("TimerIcon")->SceneObject()->ActiveSelf());
    press("daily");
    EXPECT_EQ(
        CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage", ResourceType::Stone),
        40);
    controller->TryPurchaseBundle(
        *controller->GetActiveGameEventSettings()->GetEventBundleSettings("gone"), {});
    record->ResetPerDayData();
    controller->EventPerDayDataReset.Raise(*controller);
    EXPECT_EQ(cards(), (std::vector<std::string>{"daily Stone:20 2 left"}));
}

// Without a ticket a bundle is got by an ad: one the player did not watch gets nothing.
TEST_F(GameEventScreenFullTest, AnUnwatchedAdGetsNoBundle) {
    Launch(FullScreenFair(R"(, "_bundles": [{"_id": "daily", "_purchasesCount": 2,
        "_availableForVideo": true, "_rewards": [{"_resourceType": "Stone", "_amount": 20}]}])",
                          R"(, {"sectionType": "Offers", "sectionTabNameKey": "tab_offers"})"));
    GameEventScreenParameters parameters;
    parameters.targetPage = Section::Offers;
    const auto screen = Open(parameters);
    ASSERT_TRUE(screen);
    const auto offers = screen->PagesController()
                            ->SelectedPage()
                            ->SceneObject()
                            ->GetComponent<GameEventScreenOffersPage>();
    ASSERT_TRUE(offers);
    const auto& card = offers->Bundles().at("daily");
    EXPECT_EQ(card->AdButton()->State(), TicketAdState::Ads);
    Testing::EndAd(*card->AdButton(), false);
    StepFrame(0.1f);
    EXPECT_EQ(
        CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage", ResourceType::Stone),
        0);
    EXPECT_EQ(controller->GetActiveEventDynamicBundleData("daily")->PurchasesCount, 0);
    Testing::EndAd(*card->AdButton(), true);
    StepFrame(0.1f);
    EXPECT_EQ(
        CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage", ResourceType::Stone),
        20);
    EXPECT_EQ(card->Counter()->Text(), "1 left");
}

// The list scrolls once its rows, each with the spacing after it, pass the viewport by more than
// one unit.
TEST(GameEventOffersListTest, ScrollsOnlyWhenTallerThanItsViewport) {
    EXPECT_FALSE(IsGameEventOffersListScrolled(839, 260, 20, 3));
    EXPECT_TRUE(IsGameEventOffersListScrolled(838.5f, 260, 20, 3));
    EXPECT_FALSE(IsGameEventOffersListScrolled(0, 260, 20, 0));
}

}  // namespace
}  // namespace Game
