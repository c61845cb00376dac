#include "platform/engine/ui/recycling_list.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/tween/tween_test_support.h"

namespace Engine::UI {
namespace {

using ::testing::ElementsAre;

struct NumberHolder final : ViewsHolder {
    explicit NumberHolder(int serial) : serial(serial) {}

    int serial;
    int shown = -1;
};

// Items are numbers; every binding is written down as "holder serial:item".
class NumberList final : public RecyclingList<int, NumberHolder> {
public:
    std::vector<std::string> bindings;
    // Every holder let go, "holder serial:item it showed".
    std::vector<std::string> unbound;

    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (ViewsHolder* holder : VisibleHolders()) {
            shown.push_back(static_cast<NumberHolder*>(holder)->shown);
        }
        return shown;
    }

private:
    std::unique_ptr<NumberHolder> CreateHolder(int /*itemIndex*/) override {
        return std::make_unique<NumberHolder>(HoldersCount());
    }

    void UpdateHolder(NumberHolder& holder) override {
        holder.shown = Data()[holder.ItemIndex()];
        bindings.push_back(std::to_string(holder.serial) + ":" + std::to_string(holder.shown));
    }

    void OnBeforeRecycleOrDisableViewsHolder(ViewsHolder& holder) override {
        auto& number = static_cast<NumberHolder&>(holder);
        unbound.push_back(std::to_string(number.serial) + ":" + std::to_string(number.shown));
        number.shown = -1;
    }
};

std::vector<int> Numbers(int from, int count) {
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
        numbers.push_back(from + i);
    }
    return numbers;
}

class RecyclingListTest : public Testing::TweenTest, public ::testing::Test {
protected:
    RecyclingListTest() {
        // Three items of 100 fit the viewport of 300.
        list.SetLayout({300, 100, 0});
        list.ResetItems(Numbers(0, 1000));
        list.bindings.clear();
    }

    NumberList list;
};

TEST_F(RecyclingListTest, OnlyItemsInSightHaveHoldersAndLeavingOnesAreRecycled) {
    EXPECT_THAT(list.Shown(), ElementsAre(0, 1, 2));
    EXPECT_EQ(list.HoldersCount(), 3);

    // Half an item on: item 3 comes in partly, and needs a fourth holder.
    list.SetContentPosition(-50);
    EXPECT_THAT(list.Shown(), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(list.bindings, ElementsAre("3:3"));

    // Item 500 in the middle: the four holders show 499 to 501, bound again.
    list.bindings.clear();
    list.ScrollTo(500, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(list.ContentPosition(), 150 - 50050);
    EXPECT_THAT(list.Shown(), ElementsAre(499, 500, 501));
    EXPECT_EQ(list.bindings.size(), 3u);
    EXPECT_EQ(list.HoldersCount(), 4);
    EXPECT_EQ(list.MiddleItemIndex(), 500);
    EXPECT_EQ(list.GetHolder(500)->shown, 500);
    EXPECT_EQ(list.GetHolder(2), nullptr);

    // New items at the end show once in sight; replacing the items binds every holder again.
    list.ScrollTo(999);
    list.InsertItemsAtEnd({7, 8});
    EXPECT_THAT(list.Shown(), ElementsAre(999, 7, 8));
    list.bindings.clear();
    list.ResetItems(Numbers(2000, 1000));
    EXPECT_THAT(list.Shown(), ElementsAre(2999));
    EXPECT_EQ(list.bindings.size(), 1u);
    EXPECT_EQ(list.HoldersCount(), 4);
}

TEST_F(RecyclingListTest, InsertingAndRemovingAtAnIndexUnbindsAndBindsTheHoldersInSight) {
    list.InsertItem(1, 500);
    EXPECT_THAT(list.Shown(), ElementsAre(0, 500, 1));
    EXPECT_EQ(list.ItemsCount(), 1001);
    // Each holder is let go before it is bound again, and the holders keep their order.
    EXPECT_THAT(list.unbound, ElementsAre("0:0", "1:1", "2:2"));
    EXPECT_THAT(list.bindings, ElementsAre("0:0", "1:500", "2:1"));
    list.RemoveItem(0);
    EXPECT_THAT(list.Shown(), ElementsAre(500, 1, 2));
    // An index outside the list removes nothing; an insert past the end appends.
    list.RemoveItem(1001);
    list.RemoveItem(-1);
    EXPECT_EQ(list.ItemsCount(), 1000);
    list.InsertItem(5000, 7);
    EXPECT_EQ(list.Data().back(), 7);
    EXPECT_EQ(list.HolderOfItem(-1), nullptr);
}

TEST_F(RecyclingListTest, TheMiddleItemCountsHalfTheSpacingOnEachSide) {
    struct Case {
        float position;
        int middle;
    };

    // Items of 100 with 20 between them: item 1 spans 120 to 220 and owns 110 to 230.
    list.SetLayout({300, 100, 20});
    for (const Case& c : std::vector<Case>{{0, 1},
                                           {150 - 109, 0},
                                           {150 - 110, 1},
                                           {150 - 229, 1},
                                           {150 - 231, 2},
                                           {200, -1},
                                           {150 - 120 * 999 - 60, 999},
                                           {150 - 120 * 1000, -1}}) {
        SCOPED_TRACE(c.position);
        list.SetContentPosition(c.position);
        EXPECT_EQ(list.MiddleItemIndex(), c.middle);
    }
}

TEST_F(RecyclingListTest, ASmoothScrollReportsItsStepsAndDoesNotOverrideByDefault) {
    std::vector<float> steps;
    int done = 0;
    ASSERT_TRUE(list.SmoothScrollTo(
        10, 1, 0, 0,
        [&](float t) {
            steps.push_back(t);
            return true;
        },
        [&] { ++done; }, false, [](float t) { return t * t; }));
    EXPECT_FALSE(list.SmoothScrollTo(20, 1, 0, 0, {}, {}));
    StepFrame();
    // A quarter of the time, eased to a sixteenth of the way.
    EXPECT_FLOAT_EQ(list.ContentPosition(), -1000.0f / 16);
    StepFrames(3);
    EXPECT_THAT(steps, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(list.ContentPosition(), -1000);
    EXPECT_EQ(list.MiddleItemIndex(), 11);
    EXPECT_FALSE(list.IsSmoothScrolling());

    // A step that answers false stops the scroll where it is, without its end.
    ASSERT_TRUE(list.SmoothScrollTo(
        0, 1, 0, 0, [](float t) { return t < 0.5f; }, [&] { ++done; }));
    StepFrames(4);
    EXPECT_FLOAT_EQ(list.ContentPosition(), -500);
    EXPECT_FALSE(list.IsSmoothScrolling());
    EXPECT_EQ(done, 1);
    // Overriding a running scroll replaces it.
    ASSERT_TRUE(list.SmoothScrollTo(0, 1, 0, 0, {}, {}));
    ASSERT_TRUE(list.SmoothScrollTo(
        2, 1, 0, 0, {}, [&] { ++done; }, true));
    StepFrames(4);
    EXPECT_FLOAT_EQ(list.ContentPosition(), -200);
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace Engine::UI
