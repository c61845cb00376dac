/*
 * Tests the mine pass reward strip at three levels: the factory that turns a reward history into a
 * row of models, the look of a single cell, and the adapter that scrolls and animates the cells.
 * Histories come from Level, while States and NewCount reduce a list of models to a string or a
 * number that can be compared. The tests advance tweens by hand through Update, so the moments
 * they check are fixed. The last test covers the load price arithmetic alone and needs no fixture.
 */
#include "events_ui/mine_pass_rewards_strip.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events_ui/game_event_screen_mine_pass_page.h"
#include "events_ui/mine_pass_reward_models.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/json_codec.h"
#include "settings/mine_pass_settings.h"

namespace Game {
namespace {

// One history entry: `free` wood rewards and `premium` gold rewards.
MinePassRewards Level(int free, int premium) {
    // The record is filled by field name through the JSON codec. Level(2, 1) gives two Wood
    // entries of 40 under _rewards and one Gold entry of 5 under _premiumRewards.
    std::string json = R"({"_rewards": [)";
    for (int i = 0; i < free; ++i) {
        // The comma goes in front of each entry but the first, so a count of 0 leaves an empty
        // array and no comma trails.
        json += std::string(i ? "," : "") + R"({"_resourceType": "Wood", "_amount": 40})";
    }
    json += R"(], "_premiumRewards": [)";
    for (int i = 0; i < premium; ++i) {
        json += std::string(i ? "," : "") + R"({"_resourceType": "Gold", "_amount": 5})";
    }
    json += "]}";
    MinePassRewards rewards;
    Runtime::PopulateFromJsonText(json, Runtime::RecordRef(rewards));
    return rewards;
}

// "C P c p": the models' states, real ones in capitals, placeholders in small letters.
std::string States(const std::vector<MinePassRewardModel>& models) {
    std::string text;
    for (const MinePassRewardModel& model : models) {
        const bool premium = model.IsPremium();
        // IsFake picks the case and IsPremium the letter, so a real free reward beside a premium
        // placeholder reads Cp.
        text += model.IsFake() ? (premium ? 'p' : 'c') : (premium ? 'P' : 'C');
    }
    return text;
}

// Tells how many models are New, not where they stand; a test that cares about position checks the
// indices itself.
int NewCount(const std::vector<MinePassRewardModel>& models) {
    int count = 0;
    for (const MinePassRewardModel& model : models) {
        count += model.AnimationType() == MinePassRewardAnimationType::New ? 1 : 0;
    }
    return count;
}

class MinePassRewardsStripTest : public Testing::BuildingsTest {
protected:
    // The tween engine is installed here because the adapter tests drive their scrolling and
    // bouncing through Tweens::Update.
    MinePassRewardsStripTest() {
        Start("{}");
        Engine::Tweens::Install();
    }
};

TEST_F(MinePassRewardsStripTest, TheStripPairsFreeWithPremiumRewardsAndPadsWithPlaceholders) {
    struct Case {
        const char* name;
        std::vector<MinePassRewards> history;
        std::string states;
    };

    // The letters read in pairs, one free and one premium slot to a column. Three free rewards
    // give 3 real columns and 5 padded ones, 16 letters in all. Seven give 7 real columns and
    // still 2 padded ones, 18 letters, so the padding does not simply fill up to eight columns.
    const std::vector<Case> cases = {
        {"an empty history: eight placeholder pairs", {}, "cpcpcpcpcpcpcpcp"},
        // The third free reward's partner is a hidden premium slot, then 8 - 3 extra pairs.
        {"three free, two premium", {Level(1, 1), Level(1, 1), Level(1, 0)}, "CPCPCpcpcpcpcpcp"},
        {"seven free, no premium", {Level(7, 0)}, "CpCpCpCpCpCpCpcpcp"},
    };
    for (const Case& each : cases) {
        // Each case needs its own factory, because a factory remembers the reward counts of its
        // previous build.
        MinePassRewardsModelFactory factory;
        EXPECT_EQ(States(factory.CreateViewData(each.history, false)), each.states) << each.name;
    }
}

TEST_F(MinePassRewardsStripTest, OnlyTheRewardsReceivedSinceTheLastBuildAreNew) {
    MinePassRewardsModelFactory factory;
    std::vector<MinePassRewards> history = {Level(1, 1), Level(1, 1)};
    // Nothing was built before, so both pairs count as new, 2 x 2 = 4 models. The same history
    // built again adds nothing and gives 0.
    EXPECT_EQ(NewCount(factory.CreateViewData(history, true)), 4);
    EXPECT_EQ(NewCount(factory.CreateViewData(history, true)), 0);
    history.push_back(Level(1, 1));
    const std::vector<MinePassRewardModel> models = factory.CreateViewData(history, true);
    ASSERT_EQ(NewCount(models), 2);
    // Two earlier columns of two models put the third pair at indices 4 and 5, and the count of 2
    // above leaves no other model New.
    EXPECT_EQ(models[4].AnimationType(), MinePassRewardAnimationType::New);
    EXPECT_EQ(models[5].AnimationType(), MinePassRewardAnimationType::New);
    // A build without the animation still moves the counts on.
    history.push_back(Level(1, 1));
    EXPECT_EQ(NewCount(factory.CreateViewData(history, false)), 0);
    EXPECT_EQ(NewCount(factory.CreateViewData(history, true)), 0);
}

TEST_F(MinePassRewardsStripTest, PremiumCellsAreLockedAndOfferThePremiumUntilItIsBought) {
    // The case table below keeps pointers to these three models, so they have to outlive it.
    const MinePassRewardModel premium = MinePassRewardModel::Of(
        RewardSettings(ResourceType::Gold, 5), MinePassRewardState::Premium);
    const MinePassRewardModel hidden =
        MinePassRewardModel::Placeholder(MinePassRewardState::HiddenPremium);
    const MinePassRewardModel common = MinePassRewardModel::Of(
        RewardSettings(ResourceType::Wood, 40), MinePassRewardState::Common);

    struct Case {
        const char* name;
        const MinePassRewardModel* model;
        bool bought;
        MinePassRewardCellLook look;
    };

    // Flags that a case does not name keep the defaults of the struct. Buying the pass swaps the
    // small lock and the tap of a real premium reward for a checkmark, while a hidden slot loses
    // its lock and tap and gains nothing.
    const std::vector<Case> cases = {
        {"a premium reward, not bought",
         &premium,
         false,
         {.amountShown = true,
          .outline = true,
          .lockIconSmall = true,
          .premiumScheme = true,
          .clickable = true}},
        {"a premium reward, bought",
         &premium,
         true,
         {.amountShown = true, .outline = true, .checkmark = true, .premiumScheme = true}},
        {"a hidden premium slot, not bought",
         &hidden,
         false,
         {.lockIcon = true, .premiumScheme = true, .clickable = true}},
        {"a hidden premium slot, bought", &hidden, true, {.premiumScheme = true}},
        {"a free reward",
         &common,
         false,
         {.amountShown = true, .outline = true, .checkmark = true}},
    };
    for (const Case& each : cases) {
        MinePassRewardCellLook look = LookOf(*each.model, each.bought);
        // The settings hold no icons here.
        look.iconShown = false;
        EXPECT_EQ(look, each.look) << each.name;
    }
}

TEST_F(MinePassRewardsStripTest, AnUnknownRewardStateShowsAsAHiddenFreeSlot) {
    // The cast produces a state the mapping does not know, which must take the fallback. The
    // second check shows that a known hidden state still reaches its own counterpart.
    EXPECT_EQ(MinePassRewardsUtils::ToProductViewState(static_cast<MinePassRewardState>(7)),
              ProductViewItem::ProductViewState::HiddenCommon);
    EXPECT_EQ(MinePassRewardsUtils::ToProductViewState(MinePassRewardState::HiddenPremium),
              ProductViewItem::ProductViewState::HiddenPremium);
}

TEST_F(MinePassRewardsStripTest, TheStripScrollsBackFromItsLastRealReward) {
    struct Case {
        const char* name;
        std::vector<MinePassRewards> history;
        // The column the strip ends at, or -1 when it does not scroll.
        int column;
    };

    // With two models to a column, halving a model index gives its column: 12 - 8 = 4 is column 2,
    // and 11 - 6 = 5 rounds down to column 2 as well.
    const std::vector<Case> cases = {
        {"nothing received", {}, -1},
        // The last real model is the 7th free one at 12; free ones outnumber: 8 back.
        {"seven free", {Level(7, 0)}, 2},
        // The last real model is the 6th premium one at 11; as many premium: 6 back.
        {"six pairs", {Level(6, 6)}, 2},
        {"three pairs stay in sight", {Level(3, 3)}, -1},
    };
    for (const Case& each : cases) {
        MinePassRewardsAdapter adapter;
        adapter.SetLayout({300, 100, 0});
        MinePassRewardsModelFactory factory;
        adapter.SetItems(factory.CreateViewData(each.history, false));
        // One step of a full second carries the scroll to its end before the position is read.
        Engine::Tweens::Update(1, 1);
        // A scrolled strip rests at minus the column's offset plus 0.01 x 300 = 3, so it stops 3
        // units short of that offset. An unscrolled one stays at 0.
        const float expected = each.column < 0 ? 0 : -adapter.ItemOffset(each.column) + 0.01f * 300;
        EXPECT_FLOAT_EQ(adapter.ContentPosition(), expected) << each.name;
    }
}

TEST_F(MinePassRewardsStripTest, PremiumCellsBounceInTurnAndRefreshTogether) {
    MinePassRewardsAdapter adapter;
    adapter.SetLayout({1000, 100, 0});
    MinePassRewardsModelFactory factory;
    adapter.SetItems(factory.CreateViewData({Level(1, 1), Level(1, 1)}, false));
    adapter.PlayPremiumUnlockAnimation();
    std::vector<MinePassRewardView*> premium;
    adapter.ForEachVisibleCell([&](MinePassRewardView& view, int index) {
        // The index handed over with a cell also addresses Models(), which is how a view is
        // matched to its state.
        if (adapter.Models()[index].State() == MinePassRewardState::Premium) {
            premium.push_back(&view);
        }
    });
    // Padding slots do not have the Premium state, so two pairs give two cells. The assert also
    // keeps the indexing below within bounds.
    ASSERT_EQ(premium.size(), 2u);
    // At 0.05 s the first cell is already growing while the second still waits its turn. The next
    // step brings the time to 0.16 s, past the shared refresh and into the second cell's bounce.
    Engine::Tweens::Update(0.05f, 0.05f);
    EXPECT_GT(premium[0]->RootScale(), 1);
    EXPECT_FLOAT_EQ(premium[1]->RootScale(), 1);
    EXPECT_EQ(premium[1]->StarsPlays(), 0);
    Engine::Tweens::Update(0.11f, 0.11f);
    // Both refresh 0.15 s after the call, whatever their delay.
    EXPECT_EQ(premium[0]->StarsPlays(), 1);
    EXPECT_EQ(premium[1]->StarsPlays(), 1);
    EXPECT_GT(premium[1]->RootScale(), 1);
}

TEST(MinePassLoadPriceTest, ALoadSpendsWhatTheLevelStillNeedsNeverBelowNothing) {
    struct Case {
        int target, points, stock, price;
    };

    // The price is target minus points, limited by the stock and never under 0. With 10, 4 and 25
    // it is 10 - 4 = 6; with 10, 0 and 9 the stock caps it at 9. Points beyond the target and a
    // negative stock both come to 0.
    for (const Case& each : std::vector<Case>{{10, 0, 9, 9},
                                              {10, 0, 25, 10},
                                              {10, 4, 25, 6},
                                              {10, 15, 25, 0},
                                              {0, 0, 5, 0},
                                              {10, 0, -3, 0}}) {
        EXPECT_EQ(MinePassLoadPrice(each.target, each.points, each.stock), each.price)
            << each.target << " " << each.points << " " << each.stock;
    }
}

}  // namespace
}  // namespace Game
