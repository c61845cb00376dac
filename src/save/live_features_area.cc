/*
 * Keeps the saved state of live features: events, mine passes, seller timers, unlimited receivers,
 * event characters and the leaderboard mark. Nearly all of it sits in maps keyed by id, with a
 * missing entry standing for "nothing saved yet". Some getters add the missing entry and others
 * only report a default, so a read can change what is saved. The current time comes from
 * GameSaveServices, which must be set before the timer methods need it.
 */
#include "save/live_features_area.h"

#include <algorithm>

#include "platform/runtime/data_value.h"
#include "platform/runtime/map_lookup.h"
#include "platform/runtime/saturating_math.h"
#include "save/game_save_services.h"

namespace Game {

RUNTIME_RECORD_PART(LiveFeaturesArea)

GameEventsData& LiveFeaturesArea::GetGameEventsData() {
    // Made on first use, so callers always get an object to work with.
    if (_gameEventsData == nullptr) {
        _gameEventsData = std::make_shared<GameEventsData>();
    }
    return *_gameEventsData;
}

std::shared_ptr<MinePassContainer>
LiveFeaturesArea::GetMinePassContainer(const std::string& id) const {
    // An unknown id gives null and adds nothing; the caller has to check.
    auto found = _minePassContainers.find(id);
    return found == _minePassContainers.end() ? nullptr : found->second;
}

TimeContainer& LiveFeaturesArea::GetResourceSellerTimerContainer(const std::string& id,
                                                                 std::int32_t interval) {
    auto found = _resourceSellerTimers.find(id);
    if (found == _resourceSellerTimers.end()) {
        // A new timer is given a time one interval back: with 60 seconds at 12:00:00, that is
        // 11:59:00. For a timer already stored, the interval passed in is ignored.
        Runtime::DateTime due = GameSaveServices::Current().UtcNow().AddSeconds(-interval);
        found = _resourceSellerTimers.try_emplace(id, TimeContainer(interval, due)).first;
    }
    return found->second;
}

void LiveFeaturesArea::SetUnlimitedReceiverNextRefreshTime(const std::string& receiverId,
                                                           Runtime::DateTime dateTime) {
    _unlimitedResourceReceiverNextRefreshTime.insert_or_assign(receiverId,
                                                               dateTime.ToUniversalTime());
}

bool LiveFeaturesArea::UnlimitedReceiverNextRefreshTimeHasSavedRefreshTime(
    const std::string& receiverId) const {
    return _unlimitedResourceReceiverNextRefreshTime.contains(receiverId);
}

void LiveFeaturesArea::ResetUnlimitedReceiverNextRefreshTime(const std::string& receiverId) {
    _unlimitedResourceReceiverNextRefreshTime.erase(receiverId);
}

Runtime::DateTime
LiveFeaturesArea::GetUnlimitedReceiverNextRefreshTime(const std::string& receiverId) const {
    // With nothing saved the answer is the current time, which looks like a real entry;
    // UnlimitedReceiverNextRefreshTimeHasSavedRefreshTime tells the two apart.
    auto found = _unlimitedResourceReceiverNextRefreshTime.find(receiverId);
    return found == _unlimitedResourceReceiverNextRefreshTime.end()
               ? GameSaveServices::Current().UtcNow()
               : found->second;
}

TimeContainer& LiveFeaturesArea::GetUnlimitedResourceReceiverTimerContainer(const std::string& id) {
    // Asking for an unknown id stores a default timer under it.
    return _unlitedResourceReceiverProductionTime[id];
}

std::int32_t LiveFeaturesArea::GetUnlimitedResourceLoopIndex(const std::string& receiverId) {
    // The first read stores index 0, which is why this getter is not const.
    return _unlimitedResourceLoopRewardIndex.try_emplace(receiverId, 0).first->second;
}

void LiveFeaturesArea::UpdateUnlimitedResourceReceiverLoopIndex(const std::string& receiverId,
                                                                std::int32_t maxLoopIndex) {
    std::int32_t& index = _unlimitedResourceLoopRewardIndex[receiverId];
    index = Runtime::SafePlus(index, 1);
    // maxLoopIndex is itself a valid index: with 2 the sequence runs 0, 1, 2, 0. SafePlus keeps
    // the step from overflowing before this check.
    if (index > maxLoopIndex) {
        index = 0;
    }
}

bool LiveFeaturesArea::HasAnyUnlimitedReceiverOrdersAmountValue(
    const std::string& receiverId) const {
    return _unlimitedResourceReceiverOrdersAmount.contains(receiverId);
}

std::int32_t
LiveFeaturesArea::GetUnlimitedReceiverOrdersAmount(const std::string& receiverId) const {
    // Gives 0 both for a stored 0 and for no entry; HasAnyUnlimitedReceiverOrdersAmountValue tells
    // which.
    return Runtime::GetValueOrDefault(_unlimitedResourceReceiverOrdersAmount, receiverId);
}

void LiveFeaturesArea::SetUnlimitedReceiverOrdersAmount(const std::string& receiverId,
                                                        std::int32_t amount) {
    _unlimitedResourceReceiverOrdersAmount.insert_or_assign(receiverId, amount);
}

void LiveFeaturesArea::SetNewOrderUnlimitedResourceReceiver(const std::string& receiverId,
                                                            Order order) {
    _lastUnlimitedResourceReceiverOrder.insert_or_assign(receiverId, std::move(order));
}

LiveFeaturesArea::Order
LiveFeaturesArea::GetOrderUnlimitedResourceReceiver(const std::string& receiverId) const {
    // Returns a null order when the receiver has none. Otherwise the caller shares the stored
    // order and does not get a copy of its contents.
    return Runtime::GetValueOrDefault(_lastUnlimitedResourceReceiverOrder, receiverId);
}

void LiveFeaturesArea::ClearOrderUnlimitedResourceReceiver(const std::string& receiverId) {
    auto found = _lastUnlimitedResourceReceiverOrder.find(receiverId);
    if (found == _lastUnlimitedResourceReceiverOrder.end()) {
        return;
    }
    // The contents are cleared before the entry goes, so anyone still holding this order sees it
    // empty. A stored null order is skipped and just erased.
    if (found->second != nullptr) {
        found->second->clear();
    }
    _lastUnlimitedResourceReceiverOrder.erase(found);
}

bool LiveFeaturesArea::IsGameEventCharacterUnlocked(const std::string& characterId) const {
    return std::find(_unlockedGameEventCharacters.begin(), _unlockedGameEventCharacters.end(),
                     characterId)
           != _unlockedGameEventCharacters.end();
}

void LiveFeaturesArea::UnlockGameEventCharacter(const std::string& characterId) {
    // Keeps an id from being added twice, as the list itself would allow it.
    if (!IsGameEventCharacterUnlocked(characterId)) {
        _unlockedGameEventCharacters.push_back(characterId);
    }
}

void LiveFeaturesArea::TryRemoveGameEventUnlockedCharacter(const std::string& characterId) {
    std::erase(_unlockedGameEventCharacters, characterId);
}

void LiveFeaturesArea::SetIsLeaderboardAvailable(bool value) {
    if (value == _isLeaderboadrAvailable) {
        return;
    }
    // Stored before the event is raised, so a listener that reads the value sees the new one. Only
    // a change from false to true raises it; the change back is silent.
    _isLeaderboadrAvailable = value;
    if (value) {
        LeaderboardBecomeAvailable.Raise();
    }
}

}  // namespace Game
