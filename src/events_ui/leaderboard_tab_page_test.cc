/*
 * Opens the shipped leaderboard screen on its Leaderboards tab and checks the page's parts one by
 * one. The fixture sets up texts, component types and the scene before it shows the screen,
 * because the parts read them as they wake. With no leaderboards manager nothing is fetched, so
 * the tests hand records, pages and looks straight to the podium, the place change, the adapter or
 * a single row. Later tests cover the pull gesture and the reward preview request, using a
 * processor that only notes what it was asked.
 */
#include "events_ui/leaderboard_tab_page.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events_ui/game_event_leaderboard_screen.h"
#include "events_ui/gems_mine_loot_screen.h"
#include "events_ui/leaderboard_reward_previews.h"
#include "hud/game/preview_bubbles.h"
#include "hud/rich_text_values.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/ui/pull_to_refresh.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/gameserver/api_leaderboard.h"
#include "platform/runtime/console.h"
#include "publisher/quill_kit_test_support.h"
#include "settings/game_event_types.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// The shipped screen, opened on its board without a leaderboards manager.
class LeaderboardTabPageTest : public Testing::BuildingsTest {
protected:
    LeaderboardTabPageTest() {
        Start("{}");
        // These must be in place before the screen wakes: the place change and the empty text are
        // translated in Awake. The words in brackets differ so that a test can tell which plural
        // form was picked.
        StartEnglishTexts({{"lb_place_no_change_key", "No change"},
                           {"lb_place_one_key", "place"},
                           {"lb_place_many_key", "places (few)"},
                           {"lb_place_more_key", "places (many)"},
                           {"lb_no_data_key", "Nothing yet"}});
        Engine::Tweens::Install();
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        // The types have to be known before the scene file is read, as its objects are built from
        // components named there.
        Engine::UI::RegisterComponentTypes();
        RegisterEventsUiComponentTypes();
        RegisterPreviewBubbleComponentTypes();
        // The screen's counters of medals and laurels.
        Engine::ComponentTypes::Register<Sunmeadow::UI::RichText::ResourceCounter>();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The scene is registered with a function that builds it from the asset file, so the tests
        // run against the wiring and values of the real screen rather than a copy made by hand.
        Engine::SceneManager::AddSceneToApplication(
            "GameEventLeaderboardScreen", [](Engine::Scene scene) {
                const auto roots = Engine::SceneFile::Read((SourceTree::Assets() / "scenes"
                                                            / "GameEventLeaderboardScreen.json")
                                                               .string())
                                       ->Instantiate(scene, nullptr);
                roots.front()->GetComponent<GameEventLeaderboardScreen>()->SetParts(
                    Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
            });
        GameEventScreenParameters parameters;
        parameters.targetPage = GameEventScreenSectionType::Leaderboards;
        GameEventLeaderboardScreen::Show("GameEventLeaderboardScreen", parameters);
        // A frame is stepped before the lookup, so the tests start from a screen that is already
        // open.
        StepFrames(1, 0.001f);
        screen = UIScreenLayout::FindScreen<GameEventLeaderboardScreen>();
    }

    // Follows the references wired in the scene without checking them, so a missing adapter fails
    // here and not in an expectation.
    LeaderboardScrollAdapter& Adapter() const {
        return *screen->LeaderboardPage()->ScrollAdapter();
    }

    // Owner and name follow from the rank: rank 4 gives "owner-4" and "player 4". The score is
    // passed as text so that a test can leave it empty.
    static Leaderboards::LeaderboardRecord Record(int rank, std::string score) {
        Leaderboards::LeaderboardRecord record(rank);
        record.SetOwnerId("owner-" + std::to_string(rank));
        record.SetUsername("player " + std::to_string(rank));
        record.SetScoreText(std::move(score));
        return record;
    }

    // Builds the server's form of the same players, ranked from 1 with falling scores: a count of
    // 5 gives scores 99 down to 95. A count of 0 gives an empty page, not a null one.
    static LeaderboardsManager::Page Page(int count) {
        auto page = std::make_shared<::Nakama::ApiLeaderboardRecordList>();
        for (int rank = 1; rank <= count; ++rank) {
            ::Nakama::ApiLeaderboardRecord record;
            record.leaderboardId = "cup";
            record.ownerId = "owner-" + std::to_string(rank);
            record.username = "player " + std::to_string(rank);
            record.score = 100 - rank;
            record.rank = rank;
            page->records.push_back(std::move(record));
        }
        return page;
    }

    Engine::Ref<GameEventLeaderboardScreen> screen;
};

TEST_F(LeaderboardTabPageTest, ATargetPageOfLeaderboardsOpensTheBoardWhichIsEmptyWithoutAManager) {
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->SelectedTab(), GameEventLeaderboardScreen::Tab::Leaderboards);
    const auto& page = screen->LeaderboardPage();
    EXPECT_TRUE(page->SceneObject()->ActiveSelf());
    // Without a manager a refresh goes straight to the empty state and skips the loading one.
    EXPECT_TRUE(page->IsEmpty());
    EXPECT_FALSE(page->IsLoading());
    // Still the text set when the control woke, since only a successful fetch updates the place
    // change.
    EXPECT_EQ(page->PlacesControl()->Text()->Text(), "No change");

    screen->SelectTab(GameEventLeaderboardScreen::Tab::Missions);
    EXPECT_FALSE(page->SceneObject()->ActiveSelf());
}

TEST_F(LeaderboardTabPageTest, ThePlaceChangeCountsPlacesUpInColourOneAndDownInColourZero) {
    LeaderboardPlacesControl& places = *screen->LeaderboardPage()->PlacesControl();

    struct Case {
        int diff;
        const char* text;
        const char* icon;
    };

    // A day ago minus now: 8 - 12, 6 - 5, 14 - 3, and no change.
    for (const Case& c :
         {Case{-4, "4 places (few)", "Icons/Leaderboard/PlaceDown"},
          Case{1, "1 place", "Icons/Leaderboard/PlaceUp"},
          Case{11, "11 places (many)", "Icons/Leaderboard/PlaceUp"}, Case{0, "No change", ""}}) {
        SCOPED_TRACE(c.diff);
        // One control goes through the cases in turn, so the zero case at the end also shows that
        // the rise before it leaves no icon or colour behind.
        places.SetDiff(c.diff);
        EXPECT_EQ(places.Text()->Text(), c.text);
        EXPECT_EQ(places.ShownIcon() ? places.ShownIcon()->Name() : "", c.icon);
        EXPECT_EQ(places.Icon()->SceneObject()->ActiveSelf(), c.diff != 0);
        const Engine::Color white = Engine::Color::White();
        if (c.diff == 0) {
            EXPECT_EQ(places.Text()->Color(), white);
        } else {
            // The scheme's colours belong to the scene, so only their difference from white is
            // checked here; the comparison after the loop tells a rise from a drop.
            EXPECT_NE(places.Text()->Color(), white);
        }
    }
    // Both calls use the same count of 4, so only the direction can account for a different
    // colour.
    places.SetDiff(-4);
    const Engine::Color drop = places.Text()->Color();
    places.SetDiff(4);
    EXPECT_NE(places.Text()->Color(), drop);
}

TEST_F(LeaderboardTabPageTest, RowsShowTopIconsUpToTheThirdPlaceAndAnEmptyScoreAsZero) {
    LeaderboardScrollAdapter& adapter = Adapter();
    EXPECT_EQ(adapter.GetTopPlaceIcon(1)->Name(), "Icons/Leaderboard/Place1");
    EXPECT_EQ(adapter.GetTopPlaceIcon(3)->Name(), "Icons/Leaderboard/Place3");
    // The first place past the three icons, then the one below the first: neither may read outside
    // the list.
    EXPECT_FALSE(adapter.GetTopPlaceIcon(4));
    EXPECT_FALSE(adapter.GetTopPlaceIcon(0));

    adapter.ConnectData(Page(5), false);
    const auto rows = adapter.List().VisibleHolders();
    // All five rows are visible at once, so a holder's position here matches its record's position
    // in the page.
    ASSERT_EQ(rows.size(), 5u);
    // The cast holds because the list's CreateHolder makes no other kind of row.
    const auto& first = *static_cast<const LeaderboardRecordView*>(rows[0]);
    const auto& fourth = *static_cast<const LeaderboardRecordView*>(rows[3]);
    EXPECT_EQ(first.PlaceText(), "1");
    EXPECT_EQ(first.PlayerName(), "player 1");
    // The page gives rank 1 a score of 100 - 1.
    EXPECT_EQ(first.ScoreText(), "99");
    EXPECT_EQ(first.CustomPlaceIcon()->Name(), "Icons/Leaderboard/Place1");
    EXPECT_FALSE(fourth.CustomPlaceIcon());
    // No manager means no player id, and an empty id matches no owner.
    EXPECT_FALSE(first.IsMine());
    EXPECT_EQ(first.PreviewPlace(), 1);

    LeaderboardRecordView row;
    // A row outside any list, with a default look and no event styles, is enough to reach the
    // fallback for an empty score.
    row.SetData(Record(4, ""), {}, {});
    EXPECT_EQ(row.ScoreText(), "0");
}

TEST_F(LeaderboardTabPageTest, AMarkedPlacesRowIsTallerWithItsMarginAndARecycledOneIsNot) {
    const LeaderboardScrollAdapter& adapter = Adapter();
    LeaderboardRecordView row;
    LeaderboardRowLook marked;
    // The caption alone makes a row spaced; the place 10 of the record has no part in it, as the
    // adapter does not bind this row.
    marked.topPlaceSpacer = "Top 10";
    row.SetData(Record(10, "5"), marked, {});
    EXPECT_TRUE(row.IsSpaced());
    EXPECT_EQ(row.BottomMargin(), 8);
    EXPECT_EQ(adapter.RowHeight(row), 270);

    // Binding the same row again stands for recycling: the margin must go from 8 to 0 and the
    // height from 270 to 150.
    row.SetData(Record(11, "4"), {}, {});
    EXPECT_FALSE(row.IsSpaced());
    EXPECT_EQ(row.BottomMargin(), 0);
    EXPECT_EQ(adapter.RowHeight(row), 150);
}

// The shipped list carries the pull gesture: only a full pull down past its top, let go, asks
// for fresh data.
TEST_F(LeaderboardTabPageTest, TheListsPullAsksForARefreshOnlyWhenPulledFullyDownPastItsTop) {
    LeaderboardScrollAdapter& adapter = Adapter();
    Engine::SceneObject& list = *adapter.SceneObject();
    ASSERT_TRUE(list.GetComponent<Engine::UI::PullToRefresh>());
    // Taken from the component, so the cases below stay right if the scene's distance changes.
    const float full = list.GetComponent<Engine::UI::PullToRefresh>()->PullDistance();

    const struct {
        float fingerMove;
        // A negative move drags the finger down. A full pull or three times as much asks once, one
        // unit less asks for nothing, and neither does a move upwards or none at all.
        int requests;
    } cases[] = {{-full, 1}, {-3 * full, 1}, {-full + 1, 0}, {full, 0}, {3 * full, 0}, {0, 0}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.fingerMove);
        int asked = 0;
        // Lives for one pass of the loop, so each case counts only its own requests.
        const auto subscription = adapter.RefreshRequested.Subscribe([&asked] { ++asked; });
        using Engine::UI::PointerEvents;
        (void)PointerEvents::SendBeginDrag(list, {{}, {0, 500}, {}});
        (void)PointerEvents::SendDrag(list, {{}, {0, 500 + each.fingerMove}, {0, each.fingerMove}});
        (void)PointerEvents::SendEndDrag(list, {{}, {0, 500 + each.fingerMove}, {}});
        EXPECT_EQ(asked, each.requests);
    }
}

TEST_F(LeaderboardTabPageTest, OnlyAPullReleasedWithAPositiveSignAsksForARefresh) {
    LeaderboardScrollAdapter& adapter = Adapter();
    int asked = 0;
    const auto subscription = adapter.RefreshRequested.Subscribe([&asked] { ++asked; });
    // Zero is the boundary: a release without a direction must not ask for data.
    adapter.OnPullReleased(0);
    adapter.OnPullReleased(-1);
    EXPECT_EQ(asked, 0);
    // Half a unit is enough, as only the sign matters and not its size.
    adapter.OnPullReleased(0.5f);
    EXPECT_EQ(asked, 1);
}

TEST_F(LeaderboardTabPageTest, APodiumPlaceShowsItsRecordsNameAndHidesItWithoutOne) {
    LeaderboardPedestal& second = *screen->LeaderboardPage()->Pedestals()[1];
    const auto record = Record(2, "10");
    // Passed as another player's record, so the name comes from the record and not from an
    // account.
    second.Init(&record, false);
    EXPECT_EQ(second.PlayerName()->Text(), "player 2");
    EXPECT_TRUE(second.PlayerName()->SceneObject()->ActiveSelf());
    // Init must hide a label that the call before it has just shown.
    second.Init(nullptr, false);
    EXPECT_FALSE(second.PlayerName()->SceneObject()->ActiveSelf());
}

// A processor that keeps the previews it is asked for.
class AskedPreviews final : public LeaderboardRewardPreviewProcessor {
public:
    // Notes the place and type and returns no bubble, so the tests need no preview on screen.
    Engine::Ref<ChestPreviewBubble> RequestPreview(int target, const Engine::Vector3&, int type,
                                                   Callback, bool) override {
        asked.emplace_back(target, type);
        return {};
    }

    // Place and type of each request, in the order they came in.
    std::vector<std::pair<int, int>> asked;
};

RUNTIME_TYPE_NAME(AskedPreviews, "Game.Tests.AskedPreviews")

TEST_F(LeaderboardTabPageTest, ARowsPreviewButtonAsksOnceForItsPlaceAndReportsTheClick) {
    // Started first so that the click event checked further down is recorded.
    QuillKitInternal::Testing::StartQuillKit();
    const auto object = Engine::SceneObject::Create("Previews");
    const auto first = object->AddComponent<AskedPreviews>();
    const auto second = object->AddComponent<AskedPreviews>();
    LeaderboardRewardPreviewRequest request;
    Runtime::ConsoleCapture console;
    request.Initialize(first);
    // No place has been set yet, so this click must only log the message and leave the processor
    // alone.
    request.Click({});
    EXPECT_TRUE(first->asked.empty());
    EXPECT_EQ(console.Messages(),
              std::vector<std::string>{"Place is not set for LeaderboardRewardPreviewButton"});

    request.Initialize(second);
    // Giving the same processor twice must not double the request; the single pair expected below
    // proves it. The call before it has already replaced the first processor.
    request.Initialize(second);
    request.SetPlace(7);
    request.SetType(2);
    request.Click({});
    EXPECT_TRUE(first->asked.empty());
    EXPECT_EQ(second->asked, (std::vector<std::pair<int, int>>{{7, 2}}));
    const auto clicks = QuillKitInternal::Testing::TrackedEvents("ui_regatta_show_reward_final");
    // Two clicks were made but one event is expected, so the click without a place is not
    // reported.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].param1, 7);

    // A row takes its record's place and asks with the type 0.
    LeaderboardRecordView row;
    row.SetRewardsPreview(first);
    // SetData passes the record's rank on to the preview request, so the row never sets a place
    // itself.
    row.SetData(Record(4, "12"), {}, {});
    row.PressRewardPreview({});
    // The first processor was still empty until now, so its single pair can only come from the
    // row.
    EXPECT_EQ(first->asked, (std::vector<std::pair<int, int>>{{4, 0}}));
}

TEST_F(LeaderboardTabPageTest, APreviewWithoutTheEventsSettingsShowsNothing) {
    EXPECT_FALSE(LeaderboardPlaceRewardContent(1));
    // The failed lookup must not open the info screen as a side effect either.
    EXPECT_FALSE(UIScreenLayout::FindScreen<GameEventLeaderboardInfoScreen>());
}

}  // namespace
}  // namespace Game
