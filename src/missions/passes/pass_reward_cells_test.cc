// The pass reward cells: the one-reward cell of the pass screens and the mega pass cell.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/passes/mega_pass_screen_slot_button.h"
#include "missions/passes/outfit_owner_icon_selector.h"
#include "missions/passes/pass_screens_test_support.h"
#include "missions/passes/season_pass_screen.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Supplies the texts the base class leaves pure virtual. Each key differs from the others, so a
// recorded alert tells which branch of Tap produced it.
class TestMegaCell final : public MegaPassScreenSlotButton {
public:
    std::string RewardReceivedAnalyticsEvent() const override { return "mega_get_rewards"; }

    std::string ResourceReceivedPlacement() const override { return "mega_pass_slot"; }

    std::string NotAvailableKey() const override { return "mega_not_reached_key"; }

    std::string BuyPremKey() const override { return "mega_buy_premium_key"; }
};

RewardSettings Resource(const std::string& id) {
    // The id only names the reward's view in these tests.
    RewardSettings reward(RewardType::Resource, id, 0);
    return reward;
}

RewardSettings Of(RewardType type, const std::string& id) {
    return RewardSettings(type, id, 1);
}

// Sets up one cell against recording services. The services are declared before the cell, so they
// are built first and outlive it.
class MegaPassScreenSlotButtonTest : public ::testing::Test {
protected:
    MegaPassScreenSlotButtonTest() {
        PassScreenServices::SetCurrent(services);
        // These are the only icons the special layer can light. Backpacks have none of their own
        // and use the outfit's, and equipment has no icon here at all.
        cell.SetSpecialRewardIcons({RewardType::Outfit, RewardType::Pet, RewardType::BuildingSkin});
        cell.SetShiningRaysEnabled(true);
    }

    // The current services are global to the tests, so they are taken away again before the
    // fixture's own pointer goes.
    ~MegaPassScreenSlotButtonTest() override { PassScreenServices::SetCurrent(nullptr); }

    // A reached, owned, untaken cell of `products`.
    void Initialize(const std::vector<RewardSettings>& products) {
        // The list is handed over by address. A braced list passed to this helper therefore lives
        // only until the call returns, and tests that read Products() later pass a list that stays
        // alive.
        MegaPassScreenSlotButton::Setup setup;
        setup.products = &products;
        setup.availableReward = true;
        setup.isReached = true;
        cell.Initialize(std::move(setup));
    }

    // Registers a fake view under the reward's id, replacing an earlier one with that id. It has
    // to be registered before the cell is set up, and the returned pointer lets the test change
    // its availability afterwards.
    std::shared_ptr<Testing::FakePassRewardView> View(const std::string& id, bool available) {
        auto view = std::make_shared<Testing::FakePassRewardView>(available);
        services->views[id] = view;
        return view;
    }

    std::shared_ptr<Testing::RecordingPassScreenServices> services =
        std::make_shared<Testing::RecordingPassScreenServices>();
    TestMegaCell cell;
};

// A later special reward replaces an earlier one as the cell's special kind, while an ordinary one
// leaves it alone: equipment, building skin, chest ends as BuildingSkin. In these rows an ordinary
// reward carries its mark only if no special reward comes before it, so wood is marked ahead of
// the pet but not after it.
TEST_F(MegaPassScreenSlotButtonTest, TheLastRewardOfASpecialKindNamesTheCellsSpecialIcon) {
    struct Case {
        const char* name;
        std::vector<RewardSettings> products;
        RewardType special;
        // Per item: "r" or "o" (resource or other template), then "+" when it shows its mark.
        std::vector<std::string> items;
        bool iconsLayer;
    };

    const std::vector<Case> cases = {
        {"resource, outfit",
         {Resource("wood"), Of(RewardType::Outfit, "hat")},
         RewardType::Outfit,
         {"r+", "o"},
         true},
        {"pet, resource",
         {Of(RewardType::Pet, "cat"), Resource("wood")},
         RewardType::Pet,
         {"o", "r"},
         true},
        {"resource, pet",
         {Resource("wood"), Of(RewardType::Pet, "cat")},
         RewardType::Pet,
         {"r+", "o"},
         true},
        {"backpack", {Of(RewardType::Bag, "bag")}, RewardType::Outfit, {"o"}, true},
        {"equipment, building skin, chest",
         {Of(RewardType::Item, "axe"), Of(RewardType::BuildingSkin, "roof"),
          Of(RewardType::Chest, "chest")},
         RewardType::BuildingSkin,
         {"o", "o", "o"},
         true},
        // No icon of the layer stands for equipment: the layer shows, its icons do not.
        {"equipment", {Of(RewardType::Item, "axe")}, RewardType::Item, {"o"}, false},
        {"chest", {Of(RewardType::Chest, "chest")}, RewardType::None, {"o+"}, false},
    };
    // The same cell is set up again for each row, so an icon, item or special kind left over from
    // the row before would fail the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Initialize(c.products);
        EXPECT_EQ(cell.SpecialRewardType(), c.special);
        // The layer depends only on there being a special kind. The icons inside it are a separate
        // flag, which differs from the layer in the equipment row.
        EXPECT_EQ(cell.SpecialRewardLayerShown(), c.special != RewardType::None);
        EXPECT_EQ(cell.SpecialRewardIconsLayerShown(), c.iconsLayer);
        // At most one icon may be lit. For equipment and for the chest alone no icon's kind equals
        // the expected one, so all of them must be off.
        for (const auto& icon : cell.SpecialRewardIcons()) {
            EXPECT_EQ(icon.shown, icon.reward == c.special) << Runtime::EnumName(icon.reward);
        }
        std::vector<std::string> items;
        for (const MegaPassRewardItem& item : cell.RewardItems()) {
            items.push_back(std::string(item.fromResourceTemplate ? "r" : "o")
                            + (item.displaySpecialIcon ? "+" : ""));
        }
        EXPECT_EQ(items, c.items);
        ASSERT_EQ(cell.RewardItems().size(), cell.Products().size());
        // The lookup has to give the address of the cell's own item, not of an equal one, and
        // products and items share their order.
        EXPECT_EQ(cell.GetProductIcon(cell.Products().back()), &cell.RewardItems().back());
    }
    // The last row left only the chest in the cell, so a reward that it does not hold gives null.
    EXPECT_EQ(cell.GetProductIcon(Resource("wood")), nullptr);
}

TEST_F(MegaPassScreenSlotButtonTest, AnEmptyCellHasNoItemsAndShowsItsRaysAtOnce) {
    // With no rewards there are no views, and IsLoading compares 0 < 0, which is false. The rays
    // then need only what the fixture provides: they are enabled and the cell is reached and
    // unclaimed.
    Initialize({});
    EXPECT_TRUE(cell.RewardItems().empty());
    EXPECT_FALSE(cell.SpecialRewardLayerShown());
    EXPECT_FALSE(cell.IsLoading());
    EXPECT_TRUE(cell.RaysShown());

    // Without a list, the default reward stands alone.
    MegaPassScreenSlotButton::Setup setup;
    // No product list is set here, which differs from the empty list above: an empty list gives an
    // empty cell, a missing one falls back to this reward.
    setup.defaultProduct = Of(RewardType::Pet, "cat");
    cell.Initialize(std::move(setup));
    ASSERT_EQ(cell.Products().size(), 1u);
    EXPECT_EQ(cell.SpecialRewardType(), RewardType::Pet);
}

// A track's scheme gives the cell its side, tops, shine (only with some alpha), background
// outline and special layer; a cell set up again without one keeps none of them.
TEST_F(MegaPassScreenSlotButtonTest, ACellWearsItsTracksSchemeOrNone) {
    // The opaque glow comes first, so the second pass also proves that a fully transparent glow
    // removes the shine the cell already had.
    for (const float glowAlpha : {1.0f, 0.0f}) {
        PassScreenSlotButton::SlotButtonColorScheme scheme{};
        scheme.topColor0 = Engine::Color::Red();
        scheme.topColor1 = Engine::Color::Green();
        scheme.sideColor0 = Engine::Color::Blue();
        scheme.glowColor = {1, 1, 1, glowAlpha};
        scheme.backgroundOutlineColor = Engine::Color::Black();
        scheme.extraColor0 = {1, 1, 0, 1};
        MegaPassScreenSlotButton::Setup setup;
        setup.colorScheme = scheme;
        cell.Initialize(std::move(setup));
        const MegaPassScreenSlotButton::Colors& colors = cell.GetColors();
        EXPECT_EQ(colors.cell.side, Engine::Color::Blue());
        EXPECT_EQ(colors.cell.top, Engine::Color::Red());
        EXPECT_EQ(colors.cell.top2, Engine::Color::Green());
        EXPECT_EQ(colors.cell.shine.has_value(), glowAlpha > 0);
        EXPECT_EQ(colors.background, Engine::Color::Black());
        EXPECT_EQ(colors.specialLayer, (Engine::Color{1, 1, 0, 1}));
    }
    // Here the braces make a default Setup with no colour scheme, not an empty product list as in
    // the fixture's helper.
    cell.Initialize({});
    // The colours are optional, so one check covers the three of them: it fails if any still holds
    // a value.
    EXPECT_FALSE(cell.GetColors().cell.side || cell.GetColors().background
                 || cell.GetColors().specialLayer);
}

TEST_F(MegaPassScreenSlotButtonTest, LoadingEndsOnceEveryRewardsViewIsAvailable) {
    // The hat's view is ready from the start and counts at once; the cat's view serves two
    // rewards and counts for both when it turns available.
    View("hat", true);
    auto cat = View("cat", false);
    auto roof = View("roof", false);
    // Four rewards make four entries. The hat counts at once, giving 1 of 4; the cat's report adds
    // two, giving 3; the roof's brings it to 4 and ends the loading.
    Initialize({Of(RewardType::Outfit, "hat"), Of(RewardType::Pet, "cat"),
                Of(RewardType::Pet, "cat"), Of(RewardType::BuildingSkin, "roof")});
    EXPECT_TRUE(cell.IsLoading());
    EXPECT_FALSE(cell.RaysShown());
    // Two rewards use the cat's view, yet the cell subscribes to it once. A second subscription
    // would count the pair twice.
    EXPECT_EQ(cat->StateChanged.Count(), 1u);

    cat->SetAvailable(true);
    EXPECT_TRUE(cell.IsLoading());
    // The subscription is dropped with the first report of availability, so later changes of that
    // view no longer reach the cell.
    EXPECT_EQ(cat->StateChanged.Count(), 0u);
    // A report of a view still unavailable is ignored.
    roof->SetAvailable(false);
    EXPECT_TRUE(cell.IsLoading());
    // The earlier report left the subscription in place, which is why this one still arrives and
    // completes the count.
    roof->SetAvailable(true);
    EXPECT_FALSE(cell.IsLoading());
    EXPECT_TRUE(cell.RaysShown());
    EXPECT_EQ(roof->StateChanged.Count(), 0u);

    // Every view ready at the start: no loading at all.
    Initialize({Of(RewardType::Outfit, "hat"), Of(RewardType::Pet, "cat")});
    EXPECT_FALSE(cell.IsLoading());
}

// Checks the two ways in which following ends: a new set-up and the end of the cell. The view
// outlives the cell here, so its subscriber count can still be read afterwards.
TEST_F(MegaPassScreenSlotButtonTest, ACellStopsFollowingItsViewsWhenItGoes) {
    auto cat = View("cat", false);
    {
        TestMegaCell gone;
        const std::vector<RewardSettings> products = {Of(RewardType::Pet, "cat")};
        MegaPassScreenSlotButton::Setup setup;
        setup.products = &products;
        gone.Initialize(std::move(setup));
        EXPECT_EQ(cat->StateChanged.Count(), 1u);
        // A new set-up follows the new rewards only.
        const std::vector<RewardSettings> none;
        // The set-up was moved from, so it is reset to its defaults before it is used again.
        setup = {};
        setup.products = &none;
        gone.Initialize(std::move(setup));
        EXPECT_EQ(cat->StateChanged.Count(), 0u);
        // Follows the cat once more, so that the destructor has a live subscription to end.
        setup = {};
        setup.products = &products;
        gone.Initialize(std::move(setup));
    }
    EXPECT_EQ(cat->StateChanged.Count(), 0u);
    // A handler still registered would now run on a destroyed cell; the report must reach nobody.
    cat->SetAvailable(true);
}

TEST_F(MegaPassScreenSlotButtonTest, TapsClaimOrExplainByStateAndReach) {
    const std::vector<RewardSettings> products = {Resource("wood")};
    // The claim callback and the event handler write to the same list, so it records their order
    // as well as the fact that both ran.
    std::vector<std::string> order;
    // The arguments are, in order, whether the track is owned, whether the tier is reached and
    // whether the reward is taken.
    auto setUp = [&](bool available, bool reached, bool taken) {
        MegaPassScreenSlotButton::Setup setup;
        setup.products = &products;
        setup.availableReward = available;
        setup.isReached = reached;
        setup.isRewardTaken = taken;
        setup.isSuperPremium = true;
        // Recording the state's name shows that the cell is already Claimed when the owner's step
        // runs.
        setup.takeReward = [&](MegaPassScreenSlotButton& claimed) {
            order.push_back("take " + Runtime::EnumName(claimed.State()));
        };
        cell.Initialize(std::move(setup));
    };
    // Added once, before the set-ups. The claim at the end still reaches it, so setting the cell
    // up again keeps the handlers of the event.
    cell.RewardClaimed.Add([&](MegaPassScreenSlotButton&) { order.push_back("claimed"); });

    // Reached but not owned leaves the cell locked, and the tap offers the purchase. In the next
    // set-up the tier is not reached either, and the tap then says so instead.
    setUp(false, true, false);
    EXPECT_TRUE(cell.LockShown());
    cell.Tap();
    setUp(false, false, false);
    cell.Tap();
    setUp(true, true, true);
    // The cell is reached and not loading, so the claimed state alone keeps the rays off.
    EXPECT_FALSE(cell.RaysShown());
    cell.Tap();
    EXPECT_THAT(services->calls,
                ElementsAre("ShowMessage mega_buy_premium_key", "ShowMessage mega_not_reached_key",
                            "ShowMessage reward_already_claimed_key"));

    setUp(true, true, false);
    EXPECT_TRUE(cell.IsSuperPremium());
    cell.Tap();
    EXPECT_THAT(order, ElementsAre("take Claimed", "claimed"));
    // Still the three alerts from before: a successful claim shows none.
    EXPECT_EQ(services->calls.size(), 3u);
}

// The cells of these tests are created in the tests themselves, some as BattlePassScreenSlotButton
// and some as the small kind defined below; the fixture shares only the recording services.
class PassScreenSlotButtonTest : public Testing::MissionsTest {
protected:
    PassScreenSlotButtonTest() { PassScreenServices::SetCurrent(services); }

    ~PassScreenSlotButtonTest() override { PassScreenServices::SetCurrent(nullptr); }

    // A reached, owned, untaken cell of `reward`.
    static void Initialize(PassScreenSlotButton& button, const RewardSettings& reward) {
        // The reward is passed by address, so it has to live at least as long as the call.
        PassScreenSlotButton::Setup setup;
        setup.reward = &reward;
        setup.availableReward = true;
        setup.isReached = true;
        button.Initialize(std::move(setup));
    }

    std::shared_ptr<Testing::RecordingPassScreenServices> services =
        std::make_shared<Testing::RecordingPassScreenServices>();
};

// Each row gives one kind of reward, the loot type it leads to and which of the amount, building
// skin mark and blueprint mark the cell shows. Of these rows only the wood shows an amount,
// although the others carry one too.
TEST_F(PassScreenSlotButtonTest, TheRewardsKindDecidesItsLootTypeAmountAndMarks) {
    struct Case {
        RewardSettings reward;
        LootType loot;
        bool amount;
        bool skinMark;
        bool blueprintMark;
    };

    const std::vector<Case> cases = {
        {RewardSettings(ResourceType::Wood, 5), LootType::Resource, true, false, false},
        {Of(RewardType::Bag, "bag_1"), LootType::Backpack, false, false, false},
        {Of(RewardType::Outfit, "hat"), LootType::WardrobeItem, false, false, false},
        {Of(RewardType::BuildingSkin, "roof"), LootType::BuildingSkin, false, true, false},
        {Of(RewardType::Blueprint, "mill"), LootType::Blueprint, false, false, true},
        {Of(RewardType::Chest, "chest"), LootType::Resource, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.reward.RewardType()));
        // A fresh cell per row matters for the chest: it sets no loot type itself, so the Resource
        // expected there is what a new cell starts with.
        BattlePassScreenSlotButton button;
        Initialize(button, c.reward);
        EXPECT_EQ(button.GetLootType(), c.loot);
        EXPECT_EQ(button.AmountShown(), c.amount);
        EXPECT_EQ(button.BuildingSkinMarkShown(), c.skinMark);
        EXPECT_EQ(button.BlueprintMarkShown(), c.blueprintMark);
    }
    // The backpack offered is now seen, and new in the collection.
    EXPECT_TRUE(SaveArea<PetsAndBackpacksArea>(save)->IsBackpackSeen("bag_1"));
    EXPECT_TRUE(SaveArea<PetsAndBackpacksArea>(save)->IsBackpackNewInCollection("bag_1"));

    // A chest, equipment or pet keeps the loot type the cell had.
    BattlePassScreenSlotButton button;
    // The blueprint gives the cell a loot type other than the starting one, so the check can tell
    // a kept value from a reset one.
    Initialize(button, Of(RewardType::Blueprint, "mill"));
    Initialize(button, Of(RewardType::Pet, "cat"));
    EXPECT_EQ(button.GetLootType(), LootType::Blueprint);
}

// Follows one cell through loading, ready, a reward without a view, and loading again, then checks
// that its end drops the last subscription.
TEST_F(PassScreenSlotButtonTest, ACellLoadsUntilItsRewardsViewIsAvailable) {
    auto chest = std::make_shared<Testing::FakePassRewardView>(false);
    services->views["chest"] = chest;
    const RewardSettings reward = Of(RewardType::Chest, "chest");
    {
        BattlePassScreenSlotButton button;
        button.SetShiningRaysEnabled(true);
        Initialize(button, reward);
        EXPECT_TRUE(button.IsLoading());
        EXPECT_FALSE(button.RaysShown());
        chest->SetAvailable(true);
        EXPECT_FALSE(button.IsLoading());
        EXPECT_TRUE(button.RaysShown());

        // A reward without a view is drawn at once.
        chest->SetAvailable(false);
        Initialize(button, RewardSettings(ResourceType::Wood, 5));
        EXPECT_FALSE(button.IsLoading());
        // The chest is unavailable again, so this set-up subscribes once more and leaves the
        // destructor something to release.
        Initialize(button, reward);
    }
    EXPECT_EQ(chest->StateChanged.Count(), 0u);
}

// The smallest kind a pass screen derives: its keys and placement, and the shared claim step.
class TestSlotButton final : public PassScreenSlotButton {
public:
    std::string RewardReceivedAnalyticsEvent() const override { return "test_get_rewards"; }

    std::string ResourceReceivedPlacement() const override { return "test_pass_slot"; }

    std::string NotAvailableKey() const override { return "test_not_reached_key"; }

    std::string BuyPremKey() const override { return "test_buy_premium_key"; }
};

// Reach is tested before ownership: an unreached tier on a track not owned gives the not-reached
// alert, and only a reached one offers the purchase. Ownership and reach together give Active, or
// Claimed once the reward is taken.
TEST_F(PassScreenSlotButtonTest, TheStateFollowsReachOwnershipAndClaimAndATapFollowsTheState) {
    struct Case {
        const char* name;
        bool owned;
        bool reached;
        bool taken;
        SlotButtonState state;
        const char* tapped;  // the alert of a tap, or "claim"
    };

    const Case cases[] = {
        {"not reached", true, false, false, SlotButtonState::Locked, "test_not_reached_key"},
        {"reached on a track not owned", false, true, false, SlotButtonState::Locked,
         "test_buy_premium_key"},
        {"not reached on a track not owned", false, false, false, SlotButtonState::Locked,
         "test_not_reached_key"},
        {"taken", true, true, true, SlotButtonState::Claimed, "reward_already_claimed_key"},
        {"claimable", true, true, false, SlotButtonState::Active, "claim"},
    };
    const RewardSettings reward(ResourceType::Wood, 5);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The services are shared by all rows, so the calls of the previous row are cleared to let
        // each row match its alert exactly.
        services->calls.clear();
        std::vector<std::string> order;
        TestSlotButton button;
        PassScreenSlotButton::Setup setup;
        setup.reward = &reward;
        setup.availableReward = row.owned;
        setup.isReached = row.reached;
        setup.isRewardTaken = row.taken;
        setup.takeReward = [&order](PassScreenSlotButton& claimed) {
            order.push_back("take " + Runtime::EnumName(claimed.State()));
        };
        button.Initialize(std::move(setup));
        button.RewardClaimed.Add([&order](PassScreenSlotButton&) { order.push_back("claimed"); });
        EXPECT_EQ(button.State(), row.state);
        EXPECT_EQ(button.LockShown(), row.state == SlotButtonState::Locked);
        EXPECT_EQ(button.ClaimBadgeShown(), row.state == SlotButtonState::Active);

        button.Tap();
        // The text is compared as a string, since comparing the two character pointers would
        // compare addresses.
        if (std::string(row.tapped) == "claim") {
            // The state first, then the owner's step, then the notice.
            EXPECT_THAT(order, ElementsAre("take Claimed", "claimed"));
            EXPECT_TRUE(services->calls.empty());
            EXPECT_TRUE(button.ClaimedShown());
        } else {
            // An alert must come alone: neither the owner's step nor the notice may run for a
            // locked or claimed cell.
            EXPECT_TRUE(order.empty());
            EXPECT_THAT(services->calls, ElementsAre(std::string("ShowMessage ") + row.tapped));
        }
    }
}

// GetReward is static and takes the cell, from which the reward and the placement come. The reward
// is given before any loot screen opens, so the gift is expected as the first call.
TEST_F(PassScreenSlotButtonTest, GetRewardGivesTheRewardAndOpensTheLootScreenOfItsKind) {
    for (const RewardSettings& reward :
         {RewardSettings(ResourceType::Wood, 5), Of(RewardType::Chest, "island_chest")}) {
        TestSlotButton button;
        Initialize(button, reward);
        // Cleared after the set-up, so that the first recorded call belongs to GetReward and not
        // to the cell's initialization.
        services->calls.clear();
        PassScreenSlotButton::GetReward(button);
        ASSERT_FALSE(services->calls.empty());
        EXPECT_TRUE(services->calls.front().starts_with("GiveReward "));
        // The recorded call ends with the cell's ResourceReceivedPlacement, which shows that the
        // derived kind's text was used.
        EXPECT_TRUE(services->calls.front().ends_with(" test_pass_slot"));
        // A chest opens its own screen under its id, while the wood opens the general one with the
        // loot type that the cell derived from it.
        if (reward.RewardType() == RewardType::Chest) {
            EXPECT_THAT(services->calls,
                        Contains("ShowChestLootScreen island_chest season_rewards_key"));
        } else {
            EXPECT_THAT(services->calls, Contains("ShowLootScreen Resource season_rewards_key"));
        }
    }
}

// With its flare the lock flies off 0.7 into the flare's run after its delay, and the cell turns
// claimable 0.2 s later: at 0.5 + 0.7 x 1 + 0.2 = 1.4 s of unscaled time.
TEST_F(PassScreenSlotButtonTest, AnUnlockWithTheFlareTurnsTheCellClaimableAtItsLockFlight) {
    // The tween system has to be in place before Unlock builds its sequence.
    Engine::Tweens::Install();
    Engine::Time::SetTimeScale(0);  // the flare runs on unscaled time
    const RewardSettings reward(ResourceType::Wood, 5);
    // The cell with the flare must wait; the one without has to turn claimable inside the call,
    // with no frame stepped.
    for (bool flare : {true, false}) {
        SCOPED_TRACE(flare ? "with the flare" : "without one");
        TestSlotButton button;
        button.SetHasFlare(flare);
        PassScreenSlotButton::Setup setup;
        setup.reward = &reward;
        setup.isReached = true;  // on a track bought only now
        button.Initialize(std::move(setup));
        ASSERT_EQ(button.State(), SlotButtonState::Locked);
        button.Unlock(0.5f, 1);
        if (!flare) {
            EXPECT_EQ(button.State(), SlotButtonState::Active);
            continue;
        }
        // Thirteen frames stop just short of 1.4 s and two more reach 1.5 s, so neither check
        // falls on the boundary, where rounding of the 0.1 s steps could decide it.
        StepFrames(13, 0.1f);  // 1.3 s
        EXPECT_EQ(button.State(), SlotButtonState::Locked);
        StepFrames(2, 0.1f);
        EXPECT_EQ(button.State(), SlotButtonState::Active);
        button.KillTweens();
    }
    // The time scale is global, so the frozen clock must not carry over into other tests.
    Engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

// The wardrobe's owners of the outfit items, as the composition answers them.
class OutfitOwnersPassScreenServices final : public Testing::RecordingPassScreenServices {
public:
    // None and an empty optional are different answers: the cape is an outfit item tied to no
    // single character, while an unknown id has no owner to report.
    std::optional<WardrobeCharacterType> OutfitOwnerType(const std::string& itemId) override {
        if (itemId == "hat") {
            return WardrobeCharacterType::Hero;
        }
        if (itemId == "dress") {
            return WardrobeCharacterType::Princess;
        }
        if (itemId == "cape") {
            return WardrobeCharacterType::None;
        }
        return std::nullopt;
    }
};

TEST_F(PassScreenSlotButtonTest, AnOutfitRewardIsMarkedWithItsCharacter) {
    // Replaces the fixture's services for this test; the fixture's destructor removes whichever
    // are current.
    PassScreenServices::SetCurrent(std::make_shared<OutfitOwnersPassScreenServices>());
    auto selector =
        Engine::SceneObject::Create("OwnerMark")->AddComponent<OutfitOwnerIconSelector>();
    auto hero = Engine::SceneObject::Create("Hero");
    auto princess = Engine::SceneObject::Create("Princess");
    auto both = Engine::SceneObject::Create("Both");
    selector->SetIcons(hero, princess, both);
    // Spells the active icons as letters, so one comparison checks both that the right icon is on
    // and that the others are off.
    const auto shown = [&] {
        return std::string(hero->ActiveSelf() ? "H" : "") + (princess->ActiveSelf() ? "P" : "")
               + (both->ActiveSelf() ? "B" : "");
    };

    struct Case {
        RewardSettings reward;
        std::optional<WardrobeCharacterType> owner;
        std::string icons;
    };

    // The order of the rows matters, because they share one selector. The cat comes after the
    // cape, so its expected B is the mark left by the cape and not one that the pet sets.
    for (const Case& c :
         {Case{Of(RewardType::Outfit, "hat"), WardrobeCharacterType::Hero, "H"},
          Case{Of(RewardType::Outfit, "dress"), WardrobeCharacterType::Princess, "P"},
          Case{Of(RewardType::Outfit, "cape"), WardrobeCharacterType::None, "B"},
          Case{Of(RewardType::Pet, "cat"), std::nullopt, "B"}}) {
        SCOPED_TRACE(c.reward.Id());
        BattlePassScreenSlotButton button;
        PassScreenSlotButton::Setup setup;
        setup.reward = &c.reward;
        setup.outfitOwnerIconSelector = selector;
        button.Initialize(std::move(setup));
        // The cell holds the owner apart from the selector: for the pet it is empty even though
        // the selector still shows an icon.
        EXPECT_EQ(button.OutfitOwnerShown(), c.owner);
        EXPECT_EQ(shown(), c.icons) << "another reward leaves the mark as it was";
    }
    // The value matches no icon. The Both icon was still on from the rows above, so the empty
    // result shows that the update switches off what it does not select.
    selector->UpdateIcon(static_cast<WardrobeCharacterType>(7));
    EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace Game
