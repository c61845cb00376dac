/*
 * Tests the list modules against a list of plain rows, moved by content position or by row number.
 * The Module helper fixes the order the list-following modules need: settings, then the list, then
 * activation and one frame. The click test needs no list and builds its view by hand.
 */
#include "hud/recycler_modules.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween_test_support.h"

namespace Sunmeadow::UI {
namespace {

struct Row final : Engine::UI::ViewsHolder {};

// Rows of 100 in a viewport of 300.
class Rows final : public Engine::UI::RecyclingList<int, Row> {
public:
    explicit Rows(int count) {
        // Three rows fit the viewport, so scrolling to row 5 takes row 0 out of sight.
        SetLayout({300, 100, 0});
        ResetItems(std::vector<int>(static_cast<std::size_t>(count), 0));
    }

private:
    std::unique_ptr<Row> CreateHolder(int) override { return std::make_unique<Row>(); }

    void UpdateHolder(Row&) override {}
};

using Follower = RecyclerEdgeFollower<Rows>;
using Trigger = RecyclerPositionAnchorTrigger<Rows>;

class RecyclerModulesTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    template <class TModule>
    Engine::Ref<TModule> Module(Rows& rows, const std::function<void(TModule&)>& setUp) {
        auto object = Engine::SceneObject::Create("Module");
        object->SetActive(false);
        auto module = object->AddComponent<TModule>();
        // Settings come before the list because SetRecyclerScroll subscribes and forces an update
        // at once, even on an inactive object; in the other order that update would run on
        // defaults.
        setUp(*module);
        module->SetRecyclerScroll(&rows);
        object->SetActive(true);
        StepFrame();
        return module;
    }
};

TEST_F(RecyclerModulesTest, TheFollowerSticksToItsItemWhileInSightAndHoldsAtItsLimit) {
    Rows rows(10);
    const auto follower =
        Module<Follower>(rows, [](Follower& each) { each.Configure(true, 10, false, 0); });
    EXPECT_FLOAT_EQ(follower->Shift(), 10 - 50);
    EXPECT_TRUE(follower->SceneObject()->ActiveSelf());
    // The start's own update comes before the shift; the next scroll places it.
    EXPECT_FLOAT_EQ(follower->Transform().LocalPosition().y, 0);
    // The offset of row 0 is 0 and the shift is 10 - 100 * 0.5 = -40, so the position becomes 0 +
    // 40.
    rows.SetContentPosition(0);
    EXPECT_FLOAT_EQ(follower->Transform().LocalPosition().y, 40);
    // The first item out of sight: hidden, and back with it.
    rows.ScrollTo(5);
    EXPECT_FALSE(follower->SceneObject()->ActiveSelf());
    rows.ScrollTo(0);
    EXPECT_TRUE(follower->SceneObject()->ActiveSelf());

    // At the start edge the limit is a lower bound: the free position 40 is below 100 and is
    // raised to it.
    const auto frozen =
        Module<Follower>(rows, [](Follower& each) { each.Configure(true, 10, true, 100); });
    rows.SetContentPosition(0);
    EXPECT_FLOAT_EQ(frozen->Transform().LocalPosition().y, 100);
}

TEST_F(RecyclerModulesTest, AFollowerOfTheEndOfAnEmptyListHides) {
    Rows rows(0);
    const auto follower =
        Module<Follower>(rows, [](Follower& each) { each.Configure(false, 0, false, 0); });
    // The last index of an empty list is -1. Start still works out the shift after hiding the
    // object: 0 + 100 * 1.
    EXPECT_FALSE(follower->SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(follower->Shift(), 100);
}

TEST_F(RecyclerModulesTest, TheAnchorTriggerReportsEachCrossingOnce) {
    Rows rows(10);
    auto anchor = Engine::SceneObject::Create("Anchor");
    anchor->Transform().SetPosition({0, 50, 0});
    const auto trigger = Module<Trigger>(rows, [&](Trigger& each) {
        each.SetAnchor(anchor, {0, 10});
    });
    // Nothing is missed by subscribing this late: the element starts at y 0, below 50 + 10 = 60,
    // which matches the trigger's initial state.
    std::vector<bool> reported;
    const auto changed =
        trigger->OnPositionChanged.Subscribe([&](bool state) { reported.push_back(state); });
    // Below the anchor's point: nothing yet; then over it twice, and back.
    rows.SetContentPosition(-10);
    // Moving the element reports nothing until a scroll makes the trigger compare again; 60 counts
    // as reached, as the comparison includes equality.
    trigger->Transform().SetPosition({0, 60, 0});
    rows.SetContentPosition(-20);
    trigger->Transform().SetPosition({0, 80, 0});
    rows.SetContentPosition(-30);
    trigger->Transform().SetPosition({0, 0, 0});
    rows.SetContentPosition(-40);
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

class ItemView final : public InteractableDataView<std::string, ItemView> {};

TEST_F(RecyclerModulesTest, ADataViewReportsItsClicksWithItselfWhileEnabled) {
    auto object = Engine::SceneObject::Create("Item");
    object->SetActive(false);
    auto button = object->AddComponent<Loomwork::UI::LoomButton>();
    auto view = object->AddComponent<ItemView>();
    // The button has to be there before activation, since OnEnable is where the view subscribes to
    // it.
    view->SetButton(button);
    view->Init("clan");
    object->SetActive(true);
    std::vector<std::string> clicked;
    const auto subscription = view->Clicked.Subscribe([&](ItemView& item) {
        EXPECT_EQ(&item, view.Get());
        clicked.push_back(item.Data());
    });
    button->OnClick.Raise();
    object->SetActive(false);
    button->OnClick.Raise();
    EXPECT_EQ(clicked, (std::vector<std::string>{"clan"}));
}

}  // namespace
}  // namespace Sunmeadow::UI
