#include "platform/engine/ui/pull_to_refresh.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/recycling_list.h"

namespace Engine::UI {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The content of a list of five rows of 100 in a viewport of 300 lies between -200 and 0; a pull
// of 150 past an end is a full one.
TEST(PullToRefreshFollowTest, TheContentFollowsTheFingerWithinItsEndsAndTheRestPulls) {
    const struct {
        float start, fingerMove, lowest, distance;
        PullToRefresh::Step step;
    } cases[] = {
        // Down from the start pulls at once; up scrolls on.
        {0, -100, -200, 150, {0, 100.0f / 150}},
        {0, -150, -200, 150, {0, 1}},
        {0, 100, -200, 150, {-100, 0}},
        // Up past the end pulls from the end; down from the middle only scrolls back.
        {-100, 250, -200, 150, {-200, -1}},
        {-100, -60, -200, 150, {-40, 0}},
        {-100, -400, -200, 150, {0, 2}},
        // Content shorter than the viewport holds still: every move pulls.
        {0, 75, 50, 150, {0, -0.5f}},
        // Content left past its end by a shrunk list starts from the end.
        {-500, 0, -100, 150, {-100, 0}},
        // Moves and distances that are not numbers, or no distance, pull nothing; an end that is
        // not a number holds the content still.
        {-100, kNaN, -200, 150, {-100, 0}},
        {-100, kInf, -200, 150, {-100, 0}},
        {kNaN, -100, -200, 150, {0, 100.0f / 150}},
        {-100, -100, kNaN, 150, {0, 100.0f / 150}},
        {0, -100, -200, 0, {0, 0}},
        {0, -100, -200, kNaN, {0, 0}},
    };

    for (const auto& each : cases) {
        const PullToRefresh::Step step =
            PullToRefresh::Follow(each.start, each.fingerMove, each.lowest, each.distance);
        EXPECT_NEAR(step.contentPosition, each.step.contentPosition, 1e-4f)
            << each.start << " " << each.fingerMove << " " << each.lowest;
        EXPECT_NEAR(step.pull, each.step.pull, 1e-4f)
            << each.start << " " << each.fingerMove << " " << each.lowest;
    }
}

TEST(PullToRefreshReleaseTest, OnlyAFullPullIsReleasedWithTheSignOfItsEnd) {
    const struct {
        float pull;
        std::optional<float> sign;
    } cases[] = {{0, std::nullopt},   {0.99f, std::nullopt}, {-0.99f, std::nullopt},
                 {1, 1.0f},           {-1, -1.0f},           {7, 1.0f},
                 {-7, -1.0f},         {kInf, 1.0f},          {-kInf, -1.0f},
                 {kNaN, std::nullopt}};

    for (const auto& each : cases) {
        EXPECT_EQ(PullToRefresh::ReleasedSign(each.pull), each.sign) << each.pull;
    }
}

struct RowHolder final : ViewsHolder {};

class RowList final : public RecyclingList<int, RowHolder> {
public:
    RowList() {
        SetLayout({300, 100, 0});
        ResetItems({1, 2, 3, 4, 5});
    }

private:
    std::unique_ptr<RowHolder> CreateHolder(int /*itemIndex*/) override {
        return std::make_unique<RowHolder>();
    }

    void UpdateHolder(RowHolder& /*holder*/) override {}
};

class PullToRefreshTest : public Testing::SceneTest, public ::testing::Test {
protected:
    PullToRefreshTest() {
        _object = SceneObject::Create("List");
        _object->AddComponent<PullToRefresh>();
    }

    // Drags the list's object from y 500 by `fingerMove` and lets go.
    void Drag(float fingerMove) {
        (void)PointerEvents::SendBeginDrag(*_object, {{}, {0, 500}, {}});
        (void)PointerEvents::SendDrag(*_object, {{}, {0, 500 + fingerMove}, {0, fingerMove}});
        (void)PointerEvents::SendEndDrag(*_object, {{}, {0, 500 + fingerMove}, {}});
    }

    PullToRefresh::Binding Connect(RecyclingListBase* list, float endPadding = 0) {
        auto binding = PullToRefresh::Connect(
            *_object, list, [this](float sign) { released.push_back(sign); },
            [endPadding] { return endPadding; });
        _cancelled = binding.Gesture()->Cancelled.Subscribe([this] { ++cancelled; });
        _pulled =
            binding.Gesture()->Pulled.Subscribe([this](float pull) { pulls.push_back(pull); });
        return binding;
    }

    Ref<SceneObject> _object;
    std::vector<float> released;
    std::vector<float> pulls;
    int cancelled = 0;
    Runtime::ScopedSubscription _cancelled;
    Runtime::ScopedSubscription _pulled;
};

TEST_F(PullToRefreshTest, TheBoundListScrollsAndAFullPullPastAnEndIsReleasedAsTheFingerLetsGo) {
    RowList list;
    const PullToRefresh::Binding binding = Connect(&list, 50);

    // The end padding lengthens the content to 550: it scrolls down to -250.
    Drag(200);
    EXPECT_EQ(list.ContentPosition(), -200);
    Drag(100);
    EXPECT_EQ(list.ContentPosition(), -250);
    EXPECT_NEAR(pulls.back(), -50.0f / 150, 1e-4f);
    EXPECT_EQ(cancelled, 2);
    EXPECT_TRUE(released.empty());
    Drag(150);
    EXPECT_EQ(released, std::vector<float>{-1});
    Drag(-400);
    EXPECT_EQ(list.ContentPosition(), 0);
    EXPECT_EQ(released, (std::vector<float>{-1, 1}));

    // A drag that did not begin on the list, or while its dragging is off, does nothing.
    (void)PointerEvents::SendDrag(*_object, {{}, {0, 0}, {}});
    (void)PointerEvents::SendEndDrag(*_object, {{}, {0, 0}, {}});
    list.SetDragEnabled(false);
    Drag(-400);
    list.SetDragEnabled(true);
    EXPECT_EQ(released.size(), 2U);
    EXPECT_EQ(cancelled, 3);
}

TEST_F(PullToRefreshTest, WithoutAListEveryDragPullsAndAGoneBindingLetsGoOfItsList) {
    {
        const PullToRefresh::Binding binding = Connect(nullptr);
        Drag(-150);
        Drag(150);
        Drag(-149);
        EXPECT_EQ(released, (std::vector<float>{1, -1}));
        EXPECT_EQ(cancelled, 1);
    }
    RowList list;
    {
        const PullToRefresh::Binding binding = Connect(&list);
        Drag(100);
        EXPECT_EQ(list.ContentPosition(), -100);
    }
    // Let go, the gesture moves the list no more.
    Drag(100);
    EXPECT_EQ(list.ContentPosition(), -100);
    EXPECT_FALSE(PullToRefresh::Connect(*SceneObject::Create("Plain"), &list, {}).Gesture());
}

}  // namespace
}  // namespace Engine::UI
