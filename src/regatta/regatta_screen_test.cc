#include "regatta/regatta_screen.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "backend/results/request_options.h"
#include "clans/clan.h"
#include "clans/clans_manager.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "extensions/core/color_scheme_component.h"
#include "game/clock/time_manager.h"
#include "hud/game/resource_preview_bubble.h"
#include "hud/hud_test_support.h"
#include "hud/resource_button_module.h"
#include "hud/resource_set_price.h"
#include "hud/rich_text_values.h"
#include "hud/ui_3d_scene.h"
#include "hud/ui_progress_bar.h"
#include "offers/themed_store/facade_store_service.h"
#include "offers/themed_store_screens/facade_store_screen.h"
#include "offers/themed_store_screens/themed_store_screens_component_types.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/component_types.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "player/equipment/equipment_component_types.h"
#include "regatta/i_regatta_data_provider.h"
#include "regatta/regatta_await_test_support.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_component_types.h"
#include "regatta/regatta_context.h"
#include "regatta/regatta_footer.h"
#include "regatta/regatta_league_indicator.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_mission.h"
#include "regatta/regatta_mission_buttons.h"
#include "regatta/regatta_mission_header.h"
#include "regatta/regatta_mission_view.h"
#include "regatta/regatta_missions_grid.h"
#include "regatta/regatta_missions_page.h"
#include "regatta/regatta_race_page.h"
#include "regatta/regatta_records.h"
#include "regatta/regatta_screens.h"
#include "regatta/regatta_store_page.h"
#include "regatta/regatta_tab_page.h"
#include "regatta/regatta_visuals_pack.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_timer_view.h"

namespace Game::Regatta {
namespace {

using State = RegattaMission::State;
using Tab = RegattaScreen::Tab;
using Runtime::DateTime;
using Sunmeadow::Nakama::NakamaResultCode;
using Sunmeadow::Nakama::RequestInitiator;
using Sunmeadow::Nakama::RequestOptions;

constexpr std::int32_t kScreenNow = 1'767'225'600;  // 2026-01-01 00:00:00 UTC

TEST(RegattaScreenRulesTest, TheInitialTabTheCoversAndTheCountersFollowTheRace) {
    const struct {
        bool available;
        std::optional<int> left;
        bool rewardsUnseen;
        Tab tab;
    } tabs[] = {{false, 3, false, Tab::Race},    {true, 0, false, Tab::Race},
                {true, -2, false, Tab::Race},    {true, std::nullopt, false, Tab::Missions},
                {true, 3, false, Tab::Missions}, {true, 3, true, Tab::Race}};

    for (const auto& each : tabs) {
        EXPECT_EQ(RegattaScreen::GetInitialTab(each.available, each.left, each.rewardsUnseen),
                  each.tab);
    }

    const struct {
        int limit;
        int left;
        int taken;
        bool consistent;
    } missions[] = {{15, 4, 11, true},
                    {15, 15, 0, true},
                    {15, 0, 15, true},
                    // A league missing in the allowances: the lower bound comes first.
                    {-1, 4, 0, false},
                    {15, 20, 0, false},
                    {15, -3, 15, false},
                    {2'147'483'647, -2'147'483'647, 2'147'483'647, false}};

    for (const auto& each : missions) {
        const RegattaScreen::MissionsCount count =
            RegattaScreen::CountMissions(each.limit, each.left);
        EXPECT_EQ(count.Taken, each.taken) << each.limit << " " << each.left;
        EXPECT_EQ(count.Limit, each.limit);
        EXPECT_EQ(count.Consistent, each.consistent) << each.limit << " " << each.left;
    }

    std::vector<RegattaReward> rewards(3);
    rewards[0].Target = 10;
    rewards[1].Target = 50;
    rewards[2].Target = 100;
    EXPECT_EQ(RegattaScreen::CountRewards(nullptr, 70), std::pair(-1, -1));
    EXPECT_EQ(RegattaScreen::CountRewards(&rewards, -1), std::pair(0, 3));
    EXPECT_EQ(RegattaScreen::CountRewards(&rewards, 50), std::pair(2, 3));
    EXPECT_EQ(RegattaScreen::CountRewards(&rewards, 1000), std::pair(3, 3));

    const struct {
        bool activeSeason;
        bool canCompete;
        bool groupCompeting;
        std::optional<std::string> missions;
        std::optional<std::string> race;
    } covers[] = {{false, true, true, "regatta_interseason_key", "regatta_interseason_key"},
                  {false, false, false, "regatta_interseason_key", "regatta_interseason_key"},
                  {true, true, true, std::nullopt, std::nullopt},
                  {true, false, true, "regatta_cant_compete_key", ""},
                  {true, true, false, "", "regatta_howtostart_key"},
                  {true, false, false, "", "regatta_howtostart_key"}};

    for (const auto& each : covers) {
        RegattaStatus status;
        status.CanUserCompete = each.canCompete;
        status.IsGroupCompeting = each.groupCompeting;
        const RegattaScreen::Covers shown = RegattaScreen::CoversOf(each.activeSeason, status);
        EXPECT_EQ(shown.Missions, each.missions) << each.activeSeason << each.canCompete;
        EXPECT_EQ(shown.Race, each.race) << each.activeSeason << each.canCompete;
    }
}

TEST(RegattaScreenRulesTest, AMissionsStateDecidesTheCellTheHeadersTimerAndTheActionLabel) {
    const struct {
        State state;
        bool interactable;
        bool shade;
        bool progressBar;
        bool showsProgress;
        RegattaMissionHeader::TimerMode timer;
    } states[] = {
        {State::Empty, false, false, false, false, RegattaMissionHeader::TimerMode::FullDuration},
        {State::Unavailable, false, true, true, false,
         RegattaMissionHeader::TimerMode::FullDuration},
        {State::Available, true, false, true, false, RegattaMissionHeader::TimerMode::FullDuration},
        {State::Cooldown, false, true, true, false, RegattaMissionHeader::TimerMode::Unchanged},
        {State::InProgressByMe, true, false, true, true,
         RegattaMissionHeader::TimerMode::Countdown},
        {State::Completed, true, true, true, true, RegattaMissionHeader::TimerMode::Countdown},
        {State::TakenByClanmate, true, true, false, false,
         RegattaMissionHeader::TimerMode::Countdown},
        {State::Expired, true, true, true, true, RegattaMissionHeader::TimerMode::Zero}};

    for (const auto& each : states) {
        const RegattaMissionCellLook look = RegattaMissionView::LookOf(each.state);
        const auto state = static_cast<int>(each.state);
        EXPECT_EQ(look.Interactable, each.interactable) << state;
        EXPECT_EQ(look.Shade, each.shade) << state;
        EXPECT_EQ(look.ProgressBar, each.progressBar) << state;
        EXPECT_EQ(look.ShowsProgress, each.showsProgress) << state;
        EXPECT_EQ(RegattaMissionHeader::TimerModeOf(each.state), each.timer) << state;
    }
    EXPECT_TRUE(RegattaMissionView::LookOf(State::TakenByClanmate).Taken);
    EXPECT_TRUE(RegattaMissionView::LookOf(State::Cooldown).Timer);
    EXPECT_TRUE(RegattaMissionView::LookOf(State::InProgressByMe).MyTimer);

    using Action = RegattaMissionsActionButton::State;
    using Type = DailyMission::MissionType;
    EXPECT_STREQ(RegattaMissionsActionButton::LabelKeyOf(Action::Start, Type::ConsumeResources),
                 "regatta_mission_start_key");
    EXPECT_STREQ(RegattaMissionsActionButton::LabelKeyOf(Action::Complete, Type::ConsumeResources),
                 "regatta_mission_consume_finish_key");
    EXPECT_STREQ(RegattaMissionsActionButton::LabelKeyOf(Action::Complete, Type::KillEnemy),
                 "regatta_mission_finish_key");
    EXPECT_STREQ(RegattaMissionsActionButton::LabelKeyOf(Action::Cancel, Type::KillEnemy),
                 "regatta_mission_cancel_key");
    EXPECT_STREQ(RegattaMissionsActionButton::LabelKeyOf(Action::Expired, Type::KillEnemy),
                 "unknown_state");

    EXPECT_FLOAT_EQ(RegattaMissionsPage::BubbleTailOf(0), 0.25f);
    EXPECT_FLOAT_EQ(RegattaMissionsPage::BubbleTailOf(4), 0.5f);
    EXPECT_FLOAT_EQ(RegattaMissionsPage::BubbleTailOf(5), 0.75f);
}

class ScreenAccount final : public RegattaContext {
public:
    std::optional<std::string> AccountId() override { return "me"; }
};

// A race server that answers the missions with `missions` and the completion with
// `completes`; every other call fails.
class AnsweringRace final : public IRegattaDataProvider {
public:
    RegattaMissions missions;
    bool missionsFail = false;
    bool completes = true;

    Runtime::Event<const NakamaOperationStatus&>& ErrorHandled() override { return _errors; }

    Runtime::Task<OperationResultOf<std::optional<RegattaStatus>>>
    GetRegattaStatus(std::string, Token) override {
        co_return OperationResultOf<std::optional<RegattaStatus>>(Down(), std::nullopt);
    }

    Runtime::Task<OperationResultOf<ResponseResult<LeaderboardMetadata>>>
    GetLeaderboardData(std::string, std::optional<std::string>, Token) override {
        co_return OperationResultOf<ResponseResult<LeaderboardMetadata>>(Down(), {});
    }

    Runtime::Task<OperationResultOf<std::shared_ptr<Leaderboards::LeaderboardRecordsList>>>
    GetLeaderboardRecords(std::string, int, Token) override {
        co_return OperationResultOf<std::shared_ptr<Leaderboards::LeaderboardRecordsList>>(Down(),
                                                                                           nullptr);
    }

    Runtime::Task<OperationResultOf<std::optional<RegattaMissionsStatus>>>
    GetMissionsStatus(std::string, Token) override {
        co_return OperationResultOf<std::optional<RegattaMissionsStatus>>(Down(), std::nullopt);
    }

    Runtime::Task<OperationResultOf<std::optional<RegattaMissions>>> GetMissions(std::string, int,
                                                                                 Token) override {
        co_return OperationResultOf<std::optional<RegattaMissions>>(
            missionsFail ? Down() : NakamaOperationStatus::TestSuccess("GetMissions"), missions);
    }

    Runtime::Task<OperationResultOf<ReserveMissionResult>> ReserveMission(std::string, std::string,
                                                                          Token) override {
        co_return OperationResultOf<ReserveMissionResult>(Down(), {});
    }

    Runtime::Task<OperationResultOf<TimerSkipResult>> SkipTimer(std::string, std::string,
                                                                Token) override {
        co_return OperationResultOf<TimerSkipResult>(Down(), {});
    }

    Runtime::Task<OperationResult> CompleteMission(std::string, std::string, Token) override {
        co_return completes ? OperationResult(NakamaOperationStatus::TestSuccess("CompleteMission"))
                            : OperationResult(Down());
    }

    Runtime::Task<OperationResult> CancelMission(std::string, std::string, Token) override {
        co_return OperationResult(Down());
    }

    Runtime::Task<OperationResultOf<std::optional<std::vector<RegattaMissionsProfile>>>>
    GetMissionsProfiles(Token) override {
        co_return OperationResultOf<std::optional<std::vector<RegattaMissionsProfile>>>(
            Down(), std::nullopt);
    }

private:
    static NakamaOperationStatus Down() {
        return {NakamaResultCode::ServerError, "Network ERROR.", "race"};
    }

    Runtime::Event<const NakamaOperationStatus&> _errors;
};

// The shipped race screen opened without a race, with English texts: its grid, header and pages
// driven directly.
// The test's own folder for what the race keeps, made before the host starts; the shipped
// assets stay where they are.
struct InTestFolders {
    InTestFolders() {
        Engine::ApplicationPaths::Reset();
        Engine::ApplicationPaths::SetPersistentDataPath(folders.Persistent().string());
    }

    Engine::ScopedTestFolders folders;
};

class RegattaScreenTest : private InTestFolders, public Testing::EnglishTextsTest {
protected:
    RegattaScreenTest()
        : EnglishTextsTest({{"regatta_mission_expired_key", "Time is up"},
                            {"regatta_mission_taken_by_key", "Taken by {0}"},
                            {"regatta_missions_taken_key", "Taken missions"},
                            {"regatta_mission_clanmate_key", "{0} is on this mission."},
                            {"regatta_league_2_key", "Reef League"}}) {
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        Engine::ComponentTypes::Register<Loomwork::Timer::LegacyTextTimerView>();
        Engine::ComponentTypes::Register<UIProgressBar>();
        Engine::ComponentTypes::Register<Sunmeadow::UI::RichText::LimitedCounterView>();
        Engine::ComponentTypes::Register<Sunmeadow::UI::RichText::ResourceCounter>();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModule>();
        // The store tab embeds the shipped themed store, with its badge and the bubble of a
        // missing resource.
        RegisterFacadeStoreServiceComponentTypes();
        RegisterFacadeStoreScreenComponentTypes();
        Engine::ComponentTypes::Register<ResourcePreviewBubble>();
        RegisterThemedStoreScreensComponentTypes();
        RegisterEventsUiComponentTypes();
        RegisterEquipmentComponentTypes();
        RegisterUI3DSceneComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourcePriceModule>();
        RegisterRegattaComponentTypes();
        Engine::Tweens::Install();
        // The race's binding serves the tests that start a race on a server of their own.
        Testing::InstallSettings(
            R"({"_regattaSettings": {"_isEnabled": true, "_unlockMissionId": "", "_abConfigs": [
                {"_leaderboardName": "regatta_lb", "_questsProfileID": "regatta_profile",
                 "_storeID": "", "_clansAllowedToParticipate": []}]},
            "_clansSettings": {"_unlockMissionId": ""},
            "_dailyMissionsLibrary": {"_missionGroups": [
                {"_group": "Misc", "_missions": [{"_id": "Enemies", "_type": "KillEnemy"}]}]}})");
        TimeManager::SetUnixTimestamp(kScreenNow);
        TimeManager::LoadSavedTime();
        RegattaContext::SetCurrent(std::make_shared<ScreenAccount>());
        AddShippedScene();
        Loomwork::UI::Testing::AddQuietScreenScene<RegattaCantParticipateScreen>(
            RegattaCantParticipateScreen::SceneName);
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        RegattaScreen::Show(RegattaScreen::SceneName);
        StepFrames(5, 0.1f);
        _screen = RegattaScreen::Find();
    }

    ~RegattaScreenTest() override {
        Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr);
        RegattaContext::SetCurrent(nullptr);
    }

    static void AddShippedScene() {
        std::ifstream file(SourceTree::Assets() / "scenes" / "RegattaScreen.json");
        std::stringstream text;
        text << file.rdbuf();
        std::shared_ptr<const Engine::SceneFile> scene =
            Engine::SceneFile::Parse(RegattaScreen::SceneName, text.str());
        Engine::SceneManager::AddSceneToApplication(
            RegattaScreen::SceneName, [scene](Engine::Scene loaded) {
                for (const auto& root : scene->Instantiate(loaded, nullptr)) {
                    if (const auto screen = root->GetComponent<RegattaScreen>()) {
                        Loomwork::UI::UIScreenBase::Parts parts = Loomwork::UI::QuietScreenParts();
                        parts.canvas = root->GetComponent<Engine::UI::Canvas>();
                        parts.rootCanvasGroup = root->GetComponent<Engine::UI::CanvasGroup>();
                        screen->SetParts(std::move(parts));
                    }
                }
            });
    }

    static DateTime At(std::int64_t secondsFromNow) {
        return DateTime::UnixEpoch().AddSeconds(static_cast<double>(kScreenNow + secondsFromNow));
    }

    static std::shared_ptr<RegattaMission> Mission(std::string id, std::string owner = "",
                                                   DateTime taken = {},
                                                   std::int32_t duration = 600) {
        return std::make_shared<RegattaMission>(std::move(id), "Enemies", std::move(owner), taken,
                                                At(-10), duration, RegattaMissionReward(5),
                                                RegattaMissionTask{10, ""}, std::nullopt);
    }

    RegattaMissionsGrid& Grid() const { return *_screen->MissionsPage()->Grid(); }

    static std::vector<std::string> Ids(const RegattaMissionsGrid& grid) {
        std::vector<std::string> ids;
        for (const auto& mission : grid.Data()) {
            ids.push_back(mission->Record()->Id.value_or("-") + "@"
                          + std::to_string(mission->SlotIdx()));
        }
        return ids;
    }

    // The race under way on `server`, for the player of a clan, its status cached as the clan
    // manager would have loaded it.
    Engine::Ref<RegattaManager> StartRaceOn(AnsweringRace*& server) {
        _clans = Engine::SceneObject::Create("ClansManager")->AddComponent<Clans::ClansManager>();
        _clans->Init(GameSettings::Get().ClansSettings());
        _clans->SetClan(std::make_shared<Clans::Clan>());
        const Engine::Ref<RegattaManager> manager =
            Engine::SceneObject::Create("RegattaManager")->AddComponent<RegattaManager>();
        manager->SetProviderFactory(
            [&server](RegattaManager::ProviderKind) -> std::unique_ptr<IRegattaDataProvider> {
                auto made = std::make_unique<AnsweringRace>();
                server = made.get();
                return made;
            });
        static_cast<void>(manager->SetDataProvider(RegattaManager::ProviderKind::Local,
                                                   RegattaManager::OperationAllowance::Forced));
        manager->Init();
        StepFrames(4, 0.1f);
        if (RegattaCache* cache = manager->Cache()) {
            RegattaStatus running;
            running.RunningState = 2;
            running.CanUserCompete = true;
            cache->Status = Sunmeadow::Cache::CachedTimedValue<RegattaStatus>(running, 3600);
        }
        return manager;
    }

    Engine::Ref<Clans::ClansManager> _clans;
    Engine::Ref<RegattaScreen> _screen;
};

TEST_F(RegattaScreenTest, OpensOnTheRaceWithoutARaceLocksWhilePagesLoadAndStepsAsideForAHint) {
    ASSERT_TRUE(_screen);
    EXPECT_EQ(_screen->SelectedTab(), Tab::Race);
    EXPECT_EQ(_screen->Footer()->Type(), RegattaFooter::FooterType::Rewards);
    EXPECT_EQ(_screen->Footer()->RewardsCounterText(), "--/--");
    EXPECT_EQ(_screen->Footer()->MissionsCounterText(), "");
    _screen->SelectTab(Tab::Missions);
    EXPECT_EQ(_screen->Footer()->MissionsCounterText(), "--/--");
    EXPECT_EQ(_screen->Footer()->RewardsCounterText(), "");
    // Each counter is the scene's count-over-limit label: an unknown side is "--", a count is
    // never shown past its limit.
    for (const auto& [taken, total, shown] :
         {std::tuple{11, 15, "11/15"}, std::tuple{0, -1, "--/--"}, std::tuple{7, 5, "5/5"}}) {
        _screen->Footer()->SetMissionsCounter(taken, total);
        EXPECT_EQ(_screen->Footer()->MissionsCounterText(), shown) << taken << "/" << total;
    }

    RegattaMissionsPage& page = *_screen->MissionsPage();
    page.InvokeLoadingStateChanged(true);
    _screen->RacePage()->InvokeLoadingStateChanged(true);
    EXPECT_TRUE(_screen->IsLocked());
    EXPECT_TRUE(_screen->Footer()->IsLocked());
    page.InvokeLoadingStateChanged(false);
    EXPECT_TRUE(_screen->IsLocked()) << "the race page still loads";
    _screen->RacePage()->InvokeLoadingStateChanged(false);
    _screen->RacePage()->InvokeLoadingStateChanged(false);
    EXPECT_FALSE(_screen->IsLocked());
    EXPECT_FALSE(_screen->Footer()->IsLocked());
    page.InvokeLoadingStateChanged(true);
    EXPECT_TRUE(_screen->IsLocked()) << "an extra end does not leave the count below zero";
    page.InvokeLoadingStateChanged(false);

    // A hint that moves the camera hides the screen until it is over; another leaves it.
    const auto panel = _screen->SceneObject()->Transform().Find("RegattaPanel");
    ASSERT_NE(panel, nullptr);
    const auto panelGroup = panel->SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    EXPECT_FLOAT_EQ(panelGroup->Alpha(), 1);
    page.Header()->BeforeHintShow.Raise(false);
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(panelGroup->Alpha(), 1);
    page.Header()->BeforeHintShow.Raise(true);
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(panelGroup->Alpha(), 0);
    EXPECT_TRUE(Loomwork::UI::UIScreenLayout::FindScreen<RegattaScreen>()) << "hidden, not closed";
    page.Header()->AfterHintShow.Raise(true);
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(panelGroup->Alpha(), 1);

    _screen->Close();
    StepFrames(1, 0.1f);
    EXPECT_TRUE(Loomwork::UI::UIScreenLayout::FindScreen<RegattaScreen>())
        << "the closing animation plays first";
    StepFrames(5, 0.1f);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<RegattaScreen>());
}

// Without a store id the store tab's page says so once it first shows and stays empty; a
// purchase the store could not make sends the player to the missions tab only for a store that
// sends players there.
// The footer shows a league of the shipped pack by its name and icon; a league the pack does not
// know leaves the one shown.
TEST_F(RegattaScreenTest, TheFooterShowsTheLeagueAndKeepsItForAnUnknownOne) {
    ASSERT_TRUE(_screen);
    RegattaFooter& footer = *_screen->Footer();
    ASSERT_TRUE(footer.League());
    EXPECT_EQ(footer.League()->LeagueName(), "");

    Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
    const auto pack = Engine::Resources::Load<RegattaVisualsPack>(RegattaVisualsPack::AssetPath);
    Engine::ApplicationPaths::Reset();
    ASSERT_TRUE(pack);
    footer.SetStatus(pack->GetLeagueData(2));
    EXPECT_EQ(footer.League()->LeagueName(), "Reef League");
    EXPECT_EQ(footer.League()->IconName(), "Icons/Regatta/League2");
    footer.SetStatus(pack->GetLeagueData(9));
    EXPECT_EQ(footer.League()->LeagueName(), "Reef League");
    EXPECT_EQ(footer.League()->IconName(), "Icons/Regatta/League2");
}

// Each tab's footer: the missions counter and the store's currency on the missions tab, the
// rewards counter alone on the race tab, nothing on the leaderboards tab, the store's currency
// alone on the store tab, which counts what the player holds.
TEST_F(RegattaScreenTest, EachTabsFooterShowsItsOwnCounters) {
    ASSERT_TRUE(_screen);
    RegattaFooter& footer = *_screen->Footer();
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    ASSERT_TRUE(storage);
    storage->AddResource("PlayerStorage", ResourceType::Money, 169, "test");
    footer.SetMissionsCounter(1, 4);
    footer.SetRewardsCounter(0, 2);

    const struct {
        Tab tab;
        const char* missions;
        const char* rewards;
        const char* store;
    } tabs[] = {
        {Tab::Missions, "1/4", "", "Money 169"},
        {Tab::Race, "", "0/2", ""},
        {Tab::Leaderboards, "", "", ""},
        {Tab::Store, "", "", "Money 169"},
    };

    for (const auto& each : tabs) {
        SCOPED_TRACE(static_cast<int>(each.tab));
        _screen->SelectTab(each.tab);
        StepFrame(0.1f);
        EXPECT_EQ(footer.MissionsCounterText(), each.missions);
        EXPECT_EQ(footer.RewardsCounterText(), each.rewards);
        EXPECT_EQ(footer.StoreCounterText(), each.store);
    }
}

TEST_F(RegattaScreenTest, TheStoreTabWithoutAStoreStaysEmptyAndAShortPurchaseCanLeadToTheMissions) {
    ASSERT_TRUE(_screen);
    const auto pages = _screen->SceneObject()->GetComponentsInChildren<RegattaStorePage>(true);
    ASSERT_EQ(pages.size(), 1u);
    const Engine::Ref<RegattaStorePage>& store = pages.front();
    Runtime::ConsoleCapture console;
    _screen->SelectTab(Tab::Store);
    StepFrame(0.1f);
    const auto messages = console.Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), RegattaStorePage::MissingStoreIdError),
              1);
    EXPECT_FALSE(store->IsInitialised());
    EXPECT_EQ(_screen->Footer()->MissionsCounterText(), "");
    EXPECT_EQ(_screen->Footer()->RewardsCounterText(), "");

    using Behaviour = NotEnoughBehaviour;
    for (const Behaviour behaviour :
         {Behaviour::None, Behaviour::BigOffer, Behaviour::NotEnoughScreen}) {
        store->OnNotEnoughResources.Raise(behaviour);
        EXPECT_EQ(_screen->SelectedTab(), Tab::Store) << static_cast<int>(behaviour);
    }
    store->OnNotEnoughResources.Raise(Behaviour::Missions);
    EXPECT_EQ(_screen->SelectedTab(), Tab::Missions);
}

TEST_F(RegattaScreenTest, TheGridMirrorsATakeRenumbersAndTitlesTheTakenMissions) {
    ASSERT_TRUE(_screen);
    _screen->SelectTab(Tab::Missions);
    RegattaMissionsGrid& grid = Grid();
    grid.ConnectData({Mission("a"), Mission("b"), std::make_shared<RegattaMission>(),
                      Mission("c", "mate", At(-60))});
    EXPECT_EQ(Ids(grid), (std::vector<std::string>{"a@0", "b@1", "-@2", "c@3"}));
    EXPECT_EQ(RegattaMissionsGrid::RowTitleOf(grid.Data(), 0).Key, "regatta_missions_today_key");
    EXPECT_TRUE(RegattaMissionsGrid::RowTitleOf(grid.Data(), 1).Separator);
    StepFrame(0.1f);
    EXPECT_EQ(grid.TakenTitleText(), "Taken missions");
    ASSERT_GE(grid.Capacity(), 4);
    EXPECT_EQ(grid[2]->SceneObject()->Name(), "MissionCell2");
    EXPECT_FALSE(grid[2]->IsInteractable()) << "an empty cell takes no taps";
    EXPECT_TRUE(grid[0]->IsInteractable());

    // A take: the slot gets the server's new mission, the taken one leads the taken section.
    const std::shared_ptr<RegattaMission> taken = grid.Data()[1];
    taken->Take("me", At(0));
    grid.SetMission(1, Mission("d"), false);
    grid.AddMission(3, taken, false);
    grid.SyncIndicesAbove(1);
    EXPECT_EQ(Ids(grid), (std::vector<std::string>{"a@0", "d@1", "-@2", "b@3", "c@4"}));

    // A stale slot index finds the mission by its id; a missing one changes nothing; an
    // insertion while the slots are unknown (-1) stays within the grid.
    const std::shared_ptr<RegattaMission> stale = Mission("c");
    stale->SetIndex(0);
    grid.RemoveMission(stale, true);
    grid.RemoveMission(Mission("zzz"), true);
    EXPECT_EQ(Ids(grid), (std::vector<std::string>{"a@0", "d@1", "-@2", "b@3"}));
    grid.AddMission(-1, Mission("e"), true);
    grid.AddMission(99, Mission("f"), true);
    EXPECT_EQ(Ids(grid), (std::vector<std::string>{"e@0", "a@1", "d@2", "-@3", "b@4", "f@5"}));

    grid.ConnectData({Mission("a"), Mission("b"), Mission("c")});
    EXPECT_EQ(grid.TakenTitleText(), "") << "no taken missions, no second title";
}

TEST_F(RegattaScreenTest, ACellWithoutAMissionIconDrawsTheFallbackInColourTwoOfItsScheme) {
    ASSERT_TRUE(_screen);
    _screen->SelectTab(Tab::Missions);
    RegattaMissionsGrid& grid = Grid();
    // The kill task names no enemy kind and the settings give the name no icon.
    const std::shared_ptr<RegattaMission> free = Mission("a");
    const std::shared_ptr<RegattaMission> clanmates = Mission("b", "mate", At(-60));
    ASSERT_EQ(free->Icon(), nullptr);
    grid.ConnectData({free, clanmates});
    StepFrame(0.1f);
    ASSERT_GE(grid.Capacity(), 2);

    struct Case {
        int cell;
        State state;
    };

    for (const Case& each : {Case{0, State::Available}, Case{1, State::TakenByClanmate}}) {
        const RegattaMissionView& view = *grid[each.cell];
        ASSERT_EQ(view.Mission()->GetMissionState(), each.state);
        EXPECT_EQ(view.TargetIconName(), "Icons/Regatta/MissionTarget") << each.cell;
        ASSERT_TRUE(view.TargetIcon());
        EXPECT_EQ(view.TargetIcon()->Color(), view.ColorSchemeOf(each.state)[2]) << each.cell;
    }
    EXPECT_NE(grid[0]->ColorSchemeOf(State::Available)[2],
              grid[1]->ColorSchemeOf(State::TakenByClanmate)[2])
        << "the shipped schemes tint a clanmate's mission apart";
    EXPECT_EQ(grid[0]->TargetIcon()->Color(), grid[0]->ColorSchemeOf(State::Empty)[2])
        << "the base scheme";
}

TEST_F(RegattaScreenTest, TheHeaderShowsTheSelectedMissionsTimeAndItsAction) {
    ASSERT_TRUE(_screen);
    _screen->SelectTab(Tab::Missions);
    RegattaMissionsPage& page = *_screen->MissionsPage();
    const RegattaMissionHeader& header = *page.Header();
    const RegattaMissionsActionButton& action = *header.ActionButton();

    const std::shared_ptr<RegattaMission> free = Mission("free", "", {}, 600);
    page.SetSelection(free);
    EXPECT_TRUE(free->IsSelected());
    EXPECT_EQ(header.DescriptionText(), "Enemies");
    EXPECT_DOUBLE_EQ(header.TimerTime().TotalSeconds(), 600) << "a free mission's whole time";
    EXPECT_TRUE(action.IsShown());
    EXPECT_EQ(action.CurrentState(), RegattaMissionsActionButton::State::Start);

    const std::shared_ptr<RegattaMission> running = Mission("mine", "me", At(-100), 600);
    page.SetSelection(running);
    EXPECT_FALSE(free->IsSelected());
    EXPECT_NEAR(header.TimerTime().TotalSeconds(), 500, 1) << "counts down on the game clock";
    EXPECT_EQ(action.CurrentState(), RegattaMissionsActionButton::State::Cancel);

    const std::shared_ptr<RegattaMission> expired = Mission("old", "me", At(-700), 600);
    page.SetSelection(expired);
    EXPECT_DOUBLE_EQ(header.TimerTime().TotalSeconds(), 0);
    EXPECT_EQ(header.StatusText(), "Time is up");
    EXPECT_FALSE(action.IsShown()) << "an own expired mission stays selected without buttons";

    page.SetSelection(Mission("theirs", "mate", At(-100), 600));
    EXPECT_EQ(header.StatusText(), "Taken by mate") << "a name the clan does not know: the id";
    EXPECT_FALSE(action.IsShown());
    page.SetSelection(Mission("marked", "<i>mate</i>", At(-100), 600));
    EXPECT_EQ(header.StatusText(), "Taken by <noparse><i>mate</i></noparse>")
        << "a name's markup shows as typed";

    page.SetSelection(nullptr);
    EXPECT_FALSE(header.Mission());
    EXPECT_FALSE(action.IsShown());
}

TEST_F(RegattaScreenTest, TheHeaderDrawsTheMissionsIconElseTheFallbackInItsStatesScheme) {
    ASSERT_TRUE(_screen);
    _screen->SelectTab(Tab::Missions);
    RegattaMissionsPage& page = *_screen->MissionsPage();
    const RegattaMissionHeader& header = *page.Header();
    ASSERT_TRUE(header.ColorSchemeComponent());

    const std::shared_ptr<RegattaMission> completed = Mission("done", "me", At(-100));
    completed->Record()->Progress = 10;
    // The test island has not opened the wood yet.
    const auto wood = std::make_shared<RegattaMission>(
        "wood", "Wood", "", DateTime(), At(-10), 600, RegattaMissionReward(5),
        RegattaMissionTask{10, "Wood"}, std::nullopt);

    struct Case {
        std::shared_ptr<RegattaMission> mission;
        State state;
    };

    const std::string fallback = page.Grid()->FallbackIcon().Name();
    ASSERT_FALSE(fallback.empty());
    for (const Case& each :
         {Case{Mission("free"), State::Available},
          Case{Mission("mine", "me", At(-100)), State::InProgressByMe},
          Case{Mission("theirs", "mate", At(-100)), State::TakenByClanmate},
          Case{completed, State::Completed}, Case{Mission("old", "me", At(-700)), State::Expired},
          Case{wood, State::Unavailable}}) {
        const std::string id = *each.mission->Record()->Id;
        page.SetSelection(each.mission);
        ASSERT_EQ(each.mission->GetMissionState(), each.state) << id;
        ASSERT_EQ(each.mission->Icon(), nullptr) << id;
        EXPECT_EQ(header.TargetIconName(), fallback) << id;
        EXPECT_EQ(header.ColorSchemeComponent()->GetGraphicColor(0),
                  header.ColorSchemeOf(each.state)[0])
            << id;
    }
    EXPECT_NE(header.ColorSchemeOf(State::Available)[0],
              header.ColorSchemeOf(State::InProgressByMe)[0])
        << "the shipped schemes set a running mission apart";
    EXPECT_EQ(header.ColorSchemeOf(State::TakenByClanmate)[0],
              header.ColorSchemeOf(State::InProgressByMe)[0]);

    page.SetSelection(nullptr);
    EXPECT_EQ(header.TargetIconName(), "") << "no mission, no icon";
}

TEST_F(RegattaScreenTest, TheSkipButtonOnlyChecksTheGoldThatThePageSpendsAfterTheCompletion) {
    ASSERT_TRUE(_screen);
    _screen->SelectTab(Tab::Missions);
    RegattaMissionsPage& page = *_screen->MissionsPage();
    const Engine::Ref<RegattaMissionsSkipButton>& skip = page.Header()->SkipButton();
    ASSERT_TRUE(skip);
    page.SetSelection(Mission("mine", "me", At(-100), 600));
    EXPECT_FALSE(skip->IsShown()) << "a mission naming no resources offers no purchase";

    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    ASSERT_TRUE(storage);
    storage->AddResource("PlayerStorage", ResourceType::Gold, 20, "test");
    skip->SetActive(true);
    skip->SetPrice(5);
    int paid = 0;
    const Runtime::ScopedSubscription heard = skip->SuccessPurchase()->Subscribe([&] { ++paid; });
    skip->Button()->OnClick.Raise();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(storage->GetResourceForPlayer(ResourceType::Gold), 20)
        << "the module takes nothing; without a price shown the page spends nothing either";
}

TEST_F(RegattaScreenTest, TheHintPointsAtTheMissingResourcesAndDoesNothingOnceTheTargetIsReached) {
    ASSERT_TRUE(_screen);
    _screen->SelectTab(Tab::Missions);
    RegattaMissionsPage& page = *_screen->MissionsPage();
    RegattaMissionHeader& header = *page.Header();
    int hints = 0;
    const Runtime::ScopedSubscription heard =
        header.BeforeHintShow.Subscribe([&](bool) { ++hints; });

    const auto wood = std::make_shared<RegattaMission>(
        "wood", "Enemies", "me", At(-100), At(-200), 600, RegattaMissionReward(5),
        RegattaMissionTask{10, "Wood"}, std::nullopt);
    wood->Record()->Progress = 10;
    page.SetSelection(wood);
    header.ShowHint();
    EXPECT_EQ(hints, 0) << "the target is reached";

    wood->Record()->Progress = 4;
    header.ShowHint();
    EXPECT_EQ(hints, 1) << "six wood are missing";
}

TEST_F(RegattaScreenTest, ATapSelectsAFreeMissionAndShowsWhoseAClanmatesIsOverItsColumn) {
    ASSERT_TRUE(_screen);
    _screen->SelectTab(Tab::Missions);
    RegattaMissionsPage& page = *_screen->MissionsPage();
    RegattaMissionsGrid& grid = Grid();
    grid.ConnectData({Mission("a"), Mission("b"), Mission("c", "mate", At(-60))});
    const auto tap = [&](int index) {
        grid[index]->Clicked.Raise(*grid[index]);
    };

    tap(0);
    ASSERT_TRUE(page.SelectedMission());
    EXPECT_EQ(page.SelectedMission()->Record()->Id, "a");
    EXPECT_TRUE(grid.Data()[0]->IsSelected());
    EXPECT_EQ(page.BubbleText(), "");

    tap(2);
    EXPECT_EQ(page.SelectedMission()->Record()->Id, "a") << "a clanmate's mission is not selected";
    EXPECT_EQ(page.BubbleText(), "mate is on this mission.");
    const auto bubble = _screen->SceneObject()->Transform().Find(
        "RegattaPanel/RegattaBody/RegattaTabs/MissionsPage/ClanmateBubble");
    ASSERT_NE(bubble, nullptr);
    const float width =
        bubble->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SizeDelta().x;
    EXPECT_FLOAT_EQ(bubble->Position().x - grid[2]->Transform().Position().x,
                    width / 2 - 0.75f * width)
        << "the third column's tail sits at three quarters";
    EXPECT_FLOAT_EQ(bubble->Position().y - grid[2]->Transform().Position().y, 200);

    tap(1);
    EXPECT_EQ(page.SelectedMission()->Record()->Id, "b");
    EXPECT_FALSE(grid.Data()[0]->IsSelected());
    EXPECT_EQ(page.BubbleText(), "") << "the next tap hides the bubble";
}

// A reload shows the server's answer; an empty answer, or a failed one with nothing cached, keeps
// what the grid showed.
TEST_F(RegattaScreenTest, AReloadShowsTheServersMissionsAndAnEmptyAnswerKeepsTheGrid) {
    ASSERT_TRUE(_screen);
    AnsweringRace* server = nullptr;
    const Engine::Ref<RegattaManager> manager = StartRaceOn(server);
    ASSERT_TRUE(manager);
    ASSERT_TRUE(server);
    ASSERT_TRUE(manager->Cache());
    _screen->SelectTab(Tab::Missions);
    RegattaMissionsPage& page = *_screen->MissionsPage();

    // Whether the grid still shows "a" and "b" after the reload, or the answer's "c".
    const struct {
        const char* name;
        std::vector<std::string> answer;
        bool fails;
        bool kept;
    } cases[] = {{"a failed answer with nothing cached", {}, true, true},
                 {"an empty answer", {}, false, true},
                 {"an answer with a mission", {"c"}, false, false}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Grid().ConnectData({Mission("a"), Mission("b")});
        server->missions.clear();
        server->missionsFail = each.fails;
        for (const std::string& id : each.answer) {
            const std::shared_ptr<RegattaMission> free = Mission(id);
            free->Record()->SlotId = "slot-" + id;
            server->missions.push_back(free);
        }
        Testing::AwaitFrames(page.RefreshMissions(RequestOptions(true, 0, RequestInitiator::Game)));
        const std::vector<std::string> shown = Ids(Grid());
        const auto showsC = [&] {
            return std::ranges::any_of(shown, [](const std::string& id) { return id[0] == 'c'; });
        };
        EXPECT_EQ(shown == std::vector<std::string>({"a@0", "b@1"}), each.kept);
        EXPECT_EQ(showsC(), !each.kept);
    }
}

}  // namespace
}  // namespace Game::Regatta
