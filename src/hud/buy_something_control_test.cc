/*
 * Drives one shop tile through its public calls and its inner buttons, with a clock, a save and a
 * scene built for each test. The fixture logs the tile's events as lines of text, and Take returns
 * the log and empties it, so a check sees just what happened since the last Take. Time has two
 * sides: Pass moves the game clock, which decides when a cooldown is over, and StepFrame spends
 * the real time that wakes the countdown. A running countdown therefore needs both before it ends,
 * while an init, an enable or UpdateTimerState reads the clock at once.
 */
#include "hud/buy_something_control.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "hud/hud_test_support.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "ui/widgets/timer_formatter.h"

namespace Game {
namespace {

using Runtime::DateTime;
using Runtime::TimeSpan;

// The raid's heal-potion shop as it uses the tiles: the reward tile's placements and slot, the
// packs' placement and slots.
struct HealthPotionShop {
    static constexpr const char* kAdsPlacement = "ad_rewarded_health_potion_shop";
    static constexpr const char* kTicketPlacement = "ticket_health_potion_purchase";
    static constexpr const char* kVideoSlot = "health_potion_video_pack";
    static constexpr const char* kPricePlacement = "health_potion_purchase";
    static constexpr const char* kSmallPackSlot = "health_potion_small_pack";
    // In seconds, so ten minutes.
    static constexpr float kRewardCooldown = 600;
};

// A shop tile with both buttons, its available and unavailable roots, timer and blocker; the
// owner's stored time of the last reward; a save and a game clock of the test's own. The log
// holds every event the tile raises.
class BuySomethingControlTest : public Testing::EnglishTextsTest {
protected:
    BuySomethingControlTest() {
        GameSaveServices::SetCurrent(_clock);
        Testing::InstallSettings("{}");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
        _object = Engine::SceneObject::Create("HealthPotionTile");
        // Built inactive so that SetParts, which belongs before the component wakes, runs ahead of
        // the activation below.
        _object->SetActive(false);
        const auto child = [this](const char* name) {
            return Engine::SceneObject::Create(name, _object->Transform());
        };
        BuySomethingControl::Parts parts;
        parts.canvasGroup = _object->AddComponent<Engine::UI::CanvasGroup>();
        parts.quantity = child("Quantity")->AddComponent<Engine::UI::UIText>();
        auto price = child("PriceButton");
        price->AddComponent<Engine::UI::RectTransform>();
        auto priceButton = price->AddComponent<Loomwork::UI::LoomButton>();
        parts.resourceButton = price->AddComponent<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        parts.resourceButton->SetParts(priceButton, {});
        parts.rewardedVideoButton =
            child("TicketOrAd")->AddComponent<TicketRewardedVideoButtonModule>();
        Testing::AddTicketAndAdButtons(*parts.rewardedVideoButton);
        parts.availableRoots = {child("FreeLabel"), child("Glow")};
        parts.unavailableRoot = child("Waiting");
        parts.timerText = child("Timer")->AddComponent<Engine::UI::UIText>();
        parts.blocker = child("Blocker");
        // Keeps references to the same children the tile uses, so tests can press them and look at
        // their state.
        _parts = parts;
        _tile = _object->AddComponent<BuySomethingControl>();
        _tile->SetParts(parts);
        _object->SetActive(true);
        // Subscribing before any init means the event that an init raises for a ready tile is
        // logged too.
        _subscriptions.push_back(
            _tile->Bought.Subscribe([this](int quantity, const std::string& slot) {
                _log.push_back("bought " + std::to_string(quantity) + " " + slot);
            }));
        _subscriptions.push_back(_tile->NotEnoughResources.Subscribe([this](ResourceType type,
                                                                            int amount) {
            _log.push_back("not enough " + Runtime::EnumName(type) + " " + std::to_string(amount));
        }));
        _subscriptions.push_back(
            _tile->OnCooldownTimerEnd.Subscribe([this] { _log.push_back("cooldown over"); }));
    }

    // The current services are shared by the whole program, so this test's clock must not stay
    // behind for the next one.
    ~BuySomethingControlTest() override { GameSaveServices::SetCurrent(nullptr); }

    // Reader and writer both work on _stored, which plays the owner's record of the last success.
    // Setting it before the call chooses how much of the cooldown is left.
    void InitReward(float cooldown = HealthPotionShop::kRewardCooldown) {
        _tile->InitAsRewardedVideo(
            3, cooldown, [this] { return _stored; }, [this](DateTime time) { _stored = time; },
            HealthPotionShop::kAdsPlacement, HealthPotionShop::kTicketPlacement,
            HealthPotionShop::kVideoSlot);
    }

    // Raises the inner button's event directly, so a result needs no real ad or ticket.
    void TicketOrAd(bool ticket, bool watched) {
        _parts.rewardedVideoButton->TicketAdUseCompleted.Raise(ticket, watched);
    }

    // CoolingDown and Available are not opposites: each checks both available roots, the
    // unavailable root, the blocker and the timer, so a tile switched only halfway fails both.
    bool CoolingDown() const {
        return !_parts.availableRoots[0]->ActiveSelf() && !_parts.availableRoots[1]->ActiveSelf()
               && _parts.unavailableRoot->ActiveSelf() && _parts.blocker->ActiveSelf()
               && _parts.timerText->SceneObject()->ActiveSelf();
    }

    bool Available() const {
        return _parts.availableRoots[0]->ActiveSelf() && _parts.availableRoots[1]->ActiveSelf()
               && !_parts.unavailableRoot->ActiveSelf() && !_parts.blocker->ActiveSelf()
               && !_parts.timerText->SceneObject()->ActiveSelf();
    }

    // Moves the game clock alone; a running countdown notices at its next wake-up.
    void Pass(double seconds) { _clock->now = _clock->now + TimeSpan::FromSeconds(seconds); }

    // Builds the expected text with the formatter the tile uses, so the tests check how much time
    // is left and not how it is written.
    static std::string Left(double seconds) {
        float period = 0;
        return Loomwork::Timer::TimerFormatter::ToTimerHoursMinutesFormat(
            TimeSpan::FromSeconds(seconds), period, false);
    }

    std::vector<std::string> Take() { return std::exchange(_log, {}); }

    using Lines = std::vector<std::string>;

    std::shared_ptr<Testing::RecordingServices> _clock =
        std::make_shared<Testing::RecordingServices>();
    // Must lie at least 600 s behind the test clock, because the first test expects a tile with
    // that cooldown to start available.
    DateTime _stored{2025, 1, 1, 0, 0, 0, Runtime::DateTimeKind::Utc};
    Engine::Ref<Engine::SceneObject> _object;
    BuySomethingControl::Parts _parts;
    Engine::Ref<BuySomethingControl> _tile;
    std::vector<std::string> _log;
    // Declared last and so destroyed first: the handlers write to _log, which has to outlive them.
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

TEST_F(BuySomethingControlTest, ATicketOrAWatchedAdGrantsAndStartsTheCooldownAndAClosedAdNothing) {
    InitReward();
    EXPECT_EQ(_parts.quantity->Text(), "x3");
    EXPECT_FALSE(_parts.resourceButton->SceneObject()->ActiveSelf());
    EXPECT_TRUE(_parts.rewardedVideoButton->SceneObject()->ActiveSelf());
    EXPECT_EQ(_parts.rewardedVideoButton->TicketPlacement(), HealthPotionShop::kTicketPlacement);
    EXPECT_TRUE(Available());
    // The init itself raises this, as the stored success is old enough.
    EXPECT_EQ(Take(), Lines{"cooldown over"});

    TicketOrAd(false, false);  // closed before its end
    EXPECT_EQ(Take(), Lines{});
    EXPECT_TRUE(Available());

    struct Case {
        const char* name;
        bool ticket;
    };

    // The second case can start because the first runs its cooldown to the end.
    for (const Case& test : {Case{"a ticket", true}, Case{"a watched ad", false}}) {
        SCOPED_TRACE(test.name);
        // The second argument is true in both cases: a ticket reports (true, true), a watched ad
        // (false, true).
        TicketOrAd(test.ticket, true);
        EXPECT_EQ(Take(), Lines{"bought 3 health_potion_video_pack"});
        EXPECT_EQ(_stored, _clock->now);
        EXPECT_TRUE(CoolingDown());
        EXPECT_EQ(_parts.timerText->Text(), Left(600));
        Pass(600);
        // One real second wakes the countdown, which finds the clock exactly at the end and
        // finishes.
        StepFrame(1);
        EXPECT_TRUE(Available());
        EXPECT_EQ(Take(), Lines{"cooldown over"});
    }
}

TEST_F(BuySomethingControlTest, TheCountdownRedrawsOnceARealSecondAndEndsOnceAtTheEnd) {
    // 540 of the 600 s have passed, so 60 s are left.
    _stored = _clock->now - TimeSpan::FromSeconds(540);
    InitReward();
    EXPECT_TRUE(CoolingDown());
    EXPECT_EQ(_parts.timerText->Text(), Left(60));
    Pass(30);
    // The clock already has 30 s left, but the text keeps 60 s until two half-second steps
    // complete the wait.
    StepFrame(0.5f);
    EXPECT_EQ(_parts.timerText->Text(), Left(60));  // not yet a real second
    StepFrame(0.5f);
    EXPECT_EQ(_parts.timerText->Text(), Left(30));
    _tile->UpdateTimerState();  // replaces the running countdown
    Pass(30);
    // Two real seconds are enough for a leftover second countdown to wake as well, which would log
    // the end twice.
    StepFrames(4, 0.5f);
    EXPECT_TRUE(Available());
    EXPECT_EQ(Take(), Lines{"cooldown over"});
}

TEST_F(BuySomethingControlTest, AnEndAtNowIsOverAndAStoredTimeAheadOfTheClockCountsAsNow) {
    struct Case {
        const char* name;
        double storedFromNow;
        bool available;
        std::optional<double> left;
    };

    // Against 600 s: stored 600 s ago ends now, 599 s ago leaves 1 s, and a day ahead is cut back
    // to now, leaving 600 s instead of 87000.
    const Case cases[] = {{"ended exactly now", -600, true, std::nullopt},
                          {"one second short", -599, false, 1},
                          {"stored a day ahead", 86400, false, 600}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        _stored = _clock->now + TimeSpan::FromSeconds(test.storedFromNow);
        InitReward();
        EXPECT_EQ(Available(), test.available);
        if (test.left) {
            EXPECT_EQ(_parts.timerText->Text(), Left(*test.left));
        }
        Take();
    }
    // A cooldown too large for any date ends at the largest one rather than failing.
    _stored = _clock->now;
    // Close to the top of float's range; even divided by 60 it is about 5e36 minutes, far past the
    // last date, so the addition has to saturate.
    InitReward(3.0e38f);
    EXPECT_TRUE(CoolingDown());
}

TEST_F(BuySomethingControlTest, AnInactiveTileStartsNoCountdownAndEnablingItReadsTheCooldownAgain) {
    _stored = _clock->now;
    _object->SetActive(false);
    InitReward();
    EXPECT_TRUE(CoolingDown());
    // The roots switch on an inactive tile too, but the routine is held back until the tile is
    // enabled.
    EXPECT_FALSE(_tile->IsCountingDown());
    Pass(600);
    // No frame is stepped here: OnEnable alone must find the cooldown over and report it.
    _object->SetActive(true);
    EXPECT_TRUE(Available());
    EXPECT_EQ(Take(), Lines{"cooldown over"});

    TicketOrAd(true, true);
    EXPECT_TRUE(_tile->IsCountingDown());
    // This time a countdown is running when the object goes inactive, so the stored time has to
    // bring the tile back to the right state.
    _object->SetActive(false);
    Pass(601);
    _object->SetActive(true);
    EXPECT_TRUE(Available());
}

TEST_F(BuySomethingControlTest, InitialisedTwiceTheTileStillGrantsOncePerSuccess) {
    // A cooldown of 0 makes HasCooldown false: each init reports the end at once, and the purchase
    // below leaves _stored untouched.
    InitReward(0);
    InitReward(0);
    TicketOrAd(true, true);
    EXPECT_EQ(Take(),
              (Lines{"cooldown over", "cooldown over", "bought 3 health_potion_video_pack"}));
    EXPECT_EQ(_stored, (DateTime{2025, 1, 1, 0, 0, 0, Runtime::DateTimeKind::Utc}));
    // The price mode drops the reward mode's subscription.
    _tile->InitAsResourcePrice(5, ResourceType::Money, 10, HealthPotionShop::kPricePlacement,
                               HealthPotionShop::kSmallPackSlot);
    TicketOrAd(true, true);
    // The one line comes from the price init; the ticket result after it adds nothing.
    EXPECT_EQ(Take(), Lines{"cooldown over"});
}

TEST_F(BuySomethingControlTest, APricePaidGrantsAndCoolsDownAndAShortageIsReported) {
    const auto storage = CurrentSaveArea<ResourceStorageArea>();
    // 15 covers one price of 10. The second press finds 5 left and reports the missing 10 - 5 = 5.
    storage->SetResourceAmountForPlayer(ResourceType::Money, 15, "test");
    _tile->InitAsResourcePrice(
        5, ResourceType::Money, 10, HealthPotionShop::kPricePlacement,
        HealthPotionShop::kSmallPackSlot, 60, [this] { return _stored; },
        [this](DateTime time) { _stored = time; });
    EXPECT_TRUE(_parts.resourceButton->SceneObject()->ActiveSelf());
    EXPECT_FALSE(_parts.rewardedVideoButton->SceneObject()->ActiveSelf());
    EXPECT_EQ(_parts.resourceButton->Placement(), HealthPotionShop::kPricePlacement);
    EXPECT_EQ(Take(), Lines{"cooldown over"});
    _parts.resourceButton->Press();
    EXPECT_EQ(Take(), Lines{"bought 5 health_potion_small_pack"});
    EXPECT_TRUE(CoolingDown());
    // Press goes straight to the price button, so the shortage can be checked while the tile is
    // cooling down.
    _parts.resourceButton->Press();
    EXPECT_EQ(Take(), Lines{"not enough Money 5"});
}

TEST_F(BuySomethingControlTest, AResultAfterTheTileWasDestroyedIsDropped) {
    InitReward();
    Take();
    // Keeps a reference to the button so that its event can still be raised once the tile is gone,
    // as a late ad result would.
    const auto button = _parts.rewardedVideoButton;
    Engine::Object::Destroy(_object.Get());
    StepFrame();
    button->TicketAdUseCompleted.Raise(true, true);
    EXPECT_EQ(Take(), Lines{});
}

}  // namespace
}  // namespace Game
