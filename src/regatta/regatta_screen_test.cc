/*
 * Drives the shipped race screen, its pages and its footer through the real scene file, after a
 * first group of tests on rules that need no scene. The fixture installs a save, component types,
 * settings, a fixed clock and the screen manager, then opens the screen without a race. Tests that
 * need a race call StartRace, which puts a clan, a manager and a scripted server behind the open
 * screen; CacheBoard then supplies the standings that server refuses to give. Time passes only
 * through stepped frames, so animations and awaited calls advance when a test says so.
 */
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

#include "backend/publisher/group_models.h"
#include "backend/results/request_options.h"
#include "backend/services/quillbay_services_client.h"
#include "backend/services/services_client_test_support.h"
#include "clans/clan.h"
#include "clans/clan_user.h"
#include "clans/clans_manager.h"
#include "clans/clans_services.h"
#include "clans/nakama_clans_data_provider.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "extensions/core/color_scheme_component.h"
#include "game/clock/time_manager.h"
#include "game/play/game_session.h"
#include "host/framework/logger_test_support.h"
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
#include "platform/engine/system_info.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/recycling_list.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/console.h"
#include "platform/runtime/task_completion_source.h"
#include "player/equipment/equipment_component_types.h"
#include "regatta/i_regatta_data_provider.h"
#include "regatta/regatta_action_popups.h"
#include "regatta/regatta_await_test_support.h"
#include "regatta/regatta_cache.h"
#include "regatta/regatta_component_types.h"
#include "regatta/regatta_context.h"
#include "regatta/regatta_footer.h"
#include "regatta/regatta_leaderboard_page.h"
#include "regatta/regatta_league_indicator.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_mission.h"
#include "regatta/regatta_mission_buttons.h"
#include "regatta/regatta_mission_header.h"
#include "regatta/regatta_mission_view.h"
#include "regatta/regatta_missions_grid.h"
#include "regatta/regatta_missions_page.h"
#include "regatta/regatta_race_page.h"
#include "regatta/regatta_race_scroll_adapter.h"
#include "regatta/regatta_records.h"
#include "regatta/regatta_screens.h"
#include "regatta/regatta_settings_test_support.h"
#include "regatta/regatta_store_page.h"
#include "regatta/regatta_tab_page.h"
#include "regatta/regatta_visuals_pack.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/save_queries_test_support.h"
#include "social/leaderboards/leaderboard_record.h"
#include "social/leaderboards/leaderboard_records_list.h"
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
using ::Nakama::Testing::GameServerStandin;
using Runtime::DateTime;
using Sunmeadow::Nakama::NakamaResultCode;
using Sunmeadow::Nakama::RequestInitiator;
using Sunmeadow::Nakama::RequestOptions;

constexpr std::int32_t kScreenNow = 1'767'225'600;  // 2026-01-01 00:00:00 UTC

TEST(RegattaScreenRulesTest, TheInitialTabTheCoversAndTheCountersFollowTheRace) {
    // A count of -2 stands for no missions left just as 0 does, an absent count does not, and
    // unseen rewards lead to the race although three missions are free.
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

    // The consistent rows cover both ends of the range, 0 and 15 of 15. The last row needs the
    // subtraction in 64 bits: the true difference is 4294967294, and a wrapped int would be
    // negative and show 0 instead of the limit.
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

    // The score of 50 meets the second target exactly and counts it, so two of three are reached.
    // A score of -1 still gives the total of 3, unlike the null list, which gives -1 for both.
    std::vector<RegattaReward> rewards(3);
    rewards[0].Target = 10;
    rewards[1].Target = 50;
    rewards[2].Target = 100;
    EXPECT_EQ(RegattaScreen::CountRewards(nullptr, 70), std::pair(-1, -1));
    EXPECT_EQ(RegattaScreen::CountRewards(&rewards, -1), std::pair(0, 3));
    EXPECT_EQ(RegattaScreen::CountRewards(&rewards, 50), std::pair(2, 3));
    EXPECT_EQ(RegattaScreen::CountRewards(&rewards, 1000), std::pair(3, 3));

    // An empty text and no text differ here: the empty one opens a page, no text leaves it as it
    // was. The last two rows expect the same covers, since a clan that is not racing outweighs
    // what the player may do.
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
    // Each state is listed with its full look, because neighbours differ in one flag only:
    // Unavailable and Cooldown look alike but for the header's timer, which a cooldown leaves
    // unchanged.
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
    // The mission's type matters to the label of Complete, where consuming resources has a text of
    // its own. Expired has no label key and yields a fixed marker text instead.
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

    // The tail follows the column, not the cell: cell 4 is the second of three columns and cell 5
    // the third, which gives a half and three quarters.
    EXPECT_FLOAT_EQ(RegattaMissionsPage::BubbleTailOf(0), 0.25f);
    EXPECT_FLOAT_EQ(RegattaMissionsPage::BubbleTailOf(4), 0.5f);
    EXPECT_FLOAT_EQ(RegattaMissionsPage::BubbleTailOf(5), 0.75f);
}

// Makes "me" the player's id, so a mission owned by "me" counts as the player's own and any other
// owner as a clanmate.
class ScreenAccount final : public RegattaContext {
public:
    std::optional<std::string> AccountId() override { return "me"; }
};

// A race server that answers the missions with `missions` and the completion with
// `completes`; every other call fails, the board's records only once `boardAnswered` completes
// when it is set.
class AnsweringRace final : public IRegattaDataProvider {
public:
    // Read when GetMissions is called, so a test changes the next answer by editing this list. A
    // failing answer still carries it, and only the status tells the two apart.
    RegattaMissions missions;
    bool missionsFail = false;
    bool completes = true;
    // Empty by default, and then the board fails at once. Once a test emplaces it, the call hangs
    // until the test sets a result, which allows things to happen between question and answer.
    std::optional<Runtime::TaskCompletionSource<bool>> boardAnswered;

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
        if (boardAnswered) {
            // The result's value is ignored: it marks the moment of the answer, and the answer is
            // a failure either way. Boards shown in these tests therefore come from the cache.
            static_cast<void>(co_await boardAnswered->Task());
        }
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
    // One failure shared by all refused calls: a server error, as if the service were unreachable.
    static NakamaOperationStatus Down() {
        return {NakamaResultCode::ServerError, "Network ERROR.", "race"};
    }

    Runtime::Event<const NakamaOperationStatus&> _errors;
};

// The clans over a services client signed in to the project's own game server, the game ready.
class ServerClans final : public Clans::ClansServices {
public:
    explicit ServerClans(std::shared_ptr<Loomwork::Nakama::QuillbayServicesClient> client)
        : _client(std::move(client)) {}

    bool IsGameReady() override { return true; }

    std::shared_ptr<Loomwork::Nakama::IAccount> SignedInAccount() override {
        // No account is reported until the client has signed in, or when there is no client.
        return _client && _client->HasAccount() ? _client->Account() : nullptr;
    }

    std::shared_ptr<Clans::IClansDataProvider> CreateDataProvider() override {
        return std::make_shared<Clans::NakamaClansDataProvider>(
            [client = _client] { return client; }, Clans::ClansPageSizes{20, 50});
    }

private:
    std::shared_ptr<Loomwork::Nakama::QuillbayServicesClient> _client;
};

// The shipped race screen opened without a race, with English texts: its grid, header and pages
// driven directly.
// The test's own folder for what the race keeps, made before the host starts; the shipped
// assets stay where they are.
struct InTestFolders {
    // The paths are reset first, so nothing set by an earlier test remains, and then the
    // persistent path is pointed at this test's folder. The folders member already exists when
    // this body runs.
    InTestFolders() {
        Engine::ApplicationPaths::Reset();
        Engine::ApplicationPaths::SetPersistentDataPath(folders.Persistent().string());
    }

    Engine::ScopedTestFolders folders;
};

// The order of the bases matters: C++ constructs them as listed, so the folder is in place before
// EnglishTextsTest begins, and it is removed only after that base has been destroyed.
class RegattaScreenTest : private InTestFolders, public Testing::EnglishTextsTest {
protected:
    RegattaScreenTest()
        : EnglishTextsTest({{"regatta_mission_expired_key", "Time is up"},
                            {"regatta_mission_taken_by_key", "Taken by {0}"},
                            {"regatta_missions_taken_key", "Taken missions"},
                            {"regatta_mission_clanmate_key", "{0} is on this mission."},
                            {"regatta_league_2_key", "Reef League"}}) {
        // The save is loaded and installed before any part of the game can ask for one.
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        // The types are registered before the screen is shown, because instantiating the shipped
        // scene needs each component type that its file names.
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
        // Missing wood can be bought, at half a gold each, once the mission "Build" is done.
        Testing::InstallRaceSettings(R"(, "_resourceHintSettings": {
                "_isBuyResourcesForGemsEnabled": true,
                "_requiredMissionToBuyResourcesForGems": "Build"},
            "_resourceSettings": {"_resourceSettingDescriptors": [
                {"_type": "Wood", "_priceInGold": 0.5}]})");
        // The clock stands at a fixed second, so the times a test writes with At keep their
        // distance from now.
        TimeManager::SetUnixTimestamp(kScreenNow);
        TimeManager::LoadSavedTime();
        RegattaContext::SetCurrent(std::make_shared<ScreenAccount>());
        AddShippedScene();
        // Opening without a race shows this popup by itself once the screen has come in, so its
        // scene must exist as well. The completed-task popup is added for the race page's tests.
        Loomwork::UI::Testing::AddQuietScreenScene<RegattaCantParticipateScreen>(
            RegattaCantParticipateScreen::SceneName);
        Loomwork::UI::Testing::AddQuietScreenScene<RegattaCompleteTaskScreen>(
            RegattaCompleteTaskScreen::SceneName);
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        RegattaScreen::Show(RegattaScreen::SceneName);
        // Half a second in five frames outlasts the opening animation of 0.25 s, so the tests
        // start with a screen that is fully open and takes input.
        StepFrames(5, 0.1f);
        // May be null if the scene did not open, hence the first assertion in the tests that use
        // it.
        _screen = RegattaScreen::Find();
    }

    // The screen manager and the account are process-wide, so they are taken back for the tests
    // that follow.
    ~RegattaScreenTest() override {
        Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr);
        RegattaContext::SetCurrent(nullptr);
    }

    // The file is parsed once and the loader shares the result, so each load of the scene builds
    // new objects from the same description.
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
                        // Only the root that holds the race screen gets the quiet parts.
                        screen->SetParts(Loomwork::UI::Testing::QuietScreenParts(*root));
                    }
                }
            });
    }

    // Counts from the fixed clock: At(-60) is a minute ago and At(3600) an hour ahead.
    static DateTime At(std::int64_t secondsFromNow) {
        return DateTime::UnixEpoch().AddSeconds(static_cast<double>(kScreenNow + secondsFromNow));
    }

    // Without an owner the mission is free. With one it has been taken at the given time and runs
    // for the duration, so an owner of "me", At(-100) and 600 leave 500 s. The target is 10 and no
    // resource is named.
    static std::shared_ptr<RegattaMission> Mission(std::string id, std::string owner = "",
                                                   DateTime taken = {},
                                                   std::int32_t duration = 600) {
        return std::make_shared<RegattaMission>(std::move(id), "Enemies", std::move(owner), taken,
                                                At(-10), duration, RegattaMissionReward(5),
                                                RegattaMissionTask{10, ""}, std::nullopt);
    }

    RegattaMissionsGrid& Grid() const { return *_screen->MissionsPage()->Grid(); }

    // Writes each mission as id and slot, such as "b@1", so that one comparison covers both the
    // order and the numbering. An empty mission has no id and shows as "-".
    static std::vector<std::string> Ids(const RegattaMissionsGrid& grid) {
        std::vector<std::string> ids;
        for (const auto& mission : grid.Data()) {
            ids.push_back(mission->Record()->Id.value_or("-") + "@"
                          + std::to_string(mission->SlotIdx()));
        }
        return ids;
    }

    // The race under way on `_server` as `_manager`, for the player of a clan, its status cached
    // as the clan manager would have loaded it; whether the screen, the race and its cache stand.
    [[nodiscard]] bool StartRace() {
        _clans = Engine::SceneObject::Create("ClansManager")->AddComponent<Clans::ClansManager>();
        _clans->Init(GameSettings::Get().ClansSettings());
        ::Nakama::GroupModel group;
        group.Id = "c1";
        _clans->SetClan(std::make_shared<Clans::Clan>(group));
        _manager = Engine::SceneObject::Create("RegattaManager")->AddComponent<RegattaManager>();
        _manager->SetProviderFactory(
            [this](RegattaManager::ProviderKind) -> std::unique_ptr<IRegattaDataProvider> {
                auto made = std::make_unique<AnsweringRace>();
                _server = made.get();
                return made;
            });
        static_cast<void>(_manager->SetDataProvider(RegattaManager::ProviderKind::Local,
                                                    RegattaManager::OperationAllowance::Forced));
        _manager->Init();
        // Lets the calls that Init started meet their failures before the cache is filled by hand.
        StepFrames(4, 0.1f);
        RegattaCache* cache = _manager->Cache();
        if (cache) {
            // The server refuses the status call, so nothing else would put a status here. Whether
            // the clan competes is not set; a test that needs it sets it.
            RegattaStatus running;
            running.RunningState = 2;
            running.CanUserCompete = true;
            cache->Status = Sunmeadow::Cache::CachedTimedValue<RegattaStatus>(running, 3600);
        }
        // False when any part is lacking. The callers assert on this, as they go on to use all
        // three without a check.
        return _screen && _server && cache;
    }

    // The clan board cached for the race page: the player's clan "c1" with `own` points, never
    // seen, between two others; the clan's members hold the same points, so that the board's
    // showing loads no members.
    void CacheBoard(RegattaManager& manager, std::int64_t own) {
        using Leaderboards::LeaderboardRecord;
        // Ranks follow the list and not the points: "c1" is second even with 0 points, so a test
        // may choose any score for it without moving the row.
        std::vector<Leaderboards::LeaderboardRecordsList::Record> records;
        int rank = 0;
        for (const auto& [clan, score] :
             {std::pair<const char*, std::int64_t>{"c2", 40}, {"c1", own}, {"c3", 10}}) {
            records.push_back(std::make_shared<LeaderboardRecord>(
                "regatta_lb_local", clan, clan, ++rank, score, At(-3600), At(3600)));
        }
        manager.Cache()->LeaderboardRecords = Sunmeadow::Cache::CachedTimedValue(
            Leaderboards::LeaderboardRecordsList(records, Leaderboards::OwnerType::Clan), 3600.0f);
        auto data = std::make_shared<Clans::ClanUserData>();
        data->Id = "me";
        _clans->SetClanmates({std::make_shared<Clans::ClanUser>(Clans::GroupUserState::Member, data,
                                                                static_cast<int>(own))});
        // The sum over the clanmates must match the board. A failure here ends only this helper,
        // and the calling test continues with its failure recorded.
        ASSERT_EQ(_clans->GetTotalRegattaScore(), own);
    }

    Engine::Ref<Clans::ClansManager> _clans;
    Engine::Ref<RegattaScreen> _screen;
    Engine::Ref<RegattaManager> _manager;
    // The race's server, made again whenever the race changes provider.
    AnsweringRace* _server = nullptr;
};

TEST_F(RegattaScreenTest, OpensOnTheRaceWithoutARaceLocksWhilePagesLoadAndStepsAsideForAHint) {
    ASSERT_TRUE(_screen);
    // With no manager the race is unavailable, so the screen starts on the race tab and both
    // counters are unknown.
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
    // Two pages load at once, so the count goes 1, 2, then back to 1 when the missions are done,
    // and the lock holds.
    page.InvokeLoadingStateChanged(true);
    _screen->RacePage()->InvokeLoadingStateChanged(true);
    EXPECT_TRUE(_screen->IsLocked());
    EXPECT_TRUE(_screen->Footer()->IsLocked());
    page.InvokeLoadingStateChanged(false);
    EXPECT_TRUE(_screen->IsLocked()) << "the race page still loads";
    _screen->RacePage()->InvokeLoadingStateChanged(false);
    // A second end without a start. If the count fell to -1, the next start would only bring it to
    // 0 and the screen would stay open to input while loading.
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
    // False stands for a hint that leaves the camera alone; half a second later nothing has faded.
    page.Header()->BeforeHintShow.Raise(false);
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(panelGroup->Alpha(), 1);
    page.Header()->BeforeHintShow.Raise(true);
    // Five frames make 0.5 s, longer than the 0.3 s of the way out and the 0.25 s of the way back
    // in.
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(panelGroup->Alpha(), 0);
    EXPECT_TRUE(Loomwork::UI::UIScreenLayout::FindScreen<RegattaScreen>()) << "hidden, not closed";
    page.Header()->AfterHintShow.Raise(true);
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(panelGroup->Alpha(), 1);

    _screen->Close();
    // After 0.1 s of a 0.3 s animation the screen must still exist; the frames that follow take it
    // past the end.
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
    // No status has arrived without a race, so the league starts out blank and the name below can
    // only come from SetStatus.
    EXPECT_EQ(footer.League()->LeagueName(), "");

    // The data path points at the shipped assets just long enough to load the pack, and is reset
    // at once so that later reads are not led there.
    Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
    const auto pack = Engine::Resources::Load<RegattaVisualsPack>(RegattaVisualsPack::AssetPath);
    Engine::ApplicationPaths::Reset();
    ASSERT_TRUE(pack);
    footer.SetStatus(pack->GetLeagueData(2));
    EXPECT_EQ(footer.League()->LeagueName(), "Reef League");
    EXPECT_EQ(footer.League()->IconName(), "Icons/Regatta/League2");
    // League 9 is not in the pack. The name and the icon are both checked again, since clearing
    // either of them would show as a change.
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
    // The store's counter reads the player's storage, so the amount is put there and not into the
    // footer.
    storage->AddResource("PlayerStorage", ResourceType::Money, 169, "test");
    // Both counters are set once, before the tabs change. The footer has to remember them while
    // hidden, as the race tab shows 0/2 without a new call.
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
        // One frame lets the footer and the selected page settle before the texts are read.
        StepFrame(0.1f);
        EXPECT_EQ(footer.MissionsCounterText(), each.missions);
        EXPECT_EQ(footer.RewardsCounterText(), each.rewards);
        EXPECT_EQ(footer.StoreCounterText(), each.store);
    }
}

TEST_F(RegattaScreenTest, TheStoreTabWithoutAStoreStaysEmptyAndAShortPurchaseCanLeadToTheMissions) {
    ASSERT_TRUE(_screen);
    // The page is looked up among the screen's children because the screen has no accessor for it.
    // Exactly one is expected, so front() below is the page behind the store tab.
    const auto pages = _screen->SceneObject()->GetComponentsInChildren<RegattaStorePage>(true);
    ASSERT_EQ(pages.size(), 1u);
    const Engine::Ref<RegattaStorePage>& store = pages.front();
    // The capture starts before the tab is selected, as the page reports the lack of an id when it
    // first shows.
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
    // The three other behaviours come first, while the store tab is selected, so an unwanted jump
    // would show as a changed tab.
    for (const Behaviour behaviour :
         {Behaviour::None, Behaviour::BigOffer, Behaviour::NotEnoughScreen}) {
        store->OnNotEnoughResources.Raise(behaviour);
        EXPECT_EQ(_screen->SelectedTab(), Tab::Store) << static_cast<int>(behaviour);
    }
    // This passes through the tab controller's own subscription, made in its Awake, and not
    // through the screen.
    store->OnNotEnoughResources.Raise(Behaviour::Missions);
    EXPECT_EQ(_screen->SelectedTab(), Tab::Missions);
}

TEST_F(RegattaScreenTest, TheGridMirrorsATakeRenumbersAndTitlesTheTakenMissions) {
    ASSERT_TRUE(_screen);
    _screen->SelectTab(Tab::Missions);
    RegattaMissionsGrid& grid = Grid();
    // Three slots that nobody has taken, one of them empty, fill the first row. The clanmate's
    // mission starts the second row, and with it the taken section and its title.
    grid.ConnectData({Mission("a"), Mission("b"), std::make_shared<RegattaMission>(),
                      Mission("c", "mate", At(-60))});
    EXPECT_EQ(Ids(grid), (std::vector<std::string>{"a@0", "b@1", "-@2", "c@3"}));
    EXPECT_EQ(RegattaMissionsGrid::RowTitleOf(grid.Data(), 0).Key, "regatta_missions_today_key");
    EXPECT_TRUE(RegattaMissionsGrid::RowTitleOf(grid.Data(), 1).Separator);
    StepFrame(0.1f);
    EXPECT_EQ(grid.TakenTitleText(), "Taken missions");
    // The cells are read by index below, so there must be at least four of them.
    ASSERT_GE(grid.Capacity(), 4);
    EXPECT_EQ(grid[2]->SceneObject()->Name(), "MissionCell2");
    EXPECT_FALSE(grid[2]->IsInteractable()) << "an empty cell takes no taps";
    EXPECT_TRUE(grid[0]->IsInteractable());

    // A take: the slot gets the server's new mission, the taken one leads the taken section.
    const std::shared_ptr<RegattaMission> taken = grid.Data()[1];
    // The order mirrors a take on the server: the mission changes owner, its slot is refilled, and
    // it is inserted at 3, ahead of "c". Numbers are still old at this point, "b" with 1 and "c"
    // with 3, until SyncIndicesAbove(1) makes them 3 and 4.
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
    // Out-of-range positions are pulled to the nearest end: -1 puts "e" in front and 99 puts "f"
    // last, at 5. These calls pass true and come out numbered without a separate sync.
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
    // Without this check the test could pass on a real icon and say nothing about the fallback.
    ASSERT_EQ(free->Icon(), nullptr);
    grid.ConnectData({free, clanmates});
    StepFrame(0.1f);
    ASSERT_GE(grid.Capacity(), 2);

    struct Case {
        int cell;
        State state;
    };

    // Cell 0 is free and cell 1 a clanmate's, so the same fallback icon is checked under two
    // schemes.
    for (const Case& each : {Case{0, State::Available}, Case{1, State::TakenByClanmate}}) {
        const RegattaMissionView& view = *grid[each.cell];
        ASSERT_EQ(view.Mission()->GetMissionState(), each.state);
        EXPECT_EQ(view.TargetIconName(), "Icons/Regatta/MissionTarget") << each.cell;
        ASSERT_TRUE(view.TargetIcon());
        EXPECT_EQ(view.TargetIcon()->Color(), view.ColorSchemeOf(each.state)[2]) << each.cell;
    }
    // If the two schemes shared this colour, the loop above could not tell a right tint from a
    // wrong one.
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

    // Nobody has taken this mission, so no time runs and the header shows the full 600 s.
    const std::shared_ptr<RegattaMission> free = Mission("free", "", {}, 600);
    page.SetSelection(free);
    EXPECT_TRUE(free->IsSelected());
    EXPECT_EQ(header.DescriptionText(), "Enemies");
    EXPECT_DOUBLE_EQ(header.TimerTime().TotalSeconds(), 600) << "a free mission's whole time";
    EXPECT_TRUE(action.IsShown());
    EXPECT_EQ(action.CurrentState(), RegattaMissionsActionButton::State::Start);

    // Taken 100 s ago with 600 s to run, which leaves 500; the tolerance of one second allows for
    // the frame in which it is read.
    const std::shared_ptr<RegattaMission> running = Mission("mine", "me", At(-100), 600);
    page.SetSelection(running);
    EXPECT_FALSE(free->IsSelected());
    EXPECT_NEAR(header.TimerTime().TotalSeconds(), 500, 1) << "counts down on the game clock";
    EXPECT_EQ(action.CurrentState(), RegattaMissionsActionButton::State::Cancel);

    // Taken 700 s ago, so it ended 100 s ago. The timer stops at zero and does not show -100.
    const std::shared_ptr<RegattaMission> expired = Mission("old", "me", At(-700), 600);
    page.SetSelection(expired);
    EXPECT_DOUBLE_EQ(header.TimerTime().TotalSeconds(), 0);
    EXPECT_EQ(header.StatusText(), "Time is up");
    EXPECT_FALSE(action.IsShown()) << "an own expired mission stays selected without buttons";

    page.SetSelection(Mission("theirs", "mate", At(-100), 600));
    EXPECT_EQ(header.StatusText(), "Taken by mate") << "a name the clan does not know: the id";
    EXPECT_FALSE(action.IsShown());
    // A name is player text placed in a rich-text label, so the header must wrap it; otherwise its
    // tags would format the status line instead of being read.
    page.SetSelection(Mission("marked", "<i>mate</i>", At(-100), 600));
    EXPECT_EQ(header.StatusText(), "Taken by <noparse><i>mate</i></noparse>")
        << "a name's markup shows as typed";

    // Selecting nothing has to clear the header and hide the action that the previous selections
    // set.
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
    // Progress 10 meets the target of 10 within the time, and that makes the mission completed
    // rather than running.
    completed->Record()->Progress = 10;
    // The test island has not opened the wood yet.
    const auto wood = std::make_shared<RegattaMission>(
        "wood", "Wood", "", DateTime(), At(-10), 600, RegattaMissionReward(5),
        RegattaMissionTask{10, "Wood"}, std::nullopt);

    struct Case {
        std::shared_ptr<RegattaMission> mission;
        State state;
    };

    // The name is taken from the grid, so header and cells must use the same fallback. It must not
    // be empty, or a header without any icon would pass.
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
        // The state is asserted before the look, so a mission built wrongly fails here and not as
        // a colour mismatch.
        ASSERT_EQ(each.mission->GetMissionState(), each.state) << id;
        ASSERT_EQ(each.mission->Icon(), nullptr) << id;
        EXPECT_EQ(header.TargetIconName(), fallback) << id;
        EXPECT_EQ(header.ColorSchemeComponent()->GetGraphicColor(0),
                  header.ColorSchemeOf(each.state)[0])
            << id;
    }
    // At least these two differ, which gives the loop above its force. The clanmate's scheme
    // equals the running one in this colour, so the loop cannot tell those two states apart.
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
    // The button is shown and priced by hand, as the selected mission would keep it hidden. That
    // isolates the button's own part: it compares the 20 gold held with the price of 5 and
    // announces success.
    skip->SetActive(true);
    skip->SetPrice(5);
    int paid = 0;
    // The subscription lives to the end of the test and counts the announcements.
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
    // Counts the moment before a hint shows. That event comes only when there is something to
    // point at, so the count tells whether ShowHint did anything.
    const Runtime::ScopedSubscription heard =
        header.BeforeHintShow.Subscribe([&](bool) { ++hints; });

    const auto wood = std::make_shared<RegattaMission>(
        "wood", "Enemies", "me", At(-100), At(-200), 600, RegattaMissionReward(5),
        RegattaMissionTask{10, "Wood"}, std::nullopt);
    // The progress equals the target of 10, so nothing is left to collect.
    wood->Record()->Progress = 10;
    page.SetSelection(wood);
    header.ShowHint();
    EXPECT_EQ(hints, 0) << "the target is reached";

    // The record is changed in place without selecting again: the header has to read the progress
    // when it is asked and not keep a copy from the selection.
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
    // Raises the cell's own event with the cell as its argument, which is the way a tap reaches
    // the page.
    const auto tap = [&](int index) {
        grid[index]->Clicked.Raise(*grid[index]);
    };

    tap(0);
    ASSERT_TRUE(page.SelectedMission());
    EXPECT_EQ(page.SelectedMission()->Record()->Id, "a");
    EXPECT_TRUE(grid.Data()[0]->IsSelected());
    EXPECT_EQ(page.BubbleText(), "");

    tap(2);
    // The earlier choice must survive: tapping a clanmate's mission informs the player and selects
    // nothing.
    EXPECT_EQ(page.SelectedMission()->Record()->Id, "a") << "a clanmate's mission is not selected";
    EXPECT_EQ(page.BubbleText(), "mate is on this mission.");
    const auto bubble = _screen->SceneObject()->Transform().Find(
        "RegattaPanel/RegattaBody/RegattaTabs/MissionsPage/ClanmateBubble");
    ASSERT_NE(bubble, nullptr);
    const float width =
        bubble->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SizeDelta().x;
    // The bubble shifts so that its tail stands over the cell. With a width of 400 the tail is 300
    // from the left edge and 100 right of the middle, so the bubble sits 200 - 300 = -100 from the
    // cell.
    EXPECT_FLOAT_EQ(bubble->Position().x - grid[2]->Transform().Position().x,
                    width / 2 - 0.75f * width)
        << "the third column's tail sits at three quarters";
    EXPECT_FLOAT_EQ(bubble->Position().y - grid[2]->Transform().Position().y, 200);

    // One tap has three effects: it selects "b", releases "a" and hides the bubble.
    tap(1);
    EXPECT_EQ(page.SelectedMission()->Record()->Id, "b");
    EXPECT_FALSE(grid.Data()[0]->IsSelected());
    EXPECT_EQ(page.BubbleText(), "") << "the next tap hides the bubble";
}

// A reload shows the server's answer; an empty answer, or a failed one with nothing cached, keeps
// what the grid showed.
TEST_F(RegattaScreenTest, AReloadShowsTheServersMissionsAndAnEmptyAnswerKeepsTheGrid) {
    ASSERT_TRUE(StartRace());
    _screen->SelectTab(Tab::Missions);
    RegattaMissionsPage& page = *_screen->MissionsPage();

    // Whether the grid still shows "a" and "b" after the reload, or the answer's "c".
    const struct {
        const char* name;
        std::vector<std::string> answer;
        bool fails;
        // The failed answer comes first, while no earlier answer can have filled the cache. After
        // a good answer, a failure could show cached missions instead.
        bool kept;
    } cases[] = {{"a failed answer with nothing cached", {}, true, true},
                 {"an empty answer", {}, false, true},
                 {"an answer with a mission", {"c"}, false, false}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case starts again from "a" and "b", so a kept grid can be recognised whatever the
        // case before it showed.
        Grid().ConnectData({Mission("a"), Mission("b")});
        _server->missions.clear();
        _server->missionsFail = each.fails;
        for (const std::string& id : each.answer) {
            const std::shared_ptr<RegattaMission> free = Mission(id);
            // A free mission from the server belongs to a slot, so the answer's mission gets a
            // slot id of its own.
            free->Record()->SlotId = "slot-" + id;
            _server->missions.push_back(free);
        }
        // The refresh is a task, and frames are stepped until it is done; reading the grid earlier
        // would show the old missions in every case.
        Testing::AwaitFrames(page.RefreshMissions(RequestOptions(true, 0, RequestInitiator::Game)));
        const std::vector<std::string> shown = Ids(Grid());
        const auto showsC = [&] {
            return std::ranges::any_of(shown, [](const std::string& id) { return id[0] == 'c'; });
        };
        // Both sides are checked: the old list must be there exactly when kept, and "c" exactly
        // when not. A grid emptied by mistake fails the first of them.
        EXPECT_EQ(shown == std::vector<std::string>({"a@0", "b@1"}), each.kept);
        EXPECT_EQ(showsC(), !each.kept);
    }
}

// Buying what a running mission misses charges its price once the completion went through; a
// refused completion spends nothing.
TEST_F(RegattaScreenTest, BuyingTheMissingResourcesChargesOnlyAfterTheCompletionSucceeded) {
    Testing::FakeMissionProgress missions;
    // The settings allow buying resources only once "Build" is done, so without this line the
    // button would stay hidden.
    missions.completed.insert("Build");
    const Testing::FakePurchaseHistory purchases;
    ASSERT_TRUE(StartRace());
    _screen->SelectTab(Tab::Missions);
    RegattaMissionsPage& page = *_screen->MissionsPage();
    const Engine::Ref<RegattaMissionsSkipButton>& skip = page.Header()->SkipButton();
    ASSERT_TRUE(skip);
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    ASSERT_TRUE(storage);
    // The player holds one of the ten wood, so nine are to be bought. At half a gold each that is
    // 4.5, charged as 5, which leaves 15 of the 20 gold.
    storage->AddResource("PlayerStorage", ResourceType::Wood, 1, "test");

    const struct {
        const char* name;
        bool completes;
        int goldLeft;
    } cases[] = {{"a refused completion", false, 20}, {"a completion", true, 15}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Adds the difference to 20, whatever the last case left, so both cases start from the
        // same gold.
        storage->AddResource("PlayerStorage", ResourceType::Gold,
                             20 - storage->GetResourceForPlayer(ResourceType::Gold), "test");
        _server->completes = each.completes;
        // Nine wood are missing, at half a gold each.
        const auto wood = std::make_shared<RegattaMission>(
            std::string("wood-") + each.name, "Enemies", "me", At(-100), At(-200), 600,
            RegattaMissionReward(5), RegattaMissionTask{10, "Wood"}, std::nullopt);
        page.SetSelection(wood);
        // Checks that a price is on offer before the click; otherwise the unchanged gold of the
        // refused case would prove nothing.
        ASSERT_TRUE(skip->IsShown());
        skip->Button()->OnClick.Raise();
        // The click starts an awaited completion, and the charge follows its answer, so the gold
        // is read only after some frames.
        StepFrames(5, 0.1f);
        EXPECT_EQ(storage->GetResourceForPlayer(ResourceType::Gold), each.goldLeft);
    }
}

// The race page's own clan without points is asked to finish a mission whatever the reward's
// status; with points only while no reward is being received.
TEST_F(RegattaScreenTest, AClanWithoutPointsIsAskedToFinishAMissionWhateverItsRewardsStatus) {
    ASSERT_TRUE(StartRace());
    const auto session = Engine::SceneObject::Create("Session")->AddComponent<GameSession>();
    RegattaRacePage& page = *_screen->RacePage();

    // Zero points while receiving must ask, 30 points while receiving must not. The pair shows
    // that the points decide first and the reward's status only afterwards.
    const struct {
        std::int64_t own;
        bool receiving;
        bool asked;
    } cases[] = {{0, true, true}, {30, true, false}, {30, false, true}};

    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.own << " points, receiving " << each.receiving);
        _manager->Cache()->Status->Value.IsReceivingReward = each.receiving;
        CacheBoard(*_manager, each.own);
        // The scripted server refuses the board, so the page works from the one that CacheBoard
        // has just stored.
        Testing::AwaitFrames(
            page.RefreshLeaderboard(RequestOptions(false, 0, RequestInitiator::Game)));
        StepFrames(5, 0.1f);
        const auto popup = Loomwork::UI::UIScreenLayout::FindScreen<RegattaCompleteTaskScreen>();
        EXPECT_EQ(static_cast<bool>(popup), each.asked);
        if (popup) {
            // The popup is closed before the next case, or it would still be found there and look
            // like a new request.
            popup->OnForceExit();
            StepFrames(2, 0.1f);
        }
        StepFrames(20, 0.1f);  // the ships' animation
    }
}

// With its own row in sight and its points unseen the page scrolls the tracks to the clan's ship
// and the rows sail with it, 0.6 s after 0.6 s, storing the seen scores at the end; otherwise
// nothing scrolls, the seen scores are stored at once and the other rows in sight sail over 1 s.
TEST_F(RegattaScreenTest, TheTracksScrollToTheOwnShipOnlyWithItsRowInSightAndUnseenPoints) {
    ASSERT_TRUE(StartRace());
    RegattaRacePage& page = *_screen->RacePage();
    RegattaRaceRecordList& list = page.Adapter()->List();
    // The scene's layout is kept as a model, since the last case replaces the row height and each
    // case starts from the shipped values.
    const Engine::UI::RecyclingListBase::Layout shown = list.GetLayout();

    const struct {
        const char* name;
        float rowHeight;
        bool ownSeen;
        bool scrolls;
        // In the first case 0.6 s of scrolling and 0.6 s of sailing end after 1.2 s, so the page
        // is at rest at 1.4 s, while the second case still has ships moving then.
        bool sailingAfter1400Ms;
    } cases[] = {{"the own row in sight", shown.itemSize, false, true, false},
                 {"the own points seen", shown.itemSize, true, false, true},
                 {"no row in sight", 0, false, false, false}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Engine::UI::RecyclingListBase::Layout layout = shown;
        layout.itemSize = each.rowHeight;
        list.SetLayout(layout);
        // Scores stored by the case before would make the own points count as seen.
        _manager->Cache()->LeaderboardScoresSeen.reset();
        CacheBoard(*_manager, 30);
        if (each.ownSeen) {
            // Marking all 30 points as seen leaves the own ship nothing to sail, and so no reason
            // to scroll.
            _manager->Cache()->LeaderboardRecords->Value.GetRecordByOwnerId("c1")->SetScoreSeen(30);
        }
        Testing::AwaitFrames(
            page.RefreshLeaderboard(RequestOptions(false, 0, RequestInitiator::Game)));
        // The scroll tween carries the page as its id, so this asks about the page's own scroll
        // and no other animation.
        EXPECT_EQ(Engine::Tweens::IsTweening(Engine::TweenId(&page)), each.scrolls);
        EXPECT_EQ(static_cast<bool>(_manager->Cache()->LeaderboardScoresSeen), !each.scrolls)
            << "stored only once the ships have sailed";
        // 1.4 s in all, past the end of scroll and sailing in the first case; ten more frames
        // bring the other cases to rest.
        StepFrames(14, 0.1f);
        EXPECT_EQ(page.IsAnimating(), each.sailingAfter1400Ms);
        StepFrames(10, 0.1f);
        EXPECT_FALSE(page.IsAnimating());
        // However the ships moved, the seen scores are stored in the end, and with the clan's full
        // 30 points.
        ASSERT_TRUE(_manager->Cache()->LeaderboardScoresSeen);
        EXPECT_EQ(_manager->Cache()->LeaderboardScoresSeen->Value.at("c1"), 30);
    }
}

// A board the server answers after the race screen closed changes nothing: the page is gone, and
// no popup is asked.
TEST_F(RegattaScreenTest, ABoardAnsweredAfterTheScreenClosedDoesNothing) {
    ASSERT_TRUE(StartRace());
    const auto session = Engine::SceneObject::Create("Session")->AddComponent<GameSession>();
    CacheBoard(*_manager, 0);
    // A competing clan: a board that could not be read would ask the completed-task popup.
    _manager->Cache()->Status->Value.IsGroupCompeting = true;
    // Armed before the refresh begins, so the board call hangs on it. Set later, the call would
    // already have failed.
    _server->boardAnswered.emplace();
    const Runtime::Task<> refresh =
        _screen->RacePage()->RefreshLeaderboard(RequestOptions(true, 0, RequestInitiator::Game));
    // The screen closes while the refresh still waits. One second of frames outlasts the closing
    // animation, so the page is gone before the answer.
    _screen->Close();
    StepFrames(10, 0.1f);
    ASSERT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<RegattaScreen>());
    EXPECT_FALSE(refresh.IsCompleted()) << "the server has not answered yet";
    // Resumes the waiting call, and the page's code then runs on with its screen closed.
    _server->boardAnswered->TrySetResult(true);
    StepFrames(10, 0.1f);
    // A completed task alone could also have ended in an error; success shows that the late answer
    // was taken quietly.
    EXPECT_TRUE(refresh.IsCompletedSuccessfully()) << "it stopped without touching the page";
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<RegattaCompleteTaskScreen>());
    EXPECT_FALSE(_manager->Cache()->LeaderboardScoresSeen);
}

// The clanmates tab shows the members the clans service loads from the game server; without a
// clan, or for a clan the server lists without members, it keeps the rows it showed.
TEST_F(RegattaScreenTest, TheClanmatesListKeepsItsRowsWithoutAClanOrWithoutMembers) {
    GameServerStandin gameServer;
    // The same device id is given to the user "ada" below, which is how the sign-in finds her
    // account.
    Engine::SystemInfo::SetDeviceUniqueIdentifier("device-of-the-test");
    GameServerStandin::User ada;
    ada.devices = {"device-of-the-test"};
    ada.username = "ada";
    const std::string me = gameServer.AddUser(ada);
    GameServerStandin::User marlow;
    marlow.username = "marlow";
    const std::string mate = gameServer.AddUser(marlow);
    // Both users belong to this group and nobody to the next one, so the server gives one clan
    // with members and one without.
    const std::string reef = gameServer.AddGroup(
        R"({"name": "Reef", "open": true, "max_count": 30})", {{me, 0}, {mate, 2}});
    const std::string empty =
        gameServer.AddGroup(R"({"name": "Empty", "open": true, "max_count": 30})", {});
    const auto client = Loomwork::Nakama::Testing::SignedInServicesClient(
        gameServer, std::make_shared<Loomwork::Loggers::Testing::RecordingLogger>());
    // Set before StartRace, because the clans manager made there must find these services when it
    // starts.
    Clans::ClansServices::SetCurrent(std::make_shared<ServerClans>(client));
    ASSERT_TRUE(StartRace());
    const auto pump = [] {
        StepFrame(0.02f);
    };
    // The clans' start finds the player's clan on the server.
    ASSERT_TRUE(Net::Testing::PumpUntil(
        [&] { return _clans->GetClan() && _clans->GetClan()->Id() == reef; }, pump));
    const auto pages =
        _screen->SceneObject()->GetComponentsInChildren<RegattaLeaderboardPage>(true);
    ASSERT_EQ(pages.size(), 1u);
    RegattaLeaderboardPage& page = *pages.front();
    // An id is enough: the members are asked from the server by it, and the name plays no part in
    // the rows.
    const auto clanOf = [](const std::string& id) {
        ::Nakama::GroupModel group;
        group.Id = id;
        return std::make_shared<Clans::Clan>(group);
    };
    auto shown = std::make_shared<Clans::ClanUserData>();
    shown->Id = "shown";
    shown->Username = "Shown";

    const struct {
        const char* name;
        std::shared_ptr<Clans::Clan> clan;
        std::vector<std::string> rows;
    } cases[] = {{"the clan's members", clanOf(reef), {"ada", "marlow"}},
                 {"no clan", nullptr, {"Shown"}},
                 {"a clan without members", clanOf(empty), {"Shown"}}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case starts with one known row, so keeping it and replacing it give different
        // lists.
        page.Adapter()->ConnectData(
            {std::make_shared<Clans::ClanUser>(Clans::GroupUserState::Member, shown, 5)});
        _clans->SetClan(each.clan);
        const Runtime::Task<> refresh =
            page.RefreshLeaderboard(RequestOptions(true, 0, RequestInitiator::Game));
        // The answer comes over a real local connection, so frames are stepped until the task is
        // done and not a fixed number of times.
        ASSERT_TRUE(Net::Testing::PumpUntil([&] { return refresh.IsCompleted(); }, pump));
        std::vector<std::string> rows;
        for (const UserLeaderboardRecordData& row : page.Adapter()->List().Data()) {
            rows.push_back(row.Name);
        }
        // The test is about who is listed, so the rows are sorted and the page's own order does
        // not matter.
        std::ranges::sort(rows);
        EXPECT_EQ(rows, each.rows);
    }
    // The services are process-wide and hold the client, so they are withdrawn before the client
    // is closed.
    Clans::ClansServices::SetCurrent(nullptr);
    Loomwork::Nakama::Testing::CloseServicesClient(client);
}

}  // namespace
}  // namespace Game::Regatta
