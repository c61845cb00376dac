#include "clans/screens/clan_page_scroll_adapter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clans/screens/pull_to_refresh_control.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/ui/pull_to_refresh.h"
#include "platform/runtime/type_info.h"

namespace Game::Clans {
namespace ClanPageScrollAdapterTests {

class NameRow final : public FoldableDataView<std::string, NameRow> {
public:
    int inits = 0;

    void Init(std::string name) override {
        ++inits;
        FoldableDataView::Init(std::move(name));
    }
};

class NameRowHolder final : public FoldableViewHolder<std::string, NameRow, NameRowHolder> {};

class NameList final : public ClanPageScrollAdapter<std::string, NameRow, NameRowHolder> {
public:
    std::vector<std::optional<std::string>> asked;
    FetchCallback answer;

    void Answer(std::optional<std::vector<std::string>> items, std::optional<std::string> next,
                bool isSuccess) {
        auto callback = std::move(answer);
        callback(std::move(items), std::move(next), isSuccess);
    }

    std::string EmptyDataFetchKey() const override { return "no_clans_found_key"; }

protected:
    void FetchData(const std::optional<std::string>& cursor, FetchCallback callback) override {
        asked.push_back(cursor);
        answer = std::move(callback);
    }
};

}  // namespace ClanPageScrollAdapterTests
}  // namespace Game::Clans

RUNTIME_TYPE_NAME(Game::Clans::ClanPageScrollAdapterTests::NameRow, "Tests.NameRow")
RUNTIME_TYPE_NAME(Game::Clans::ClanPageScrollAdapterTests::NameList, "Tests.NameList")

namespace Game::Clans {
namespace ClanPageScrollAdapterTests {

constexpr float kFold = 0.3f;

class ClanPageScrollAdapterTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    // A list of three rows in sight (of 100 each in a viewport of 300) over four authored rows.
    Engine::Ref<NameList> MakeList(bool loader = false) {
        _object = Engine::SceneObject::Create("ClansList");
        _object->SetActive(false);
        std::vector<Engine::Ref<Engine::SceneObject>> roots;
        for (int index = 0; index < 4; ++index) {
            const auto root =
                Engine::SceneObject::Create("Row" + std::to_string(index), _object->Transform());
            const auto view = root->AddComponent<NameRow>();
            view->SetFoldSettings({Engine::Ease::Linear, kFold}, {Engine::Ease::Linear, kFold});
            roots.push_back(root);
        }
        const auto list = _object->AddComponent<NameList>();
        _object->AddComponent<Engine::UI::PullToRefresh>();
        list->SetRows(roots, 300, 100, 40);
        if (loader) {
            _loader = Engine::SceneObject::Create("Loader", _object->Transform())
                          ->AddComponent<PullToRefreshControl>();
            list->SetLoaderOnEndPull(true);
        }
        _object->SetActive(true);
        StepFrame(0.01f);
        return list;
    }

    static std::vector<float> Scales(const NameList& list) {
        std::vector<float> scales;
        for (Engine::UI::ViewsHolder* holder : list.Rows().VisibleHolders()) {
            scales.push_back(
                static_cast<NameRowHolder*>(holder)->View()->Transform().LocalScale().y);
        }
        return scales;
    }

    // Three names in sight, unfolded.
    static void FillThree(NameList& list) {
        list.RetrieveDataAndUpdate();
        list.Answer(std::vector<std::string>{"Ada", "Bo", "Cy"}, "page2", true);
        StepFrames(10, 0.1f);
    }

    Engine::Ref<Engine::SceneObject> _object;
    Engine::Ref<PullToRefreshControl> _loader;
};

TEST_F(ClanPageScrollAdapterTest, ShowAndHideActOnlyOnAChangeAndARecycledRowCountsAsFolded) {
    const auto list = MakeList();
    FillThree(*list);
    NameRow& row = *static_cast<NameRowHolder*>(list->Rows().VisibleHolders()[0])->View();
    EXPECT_TRUE(row.IsShown());
    bool completed = false;
    EXPECT_EQ(row.Show(0, [&] { completed = true; }), 0);
    StepFrames(5, 0.1f);
    EXPECT_FALSE(completed);

    EXPECT_EQ(row.Hide(0, [&] { completed = true; }), kFold);
    StepFrames(4, 0.1f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(row.Transform().LocalScale().y, 0);
    completed = false;
    EXPECT_EQ(row.Hide(0, [&] { completed = true; }), 0);
    StepFrames(4, 0.1f);
    EXPECT_FALSE(completed);
    // Only the vertical scale folds.
    EXPECT_EQ(row.Transform().LocalScale().x, 1);

    // Replacing the items recycles the rows in sight: they stand as they are, counted folded, and
    // the next unfold starts from a fold.
    row.Show(0);
    StepFrames(4, 0.1f);
    list->SetItems({"Dee", "Eve", "Fay"});
    auto* holder = static_cast<NameRowHolder*>(list->Rows().VisibleHolders()[0]);
    EXPECT_EQ(holder->Data(), "Dee");
    EXPECT_EQ(holder->View()->Transform().LocalScale().y, 1);
    EXPECT_FALSE(holder->View()->IsShown());
    EXPECT_EQ(holder->View()->Hide(0), 0);
    EXPECT_EQ(holder->View()->Show(0), kFold);
    EXPECT_EQ(holder->View()->Transform().LocalScale().y, 0);
}

TEST_F(ClanPageScrollAdapterTest, ARowDestroyedMidFoldStopsWithoutItsCompletion) {
    const auto list = MakeList();
    FillThree(*list);
    NameRow& row = *static_cast<NameRowHolder*>(list->Rows().VisibleHolders()[0])->View();
    bool completed = false;
    row.Hide(0, [&] { completed = true; });
    StepFrame(0.1f);
    Engine::Object::Destroy(row.SceneObject().Get());
    StepFrames(5, 0.1f);
    EXPECT_FALSE(completed);
}

TEST_F(ClanPageScrollAdapterTest, ClearFoldsTheRowsInSightInTurnThenEmptiesOnTheGamesClock) {
    const auto list = MakeList();

    // An empty list only forgets its cursor.
    list->Clear();
    EXPECT_FALSE(list->IsClearPending());

    FillThree(*list);
    EXPECT_EQ(list->Cursor(), "page2");
    EXPECT_EQ(Scales(*list), (std::vector<float>{1, 1, 1}));
    list->Clear();
    EXPECT_EQ(list->Cursor(), std::nullopt);
    EXPECT_TRUE(list->IsClearPending());
    StepFrames(7, 0.01f);  // 0.07 s: the first row folds, the others wait their turn.
    std::vector<float> scales = Scales(*list);
    EXPECT_LT(scales[0], 1);
    EXPECT_EQ(scales[1], 1);
    EXPECT_EQ(scales[2], 1);
    StepFrames(5, 0.01f);  // 0.12 s
    scales = Scales(*list);
    EXPECT_LT(scales[1], 1);
    EXPECT_EQ(scales[2], 1);
    StepFrames(31, 0.01f);  // 0.43 s
    EXPECT_EQ(list->Count(), 3);
    StepFrames(3, 0.01f);  // 0.46 s
    EXPECT_EQ(list->Count(), 0);
    EXPECT_FALSE(list->IsClearPending());

    // The emptying waits on game time: at half speed it takes twice as long.
    FillThree(*list);
    Engine::Time::SetTimeScale(0.5f);
    list->Clear();
    StepFrames(60, 0.01f);
    EXPECT_EQ(list->Count(), 3);
    StepFrames(40, 0.01f);
    EXPECT_EQ(list->Count(), 0);
    Engine::Time::SetTimeScale(1);

    // Inactive, the list empties at once.
    FillThree(*list);
    _object->SetActive(false);
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(ClanPageScrollAdapterTest, APageDuringAnEmptyingReplacesTheOldItemsAndAFailureLetsItRun) {
    const auto list = MakeList();
    std::vector<std::optional<std::string>> keys;
    auto finished = list->DataFetchFinished.Subscribe(
        [&](IScrollPageAdapter& adapter) { keys.push_back(adapter.EmptyListMessageKey()); });
    std::vector<bool> started;
    auto starts =
        list->DataFetchStarted.Subscribe([&](bool refresh) { started.push_back(refresh); });

    FillThree(*list);
    list->Clear();
    list->RetrieveDataAndUpdate();
    list->Answer(std::nullopt, std::nullopt, false);
    EXPECT_TRUE(list->IsClearPending());
    EXPECT_EQ(list->Count(), 3);
    EXPECT_EQ(keys.back(), "pull_to_retry_key");

    list->RetrieveDataAndUpdate();
    list->Answer(std::vector<std::string>{"Gil"}, std::nullopt, true);
    EXPECT_FALSE(list->IsClearPending());
    EXPECT_EQ(list->Data(), (std::vector<std::string>{"Gil"}));
    EXPECT_EQ(keys.back(), std::nullopt);
    // The new row folds open.
    EXPECT_EQ(Scales(*list), (std::vector<float>{0}));
    StepFrames(5, 0.1f);
    EXPECT_EQ(Scales(*list), (std::vector<float>{1}));

    // A next page for a list that holds items is no refresh; the first one was.
    EXPECT_EQ(started, (std::vector<bool>{true, true, true}));
    list->SetItems({"Gil"});
    list->RetrieveDataAndUpdate();
    EXPECT_FALSE(started.back());
}

// Whoever answers a page keeps its callback until then; a list that goes meanwhile is freed all
// the same.
TEST_F(ClanPageScrollAdapterTest, AListThatGoesWhileItsPageIsAskedForIsFreed) {
    // Destroyed, the request held elsewhere: the late answer finds nothing.
    auto list = MakeList();
    list->RetrieveDataAndUpdate();
    NameList::FetchCallback pending = std::move(list->answer);
    std::weak_ptr<NameList> watched = list.Shared();
    list = {};
    Engine::Object::Destroy(_object.Get());
    _object = {};
    StepFrame();
    EXPECT_TRUE(watched.expired());
    pending(std::vector<std::string>{"Late"}, std::nullopt, true);

    // Dropped by a process reset, the request held by the list itself.
    list = MakeList();
    list->RetrieveDataAndUpdate();
    watched = list.Shared();
    list = {};
    _object = {};
    Restart();
    EXPECT_TRUE(watched.expired());
}

TEST_F(ClanPageScrollAdapterTest, AnEmptyOrFailedFirstPageNamesWhatTheListSays) {
    struct Case {
        std::optional<std::vector<std::string>> page;
        bool success;
        std::optional<std::string> key;
    };

    for (const Case& each : {Case{std::vector<std::string>{}, true, "no_clans_found_key"},
                             Case{std::nullopt, false, "pull_to_retry_key"},
                             Case{std::vector<std::string>{"Hal"}, true, std::nullopt}}) {
        Restart();
        const auto list = MakeList();
        list->RetrieveDataAndUpdate();
        EXPECT_EQ(list->asked, (std::vector<std::optional<std::string>>{std::nullopt}));
        list->Answer(each.page, std::nullopt, each.success);
        EXPECT_EQ(list->EmptyListMessageKey(), each.key);
    }
}

TEST_F(ClanPageScrollAdapterTest, PullsFromTheEndPageOnAndFromTheStartReloadWithTheLoadersRoom) {
    const auto list = MakeList(true);
    std::vector<float> pulls;
    auto pulled = list->PullReleased.Subscribe([&](float sign) { pulls.push_back(sign); });
    std::vector<bool> started;
    auto starts =
        list->DataFetchStarted.Subscribe([&](bool refresh) { started.push_back(refresh); });

    // Without a cursor a pull from the end only tells.
    list->OnPullReleased(-1);
    EXPECT_EQ(pulls, (std::vector<float>{-1}));
    EXPECT_TRUE(list->asked.empty());
    EXPECT_FALSE(_loader->IsRotating());

    FillThree(*list);
    list->OnPullReleased(-1);
    EXPECT_EQ(list->asked.back(), "page2");
    EXPECT_TRUE(_loader->IsRotating());
    EXPECT_EQ(list->BottomPadding(), 200);
    list->Answer(std::nullopt, "page2", false);
    EXPECT_EQ(list->BottomPadding(), 40);
    EXPECT_FALSE(_loader->IsRotating());
    EXPECT_EQ(list->Cursor(), "page2");

    list->OnPullReleased(-1);
    list->Answer(std::vector<std::string>{"Ivy", "Jo"}, std::nullopt, true);
    EXPECT_EQ(list->BottomPadding(), 40);
    EXPECT_EQ(list->Count(), 5);
    // The row that was last in sight ("Cy") now ends just above the bottom padding.
    EXPECT_NEAR(list->Rows().ContentPosition(), 300 - 40 - 300, 1e-3f);

    // A pull from the start empties with the folds and fetches the first page.
    started.clear();
    list->OnPullReleased(1);
    EXPECT_TRUE(list->IsClearPending());
    EXPECT_EQ(started, (std::vector<bool>{true}));
    EXPECT_EQ(list->asked.back(), std::nullopt);
    EXPECT_EQ(pulls.back(), 1);
}

// A drag scrolls the content within its ends; dragged on past the start (down) or the end (up)
// it pulls, and a pull of the gesture's distance or more is released with its sign as the finger
// lets go. Five rows of 100 and a padding of 40 in a viewport of 300 scroll from 0 down to -240.
TEST_F(ClanPageScrollAdapterTest, ADragPastAnEndPullsAndAFullPullIsReleasedWithItsSign) {
    const struct {
        float fingerMove;
        float content;
        std::vector<float> released;
    } cases[] = {{-100, 0, {}},   {-150, 0, {1}},    {100, -100, {}},
                 {240, -240, {}}, {390, -240, {-1}}, {300, -240, {}}};

    for (const auto& each : cases) {
        const auto list = MakeList(true);
        list->RetrieveDataAndUpdate();
        list->Answer(std::vector<std::string>{"Ada", "Bo", "Cy", "Di", "Ed"}, std::nullopt, true);
        StepFrames(10, 0.1f);
        std::vector<float> pulls;
        auto pulled = list->PullReleased.Subscribe([&](float sign) { pulls.push_back(sign); });

        using Engine::UI::PointerEvents;
        (void)PointerEvents::SendBeginDrag(*_object, {{}, {0, 500}, {}});
        (void)PointerEvents::SendDrag(*_object,
                                      {{}, {0, 500 + each.fingerMove}, {0, each.fingerMove}});
        EXPECT_NEAR(list->Rows().ContentPosition(), each.content, 1e-3f) << each.fingerMove;
        const float pull =
            std::abs(each.fingerMove + each.content) / list->PullGesture()->PullDistance();
        EXPECT_NEAR(_loader->Blend(), std::min(pull, 1.0f), 1e-3f) << each.fingerMove;
        (void)PointerEvents::SendEndDrag(*_object, {{}, {0, 500 + each.fingerMove}, {}});
        EXPECT_EQ(pulls, each.released) << each.fingerMove;
        EXPECT_EQ(_loader->Blend(), 0) << each.fingerMove;
        // A drag that did not begin on the list moves nothing.
        (void)PointerEvents::SendDrag(*_object, {{}, {0, 0}, {}});
        EXPECT_NEAR(list->Rows().ContentPosition(), each.content, 1e-3f) << each.fingerMove;
        // A pull from the start asks for the first page again; the fake's unanswered request
        // holds the list, so it is dropped before the next case makes a list of its own.
        list->answer = nullptr;
    }
}

}  // namespace ClanPageScrollAdapterTests
}  // namespace Game::Clans
