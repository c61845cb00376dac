#include "missions/passes/mine_pass_track.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/story/missions_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "save/mine_pass_container.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/mine_pass_settings.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Level 1 needs nothing, level 2 30 points, every later level 40.
const std::string kMinePassSettings = R"({"_minePassSettings": {"_minePasses": [
    {"_minePassId": "mine", "_loadAmountTargets": [0, 30, 40]}]}})";

class MinePassTrackTest : public Testing::MissionsTest {
protected:
    MinePassTrackTest() {
        Engine::Tweens::Install();
        Testing::InstallSettings(kMinePassSettings);
        // Three carts of 300 fit the viewport: the middle one and one on each side.
        adapter.SetLayout({900, 300, 0});
    }

    const MinePassConfig& Config() const { return *GameSettings::Get().GetMinePassConfig("mine"); }

    // The container at `level` with `points` loaded.
    void SetLevel(int level, int points = 0) {
        const int target = Config().GetPointsAmountTarget(level);
        container.InitPassData("mine", level, target, MinePassRewards{});
        static_cast<void>(container.AddPoints(points, target));
    }

    static std::vector<const MinePassView*> Carts(const MinePassViewAdapter& adapter) {
        std::vector<const MinePassView*> carts;
        for (Engine::UI::ViewsHolder* holder : adapter.VisibleHolders()) {
            carts.push_back(&static_cast<MinePassViewHolder*>(holder)->PassView());
        }
        return carts;
    }

    static std::vector<std::string> Counters(const MinePassViewAdapter& adapter) {
        std::vector<std::string> counters;
        for (const MinePassView* cart : Carts(adapter)) {
            counters.push_back(std::to_string(cart->Model()->Level()) + ":" + cart->CounterText());
        }
        return counters;
    }

    MinePassContainer container;
    MinePassViewAdapter adapter;
};

TEST_F(MinePassTrackTest, TheTrackStartsOneLevelBeforeTheCurrentOne) {
    struct Case {
        int level;
        int firstLevel;
        int focused;
    };

    for (const Case& c : std::vector<Case>{{1, 1, 0}, {2, 1, 1}, {7, 6, 1}}) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level);
        adapter.Create(Config(), container);
        ASSERT_EQ(adapter.Data().size(), 50u);
        EXPECT_EQ(adapter.Data().front().Level(), c.firstLevel);
        EXPECT_EQ(adapter.Data().back().Level(), c.firstLevel + 49);
        EXPECT_EQ(adapter.Data().back().ListIndex(), 49);
        EXPECT_EQ(adapter.MiddleItemIndex(), c.focused);
        ASSERT_TRUE(adapter.GetFocusedView());
        EXPECT_TRUE(adapter.GetFocusedView()->IsCurrent());
    }
}

TEST_F(MinePassTrackTest, CartsShowTheirLevelsAsTheContainerStands) {
    // Level 2 with 10 of its 30 points: level 1 done, level 3 still locked.
    SetLevel(2, 10);
    adapter.Create(Config(), container);
    EXPECT_THAT(Counters(adapter), ElementsAre("1:0/0", "2:10/30", "3:0/40"));
    const auto carts = Carts(adapter);
    EXPECT_FLOAT_EQ(carts[0]->Progress(), 1);
    EXPECT_NEAR(carts[1]->Progress(), 1.0f / 3, 1e-5);
    EXPECT_FLOAT_EQ(carts[2]->Progress(), 0);
    // Only the current cart shows its front side.
    EXPECT_FLOAT_EQ(carts[1]->Dithering(), 0);
    EXPECT_FLOAT_EQ(carts[2]->Dithering(), 1);

    // A current level whose target is 0 is drawn as a full cart.
    SetLevel(1);
    adapter.Create(Config(), container);
    EXPECT_FLOAT_EQ(adapter.GetFocusedView()->Progress(), 1);
    EXPECT_EQ(adapter.GetFocusedView()->CounterText(), "0/0");
}

TEST_F(MinePassTrackTest, LoadingTheCurrentCartCallsBackOnlyWhenAnimated) {
    SetLevel(3, 10);
    adapter.Create(Config(), container);
    MinePassView& cart = *adapter.GetFocusedView();
    int completed = 0;
    int loaded = 0;
    cart.LoadAnimationCompleted.Add([&] { ++loaded; });
    cart.UpdateView(false, [&] { ++completed; });
    StepFrames(10, 0.25f);
    EXPECT_EQ(completed, 0);

    // The cart fills up: the counter counts to the target, the front side fades away at the end.
    static_cast<void>(container.AddPoints(30, 40));
    cart.UpdateView(true, [&] { ++completed; });
    StepFrames(2, 0.25f);
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(cart.Dithering(), 0);
    StepFrames(4, 0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(cart.CounterText(), "40/40");
    EXPECT_FLOAT_EQ(cart.Progress(), 1);
    EXPECT_FLOAT_EQ(cart.Dithering(), 1);
}

TEST_F(MinePassTrackTest, SteppingFromTheSecondToLastItemAppendsTwoLevels) {
    // The list of levels 48 to 97, re-centred once the player has reached level 96 (index 48)
    // with half its points.
    SetLevel(49);
    adapter.Create(Config(), container);
    SetLevel(96, 20);
    adapter.ReCenter();
    ASSERT_EQ(adapter.MiddleItemIndex(), 48);
    int focused = 0;
    adapter.OnItemFocused.Add([&] { ++focused; });
    adapter.ToNextElement();
    ASSERT_EQ(adapter.Data().size(), 52u);
    EXPECT_EQ(adapter.Data()[50].Level(), 98);
    EXPECT_EQ(adapter.Data()[51].ListIndex(), 51);
    StepFrames(4, 0.25f);
    EXPECT_EQ(focused, 0);
    // The carts in sight turn while the list scrolls.
    for (const MinePassView* cart : Carts(adapter)) {
        EXPECT_EQ(cart->CartRotation(), (Engine::Vector3{0, 90, -12}));
    }
    // A second step while one runs does nothing.
    adapter.ToNextElement();
    StepFrames(2, 0.25f);
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(adapter.MiddleItemIndex(), 49);
    EXPECT_EQ(adapter.GetFocusedView()->Model()->Level(), 97);

    // The completed cart's holder now shows the locked level 98 from empty: recycled carts are
    // reset. Only the carts in sight (and one spare) were ever made.
    EXPECT_THAT(Counters(adapter), ElementsAre("96:20/40", "97:0/40", "98:0/40"));
    const MinePassView& next = *Carts(adapter).back();
    EXPECT_FLOAT_EQ(next.Progress(), 0);
    EXPECT_FLOAT_EQ(next.Dithering(), 1);
    EXPECT_LE(adapter.HoldersCount(), 4);
}

TEST_F(MinePassTrackTest, RubberAndSwingPutTheContentBackWhereItWas) {
    SetLevel(3);
    adapter.Create(Config(), container);
    const float x = adapter.ContentPosition();
    adapter.ApplyRubberEffect(-1);
    StepFrames(2, 0.15f);
    EXPECT_FLOAT_EQ(adapter.ContentPosition(), x - 50);
    StepFrames(3, 0.15f);
    EXPECT_FLOAT_EQ(adapter.ContentPosition(), x);

    adapter.AnimateListSwing(30, 0.2f, Engine::Ease::Linear, 3);
    StepFrames(1, 0.2f);
    EXPECT_FLOAT_EQ(adapter.ContentPosition(), x + 30);
    StepFrames(3, 0.2f);
    EXPECT_FLOAT_EQ(adapter.ContentPosition(), x);
    EXPECT_EQ(adapter.GetFocusedView()->Model()->Level(), 3);
}

}  // namespace
}  // namespace Game
