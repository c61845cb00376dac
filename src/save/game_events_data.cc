/*
 * Manages event records in memory: the start, stop and daily reset of a run, its counters, and the
 * map from event id to record. Start and Stop both pass through Reset, so run data is emptied at
 * either end. The product, bundle and resource getters add an empty entry on first use, so even a
 * plain read can grow the saved maps. Separately, the debug data builds altered copies of
 * configured event settings from its stored override.
 */
#include "save/game_events_data.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "extensions/core/tarn_date_time_utils.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/saturating_math.h"
#include "save/game_save_services.h"
#include "settings/certain_date_time.h"
#include "settings/game_event_settings.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings.h"

namespace Game {

bool GameEventPassData::IsRewardTaken(std::int32_t passLevel, std::int32_t slotIndex) const {
    // Looked up with find, so asking about a level never adds an empty entry for it, as
    // TakeReward's indexing does.
    auto found = _takenAwards.find(passLevel);
    return found != _takenAwards.end() && found->second.contains(slotIndex);
}

void GameEventPassData::Clear() {
    PassPoints = 0;
    UIPassPoints = 0;
    _takenAwards.clear();
}

void GameEventMissionsData::Clear() {
    // Returns the grid to its unset state, which differs from a grid with no rows.
    PredefinedCompletedMissions.reset();
    _isMissionsUpdated = false;
    MissionsPackIndex = 0;
    CompletedMissionsNumber = 0;
    ActiveMissions.clear();
}

GameEvent& GameEvent::operator=(GameEvent&& other) noexcept {
    IsActive = other.IsActive;
    LastSpawnResourceDateTime = other.LastSpawnResourceDateTime;
    RefreshDateTime = other.RefreshDateTime;
    IsProductNotificationAvailable = other.IsProductNotificationAvailable;
    IsOfferNotificationAvailable = other.IsOfferNotificationAvailable;
    IsMissionsNotificationAvailable = other.IsMissionsNotificationAvailable;
    IsPremiumPurchased = other.IsPremiumPurchased;
    IsMegaPremiumPurchased = other.IsMegaPremiumPurchased;
    IsSuperPremiumPurchased = other.IsSuperPremiumPurchased;
    // Moving the shared pointers leaves the other record without pass, missions and challenge
    // data, so it should not be used as a full record afterwards.
    PassData = std::move(other.PassData);
    MissionsData = std::move(other.MissionsData);
    LeaderboardChallengeData = std::move(other.LeaderboardChallengeData);
    LastAutoOpenEventScreen = other.LastAutoOpenEventScreen;
    _bundlesData = std::move(other._bundlesData);
    _dynamicBundlesData = std::move(other._dynamicBundlesData);
    _productsData = std::move(other._productsData);
    _resourcesData = std::move(other._resourcesData);
    _dynamicProductsData = std::move(other._dynamicProductsData);
    _premiumUpgradeLevel = other._premiumUpgradeLevel;
    _eventCurrencyGet = other._eventCurrencyGet;
    _eventCurrencySpend = other._eventCurrencySpend;
    _minePassLevelsToInterstitial = other._minePassLevelsToInterstitial;
    _startScreenWasShown = other._startScreenWasShown;
    _isTravelButtonTutorialCompleted = other._isTravelButtonTutorialCompleted;
    _isEventDailyMissionTutorialCompleted = other._isEventDailyMissionTutorialCompleted;
    _isLotteryPremiumFreeSpinsPending = other._isLotteryPremiumFreeSpinsPending;
    return *this;
}

void GameEvent::Start() {
    // Reset drops PassData and nothing here makes a new one, so whoever starts the event must
    // create it after this call.
    Reset();
    IsProductNotificationAvailable = true;
    IsOfferNotificationAvailable = true;
    IsMissionsNotificationAvailable = true;
    IsActive = true;
}

void GameEvent::Stop() {
    IsActive = false;
    Reset();
}

void GameEvent::Reset() {
    // References handed out earlier by the resource and dynamic getters end with these clears, so
    // callers must fetch them again after a reset.
    _resourcesData.clear();
    _dynamicBundlesData.clear();
    _dynamicProductsData.clear();
    LastSpawnResourceDateTime = Runtime::DateTime::MinValue().ToUniversalTime();
    RefreshDateTime = Runtime::DateTime::MinValue().ToUniversalTime();
    IsPremiumPurchased = false;
    IsMegaPremiumPurchased = false;
    IsSuperPremiumPurchased = false;
    if (PassData != nullptr) {
        // Emptied before it is dropped, so anyone still sharing the pass object sees no points or
        // taken rewards from the old run.
        PassData->Clear();
    }
    PassData = nullptr;
    if (MissionsData != nullptr) {
        // Cleared in place, unlike the pass: the object survives, and pointers to it held
        // elsewhere stay valid.
        MissionsData->Clear();
    }
    if (LeaderboardChallengeData != nullptr) {
        LeaderboardChallengeData->Clear();
    }
    _eventCurrencyGet = 0;
    _eventCurrencySpend = 0;
}

void GameEvent::ResetPerDayData() {
    for (auto& [type, data] : _resourcesData) {
        // Only the count is zeroed. Clearing the map would also lose each source's drop state,
        // which has to outlast the day.
        data.CollectedResourceCountPerDay = 0;
    }
    _dynamicBundlesData.clear();
    IsOfferNotificationAvailable = true;
    IsMissionsNotificationAvailable = true;
    if (MissionsData != nullptr) {
        // The mission list and the pack index stay as they are; the lowered flag marks the list as
        // not yet updated.
        MissionsData->SetIsMissionsUpdated(false);
        MissionsData->CompletedMissionsNumber = 0;
    }
}

GameEventProductData& GameEvent::GetEventProductData(const std::string& productId) {
    // try_emplace keeps an existing entry untouched, so repeated calls with one id reach the same
    // purchase counts.
    return _productsData.try_emplace(productId).first->second;
}

GameEventProductData& GameEvent::GetEventDynamicProductData(const std::string& productId) {
    return _dynamicProductsData.try_emplace(productId).first->second;
}

GameEventBundleData& GameEvent::GetEventBundleData(const std::string& bundleId) {
    return _bundlesData.try_emplace(bundleId).first->second;
}

GameEventBundleData& GameEvent::GetEventDynamicBundleData(const std::string& bundleId) {
    // This map is emptied by the daily refresh as well as by Reset, so its counts last a day at
    // most across refreshes.
    return _dynamicBundlesData.try_emplace(bundleId).first->second;
}

GameEventResourceData& GameEvent::GetEventResourceData(ResourceType resourceType) {
    return _resourcesData.try_emplace(resourceType).first->second;
}

void GameEvent::SetUpgradePremiumLevel(std::int32_t level, bool raiseEvent) {
    _premiumUpgradeLevel = level;
    // Without the event the level changes silently; ReapplyUpgradePremiumLevel can announce it
    // later.
    if (raiseEvent) {
        PremiumUpgraded.Raise(_premiumUpgradeLevel);
    }
}

void GameEvent::UpgradePremium() {
    // At the largest 32-bit value the level stays put, yet the event is still raised with it.
    _premiumUpgradeLevel = Runtime::SafePlus(_premiumUpgradeLevel, 1);
    PremiumUpgraded.Raise(_premiumUpgradeLevel);
}

void GameEvent::OnEventCurrencyGet(std::int32_t amount) {
    _eventCurrencyGet = Runtime::SafePlus(_eventCurrencyGet, amount);
}

void GameEvent::OnEventCurrencySpend(std::int32_t amount) {
    _eventCurrencySpend = Runtime::SafePlus(_eventCurrencySpend, amount);
}

void GameEvent::TryInitMinePassInterstitialContainer(std::int32_t levelsToInterstitial) {
    if (levelsToInterstitial > 0) {
        _minePassLevelsToInterstitial = levelsToInterstitial;
    }
}

bool GameEvent::UpdateMinePassInterstitialCounter() {
    // A count of 0 means idle. Starting from 3, successive calls give false, false, true and then
    // false, until a new count is stored.
    if (_minePassLevelsToInterstitial <= 0) {
        return false;
    }
    --_minePassLevelsToInterstitial;
    return _minePassLevelsToInterstitial == 0;
}

void GameEventDebugData::ModifyEvent() {
    // The offset is in seconds and the helper takes minutes. Dividing by 60.0 keeps the fraction:
    // 90 gives 1.5, where integer division would give 1.
    EventDateTime = Tarn::DateTimeUtils::SaturatingAddMinutes(
        GameSaveServices::Current().DeviceUtcNow().ToUniversalTime(), StartEventOffset / 60.0);
    // Generation appends, so without this clear the previous replacement would stay beside the new
    // one.
    _modifiedEventsSettings.clear();
    GenerateModifiedEvents();
}

void GameEventDebugData::GenerateModifiedEvents() {
    const std::vector<GameEventSettings>& events =
        GameSettings::Get().GameEventsSettings().Events();
    auto found = std::find_if(events.begin(), events.end(), [this](const GameEventSettings& e) {
        return ModifiedEventId.has_value() && e.Id() == *ModifiedEventId;
    });
    if (found == events.end()) {
        // With no match the list stays empty, and GetModifiedEvents searches again on its next
        // call.
        return;
    }
    // A copy is altered so that the configured settings keep their own dates.
    std::shared_ptr<GameEventSettings> modified = found->Clone();
    CertainDateTime anchor;
    anchor.Initialize(EventDateTime);
    modified->SetEventDateTime(anchor);
    // The start offset is zero because EventDateTime already includes it. With an offset of 90 and
    // a duration of 600, the event opens 90 seconds after ModifyEvent and ends 600 seconds later.
    modified->SetStartEventOffsetDateTime(CertainDateTime(0, 0, 0, 0, 0));
    modified->SetEndEventOffsetDateTime(CertainDateTime(0, 0, EventDuration, 0, 0));
    _modifiedEventsSettings.push_back(std::move(modified));
}

const GameEventDebugData::ModifiedEvents* GameEventDebugData::GetModifiedEvents() {
    if (!IsDebugEventEnabled) {
        return nullptr;
    }
    // The replacements are not among the saved fields, so after a load they are rebuilt here. They
    // use the stored EventDateTime, not the current time, so the override's dates do not shift.
    if (_modifiedEventsSettings.empty()) {
        GenerateModifiedEvents();
    }
    return &_modifiedEventsSettings;
}

std::shared_ptr<GameEvent> GameEventsData::GetGameEvent(const std::string& eventId) const {
    if (eventId.empty()) {
        return nullptr;
    }
    auto found = _events.find(eventId);
    return found == _events.end() ? nullptr : found->second;
}

std::shared_ptr<GameEvent> GameEventsData::AddGameEvent(const std::string& eventId) {
    auto record = std::make_shared<GameEvent>();
    // An existing record is left untouched when the id is taken; the new one is discarded with the
    // exception.
    if (!_events.try_emplace(eventId, record).second) {
        throw Runtime::ArgumentException("An item with the same key has already been added. Key: "
                                         + eventId);
    }
    return record;
}

bool GameEventsData::RemoveGameEvent(const std::string& eventId) {
    // Only the map's share is released; a caller still holding the record keeps it alive.
    return !eventId.empty() && _events.erase(eventId) > 0;
}

}  // namespace Game
