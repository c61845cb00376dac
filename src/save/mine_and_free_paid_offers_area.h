#pragma once

// The mine mini-game and the free-and-paid offers in the save. Mines: the record of each mine
// (and the older single record), the record they share, their tutorials, the starting tools
// granted once, and the miner VIP offer. The mine game drives the records; the save creates and
// keeps them. Free-and-paid offers: the current regular session, one session per
// live event, the time before which no new regular session starts, and how often each offer
// started. Their times are the device's UTC clock.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "save/free_paid_session_data.h"
#include "save/mine_mini_game_records.h"

namespace Game {

class MineAndFreePaidOffersArea {
public:
    using SessionPtr = std::shared_ptr<FreePaidSessionData>;
    using SessionCallback = std::function<void(const SessionPtr&)>;

    Runtime::Event<> MinerVipOfferShown;

    MineAndFreePaidOffersArea() = default;
    MineAndFreePaidOffersArea(const MineAndFreePaidOffersArea&) = delete;
    MineAndFreePaidOffersArea& operator=(const MineAndFreePaidOffersArea&) = delete;

    // Mines. The first request of any mine record grants the starting tools.
    using MineContainerPtr = std::shared_ptr<MineMiniGame::Container>;

    MineMiniGame::SharedContainer& MineSharedContainer() { return _mineSharedContainer; }

    const MineContainerPtr& GetMinigameContainerById(const std::string& miniGameId);
    // Marks the mine's tutorial not completed and removes its record, when it has one.
    void TryRemoveMinigameContainerById(const std::string& miniGameId);
    const MineContainerPtr& GetMineMiniGameContainer();

    bool IsMinigameTutorialCompleted(const std::string& minigameId) const;
    void SetCompleteMinigameTutorial(const std::string& minigameId, bool value);

    void CompleteMinigameTutorial() { _isMinigameTutorialCompleted = true; }

    bool IsMinigameTutorialAvailable() const { return !_isMinigameTutorialCompleted; }

    void SetMineMinigameWasStarted() { _isMiniGameStartedBefore = true; }

    bool IsMiniGameFirstRun() const { return !_isMiniGameStartedBefore; }

    bool IsMinigameEntranceTutorialCompleted() const {
        return _isMinigameEntranceTutorialCompleted;
    }

    void SetIsMinigameEntranceTutorialCompleted(bool value) {
        _isMinigameEntranceTutorialCompleted = value;
    }

    bool WasMinerVipOfferShown() const { return _minervipOffernWasShown; }

    // Raises MinerVipOfferShown on every call.
    void MinerVipOfferWasShown();

    int LastMinerDailyRewardTimestamp() const { return _lastMinerDailyRewardTimestamp; }

    void SetLastMinerDailyRewardTimestamp(int value) { _lastMinerDailyRewardTimestamp = value; }

    // Regular free-and-paid sessions.
    const SessionPtr& FreePaidOfferSessionData() const { return _freePaidOfferSessionData; }

    void UpdateCurrentFreePaidOfferSession(SessionPtr data) {
        _freePaidOfferSessionData = std::move(data);
    }

    // The current session when it runs the offer `offerId`.
    SessionPtr GetCurrentFreePaidSession(const std::string& offerId) const;

    Runtime::DateTime NextFreePaidOfferStartTime() const { return _nextFreePaidOfferStartTime; }

    bool IsFreePaidCanStart() const;
    // Its lock mission is completed, the cooldown is over and it did not expire by progress.
    bool IsFreePaidOfferReady(const SessionPtr& offer) const;
    // Offers are on, the network is there, the level takes offers and no event offer runs in it.
    bool IsGameStateValidForFreePaidOffer() const;
    // Answers a current session that is ready (without starting it).
    bool TryGetFreePaidOffer(const SessionCallback& callback, bool showErrorAlert);
    // Moves the regular sessions on: the next one after an ended one (with the cooldown), a ready
    // one started; answers an active one.
    void UpdateFreePaidOfferState(const SessionCallback& callback);
    // 0 stored first for an unknown offer.
    int GetFreePaidStartCounter(const std::string& offerId);
    int UpdateFreePaidOpenCounter(const std::string& offerId);

    // Live-event sessions.
    bool IsLocationIsValidForGameEventFreePaidOffer(const std::string& activeGameEventId,
                                                    const std::string& locationName) const;
    SessionPtr GetActiveGameEventFreePaidOffer(const std::string& activeGameEventId) const;
    bool IsLocationHasActiveEventFreePaidOffer(const std::string& activeGameEventId,
                                               const std::string& locationName) const;
    SessionPtr TryCreateGameEventFreePaidOffer(const std::string& activeGameEventId);
    SessionPtr GetActiveGameEventFreePaidSession(const std::string& offerId) const;
    bool TryGetGameEventFreePaidOffer(const SessionCallback& callback, bool showErrorAlert);
    // Starts the event's session for the event's whole minutes left once its lock mission is
    // completed; answers an active one.
    void UpdateGameEventFreePaidOfferState(const SessionCallback& callback);

    template <class Self = MineAndFreePaidOffersArea>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::kIgnoreNull;
        return std::tuple{
            Field("_mineMiniGameContainer", &Self::_mineMiniGameContainer),
            Field("_mineMiniGameContainers", &Self::_mineMiniGameContainers),
            Field("_mineSharedContainer", &Self::_mineSharedContainer),
            Field("_minigameCompletedTutorials", &Self::_minigameCompletedTutorials),
            Field("_isMinigameTutorialCompleted", &Self::_isMinigameTutorialCompleted),
            Field("_isMiniGameStartedBefore", &Self::_isMiniGameStartedBefore),
            Field("_isMinigameEntranceTutorialCompleted",
                  &Self::_isMinigameEntranceTutorialCompleted),
            Field("_playerGrantedInitialResources", &Self::_playerGrantedInitialResources),
            Field("_minervipOffernWasShown", &Self::_minervipOffernWasShown),
            Field("_lastMinerDailyRewardTimestamp", &Self::_lastMinerDailyRewardTimestamp),
            Field("_freePaidOfferSessionData", &Self::_freePaidOfferSessionData),
            Field("_activeGameEventFreepaidOffers", &Self::_activeGameEventFreepaidOffers),
            Field("_nextFreePaidOfferStartTime", &Self::_nextFreePaidOfferStartTime),
            Field("_freePaidOfferOpenCounter", &Self::_freePaidOfferOpenCounter),
        };
    }

private:
    void GrantInitialResources();
    // The first enabled regular offer that has not expired by progress; it becomes the current
    // session (none without one).
    const SessionPtr& CreateOffer();
    // The regular offer listed after the previous session's; it becomes the current session.
    const SessionPtr& CreateNextOffer(const FreePaidSessionData& previous);
    // Steps shared by the regular update and query: the current session, made or replaced as
    // needed and moved on after it ended; none where they stop.
    SessionPtr PrepareRegularSession();
    // The active event's session for the current level, made when missing; none otherwise.
    SessionPtr PrepareEventSession(bool recreateWithoutEntry);
    bool IsLockMissionCompleted(const FreePaidSessionData& session) const;
    Runtime::OrderedMap<std::string, int>& OpenCounter();

    MineContainerPtr _mineMiniGameContainer;
    Runtime::OrderedMap<std::string, MineContainerPtr> _mineMiniGameContainers;
    MineMiniGame::SharedContainer _mineSharedContainer;
    std::vector<std::string> _minigameCompletedTutorials;
    bool _isMinigameTutorialCompleted = false;
    bool _isMiniGameStartedBefore = false;
    bool _isMinigameEntranceTutorialCompleted = false;
    bool _playerGrantedInitialResources = false;
    bool _minervipOffernWasShown = false;
    int _lastMinerDailyRewardTimestamp = 0;
    SessionPtr _freePaidOfferSessionData;
    Runtime::OrderedMap<std::string, SessionPtr> _activeGameEventFreepaidOffers;
    Runtime::DateTime _nextFreePaidOfferStartTime = Runtime::DateTime::MinValue();
    std::optional<Runtime::OrderedMap<std::string, int>> _freePaidOfferOpenCounter;
};

// Compiled in mine_and_free_paid_offers_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(MineAndFreePaidOffersArea);

// The ladder session that the HUD widget and the offer characters show: the running live event's
// on an island where that event has a ladder, else the regular one; none without a save.
std::shared_ptr<FreePaidSessionData> CurrentShownFreePaidSession();

}  // namespace Game
