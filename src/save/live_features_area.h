#pragma once

// The live features of the save: the live events' records, the mine tournament's tutorials,
// the mine passes, the restock timers of resource sellers, the state of unlimited resource
// receivers (refresh times, production timers, looping reward index, order amounts and the
// current order), the characters live events unlocked, whether their leaderboards became
// available, the last update-information mail, and the records of the museum's monuments.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "resources/resource_set.h"
#include "save/fossil_utilization_data.h"
#include "save/game_events_data.h"
#include "save/mine_pass_container.h"
#include "save/mine_tournament_tutorial_state.h"
#include "save/monuments_data.h"
#include "save/resource_exchanger_data.h"
#include "save/time_container.h"

namespace Game {

class LiveFeaturesArea {
public:
    using MineTournamentHardTutorialState = Sunmeadow::GameEvents::MineTournamentHardTutorialState;
    using MineTournamentContextTutorialState =
        Sunmeadow::GameEvents::MineTournamentContextTutorialState;

    // Raised when the live-event leaderboards become available.
    Runtime::Event<> LeaderboardBecomeAvailable;

    // `purchases`: the blueprints the monuments' levels are read from.
    explicit LiveFeaturesArea(const PurchasesArea& purchases) {
        _monumentsData.AttachTo(purchases);
    }

    LiveFeaturesArea(const LiveFeaturesArea&) = delete;
    LiveFeaturesArea& operator=(const LiveFeaturesArea&) = delete;

    // The live events' records, created empty on first use (a save that never had an event
    // writes none).
    GameEventsData& GetGameEventsData();

    MineTournamentHardTutorialState GetMineTournamentHardTutorialState() const {
        return _mineTournamentHardTutorialState;
    }

    void SetMineTournamentHardTutorialState(MineTournamentHardTutorialState value) {
        _mineTournamentHardTutorialState = value;
    }

    MineTournamentContextTutorialState GetMineTournamentContextTutorialState() const {
        return _mineTournamentContextTutorialState;
    }

    void SetMineTournamentContextTutorialState(MineTournamentContextTutorialState value) {
        _mineTournamentContextTutorialState = value;
    }

    // The mine pass stored under `id` (a key the live-events controller chooses), or null.
    std::shared_ptr<MinePassContainer> GetMinePassContainer(const std::string& id) const;

    void SetMinePassContainer(const std::string& id, std::shared_ptr<MinePassContainer> container) {
        _minePassContainers.insert_or_assign(id, std::move(container));
    }

    void RemoveMinePassContainer(const std::string& id) { _minePassContainers.erase(id); }

    // The seller's restock timer; a new one of `interval` seconds is due at once.
    TimeContainer& GetResourceSellerTimerContainer(const std::string& id, std::int32_t interval);

    // Unlimited receivers, by receiver id.
    void SetUnlimitedReceiverNextRefreshTime(const std::string& receiverId,
                                             Runtime::DateTime dateTime);
    bool UnlimitedReceiverNextRefreshTimeHasSavedRefreshTime(const std::string& receiverId) const;
    void ResetUnlimitedReceiverNextRefreshTime(const std::string& receiverId);
    // The stored time, or the game clock's now.
    Runtime::DateTime GetUnlimitedReceiverNextRefreshTime(const std::string& receiverId) const;
    // The production timer, created (no interval, no time) when missing.
    TimeContainer& GetUnlimitedResourceReceiverTimerContainer(const std::string& id);
    // The loop index, created at 0 when missing.
    std::int32_t GetUnlimitedResourceLoopIndex(const std::string& receiverId);
    // The next index, back to 0 after `maxLoopIndex`.
    void UpdateUnlimitedResourceReceiverLoopIndex(const std::string& receiverId,
                                                  std::int32_t maxLoopIndex);
    bool HasAnyUnlimitedReceiverOrdersAmountValue(const std::string& receiverId) const;
    std::int32_t GetUnlimitedReceiverOrdersAmount(const std::string& receiverId) const;
    void SetUnlimitedReceiverOrdersAmount(const std::string& receiverId, std::int32_t amount);
    // The receiver's current order is the list itself, shared with whoever holds it.
    using Order = std::shared_ptr<std::vector<ResourceSet>>;
    void SetNewOrderUnlimitedResourceReceiver(const std::string& receiverId, Order order);
    // The stored order, or none.
    Order GetOrderUnlimitedResourceReceiver(const std::string& receiverId) const;
    // Empties the stored order list, so that its holders see it empty, and forgets it.
    void ClearOrderUnlimitedResourceReceiver(const std::string& receiverId);

    bool IsGameEventCharacterUnlocked(const std::string& characterId) const;
    // Appends the character once.
    void UnlockGameEventCharacter(const std::string& characterId);
    void TryRemoveGameEventUnlockedCharacter(const std::string& characterId);

    bool IsLeaderboardAvailable() const { return _isLeaderboadrAvailable; }

    // Raises LeaderboardBecomeAvailable when it becomes true.
    void SetIsLeaderboardAvailable(bool value);

    ResourceExchangerData& ResourceExchanger() { return _resourceExchangerData; }

    MonumentsData& Monuments() { return _monumentsData; }

    FossilUtilizationData& GetFossilUtilizationData() { return _fossilUtilizationData; }

    const std::string& LastUpdateInfoMailId() const { return _lastUpdateInfoMailId; }

    void SetLastUpdateInfoMailId(std::string id) { _lastUpdateInfoMailId = std::move(id); }

    template <class Self = LiveFeaturesArea>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::kIgnoreNull;
        return std::tuple{
            Field("_gameEventsData", &Self::_gameEventsData, kIgnoreNull),
            Field("_mineTournamentHardTutorialState", &Self::_mineTournamentHardTutorialState),
            Field("_mineTournamentContextTutorialState",
                  &Self::_mineTournamentContextTutorialState),
            Field("_minePassContainers", &Self::_minePassContainers),
            Field("_resourceSellerTimers", &Self::_resourceSellerTimers),
            Field("_lastUnlimitedResourceReceiverOrder",
                  &Self::_lastUnlimitedResourceReceiverOrder),
            Field("_unlimitedResourceReceiverOrdersAmount",
                  &Self::_unlimitedResourceReceiverOrdersAmount),
            Field("_unlimitedResourceLoopRewardIndex", &Self::_unlimitedResourceLoopRewardIndex),
            Field("_unlimitedResourceReceiverNextRefreshTime",
                  &Self::_unlimitedResourceReceiverNextRefreshTime),
            Field("_unlitedResourceReceiverProductionTime",
                  &Self::_unlitedResourceReceiverProductionTime),
            Field("_unlockedGameEventCharacters", &Self::_unlockedGameEventCharacters),
            Field("_resourceExchangerData", &Self::_resourceExchangerData),
            Field("_monumentsData", &Self::_monumentsData),
            Field("_fossilUtilizationData", &Self::_fossilUtilizationData),
            Field("_isLeaderboadrAvailable", &Self::_isLeaderboadrAvailable),
            Field("_lastUpdateInfoMailId", &Self::_lastUpdateInfoMailId),
        };
    }

private:
    std::shared_ptr<GameEventsData> _gameEventsData;
    MineTournamentHardTutorialState _mineTournamentHardTutorialState =
        MineTournamentHardTutorialState::TaskStep;
    MineTournamentContextTutorialState _mineTournamentContextTutorialState =
        MineTournamentContextTutorialState::NotCompleted;
    Runtime::OrderedMap<std::string, std::shared_ptr<MinePassContainer>> _minePassContainers;
    Runtime::OrderedMap<std::string, TimeContainer> _resourceSellerTimers;
    Runtime::OrderedMap<std::string, Order> _lastUnlimitedResourceReceiverOrder;
    Runtime::OrderedMap<std::string, std::int32_t> _unlimitedResourceReceiverOrdersAmount;
    Runtime::OrderedMap<std::string, std::int32_t> _unlimitedResourceLoopRewardIndex;
    Runtime::OrderedMap<std::string, Runtime::DateTime> _unlimitedResourceReceiverNextRefreshTime;
    Runtime::OrderedMap<std::string, TimeContainer> _unlitedResourceReceiverProductionTime;
    std::vector<std::string> _unlockedGameEventCharacters;
    ResourceExchangerData _resourceExchangerData;
    MonumentsData _monumentsData;
    FossilUtilizationData _fossilUtilizationData;
    bool _isLeaderboadrAvailable = false;
    std::string _lastUpdateInfoMailId;
};

// Compiled in live_features_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(LiveFeaturesArea);

}  // namespace Game
