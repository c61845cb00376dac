/*
 * Builds small offer ladders as settings JSON, installs them and drives sessions against a clock
 * that the tests move by hand. The first tests work on a session directly, checking when it may
 * open by itself, how saved indexes are corrected, which card is free and what events it raises.
 * The later ones go through the settings' event overrides and through the save, which picks a
 * ladder and starts its session. A session finds its ladder by id in the installed settings, so
 * those must be in place before a call that reads the ladder.
 */
#include "save/free_paid_session_data.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"
#include "settings/free_paid_offer_settings.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using SessionPtr = MineAndFreePaidOffersArea::SessionPtr;

// A ladder of `cards` cards (free, then paid "p<i>" for tier 0 and "t<i>" for tier 1, by turns)
// with a window of `window`, after the mission "lock".
std::string Ladder(const std::string& id, int cards, int window, const std::string& extra = "") {
    // Even cards get one blank key and odd ones a key for each of two tiers: three cards come out
    // as " ", then "p1" and "t1", then " ".
    std::string content;
    for (int i = 0; i < cards; ++i) {
        content += std::string(i == 0 ? "" : ", ")
                   + (i % 2 == 0 ? R"({"_paymentKeys": [" "]})"
                                 : R"({"_paymentKeys": ["p)" + std::to_string(i) + R"(", "t)"
                                       + std::to_string(i) + R"("]})");
    }
    // `extra` is pasted right after the window's number, so a non-empty one has to begin with a
    // comma to keep the JSON valid.
    return R"({"_offerId": ")" + id + R"(", "_missionLock": "lock", "_maxCardsVisible": )"
           + std::to_string(window) + extra + R"(, "_offerProducts": {"_cardsContent": [)" + content
           + "]}}";
}

// The process reset is a base class, so it is built before the services and the save below and
// destroyed after them.
class FreePaidSessionDataTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    FreePaidSessionDataTest() { GameSaveServices::SetCurrent(_services); }

    // Clears the process-wide services so that the next test does not meet this fixture's.
    ~FreePaidSessionDataTest() override { GameSaveServices::SetCurrent(nullptr); }

    // Settings are read once per process: each call starts the process afresh.
    void Settings(const std::string& offers, const std::string& more = "") {
        // The services are set again after the reset, so they are in place whatever it cleared.
        // The two colour presets below make 0 and 1 the usable colour indexes, which the
        // validation cases depend on.
        Runtime::ResetProcessState();
        GameSaveServices::SetCurrent(_services);
        Testing::InstallSettings(R"({"_freePaidOfferSettings": {"_offerCooldownMinutes": 30,
            "_cardsStyles": {"_styles": [{"_styleName": "Default",
                "_cardsColorPresets": [{"_presetName": "a"}, {"_presetName": "b"}]}]},
            "_offers": [)" + offers
                                 + "]" + more + "}}");
    }

    static FreePaidSessionData Session(const std::string& id) { return FreePaidSessionData(id); }

    // The clock stands still between calls to Advance, so times can be compared for equality.
    Runtime::DateTime Now() const { return _services->deviceNow; }

    void Advance(double minutes) {
        _services->deviceNow = _services->deviceNow.AddMinutes(minutes);
    }

    // Returns the id of the session handed to the callback, or "-" when the callback did not run.
    // A "-" does not mean that the save holds no session: one may be waiting for its start time.
    std::string Update() {
        std::string answer = "-";
        _save.UpdateFreePaidOfferState([&](const SessionPtr& s) { answer = s->OfferId(); });
        return answer;
    }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

// The ladder text sets no automatic-opening cooldown, so the five minutes checked here are the
// settings' default. The clock runs on from one case to the next, which is harmless because the
// checks compare times only within a case.
TEST_F(FreePaidSessionDataTest, AutomaticOpeningFollowsTheFirstShowingAndTheCooldown) {
    struct Case {
        const char* extra;
        // IsCanAutoShow at the start, after 4 and after 5 more minutes; shown after the first.
        std::vector<bool> answers;
        bool shownFirst;
    };

    for (const Case& c : {Case{R"(, "_skipFirstAutoPopup": true)", {false, false, true}, true},
                          Case{"", {true, true, true}, false}}) {
        Settings(Ladder("ladder", 3, 3, c.extra));
        FreePaidSessionData session = Session("ladder");
        EXPECT_FALSE(session.IsCanAutoShow(Now()));  // not started
        session.Start(Now());
        // For the ladder that skips its first popup this call changes the session: it marks it
        // shown, and the cooldown then gives false at 4 minutes and true at 5. The other ladder
        // stays unshown, so it answers true while it runs, with no cooldown.
        std::vector<bool> answers{session.IsCanAutoShow(Now())};
        EXPECT_EQ(session.IsWasShown(), c.shownFirst);
        Advance(4);
        answers.push_back(session.IsCanAutoShow(Now()));
        Advance(1);
        answers.push_back(session.IsCanAutoShow(Now()));
        EXPECT_EQ(answers, c.answers) << c.extra;
        session.SetShown(Now());  // the popup closed now: five more minutes
        EXPECT_FALSE(session.IsCanAutoShow(Now()));
        EXPECT_EQ(session.LastShownTime(), Now());
        Advance(5);
        EXPECT_TRUE(session.IsCanAutoShow(Now()));
        // The cooldown has just been seen to be over at this same time, so only the completion can
        // turn the answer to false.
        session.Complete();
        EXPECT_FALSE(session.IsCanAutoShow(Now()));
    }
}

TEST_F(FreePaidSessionDataTest, ValidationBringsIndexesIntoTheLadderBeforeItsSteps) {
    struct Case {
        int cards;
        int window;
        int lastPurchased;
        int firstCard;
        int color;
        bool valid;
        int lastAfter;
        int firstAfter;
        int colorAfter;
        bool completed;
    };

    // In the first case a window of 3 starting at card 3 would need card 5, but five cards end at
    // index 4, so the start becomes 5 - 3 - 2 = 0. With four cards it becomes 4 - 3 - 2 = -1,
    // which is negative and makes the session invalid. The completed case starts at 2, where the
    // window just reaches the last card, and is still expected to end at 0.
    const Case cases[] = {
        // A window past the end moves to L - m - 1: 5 cards give 0, 4 cards give -1 (invalid).
        {5, 3, -1, 3, 0, true, -1, 0, 0, false},
        {4, 3, -1, 3, 0, false, -1, -1, 0, false},
        // The last card claimed completes the session.
        {5, 3, 4, 2, 1, true, 4, 0, 1, true},
        // Saved indexes below their range, or a colour past the presets, read as the start.
        {5, 3, -7, -4, -1, true, -1, 0, 0, false},
        {5, 3, 1, 0, 2, true, 1, 0, 0, false},
        // Fewer cards than the window, or a window below one card: never offered.
        {2, 3, -1, 0, 0, false, -1, 0, 0, false},
        {5, 0, -1, 0, 0, false, -1, 0, 0, false},
    };
    for (const Case& c : cases) {
        Settings(Ladder("ladder", c.cards, c.window));
        // The indexes arrive through a save that is read, as stored values would, so the JSON keys
        // have to match the names in the session's Fields().
        auto save = Testing::Read(Testing::BsonFrom(
            R"({"_freePaidOfferSessionData": {"_offerID": "ladder", "_lastEntryPurchased": )"
            + std::to_string(c.lastPurchased) + R"(, "_firstCardIdx": )"
            + std::to_string(c.firstCard) + R"(, "_lastColorIndex": )" + std::to_string(c.color)
            + "}}"));
        FreePaidSessionData& session = *save->FreePaidOfferSessionData();
        const std::string name =
            std::to_string(c.cards) + " cards, window " + std::to_string(c.window) + ", last "
            + std::to_string(c.lastPurchased) + ", first " + std::to_string(c.firstCard);
        // Validation has to run first, since it writes the corrected indexes and the completion
        // that the lines below read.
        EXPECT_EQ(session.ValidateIndexes(), c.valid) << name;
        EXPECT_EQ(session.LastEntryPurchased(), c.lastAfter) << name;
        EXPECT_EQ(session.FirstCardIndex(), c.firstAfter) << name;
        EXPECT_EQ(session.LastColorIndex(), c.colorAfter) << name;
        EXPECT_EQ(session.IsCompleted(), c.completed) << name;
    }

    // One card fills a window of one, so the count rules pass and only the empty key list can fail
    // the ladder. A blank key, as in Ladder, still counts as a key.
    Settings(R"({"_offerId": "keyless", "_maxCardsVisible": 1,
                 "_offerProducts": {"_cardsContent": [{"_paymentKeys": []}]}})");
    FreePaidSessionData keyless = Session("keyless");
    EXPECT_FALSE(keyless.ValidateIndexes());
}

TEST_F(FreePaidSessionDataTest, TheNextCardIsFreeByItsKeyForThePayerTier) {
    Settings(Ladder("ladder", 3, 3));
    FreePaidSessionData session = Session("ladder");

    struct Case {
        int lastPurchased;
        int tier;
        bool free;
    };

    // Card 0 has a blank key; card 1 "p1" for tier 0 and "t1" for tier 1; card 2 blank.
    for (const Case& c :
         {Case{-1, 0, true}, Case{0, 0, false}, Case{0, 1, false}, Case{0, 7, false},
          Case{0, -3, false}, Case{1, 0, true}, Case{2, 0, false}}) {
        // The card tested is the one after the last claimed: -1 looks at card 0, and 2 looks past
        // the end of three cards, which is not free. Tiers 7 and -3 have no key of their own and
        // fall back to "p1", so card 1 stays paid for them.
        session.UpdateSession(c.lastPurchased, 0, 0);
        EXPECT_EQ(session.IsCurrentCardFree(c.tier), c.free) << c.lastPurchased << " " << c.tier;
    }
    const FreePaidCardData& paid = session.OfferEntry()->CardsContent()[1];
    EXPECT_EQ(paid.PaymentKey(1), "t1");
    EXPECT_EQ(paid.PaymentKey(7), "p1");  // past the list: the first key
    EXPECT_EQ(paid.PaymentKey(-1), "p1");
    EXPECT_FALSE(session.IsCardLast(1));
    EXPECT_TRUE(session.IsCardLast(2));
    EXPECT_TRUE(session.IsCardLast(5));
}

TEST_F(FreePaidSessionDataTest, UpdatesAreRaisedEachTimeAndTheCompletionOnce) {
    Settings(Ladder("ladder", 3, 3));
    // Declared before the subscriptions, because their callbacks hold a reference to it and it
    // must outlive them.
    std::vector<std::string> raised;
    auto updated =
        FreePaidSessionData::OnOfferUpdated().Subscribe([&](const FreePaidSessionData& s) {
            raised.push_back("updated " + std::to_string(s.LastEntryPurchased()));
        });
    auto completed = FreePaidSessionData::OnCompleted().Subscribe(
        [&](const FreePaidSessionData& s) { raised.push_back("completed " + s.OfferId()); });
    FreePaidSessionData session = Session("ladder");
    session.Start(Now());
    session.UpdateSession(0, 1, 1);
    session.UpdateSession(2, 0, 0);
    EXPECT_EQ(session.LastColorIndex(), 0);
    // Card 2 is the last of three, so validation itself completes the session and raises the
    // event. The Complete call that follows finds it completed and adds nothing to the list.
    EXPECT_TRUE(session.ValidateIndexes());  // the last card claimed: completes
    session.Complete();
    EXPECT_THAT(raised, ElementsAre("updated 0", "updated 2", "completed ladder"));
    EXPECT_FALSE(session.IsActive());
}

TEST_F(FreePaidSessionDataTest, EventOverridesReplaceOnlyTheLaddersCardsOfAKnownEvent) {
    FreePaidOfferSettings settings;
    Runtime::PopulateFromJsonText(R"({"_offers": [)" + Ladder("ladder", 3, 3) + R"(],
        "_gameEventOfferDescription": [{"_gameEvent": "fair", "_offerEntry": )"
                                      + Ladder("fair_offer", 2, 2) + R"(}],
        "_gameEventOfferDescriptionOverrides": [
            {"_eventId": "fair", "_cards": [{"_paymentKeys": ["o0"]}, {"_paymentKeys": ["o1"]},
                                            {"_paymentKeys": ["o2"]}]},
            {"_eventId": "unknown", "_cards": [{"_paymentKeys": ["x"]}]}]})",
                                  settings);
    // The override is found by the event id "fair" and lands on that event's offer. It brings
    // three cards for a ladder of two, so "o2" is dropped, and the one for "unknown" matches no
    // event.
    settings.ApplyOverrides();
    const auto& cards = settings.FindOfferSettings("fair_offer")->CardsContent();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].PaymentKey(0), "o0");
    // The base card had "t1" for tier 1. Getting "o1" shows that the key list was replaced as a
    // whole, and the tier then falls back to its first key.
    EXPECT_EQ(cards[1].PaymentKey(1), "o1");  // the override's own list
    EXPECT_EQ(settings.FindOfferSettings("ladder")->CardsContent()[1].PaymentKey(0), "p1");
}

TEST_F(FreePaidSessionDataTest, ABrokenLadderIsSkippedAndTheNextFollowsAfterTheCooldown) {
    // Both ladders wait for the same mission, so completing "lock" opens both, and the broken one,
    // with two cards for a window of three, comes first.
    Settings(Ladder("broken", 2, 3) + "," + Ladder("next", 3, 3));
    _save.SetMissionCompleted("lock");
    // One update passes over the broken ladder and stores a session of the next, but that session
    // only starts once the cooldown is over.
    EXPECT_EQ(Update(), "-");
    EXPECT_EQ(_save.FreePaidOfferSessionData()->OfferId(), "next");
    EXPECT_EQ(_save.NextFreePaidOfferStartTime(), Now().AddMinutes(30));
    // Moves the clock exactly to the start time, which already counts as reached.
    Advance(30);
    EXPECT_EQ(Update(), "next");
}

TEST_F(FreePaidSessionDataTest, HostileRemoteValuesNeitherThrowNorCrash) {
    // A cooldown and a duration past the calendar, and a window of no cards.
    Testing::InstallSettings(R"({"_freePaidOfferSettings": {"_offerCooldownMinutes": 1e30,
        "_offers": [)" + Ladder("huge", 3, 3, R"(, "_durationMinutes": 2147483647)")
                             + "," + Ladder("empty", 3, 0) + "]}}");
    _save.SetMissionCompleted("lock");
    // The duration is the largest int. The expected end adds it as a double, which holds that
    // number exactly.
    EXPECT_EQ(Update(), "huge");
    EXPECT_EQ(_save.FreePaidOfferSessionData()->EndTime(), Now().AddMinutes(2147483647.0));
    _save.FreePaidOfferSessionData()->Complete();
    // The completed session starts the cooldown, and "empty" cannot follow because its window is
    // below one card. A cooldown of 1e30 minutes must leave the next start at the greatest date.
    EXPECT_EQ(Update(), "-");
    EXPECT_EQ(_save.NextFreePaidOfferStartTime(), Runtime::DateTime::MaxValue());
    EXPECT_NO_THROW(_save.TryGetFreePaidOffer(nullptr, false));

    auto counters =
        Testing::Read(Testing::BsonFrom(R"({"_freePaidOfferOpenCounter": {"huge": 2147483647}})"));
    // A counter already at the largest int has to stay there, since adding one would overflow.
    EXPECT_EQ(counters->UpdateFreePaidOpenCounter("huge"), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Game
