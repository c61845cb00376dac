// The live event's leaderboard page on the shipped event screen: bound once under the event's
// countdown, dressed in the event's looks (its podium in their colours), without a leaderboards
// manager fetching nothing and leaving its board as it is, and over the game's manager on the
// project's own game server fetching the board around the player at every showing.

#include "events_ui/game_event_leaderboard_page.h"

#include "backend/services/quillbay_services_client.h"
#include "backend/services/services_client_test_support.h"
#include "buildings/buildings_test_support.h"
#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events/game_events_view_library_test_support.h"
#include "events_ui/game_event_leaderboard_pedestal_style.h"
#include "events_ui/game_event_page_test_support.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "events_ui/leaderboard_tab_page.h"
#include "game/clock/time_manager.h"
#include "game/play/game_manager.h"
#include "host/framework/logger_test_support.h"
#include "hud/game/preview_bubbles.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/system_info.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/gameserver/testing/game_server_standin.h"
#include "platform/net/testing/loopback_http_server.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "save/game_events_data.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "social/leaderboard_events_source.h"
#include "social/leaderboards/leaderboard_record.h"
#include "social/leaderboards_manager.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/linear_simple_gradient_image.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {
namespace game_event_leaderboard_page_test {

// "race", running from 1 to 15 March, whose screen has a Leaderboards section.
constexpr const char* kRace = R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{
    "_id": "race", "_eventDateTime": {"_month": 3, "_day": 1}, "_startEventOffsetDateTime": {},
    "_endEventOffsetDateTime": {"_day": 14}, "_startDownloadEventContentOffsetDateTime": {},
    "_refreshInterval": 86400, "_isContentNotRequired": true, "_isEventStoreNotRequired": true,
    "_isEventRewardNotRequired": true, "_screenType": "Full",
    "_sectionConfigs": [{"sectionType": "Leaderboards"}]}]}})";

class GameEventLeaderboardPageTest : public Testing::BuildingsTest {
protected:
    explicit GameEventLeaderboardPageTest(const std::string& settings = kRace) {
        Start(settings);
        StartEnglishTexts({{"lb_no_data_key", "Nothing yet"},
                           {"timer_days_many_key", "{0} days"},
                           {"lb_place_no_change_key", "No change"},
                           {"lb_place_many_key", "places"}});
        // 2 March 2027, 00:00 UTC: within the race.
        TimeManager::SetUnixTimestamp(1'803'945'600);
        TimeManager::LoadSavedTime();
        Testing::StartEventPageServices();
        RegisterPreviewBubbleComponentTypes();
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        controller = Testing::StartRunningEvent("race", manager);
        controller->SetActiveEventId("race");
    }

    ~GameEventLeaderboardPageTest() override {
        controller->Dispose();
        StepFrame(0);
    }

    Engine::Ref<GameEventLeaderboardPage> ShowPage() {
        auto page = Testing::ShowShippedEventPage<GameEventLeaderboardPage>();
        StepFrame(0.001f);
        return page;
    }

    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
};

// The page binds once, when first shown, and counts the event's time down; with no leaderboards
// manager its board is neither loading nor empty, and showing it again changes nothing.
TEST_F(GameEventLeaderboardPageTest, WithoutAManagerItCountsDownAndLeavesItsBoardAsItIs) {
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->IsInitialized());
    ASSERT_TRUE(page->Board());
    EXPECT_EQ(page->Board()->SceneObject(), page->SceneObject());
    EXPECT_FALSE(page->Board()->IsLoading());
    EXPECT_FALSE(page->Board()->IsEmpty());
    ASSERT_TRUE(page->TimerView() && page->TimerView()->TimerText());
    EXPECT_EQ(page->TimerView()->TimerText()->Text(),
              std::to_string(controller->GetEventRemainingTime().Days()) + " days");
    EXPECT_GT(controller->GetEventRemainingTime().Days(), 10);

    page->SceneObject()->SetActive(false);
    page->SceneObject()->SetActive(true);
    StepFrame(0.001f);
    EXPECT_FALSE(page->Board()->IsLoading());
    EXPECT_FALSE(page->Board()->IsEmpty());
}

// Shown before the game has its events controller the page waits for the next showing.
TEST_F(GameEventLeaderboardPageTest, ShownBeforeTheControllerItBindsOnTheNextShowing) {
    manager->SetGameEventsController(nullptr);
    const auto page = ShowPage();
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->IsInitialized());
    manager->SetGameEventsController(controller);
    page->SceneObject()->SetActive(false);
    page->SceneObject()->SetActive(true);
    EXPECT_TRUE(page->IsInitialized());
}

// The quarry's pictures in the looks' page configuration dress the shipped page: a picture shows
// exactly when the looks bring its sprite, the patterns tile at the configuration's multiplier
// (kept drawable when it is out of range), the header gradients follow the flag; looks without a
// configuration leave the scene's pictures as they stand.
TEST_F(GameEventLeaderboardPageTest, TheEventsLooksDressTheHeaderAndThePatterns) {
    struct Case {
        const char* name;
        const char* looks;
        const char* header;  // the sprite in sight, or "" for a hidden picture
        const char* top;
        const char* bottom;
        float multiplier;
        bool gradients;
    };

    const Case cases[] = {
        {"every picture, no gradient",
         R"({"LeaderBoardPageConfiguration": {"TopBackground": "Events/MayQuarry/RaceHeader",
             "TopPattern": "Events/MayQuarry/GravelPattern", "BottomPattern": "Events/MayQuarry/RailsPattern",
             "PatternMultiplier": 2, "UseHeaderGradient": false}})",
         "RaceHeader", "GravelPattern", "RailsPattern", 2, false},
        {"a header only, the defaults",
         R"({"LeaderBoardPageConfiguration": {"TopBackground": "Events/MayQuarry/RaceHeader"}})",
         "RaceHeader", "", "", 1, true},
        {"a huge multiplier",
         R"({"LeaderBoardPageConfiguration": {"TopPattern": "Events/MayQuarry/GravelPattern", "PatternMultiplier": 1e30}})",
         "", "GravelPattern", "", 100, true},
        {"a negative multiplier",
         R"({"LeaderBoardPageConfiguration": {"BottomPattern": "Events/MayQuarry/RailsPattern", "PatternMultiplier": -3}})",
         "", "", "RailsPattern", 0.01f, true},
        {"no configuration", "{}", "", "", "", 1, true},
    };
    Testing::RegisterShippedPictures();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        const auto page = ShowPage();
        ASSERT_TRUE(page && page->HeaderImage() && page->TopPattern() && page->BottomPattern());
        ASSERT_EQ(page->HeaderGradients().size(), 1u);
        const auto looks =
            Engine::SceneObject::Create("Looks")->AddComponent<GameEventViewContent>();
        Runtime::PopulateFromJsonText(one.looks, *looks);
        page->ApplyEventStyle(*looks);
        const auto shown = [](const Engine::Ref<Engine::UI::Image>& image) {
            return image->SceneObject()->ActiveSelf() && image->Sprite() ? image->Sprite()->Name()
                                                                         : std::string();
        };
        EXPECT_EQ(shown(page->HeaderImage()), one.header);
        EXPECT_EQ(shown(page->TopPattern()), one.top);
        EXPECT_EQ(shown(page->BottomPattern()), one.bottom);
        for (const auto& pattern : {page->TopPattern(), page->BottomPattern()}) {
            EXPECT_EQ(pattern->ImageType(), Engine::UI::Image::Type::Tiled);
        }
        EXPECT_FLOAT_EQ(page->PatternMultiplier(), one.multiplier);
        EXPECT_EQ(page->HeaderGradients()[0]->SceneObject()->ActiveSelf(), one.gradients);
        EXPECT_EQ(page->DecorRoot()->Transform().ChildCount(), 0);
    }
}

// Each podium place of the shipped page takes the looks' podium colours (its base, shadow and the
// two ends of its shine); the race brings no looks, so enabling a place keeps its template's.
TEST_F(GameEventLeaderboardPageTest, ThePodiumTakesTheLooksColoursAndKeepsItsOwnWithoutThem) {
    const auto page = ShowPage();
    ASSERT_TRUE(page && page->Board());
    ASSERT_EQ(page->Board()->Pedestals().size(), 3u);
    const auto looks = Engine::SceneObject::Create("Looks")->AddComponent<GameEventViewContent>();
    Runtime::PopulateFromJsonText(R"({"LeaderBoardPageConfiguration": {
        "PedestalMainColor": {"r": 0.6, "g": 0.5, "b": 0.4, "a": 1},
        "PedestalShadowColor": {"r": 0.3, "g": 0.2, "b": 0.1, "a": 1},
        "PedestalShineColor1": {"r": 1, "g": 0.9, "b": 0.6, "a": 1},
        "PedestalShineColor2": {"r": 1, "g": 0.7, "b": 0.3, "a": 0}}})",
                                  *looks);
    const LeaderboarPageStyleConfig& colours = *looks->LeaderBoardPageConfiguration();
    for (const auto& pedestal : page->Board()->Pedestals()) {
        SCOPED_TRACE(pedestal->SceneObject()->Name());
        const auto style =
            pedestal->SceneObject()->GetComponent<GameEventLeaderboarPedestalStyle>();
        ASSERT_TRUE(style && style->Base() && style->Shadow() && style->Shine());
        const Engine::Color base = style->Base()->Color();
        const Engine::Color shineEnd = style->Shine()->GradientColorTwo();
        pedestal->SceneObject()->SetActive(false);
        pedestal->SceneObject()->SetActive(true);
        EXPECT_EQ(style->Base()->Color(), base);
        EXPECT_EQ(style->Shine()->GradientColorTwo(), shineEnd);

        style->ApplyStyle(colours);
        EXPECT_EQ(style->Base()->Color(), colours.PedestalMainColor);
        EXPECT_EQ(style->Shadow()->Color(), colours.PedestalShadowColor);
        EXPECT_EQ(style->Shine()->GradientColorOne(), colours.PedestalShineColor1);
        EXPECT_EQ(style->Shine()->GradientColorTwo(), colours.PedestalShineColor2);
    }
}

// The race's board on the project's own game server.
const std::string kRaceOnTheServer = [] {
    std::string settings = kRace;
    const std::string sections = R"("_sectionConfigs")";
    settings.insert(settings.find(sections), R"("_leaderboardChallengeSettings": {
        "_leaderBoardSettings": {"_leaderboardId": "race_lb"}}, )");
    return settings;
}();

// What the leaderboards manager reads of the live events, over the test's running controller,
// as the composition answers it over the game's: no pass.
class RunningEventBoards final : public LeaderboardEventsSource {
public:
    explicit RunningEventBoards(std::shared_ptr<GameEventsController> events)
        : _events(std::move(events)) {}

    IGameEventsController* Controller() override { return _events.get(); }

    bool HasCurrentEvent() override { return _events->GetCurrenGameEvent() != nullptr; }

    std::optional<int> ActivePassLevel() override { return std::nullopt; }

    std::optional<int> ActiveMinePassLevel() override { return std::nullopt; }

    Runtime::Event<const MinePassLevelChangedArgs&>* MinePassLevelChanged() override {
        return nullptr;
    }

    Runtime::Event<IGameEventsController&, int>* PassLevelChanged() override {
        return &_events->PassLevelChanged;
    }

    GameEventLeaderboardChallengeData* LeaderboardSaves(const std::string& eventId) override {
        const std::shared_ptr<GameEvent> event = _events->GetCurrenGameEvent();
        return event && _events->ActiveEventId() == eventId ? event->LeaderboardChallengeData.get()
                                                            : nullptr;
    }

private:
    std::shared_ptr<GameEventsController> _events;
};

// The page over the game's leaderboards manager, signed in as "ada" to the project's own game
// server, which holds the race's board with one rival on it; the manager has joined the board,
// and its write of her score (0) may still be on its way when the page first shows.
class GameEventLeaderboardPageOnTheServerTest : public GameEventLeaderboardPageTest {
protected:
    GameEventLeaderboardPageOnTheServerTest() : GameEventLeaderboardPageTest(kRaceOnTheServer) {
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-of-the-page-test");
        ::Nakama::Testing::GameServerStandin::User user;
        user.devices = {"device-of-the-page-test"};
        user.username = "ada";
        userId = server.AddUser(user);
        server.SetPublisherLeaderboards(R"([{"id": "race_lb", "name": "race_lb"}])");
        AddRival();
        client = Loomwork::Nakama::Testing::SignedInServicesClient(server, log);
        boards =
            Engine::SceneObject::Create("LeaderboardsManager")->AddComponent<LeaderboardsManager>();
        LeaderboardsManagerSettings settings;
        settings.events = &GameSettings::Get().GameEventsSettings();
        boards->Init(std::make_shared<RunningEventBoards>(controller),
                     CurrentSaveArea<ResourceStorageArea>(), settings, [this] { return client; });
        StepFrame(1);
        EXPECT_TRUE(Net::Testing::PumpUntil([this] { return boards->IsJoined(); }));
    }

    ~GameEventLeaderboardPageOnTheServerTest() override {
        boards->Deinit();
        Loomwork::Nakama::Testing::CloseServicesClient(client);
    }

    std::size_t PageRequests() const {
        std::size_t count = 0;
        for (const auto& request : server.Requests()) {
            count += request.path == "/v2/leaderboard/race_lb/owner/" + userId ? 1 : 0;
        }
        return count;
    }

    // Shows the page again and waits for the board the server sends.
    void ShowAgain(const Engine::Ref<GameEventLeaderboardPage>& page) const {
        page->SceneObject()->SetActive(false);
        page->SceneObject()->SetActive(true);
        EXPECT_TRUE(Net::Testing::PumpUntil([&] { return !page->Board()->IsLoading(); }));
    }

    // The player's places a day ago: only `place`, 20 hours back.
    void PlacedADayAgo(int place) const {
        auto& history =
            controller->GetCurrenGameEvent()->LeaderboardChallengeData->MutableLeaderboardHistory();
        history.assign(1, LeaderboardHistoryRecord(place, TimeManager::UTCNow().AddHours(-20)));
    }

    // One more rival ahead of the player: "rival-1", "rival-2", ...
    void AddRival() {
        ++rivals;
        server.AddLeaderboardRecord("race_lb", "rival-" + std::to_string(rivals), 50 - rivals);
    }

    static std::vector<std::string> Podium(const LeaderboardTabPage& board) {
        std::vector<std::string> names;
        for (const auto& pedestal : board.Pedestals()) {
            const auto& name = pedestal->PlayerName();
            names.push_back(name->SceneObject()->ActiveSelf() ? name->Text() : "(empty)");
        }
        return names;
    }

    ::Nakama::Testing::GameServerStandin server;
    std::shared_ptr<Loomwork::Loggers::Testing::RecordingLogger> log =
        std::make_shared<Loomwork::Loggers::Testing::RecordingLogger>();
    std::shared_ptr<Loomwork::Nakama::QuillbayServicesClient> client;
    std::string userId;
    Engine::Ref<LeaderboardsManager> boards;
    int rivals = 0;
};

// Each showing fetches the page around the player past the manager's cache, the first once the
// join's own write is in: two records fill two of the three podium places, her own row is marked
// by her user id, and the place change follows the server's rank against her place a day ago
// (none, 8 then 5: up 3; 5 then 8: down 3). A server that fails the fetch takes the loading
// indicator down and leaves the board empty.
TEST_F(GameEventLeaderboardPageOnTheServerTest, EachShowingFetchesTheBoardAroundThePlayer) {
    server.ClearRequests();
    const auto page = ShowPage();
    ASSERT_TRUE(page && page->Board());
    const LeaderboardTabPage& board = *page->Board();
    ASSERT_TRUE(Net::Testing::PumpUntil([&] { return !board.IsLoading(); }));
    EXPECT_EQ(PageRequests(), 1u);
    EXPECT_FALSE(board.IsEmpty());
    EXPECT_EQ(Podium(board), (std::vector<std::string>{"rival-1", "ada", "(empty)"}));
    EXPECT_EQ(board.PlacesControl()->Text()->Text(), "No change");
    const auto rows = board.ScrollAdapter()->List().VisibleHolders();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(static_cast<const LeaderboardRecordView*>(rows[0])->IsMine());
    EXPECT_TRUE(static_cast<const LeaderboardRecordView*>(rows[1])->IsMine());

    struct Case {
        int rivalsAdded;
        int dayAgo;
        const char* change;
        const char* icon;
    };

    for (const Case& c : {Case{3, 8, "3 places", "Icons/Leaderboard/PlaceUp"},
                          Case{3, 5, "3 places", "Icons/Leaderboard/PlaceDown"}}) {
        SCOPED_TRACE(c.dayAgo);
        for (int added = 0; added < c.rivalsAdded; ++added) {
            AddRival();
        }
        PlacedADayAgo(c.dayAgo);
        const std::size_t before = PageRequests();
        ShowAgain(page);
        EXPECT_EQ(PageRequests(), before + 1) << "fetched again, past the cache";
        EXPECT_EQ(board.PlacesControl()->Text()->Text(), c.change);
        ASSERT_TRUE(board.PlacesControl()->ShownIcon());
        EXPECT_EQ(board.PlacesControl()->ShownIcon()->Name(), c.icon);
    }

    server.ScriptNext("GET", "/v2/leaderboard/race_lb/owner/" + userId,
                      {500, R"({"message": "down"})"});
    ShowAgain(page);
    EXPECT_FALSE(board.IsLoading());
    EXPECT_TRUE(board.IsEmpty());
}

// A failure the manager reports while the board loads (a score write of its own, say) takes
// only the loading indicator down: the board does not claim to be empty, and the fetch's answer
// still fills it.
TEST_F(GameEventLeaderboardPageOnTheServerTest, AManagersErrorWhileLoadingHidesOnlyTheIndicator) {
    const auto page = ShowPage();
    ASSERT_TRUE(page && page->Board());
    const LeaderboardTabPage& board = *page->Board();
    ASSERT_TRUE(Net::Testing::PumpUntil([&] { return !board.IsLoading(); }));
    AddRival();
    page->SceneObject()->SetActive(false);
    page->SceneObject()->SetActive(true);
    ASSERT_TRUE(board.IsLoading());
    boards->ErrorHandled.Raise(LeaderboardsManager::Status(
        Sunmeadow::Nakama::NakamaResultCode::ServerError, "down", "SubmitScore"));
    EXPECT_FALSE(board.IsLoading());
    EXPECT_FALSE(board.IsEmpty());
    const std::vector<std::string> answered{"rival-1", "rival-2", "ada"};
    EXPECT_TRUE(Net::Testing::PumpUntil([&] { return Podium(board) == answered; }));
    EXPECT_FALSE(board.IsLoading());
    EXPECT_FALSE(board.IsEmpty());
}

}  // namespace game_event_leaderboard_page_test
}  // namespace Game
