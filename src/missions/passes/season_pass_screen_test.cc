/*
 * Runs the season pass screen and its unlock dialog end to end against recorded services, a real
 * season object and settings written as JSON. The fixture installs the global state the screens
 * read (tweens, screen manager, scenes, services, settings), and each test sets up the season or
 * save, opens the screen on a chosen day, steps frames by hand and then checks cells, colours,
 * gems and recorded calls. The order matters: changes to settings, scenes or services have to come
 * before Open. Most tests use a small hand-made scene with round measures, while those about the
 * built screen register the game's own builder instead.
 */
#include "missions/passes/season_pass_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "missions/passes/outfit_owner_icon_selector.h"
#include "missions/passes/pass_screen_scene_parts.h"
#include "missions/passes/pass_screens_test_support.h"
#include "missions/passes/season_pass_screen_scene.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/pass_seasons.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using Runtime::DateTime;
using Runtime::TimeSpan;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// The moment day 1 begins. The tests place every later day relative to it, and the season's end is
// seven days after it, one for each tier.
const DateTime kStart(2026, 1, 1, 0, 0, 0, Runtime::DateTimeKind::Utc);

// A season pass "season" of seven tiers with three tracks; a day costs 10 gems, then 20.
const std::string kSettings = R"({"_battlePassSettings": {
    "_passScreenData": [{"_passColorType": "Jade"}, {"_passColorType": "Purple",
        "_headBackColor": {"r": 1, "g": 0, "b": 0, "a": 1},
        "_headShineColor": {"r": 0.25, "g": 0, "b": 0, "a": 1},
        "_statusBackColor": {"r": 0, "g": 0.25, "b": 0, "a": 1},
        "_reachedZoneBackColor": {"r": 0, "g": 0, "b": 0.25, "a": 1},
        "_reachedZoneBackColor2": {"r": 0.5, "g": 0.5, "b": 0, "a": 1},
        "_reachedZoneLineColor": {"r": 0, "g": 0.5, "b": 0.5, "a": 1},
        "_lockedZoneBackColor": {"r": 0.5, "g": 0, "b": 0.5, "a": 1},
        "_lockedZoneBackColor2": {"r": 0.25, "g": 0.25, "b": 0, "a": 1},
        "_lockedZoneLineColor": {"r": 0, "g": 0.25, "b": 0.25, "a": 1},
        "_lockedZoneShineColor": {"r": 0.25, "g": 0, "b": 0.25, "a": 1},
        "_bottomBackColor": {"r": 0.75, "g": 0, "b": 0, "a": 1},
        "_reachedZoneLineColor2": {"r": 0, "g": 1, "b": 0, "a": 1},
        "_statusCellBackColor": {"r": 0, "g": 0, "b": 1, "a": 1},
        "_statusCellPurchasedBackColor": {"r": 1, "g": 1, "b": 0, "a": 1},
        "_reachedLevelBackColor1": {"r": 0, "g": 1, "b": 1, "a": 1},
        "_reachedLevelBackColor2": {"r": 1, "g": 0, "b": 1, "a": 1},
        "_buttonBackColor1": {"r": 0.5, "g": 0, "b": 0, "a": 1},
        "_buttonBackColor2": {"r": 0, "g": 0.5, "b": 0, "a": 1}}],
    "_dayUnlockPrices": [{"_type": "Gold", "_count": 10}, {"_type": "Gold", "_count": 20}],
    "_battlePasses": [{"_passID": "other"}, {"_passID": "season", "_passPremiumIapID": "premium",
        "_passSuperPremiumIapID": "super", "_passPremiumNameKey": "season_premium_key",
        "_entries": [
            {"_rewards": [{"_resourceType": "Wood", "_amount": 1}, {"_resourceType": "Money", "_amount": 10}, {"_resourceType": "Gold", "_amount": 5}]},
            {"_rewards": [{"_resourceType": "Wood", "_amount": 2}, {"_resourceType": "Money", "_amount": 20}, {"_resourceType": "Gold", "_amount": 5}]},
            {"_rewards": [{"_resourceType": "Wood", "_amount": 3}, {"_resourceType": "Money", "_amount": 30}, {"_resourceType": "Gold", "_amount": 5}]},
            {"_rewards": [{"_resourceType": "Wood", "_amount": 4}, {"_resourceType": "Money", "_amount": 40}, {"_resourceType": "Gold", "_amount": 5}]},
            {"_rewards": [{"_resourceType": "Wood", "_amount": 5}, {"_resourceType": "Money", "_amount": 50}, {"_resourceType": "Gold", "_amount": 5}]},
            {"_rewards": [{"_resourceType": "Wood", "_amount": 6}, {"_resourceType": "Money", "_amount": 60}, {"_resourceType": "Gold", "_amount": 5}]},
            {"_rewards": [{"_resourceType": "Wood", "_amount": 7}, {"_resourceType": "Money", "_amount": 70}, {"_resourceType": "Gold", "_amount": 5}]}]}]}})";

using Loomwork::UI::NewScreenRoot;
using Loomwork::UI::QuietScreenParts;
using PassScenes::Element;

// Holds the season and the recorder of service calls that the tests share with the open screen. A
// test may change the season before Open to choose what the screen starts with, and reads it
// afterwards to see what the screen wrote.
class SeasonPassScreenTest : public Testing::MissionsTest {
protected:
    SeasonPassScreenTest() { Prepare(); }

    // Kept apart from the constructor so that a test looping over cases can call it again after
    // Restart. Each call makes a new season, so bought days and taken rewards do not carry over,
    // but the recorder in passServices stays the same object and keeps its earlier calls.
    void Prepare() {
        Engine::Tweens::Install();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("PassScreen", [](Engine::Scene scene) {
            auto root = NewScreenRoot("PassScreen", scene);
            PassScreen::Views views;
            views.backButton =
                Element("Back", root->Transform())->AddComponent<Engine::UI::Button>();
            views.unlockButton =
                Element("Unlock", root->Transform())->AddComponent<Engine::UI::Button>();
            // With rows of 200 in a viewport of 600, three rows fit at once. The band's offset of
            // 30 is added to the rows' height: three reached tiers give 30 + 3 × 200 = 630.
            views.slotHeight = 200;
            views.viewportHeight = 600;
            views.reachedBandY = 30;
            auto screen = root->AddComponent<PassScreen>();
            screen->SetParts(QuietScreenParts());
            screen->SetViews(views);
            root->SetActive(true);
        });
        Engine::SceneManager::AddSceneToApplication("PassUnlockScreen",
                                                    &BuildPassUnlockScreenScene);
        PassScreenServices::SetCurrent(passServices);
        Testing::InstallSettings(kSettings);
        season = std::make_shared<BattlePassSeason>();
        season->Start(kStart);
    }

    // The current services are global, so they are cleared here; otherwise the next test could
    // reach this fixture's recorder. This also drops a recorder that a test installed in its
    // place.
    ~SeasonPassScreenTest() override { PassScreenServices::SetCurrent(nullptr); }

    // Index 1 is the pass "season"; "other" stands before it, which is why the screen shows the
    // season number 2. The set is looked up on each call, so a test that installs changed settings
    // before Open gets the changed set.
    const GameSettings::BattlePassSet& Set() const {
        return GameSettings::Get().GetBattlePassSettings().BattlePasses()[1];
    }

    // The season on its day `day` (from 1), its screen open past its entrance.
    Engine::Ref<PassScreen> Open(int day) {
        // The extra hour puts the time inside the day instead of on its boundary. For day 3 the
        // season stands at 2 days and 1 hour, which is 2 whole days, and 2 + 1 makes three reached
        // tiers.
        season->Update(kStart + TimeSpan::FromDays(day - 1) + TimeSpan::FromHours(1));
        PassScreen::Show("", PassScreen::Parameters{season, &Set()});
        // Frames advance only when stepped, so these 0.6 seconds are what carries the screen past
        // its entrance. Checks on the unlock button depend on it, since that button appears at the
        // entrance's end.
        StepFrames(6, 0.1f);
        // Gives an empty reference when the screen did not open, so the tests assert on the result
        // before using it.
        return UIScreenLayout::FindScreen<PassScreen>();
    }

    // The states of the tiers' cells, a letter per track: A active, C claimed, L locked.
    static std::vector<std::string> Cells(PassScreen& screen) {
        std::vector<std::string> rows;
        for (const auto& slot : screen.Slots()) {
            std::string row;
            for (int t = 0; t < 3; ++t) {
                // Takes the first letter of the state's enum name, which works while the names of
                // the states start with different letters. A tier with its free cell claimed, its
                // premium cell active and its super premium cell locked reads "CAL".
                row += Runtime::EnumName(slot->Button(t).State()).substr(0, 1);
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Reads the same resource type that _dayUnlockPrices names in the settings, so its change
    // across a purchase is the price paid.
    int Gems() {
        return SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(ResourceType::Gold);
    }

    // The component of the open screen's object at `path`, or none.
    template <class T, class TScreen>
    static Engine::Ref<T> Find(const std::string& path) {
        const auto screen = UIScreenLayout::FindScreen<TScreen>();
        // A closed screen and a wrong path both end in an empty reference, so callers can look for
        // an object that may be gone without a check of their own.
        Engine::Transform* found = screen ? screen->SceneObject()->Transform().Find(path) : nullptr;
        return found != nullptr ? found->SceneObject()->template GetComponent<T>() : nullptr;
    }

    // The text of the open screen's object at `path`.
    template <class TScreen>
    static std::string TextAt(const std::string& path) {
        const auto text = Find<Engine::UI::UIText, TScreen>(path);
        return text ? text->Text() : "(no text at " + path + ")";
    }

    // The open screen's button at `path` is tapped.
    template <class TScreen>
    static void Tap(const std::string& path) {
        const auto button = Find<Engine::UI::Button, TScreen>(path);
        // A failed ASSERT leaves only this helper, not the test that called it. The path is
        // printed because the failure is reported at this line whichever button was meant.
        ASSERT_TRUE(button) << path;
        // Raises the click event directly, without a hit test, so neither the layout nor an object
        // lying over the button plays a part.
        button->OnClick.Raise();
    }

    // Member initialisers run before the constructor's body, so the recorder already exists when
    // Prepare installs it, although it is declared below.
    std::shared_ptr<Testing::RecordingPassScreenServices> passServices =
        std::make_shared<Testing::RecordingPassScreenServices>();
    std::shared_ptr<BattlePassSeason> season;
};

TEST_F(SeasonPassScreenTest, WhileOpenTheScreenHoldsTheTrackingContextAndCountsDown) {
    Engine::Ref<PassScreen> screen = Open(2);
    ASSERT_TRUE(screen);
    // Seven tiers: the season ends seven days after its start, on the device's clock.
    EXPECT_EQ(screen->Timer().GetCurrentTimeSpan(),
              kStart + TimeSpan::FromDays(7) - DateTime::UtcNow());
    EXPECT_THAT(passServices->calls, Contains("TrySetPurchaseTrackingData BattlePass User"));
    // Checked before the close as well as after it: the context must be held for as long as the
    // screen is open, and the later check alone would also pass if it had been given back early.
    EXPECT_THAT(passServices->calls, Not(Contains("ResetPurchaseTrackingData")));
    screen->Close(nullptr);
    EXPECT_THAT(passServices->calls, Contains("ResetPurchaseTrackingData"));
}

// The screen as the game builds it: its parts take the colour set of the pass's colour, it shows
// the season's number and countdown, offers the next tier at its price and closes by its back
// button.
TEST_F(SeasonPassScreenTest, TheBuiltScreenColoursItsPartsShowsTheSeasonAndSellsTheNextTier) {
    using Engine::Color;
    const Testing::KeyTexts texts;
    ASSERT_TRUE(texts.ready);
    // Registered under the name Prepare already used, so from here on the game's builder makes the
    // screen. It has to come before Open, which is when the scene is built.
    Engine::SceneManager::AddSceneToApplication("PassScreen", &BuildPassScreenScene);
    Engine::Ref<PassScreen> screen = Open(2);
    ASSERT_TRUE(screen);
    // The colours in kSettings all differ, so a part that takes a neighbour's colour fails here.
    // The mapping is not one to one: both upper reached lines share _reachedZoneLineColor, while
    // the lower line and the unlock button's back share _reachedZoneLineColor2. The pass names no
    // colour type, and the values expected are those of the Purple entry, not of the Jade entry
    // listed first.
    const std::pair<std::string, Color> parts[] = {
        {"HeadBack", {1, 0, 0, 1}},
        {"HeadShine", {0.25f, 0, 0, 1}},
        {"StatusBack", {0, 0.25f, 0, 1}},
        {"ReachedZoneBack", {0, 0, 0.25f, 1}},
        {"ReachedZoneBackPattern", {0.5f, 0.5f, 0, 1}},
        {"ReachedZoneLine", {0, 0.5f, 0.5f, 1}},
        {"ReachedZoneLine2", {0, 0.5f, 0.5f, 1}},
        {"ReachedZoneLineDown", {0, 1, 0, 1}},
        {"Unlock/UnlockBack", {0, 1, 0, 1}},
        {"LockedZoneBack", {0.5f, 0, 0.5f, 1}},
        {"LockedZoneBackPatternUp", {0.25f, 0.25f, 0, 1}},
        {"LockedZoneBackPatternDown", {0.25f, 0.25f, 0, 1}},
        {"LockedZoneLine1", {0, 0.25f, 0.25f, 1}},
        {"LockedZoneLine2", {0, 0.25f, 0.25f, 1}},
        {"LockedZoneShine", {0.25f, 0, 0.25f, 1}},
        {"BottomBack", {0.75f, 0, 0, 1}},
    };
    for (const auto& [path, color] : parts) {
        const auto image = Find<Engine::UI::Image, PassScreen>(path);
        ASSERT_TRUE(image) << path;
        EXPECT_EQ(image->Color(), color) << path;
    }
    EXPECT_EQ(TextAt<PassScreen>("SeasonNumber"), "2");
    float period = 0;
    EXPECT_EQ(TextAt<PassScreen>("Timer"), Loomwork::Timer::TimerFormatter::ToTimerString(
                                               screen->Timer().GetCurrentTimeSpan(),
                                               Loomwork::Timer::TimerFormat::Short, period));
    const auto unlock = Find<Engine::UI::Button, PassScreen>("Unlock");
    ASSERT_TRUE(unlock);
    // The builder leaves this object inactive, so finding it active shows that the screen itself
    // turned it on.
    EXPECT_TRUE(unlock->SceneObject()->ActiveSelf());

    // The unlock button opens the dialog at the second day's price.
    Tap<PassScreen>("Unlock");
    StepFrames(4, 0.1f);
    EXPECT_EQ(TextAt<PassUnlockScreen>("Panel/Price/PriceText"), "20");
    // The blocker lies beside the panel under the root, hence the path without "Panel". Leaving
    // the dialog this way pays nothing and returns to the pass screen, which the back button then
    // closes.
    Tap<PassUnlockScreen>("Blocker");
    StepFrames(3, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<PassUnlockScreen>());

    Tap<PassScreen>("Back");
    StepFrames(4, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<PassScreen>());
    EXPECT_THAT(passServices->calls, Contains("ResetPurchaseTrackingData"));
}

// The built screen marks an outfit reward with its owner's icon, and only an outfit reward.
TEST_F(SeasonPassScreenTest, TheBuiltScreenMarksAnOutfitRewardWithItsOwner) {
    // Knows one outfit, "dress", and gives no owner for any other id. It still records calls like
    // the fixture's own services, but in a separate object, so passServices sees none of this
    // test's calls.
    class OwnerServices final : public Testing::RecordingPassScreenServices {
    public:
        std::optional<WardrobeCharacterType> OutfitOwnerType(const std::string& itemId) override {
            return itemId == "dress" ? std::optional(WardrobeCharacterType::Princess)
                                     : std::nullopt;
        }
    };

    PassScreenServices::SetCurrent(std::make_shared<OwnerServices>());
    std::string settings = kSettings;
    const std::string gems =
        R"({"_resourceType": "Money", "_amount": 30}, {"_resourceType": "Gold", "_amount": 5})";
    // The searched text holds the amount 30, which occurs in the third tier alone, so just that
    // tier's super premium reward turns into an outfit. Should kSettings change so that the text
    // is no longer found, replace throws std::out_of_range and the test fails instead of running
    // on unchanged settings.
    settings.replace(
        settings.find(gems), gems.size(),
        R"({"_resourceType": "Money", "_amount": 30}, {"_rewardType": "Outfit", "_id": "dress", "_amount": 1})");
    Testing::InstallSettings(settings);
    Engine::SceneManager::AddSceneToApplication("PassScreen", &BuildPassScreenScene);
    ASSERT_TRUE(Open(2));
    // True when the icon exists and is itself active; a missing object counts as not shown. Object
    // names count tiers from 1, so Tier3 is the slot at index 2.
    const auto shown = [](const std::string& icon) {
        const auto image =
            Find<Engine::UI::Image, PassScreen>("Content/Tier3SuperPremiumOwnerMark/" + icon);
        return image && image->SceneObject()->ActiveSelf();
    };
    EXPECT_TRUE(shown("PrincessMark"));
    EXPECT_FALSE(shown("HeroMark"));
    EXPECT_FALSE(shown("BothMark"));
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_FALSE((Find<OutfitOwnerIconSelector, PassScreen>("Content/Tier3PremiumOwnerMark")))
        << "a resource reward has no owner mark";
}

TEST_F(SeasonPassScreenTest, TheColourSetColoursTheReachedRowsFreeCellsAndStatusCells) {
    using Engine::Color;
    Engine::Ref<PassScreen> screen = Open(2);
    ASSERT_TRUE(screen);
    const auto reached = std::pair{Color{0, 1, 1, 1}, Color{1, 0, 1, 1}};
    // On day 2 the slots at index 0 and 1 are reached. Index 2 is the first one beyond them and
    // has no colours yet, although the colour set is already known.
    EXPECT_EQ(screen->Slot(1).ReachedBackColors(), reached);
    EXPECT_EQ(screen->Slot(2).ReachedBackColors(), std::nullopt);

    // The free cells take the button colours; the premium ones keep the designer's.
    const PassScreenSlotButton::Colors& free = screen->Slot(0).Button(0).GetColors();
    // The side takes _buttonBackColor1 and both tops take _buttonBackColor2. The shine gets no
    // colour from the set, so it stays empty like the colours of the paid cells.
    EXPECT_EQ(free.side, (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(free.top, (Color{0, 0.5f, 0, 1}));
    EXPECT_EQ(free.top2, (Color{0, 0.5f, 0, 1}));
    EXPECT_EQ(free.shine, std::nullopt);
    EXPECT_EQ(screen->Slot(0).Button(1).GetColors().side, std::nullopt);

    // A track bought while open recolours its status cell.
    EXPECT_EQ(screen->StatusCell(1).BackColor(), (Color{0, 0, 1, 1}));
    // Stands in for a finished purchase of the premium track. The super premium cell is checked
    // afterwards because buying one track must leave the other's cell in its unpurchased colour.
    screen->StatusCell(1).GiveReward();
    EXPECT_EQ(screen->StatusCell(1).BackColor(), (Color{1, 1, 0, 1}));
    EXPECT_EQ(screen->StatusCell(2).BackColor(), (Color{0, 0, 1, 1}));
}

TEST_F(SeasonPassScreenTest, ReachedTiersAndOwnedTracksDecideTheCells) {
    // The ownership and the taken reward are set before Open, so the first rows checked come from
    // building the slots and not from a purchase or a tap on the open screen.
    season->SetIsPremiumPurchased(true);
    season->TakeReward(0, 0);
    Engine::Ref<PassScreen> screen = Open(3);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->DaysUnlocked(), 3);
    EXPECT_EQ(screen->SeasonNumberText(), "2");
    // The first row is claimed on the free track, claimable on the owned premium one and locked on
    // the super premium one. From the fourth tier on even the free and premium cells are locked,
    // because owning a track does not open a tier that is not reached.
    EXPECT_THAT(Cells(*screen), ElementsAre("CAL", "AAL", "AAL", "LLL", "LLL", "LLL", "LLL"));
    // The band covers three rows; the list is scrolled to 200 × 1.5.
    EXPECT_FLOAT_EQ(screen->ReachedBandHeight(), 30 + 600);
    EXPECT_FLOAT_EQ(screen->ScrollY(), 300);
    EXPECT_TRUE(screen->UnlockButtonShown());
    EXPECT_TRUE(screen->StatusCell(1).CrownShown());
    EXPECT_FALSE(screen->StatusCell(2).CrownShown());
    // The settings carry a single name key, _passPremiumNameKey, and the super premium cell shows
    // it too.
    EXPECT_EQ(screen->StatusCell(2).NameKey(), "season_premium_key");
    EXPECT_THAT(saveServices->calls, Contains("TrackSeasonOpen season"));

    // Slots are indexed from 0 while analytics counts tiers from 1, so this tap on slot 1 is
    // recorded as tier 2 on track 0, and the reward is that tier's 2 Wood.
    screen->Slot(1).Button(0).Tap();
    EXPECT_TRUE(season->IsRewardTaken(1, 0));
    EXPECT_THAT(saveServices->calls,
                Contains("TrackSeasonGetRewards season 2 0 season_get_rewards"));
    EXPECT_THAT(passServices->calls, Contains("GiveReward Resource Wood 2 battle_pass_slot"));
    // Cleared so that the exact list below holds nothing but the messages of the next two taps.
    passServices->calls.clear();
    screen->Slot(1).Button(2).Tap();
    // The free track needs no purchase, so the day is the only thing that can lock this cell. The
    // tap before it is the opposite case: a reached tier on a track the player does not own.
    screen->Slot(5).Button(0).Tap();
    EXPECT_THAT(passServices->calls, ElementsAre("ShowMessage farm_pass_unlock_key",
                                                 "ShowMessage active_day_not_reached_key"));

    // The super premium bought while the screen is open unlocks every reached cell of its track.
    screen->StatusCell(2).GiveReward();
    EXPECT_TRUE(season->IsSuperPremiumPurchased());
    // Only the last letter of the three reached rows changes. The claimed free cells stay claimed,
    // including the one tapped above, and the tiers not reached stay locked on the track just
    // bought.
    EXPECT_THAT(Cells(*screen), ElementsAre("CAA", "CAA", "AAA", "LLL", "LLL", "LLL", "LLL"));
    EXPECT_THAT(saveServices->calls, Contains("TrackSeasonPremiumPaid season super 2"));
}

TEST_F(SeasonPassScreenTest, ABoughtDayReachesTheNextRowAndCostsTheClampedPrice) {
    struct Case {
        int day;
        int expectedPrice;
    };

    // Day 1 pays the first price, day 2 and later the last one.
    for (const Case& c : std::vector<Case>{{1, 10}, {2, 20}, {5, 20}}) {
        SCOPED_TRACE(c.day);
        // Every case starts over with a new season, so the count of bought days is 1 each time
        // instead of growing through the loop. The gems are granted after this, and before the
        // screen opens.
        Restart();
        Prepare();
        static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(
            ResourceType::Gold, 100, "test", true));
        Engine::Ref<PassScreen> screen = Open(c.day);
        ASSERT_TRUE(screen);
        // Read just before the purchase, so the check compares the difference and does not rely on
        // the save starting with no gems.
        const int gems = Gems();
        screen->RunUnlockFlow();
        StepFrames(4, 0.1f);
        // A second close right after the payment does not lose the paid day.
        Tap<PassUnlockScreen>("Panel/Price");
        // No frame is stepped between the two taps, so the dialog is still there to be found while
        // it closes; with a step in between, Tap could fail to find the button.
        Tap<PassUnlockScreen>("Panel/Close");
        StepFrames(3, 0.1f);
        EXPECT_EQ(Gems(), gems - c.expectedPrice);
        EXPECT_EQ(season->AdditionalDaysUnlocked(), 1);
        EXPECT_THAT(saveServices->calls,
                    Contains("TrackSeasonUnlockDay season " + std::to_string(c.day + 1)));
        // The button is hidden while the bought tier's row is being reached, and comes back once
        // that is done. It returns in all three cases because even day 5 plus one bought day
        // leaves the seventh tier to buy.
        EXPECT_FALSE(screen->UnlockButtonShown());
        StepFrames(8, 0.1f);
        // The day counts from 1 and the slots from 0, so the slot at index c.day is the newly
        // reached one: on day 2 the purchase opens index 2, the third tier. Its free cell becomes
        // claimable without any track being owned.
        EXPECT_EQ(screen->Slot(c.day).Button(0).State(), SlotButtonState::Active);
        EXPECT_TRUE(screen->UnlockButtonShown());
    }
}

TEST_F(SeasonPassScreenTest, TooFewGemsOpenTheStoreAndKeepTheDialogOpen) {
    Engine::Ref<PassScreen> screen = Open(1);
    ASSERT_TRUE(screen);
    screen->RunUnlockFlow();
    StepFrames(4, 0.1f);
    // No gems were added in this test, so the price of 10 is not covered and the button leads to
    // the store instead of paying.
    Tap<PassUnlockScreen>("Panel/Price");
    StepFrames(3, 0.1f);
    EXPECT_THAT(passServices->calls, Contains("ShowGemsStore pass_unlock_screen"));
    EXPECT_TRUE(UIScreenLayout::FindScreen<PassUnlockScreen>());
    EXPECT_EQ(season->AdditionalDaysUnlocked(), 0);
    // Closing by the button without a payment must end the flow without counting a day, so the
    // number of bought days is checked again after the dialog is gone.
    Tap<PassUnlockScreen>("Panel/Close");
    StepFrames(3, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<PassUnlockScreen>());
    EXPECT_EQ(season->AdditionalDaysUnlocked(), 0);
}

TEST_F(SeasonPassScreenTest, BuyingTheLastTierHidesTheUnlockButtonForGood) {
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Gold,
                                                                                100, "test", true));
    // Six of the seven tiers are reached, which leaves exactly one to buy.
    Engine::Ref<PassScreen> screen = Open(6);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->UnlockButtonShown());
    screen->RunUnlockFlow();
    StepFrames(4, 0.1f);
    Tap<PassUnlockScreen>("Panel/Price");
    // Covers both the dialog's closing and the row being reached, for which the test of bought
    // days steps 3 and 8 frames. A button still hidden after 14 frames is therefore hidden because
    // no tier is left, not because the row is still moving.
    StepFrames(14, 0.1f);
    EXPECT_EQ(screen->DaysUnlocked(), 7);
    EXPECT_FALSE(screen->UnlockButtonShown());
    EXPECT_FLOAT_EQ(screen->ReachedBandHeight(), 30 + 200 * 7);
}

}  // namespace
}  // namespace Game
