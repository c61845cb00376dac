/*
 * Checks how the save hands out mine tools, tracks mine tutorials, runs free-paid offer sessions
 * and writes its keys back. The fixture installs settings, makes a recording set of services
 * current and holds one save. The tests then change the clock, level, event or network state on
 * those services and look at how the save answers. Order matters in the session tests, because an
 * update can start or end a session and set the cooldown that the next update meets. The last two
 * tests start from saved JSON, to check the card window and the stored form.
 */
#include "save/mine_and_free_paid_offers_area.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/process_resets.h"
#include "save/game_save_data.h"
#include "save/player_storage.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using SessionPtr = MineAndFreePaidOffersArea::SessionPtr;

// Regular ladders "first" and "second" (three cards, two shown, an hour long, after the mission
// "lock"); the live event "fair" has its ladder on "Level" only. Cooldown 30 minutes.
class MineAndFreePaidOffersAreaTest : public ::testing::Test, private Runtime::ScopedProcessReset {
protected:
    // The members are built before this body runs, so _save is constructed before the settings are
    // installed and before the services are current. Its construction therefore cannot rely on
    // either of them.
    MineAndFreePaidOffersAreaTest() {
        Testing::InstallSettings(R"({
            "_mineMiniGameSettings": {"_initialToolCounts": [
                {"_type": "MineMiniGameToolDrill", "_count": 5}]},
            "_freePaidOfferSettings": {"_offerCooldownMinutes": 30,
                "_offers": [)" + Ladder("first")
                                 + "," + Ladder("second") + R"(],
                "_gameEventOfferDescription": [{"_gameEvent": "fair", "_offerLevels": ["Level"],
                    "_offerEntry": )"
                                 + Ladder("fair_offer") + "}]}}");
        GameSaveServices::SetCurrent(_services);
    }

    // This body runs before the members are destroyed, so the current services are cleared while
    // _services and _save still exist.
    ~MineAndFreePaidOffersAreaTest() override { GameSaveServices::SetCurrent(nullptr); }

    // The lock mission is shared, so completing "lock" unlocks all the ladders together. The
    // expiration mission carries the id, as in "retire_first", which keeps the ladders'
    // expirations apart.
    static std::string Ladder(const std::string& id) {
        return R"({"_offerId": ")" + id + R"(", "_missionLock": "lock",
            "_missionExpiration": "retire_)"
               + id + R"(", "_durationMinutes": 60,
            "_maxCardsVisible": 2, "_offerProducts": {"_cardsContent": [{"_paymentKeys": [""]},
                {"_paymentKeys": ["paid"]}, {"_paymentKeys": [""]}]}})";
    }

    void Complete(const std::string& mission) {
        _save.GetMissionData(mission, true)->SetCompleted(true);
    }

    // The ids the regular update answers with, "-" for no answer.
    std::string Update() {
        std::string answer = "-";
        // The callback dereferences the session, so the regular update must not answer with null.
        // The event test uses a callback that accepts null.
        _save.UpdateFreePaidOfferState([&](const SessionPtr& s) { answer = s->OfferId(); });
        return answer;
    }

    // Tests write to this object after it was made current; the save meets the new clock, level or
    // event on its next call.
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    GameSaveData _save;
};

TEST_F(MineAndFreePaidOffersAreaTest, StartingToolsComeOnceWhicheverMineIsAskedFirst) {
    _save.GetMinigameContainerById("mine_a");
    _save.GetMineMiniGameContainer();
    _save.GetMinigameContainerById("mine_b");
    // Three containers were asked for, so a grant per container would give 15 drills instead of
    // the configured 5.
    EXPECT_EQ(_save.GetResource(std::string(PlayerStorage::kPlayerStorageId),
                                ResourceType::MineMiniGameToolDrill),
              5);

    _save.SetCompleteMinigameTutorial("mine_c", true);
    _save.TryRemoveMinigameContainerById("mine_c");  // no record: the tutorial stays
    EXPECT_TRUE(_save.IsMinigameTutorialCompleted("mine_c"));
    // Unlike "mine_c", "mine_a" has had a record since the first call of this test, so removing it
    // takes the tutorial flag along.
    _save.SetCompleteMinigameTutorial("mine_a", true);
    _save.TryRemoveMinigameContainerById("mine_a");
    EXPECT_FALSE(_save.IsMinigameTutorialCompleted("mine_a"));

    int shown = 0;
    // The event is raised on each call, not just on the first showing, hence a count of 2.
    _save.MinerVipOfferShown.Add([&] { ++shown; });
    _save.MinerVipOfferWasShown();
    _save.MinerVipOfferWasShown();
    EXPECT_EQ(shown, 2);
}

TEST_F(MineAndFreePaidOffersAreaTest, ARegularSessionStartsAfterItsMissionAndChainsWithACooldown) {
    EXPECT_EQ(Update(), "-");  // created, but its lock mission is not completed
    ASSERT_NE(_save.FreePaidOfferSessionData(), nullptr);
    EXPECT_FALSE(_save.FreePaidOfferSessionData()->IsActive());
    EXPECT_EQ(_save.FreePaidOfferSessionData()->LastEntryPurchased(), -1);

    Complete("lock");
    // A null callback is accepted: the caller can ask whether an offer could run without receiving
    // the session.
    EXPECT_TRUE(_save.TryGetFreePaidOffer(nullptr, false));
    EXPECT_FALSE(_save.FreePaidOfferSessionData()->IsActive());  // the query never starts one
    EXPECT_EQ(Update(), "first");
    EXPECT_EQ(_save.GetFreePaidStartCounter("first"), 1);

    // The hour runs out: the cooldown starts and the next ladder waits for it.
    _services->deviceNow = _services->deviceNow.AddMinutes(60);
    // The session started with 60 minutes, so the moment exactly at its end already counts as
    // over.
    EXPECT_EQ(Update(), "-");
    // The successor exists during the cooldown but is not started; the update answers "-" until
    // the start time is reached.
    EXPECT_EQ(_save.FreePaidOfferSessionData()->OfferId(), "second");
    EXPECT_EQ(_save.NextFreePaidOfferStartTime(), _services->deviceNow.AddMinutes(30));
    _services->deviceNow = _services->deviceNow.AddMinutes(29);
    EXPECT_EQ(Update(), "-");
    // 29 + 1 minutes: the cooldown's last moment is inclusive, so the ladder starts at exactly 30.
    _services->deviceNow = _services->deviceNow.AddMinutes(1);
    EXPECT_EQ(Update(), "second");

    // After the last ladder no session is left; the next check begins again with the first.
    _services->deviceNow = _services->deviceNow.AddMinutes(60);
    EXPECT_EQ(Update(), "-");
    EXPECT_EQ(_save.FreePaidOfferSessionData(), nullptr);
    _services->deviceNow = _services->deviceNow.AddMinutes(30);
    EXPECT_EQ(Update(), "first");
}

TEST_F(MineAndFreePaidOffersAreaTest, RegularOffersStayAwayWhereTheEventOfferRuns) {
    Complete("lock");
    _services->gameEventId = "fair";
    EXPECT_FALSE(_save.IsGameStateValidForFreePaidOffer());  // "Level" takes the event's ladder
    // The event still runs, but this level is not in its _offerLevels, so the regular ladders may
    // be offered here.
    _services->levelName = "DistantIsland_1";
    EXPECT_TRUE(_save.IsGameStateValidForFreePaidOffer());
    _services->networkReachable = false;
    EXPECT_FALSE(_save.IsGameStateValidForFreePaidOffer());
}

TEST_F(MineAndFreePaidOffersAreaTest, AnEventSessionRunsForTheEventsWholeMinutesLeft) {
    _services->gameEventId = "fair";
    // The fraction is dropped: 90.7 gives an end 90 minutes from now. The ladder's own 60 minutes
    // do not apply to an event session.
    _services->gameEventMinutesLeft = 90.7;
    std::vector<std::string> answers;
    // Records null answers too, so the final check can tell an answer without a session from no
    // answer at all.
    auto record = [&](const SessionPtr& s) {
        answers.push_back(s == nullptr ? "none" : s->OfferId());
    };
    EXPECT_FALSE(_save.TryGetGameEventFreePaidOffer(record, false));  // locked: no answer
    Complete("lock");
    _save.UpdateGameEventFreePaidOfferState(record);
    SessionPtr session = _save.GetActiveGameEventFreePaidOffer("fair");
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->EndTime(), _services->deviceNow.AddMinutes(90));
    EXPECT_TRUE(_save.IsLocationHasActiveEventFreePaidOffer("fair", "Level"));
    EXPECT_EQ(_save.GetFreePaidStartCounter("fair_offer"), 1);

    // Away from the event's level the query returns false, yet it calls back with null so that a
    // listener can drop the offer it shows.
    _services->levelName = "DistantIsland_1";
    EXPECT_FALSE(_save.TryGetGameEventFreePaidOffer(record, false));
    // Two entries for three calls: the locked query left no trace, the update gave the session and
    // the query on the other level gave null.
    EXPECT_THAT(answers, ElementsAre("fair_offer", "none"));
}

TEST_F(MineAndFreePaidOffersAreaTest, SessionsValidateTheirCardWindow) {
    // One saved window and what must come out of it: the check's answer, the first card afterwards
    // and whether the ladder is finished.
    struct Case {
        int lastPurchased;
        int firstCard;
        bool valid;
        int firstCardAfter;
        bool completed;
    };

    // Three cards, two shown: the last card is index 2; a window past it moves back to
    // 2 - 2 - 1 = -1, which is not valid.
    const Case cases[] = {
        {-1, 0, true, 0, false}, {-1, 2, false, -1, false}, {2, 1, true, -1, true}};
    for (const Case& c : cases) {
        auto save = Testing::Read(Testing::BsonFrom(
            R"({"_freePaidOfferSessionData": {"_offerID": "first", "_lastEntryPurchased": )"
            + std::to_string(c.lastPurchased) + R"(, "_firstCardIdx": )"
            + std::to_string(c.firstCard) + "}}"));
        // A reference into the save that was just read, so that save has to stay alive for the
        // checks below.
        FreePaidSessionData& session = *save->FreePaidOfferSessionData();
        // ValidateIndexes may move the window, so it has to run before the first card is read. In
        // the last row card 2, the final one, is bought: the window also ends at -1, but the
        // answer is true.
        EXPECT_EQ(session.ValidateIndexes(), c.valid) << c.lastPurchased << " " << c.firstCard;
        EXPECT_EQ(session.FirstCardIndex(), c.firstCardAfter);
        // The JSON leaves out _isCompleted, so the last row's true is derived from the last
        // purchase.
        EXPECT_EQ(session.IsCompleted(), c.completed);
    }
    EXPECT_EQ(_save.GetFreePaidStartCounter("unknown"), 0);
    EXPECT_EQ(_save.UpdateFreePaidOpenCounter("unknown"), 1);
}

TEST_F(MineAndFreePaidOffersAreaTest, EveryKeyRoundTrips) {
    // The key spellings are the stored format, odd ones included; changing one would lose that
    // value in existing saves. The two-column lines must come back as written, because a mine's
    // shape is repaired when its data source is set, not when it is read. Null and filled values
    // of ResourceGroup are both covered.
    Testing::ExpectRoundTrip(R"({
        "_mineMiniGameContainer": null,
        "_mineMiniGameContainers": {"mine_a": {"_wayUpLine": [true, false],
            "_lines": [[{"Type": 2, "ContentType": 1, "ResourceType": 0, "Count": 3,
                         "ResourceGroup": null, "SpecialContentType": 0, "Health": 2,
                         "RoomType": 0, "HiddenContent": true},
                        {"Type": 4, "ContentType": 4, "ResourceType": -1, "Count": 0,
                         "ResourceGroup": "gems", "SpecialContentType": 1, "Health": 0,
                         "RoomType": 2, "HiddenContent": false}]],
            "_distance": 12, "_currentChunk": "chunk_3", "_chunks": ["chunk_4"],
            "_chunksAdded": 2, "_nextRewardIndex": 1, "_rewardDistance": 4,
            "_targetRewardDistance": 10, "_firstRoyalChestCollected": true,
            "_distanceToInterstitial": 5,
            "_sessionAnaliticsData": {"_sessionNum": 3, "_toolUseNum": 20,
                "_toolsShowBuyNum": 1, "_progressChestNum": 2, "_lastBlockType": 2,
                "_lastBlockIndex": 4, "_lastBlockDepth": 11,
                "_toolsBuy": {"MineMiniGameToolDrill": 2}}}},
        "_mineSharedContainer": {"_isBackgroundToolMiningStarted": true,
            "_startBackgroundToolMiningTime": {"$date": {"$numberLong": "1767225600000"}},
            "_minedToolsCount": 4, "_isBackgroundEventToolMiningStarted": false,
            "_startBackgroundEventToolMiningTime": {"$date": {"$numberLong":
                                                    "-62135596800000"}},
            "_minedEventToolsCount": 0},
        "_minigameCompletedTutorials": ["mine_a"], "_isMinigameTutorialCompleted": true,
        "_isMiniGameStartedBefore": true, "_isMinigameEntranceTutorialCompleted": true,
        "_playerGrantedInitialResources": true, "_minervipOffernWasShown": true,
        "_lastMinerDailyRewardTimestamp": 1767225600,
        "_freePaidOfferSessionData": {"_lastEntryPurchased": 1, "_lastColorIndex": 2,
            "_firstCardIdx": 1, "_isWasShown": true, "_isActive": true, "_isCompleted": false,
            "_startTime": {"$date": {"$numberLong": "1767225600000"}},
            "_endTime": {"$date": {"$numberLong": "1767229200000"}},
            "_lastShownTime": {"$date": {"$numberLong": "1767225600000"}}, "_offerID": "first"},
        "_activeGameEventFreepaidOffers": {"fair": {"_lastEntryPurchased": -1,
            "_lastColorIndex": 0, "_firstCardIdx": 0, "_isWasShown": false, "_isActive": false,
            "_isCompleted": false,
            "_startTime": {"$date": {"$numberLong": "253402300799999"}},
            "_endTime": {"$date": {"$numberLong": "253402300799999"}},
            "_lastShownTime": {"$date": {"$numberLong": "-62135596800000"}},
            "_offerID": "fair_offer"}},
        "_nextFreePaidOfferStartTime": {"$date": {"$numberLong": "1767227400000"}},
        "_freePaidOfferOpenCounter": {"first": 2}
    })");
}

}  // namespace
}  // namespace Game
