#pragma once

// The player's progress in live events, kept in the save under "_gameEventsData": one record per
// event id ever started (its purchases, drop bookkeeping, pass progress, daily missions,
// leaderboard challenge, premium tiers and the flags of its screens and tutorials), the current
// event's id, the data version and the developer override of one event's dates. The events
// controller changes them; nothing here saves by itself.
//
// A record that exists and is not active marks an event that ended for this player: it keeps its
// store purchases and blocks any later start of the same id.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "resources/resource_type.h"
#include "save/game_event_active_mission.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "save/island_zone_update_container.h"
#include "save/tolerant_enum_collections.h"
#include "settings/game_event_types.h"

namespace Game {

class GameEventSettings;

class GameEventProductData {
public:
    std::int32_t PurchasesCount = 0;
    bool IsMainPurchased = false;

    template <class Self = GameEventProductData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("PurchasesCount", &Self::PurchasesCount),
                          Field("IsMainPurchased", &Self::IsMainPurchased)};
    }
};

class GameEventBundleData {
public:
    std::int32_t PurchasesCount = 0;

    template <class Self = GameEventBundleData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("PurchasesCount", &Self::PurchasesCount)};
    }
};

// The drop state of one event resource from one kind of source.
class GameEventResourceConditionData {
public:
    Runtime::DateTime LastSpawnResourceDateTime = Runtime::DateTime::MinValue().ToUniversalTime();

    IslandZoneUpdateContainer& UpdateContainer() { return _updateContainer; }

    template <class Self = GameEventResourceConditionData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_updateContainer", &Self::_updateContainer),
                          Field("LastSpawnResourceDateTime", &Self::LastSpawnResourceDateTime)};
    }

private:
    IslandZoneUpdateContainer _updateContainer;
};

class GameEventResourceData {
public:
    std::int32_t CollectedResourceCountPerDay = 0;

    // The source's record, added empty on first use.
    GameEventResourceConditionData& GetEventResourceConditionData(GameEventResourceSource source) {
        return _conditionsData.try_emplace(source).first->second;
    }

    template <class Self = GameEventResourceData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_conditionsData", &Self::_conditionsData),
            Field("CollectedResourceCountPerDay", &Self::CollectedResourceCountPerDay),
        };
    }

private:
    TolerantEnumMap<GameEventResourceSource, GameEventResourceConditionData> _conditionsData;
};

class GameEventPassData {
public:
    std::int32_t PassPoints = 0;
    // The points already shown; screens animate from it to PassPoints.
    std::int32_t UIPassPoints = 0;

    // Slot 0 is a level's free reward, 1 the premium (or mega premium) one, 2 the super premium.
    void TakeReward(std::int32_t passLevel, std::int32_t slotIndex) {
        _takenAwards[passLevel].insert(slotIndex);
    }

    bool IsRewardTaken(std::int32_t passLevel, std::int32_t slotIndex) const;

    // No points and no taken rewards.
    void Clear();

    template <class Self = GameEventPassData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("PassPoints", &Self::PassPoints),
            Field("UIPassPoints", &Self::UIPassPoints),
            Field("_takenAwards", &Self::_takenAwards),
        };
    }

private:
    Runtime::OrderedMap<std::int32_t, Runtime::OrderedSet<std::int32_t>> _takenAwards;
};

// One of today's missions and its place in the event's mission settings. Held by pointer, as
// its mission is: the counting logic bound to the mission keeps pointing at it while the day's
// list grows or is replaced.
class GameEventMission {
public:
    std::shared_ptr<GameEventActiveMission> Mission;
    bool IsPredefined = false;
    std::int32_t SequenceIndex = 0;
    std::int32_t PackIndex = 0;
    std::int32_t MissionIndex = 0;

    bool IsCompleted() const { return Mission != nullptr && Mission->IsCompleted(); }

    bool RewardWasTaken() const { return Mission != nullptr && Mission->RewardWasTaken(); }

    template <class Self = GameEventMission>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("Mission", &Self::Mission),
            Field("IsPredefined", &Self::IsPredefined),
            Field("SequenceIndex", &Self::SequenceIndex),
            Field("PackIndex", &Self::PackIndex),
            Field("MissionIndex", &Self::MissionIndex),
        };
    }
};

class GameEventMissionsData {
public:
    using Grid = std::vector<std::vector<std::int32_t>>;

    // One cell per predefined pack and mission, stored as rows; none until first used.
    std::optional<Grid> PredefinedCompletedMissions;
    std::int32_t MissionsPackIndex = 0;
    std::int32_t CompletedMissionsNumber = 0;
    std::vector<std::shared_ptr<GameEventMission>> ActiveMissions;

    bool IsMissionsUpdated() const { return _isMissionsUpdated; }

    void SetIsMissionsUpdated(bool updated) { _isMissionsUpdated = updated; }

    void Clear();

    template <class Self = GameEventMissionsData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("IsMissionsUpdated", &Self::_isMissionsUpdated),
            Field("PredefinedCompletedMissions", &Self::PredefinedCompletedMissions),
            Field("MissionsPackIndex", &Self::MissionsPackIndex),
            Field("CompletedMissionsNumber", &Self::CompletedMissionsNumber),
            Field("ActiveMissions", &Self::ActiveMissions),
        };
    }

private:
    bool _isMissionsUpdated = false;
};

class GameEvent {
public:
    // The new premium upgrade level.
    Runtime::Event<std::int32_t> PremiumUpgraded;

    bool IsActive = false;
    Runtime::DateTime LastSpawnResourceDateTime = Runtime::DateTime::MinValue().ToUniversalTime();
    Runtime::DateTime RefreshDateTime = Runtime::DateTime::MinValue().ToUniversalTime();
    bool IsProductNotificationAvailable = true;
    bool IsOfferNotificationAvailable = true;
    bool IsMissionsNotificationAvailable = true;
    bool IsPremiumPurchased = false;
    bool IsMegaPremiumPurchased = false;
    bool IsSuperPremiumPurchased = false;
    // Created when the event starts, dropped on reset.
    std::shared_ptr<GameEventPassData> PassData;
    std::shared_ptr<GameEventMissionsData> MissionsData = std::make_shared<GameEventMissionsData>();
    std::shared_ptr<GameEventLeaderboardChallengeData> LeaderboardChallengeData =
        std::make_shared<GameEventLeaderboardChallengeData>();
    Runtime::DateTime LastAutoOpenEventScreen = Runtime::DateTime::MinValue().ToUniversalTime();

    GameEvent() = default;
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;
    // Takes the other's stored values (as a document's null resets a stored record); the
    // listeners stay.
    GameEvent& operator=(GameEvent&& other) noexcept;

    // Reset, then active with all three notification flags on.
    void Start();

    // Inactive, then Reset.
    void Stop();

    // Forgets the run's progress: dynamic purchases, drop bookkeeping, premium tiers, pass,
    // missions, challenge and currency counters. The store purchases, the upgrade level, the
    // notification, screen, tutorial and lottery flags and the interstitial count stay.
    void Reset();

    // The daily refresh: today's counts, the daily bundles and today's missions start again.
    void ResetPerDayData();

    GameEventProductData& GetEventProductData(const std::string& productId);
    GameEventProductData& GetEventDynamicProductData(const std::string& productId);
    GameEventBundleData& GetEventBundleData(const std::string& bundleId);
    GameEventBundleData& GetEventDynamicBundleData(const std::string& bundleId);
    GameEventResourceData& GetEventResourceData(ResourceType resourceType);

    bool IsAnyPremiumPurchased() const {
        return IsPremiumPurchased || IsMegaPremiumPurchased || IsSuperPremiumPurchased;
    }

    std::int32_t PremiumUpgradeLevel() const { return _premiumUpgradeLevel; }

    void SetUpgradePremiumLevel(std::int32_t level, bool raiseEvent);

    void ReapplyUpgradePremiumLevel() { PremiumUpgraded.Raise(_premiumUpgradeLevel); }

    void UpgradePremium();

    // The counters saturate instead of wrapping.
    void OnEventCurrencyGet(std::int32_t amount);
    void OnEventCurrencySpend(std::int32_t amount);

    std::int32_t EventCurrencyGet() const { return _eventCurrencyGet; }

    std::int32_t EventCurrencySpend() const { return _eventCurrencySpend; }

    bool StartScreenWasShown() const { return _startScreenWasShown; }

    void SetStartScreenState(bool wasShown) { _startScreenWasShown = wasShown; }

    bool IsTravelButtonTutorialCompleted() const { return _isTravelButtonTutorialCompleted; }

    void CompleteTravelButtonTutorial() { _isTravelButtonTutorialCompleted = true; }

    bool IsEventDailyMissionTutorialCompleted() const {
        return _isEventDailyMissionTutorialCompleted;
    }

    void CompleteDailyMissionsButtonTutorial() { _isEventDailyMissionTutorialCompleted = true; }

    bool IsLotterPremiumFreeSpinRewardPending() const { return _isLotteryPremiumFreeSpinsPending; }

    void RequestLotteryPremiumFreeSpinReward() { _isLotteryPremiumFreeSpinsPending = true; }

    void ReceiveLotteryPremiumPendingReward() { _isLotteryPremiumFreeSpinsPending = false; }

    std::int32_t MinePassLevelsToInterstitial() const { return _minePassLevelsToInterstitial; }

    // Stores the count only when it is above 0.
    void TryInitMinePassInterstitialContainer(std::int32_t levelsToInterstitial);

    // Counts one mine-pass level down; true exactly when the interstitial is due now.
    [[nodiscard]] bool UpdateMinePassInterstitialCounter();

    template <class Self = GameEvent>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_bundlesData", &Self::_bundlesData),
            Field("_dynamicBundlesData", &Self::_dynamicBundlesData),
            Field("_productsData", &Self::_productsData),
            Field("_resourcesData", &Self::_resourcesData),
            Field("_dynamicProductsData", &Self::_dynamicProductsData),
            Field("IsActive", &Self::IsActive),
            Field("LastSpawnResourceDateTime", &Self::LastSpawnResourceDateTime),
            Field("RefreshDateTime", &Self::RefreshDateTime),
            Field("IsProductNotificationAvailable", &Self::IsProductNotificationAvailable),
            Field("IsOfferNotificationAvailable", &Self::IsOfferNotificationAvailable),
            Field("IsMissionsNotificationAvailable", &Self::IsMissionsNotificationAvailable),
            Field("PremiumUpgradeLevel", &Self::_premiumUpgradeLevel),
            Field("IsPremiumPurchased", &Self::IsPremiumPurchased),
            Field("IsMegaPremiumPurchased", &Self::IsMegaPremiumPurchased),
            Field("IsSuperPremiumPurchased", &Self::IsSuperPremiumPurchased),
            Field("PassData", &Self::PassData),
            Field("MissionsData", &Self::MissionsData),
            Field("LeaderboardChallengeData", &Self::LeaderboardChallengeData),
            Field("LastAutoOpenEventScreen", &Self::LastAutoOpenEventScreen),
            Field("_eventCurrencyGet", &Self::_eventCurrencyGet),
            Field("_eventCurrencySpend", &Self::_eventCurrencySpend),
            Field("_minePassLevelsToInterstitial", &Self::_minePassLevelsToInterstitial),
            Field("_startScreenWasShown", &Self::_startScreenWasShown),
            Field("_isTravelButtonTutorialCompleted", &Self::_isTravelButtonTutorialCompleted),
            Field("_isEventDailyMissionTutorialCompleted",
                  &Self::_isEventDailyMissionTutorialCompleted),
            Field("_isLotteryPremiumFreeSpinsPending", &Self::_isLotteryPremiumFreeSpinsPending),
        };
    }

private:
    Runtime::OrderedMap<std::string, GameEventBundleData> _bundlesData;
    Runtime::OrderedMap<std::string, GameEventBundleData> _dynamicBundlesData;
    Runtime::OrderedMap<std::string, GameEventProductData> _productsData;
    TolerantEnumMap<ResourceType, GameEventResourceData> _resourcesData;
    Runtime::OrderedMap<std::string, GameEventProductData> _dynamicProductsData;
    std::int32_t _premiumUpgradeLevel = 0;
    std::int32_t _eventCurrencyGet = 0;
    std::int32_t _eventCurrencySpend = 0;
    std::int32_t _minePassLevelsToInterstitial = 0;
    bool _startScreenWasShown = false;
    bool _isTravelButtonTutorialCompleted = false;
    bool _isEventDailyMissionTutorialCompleted = false;
    bool _isLotteryPremiumFreeSpinsPending = false;
};

// The developer override of one event's dates (development builds): replacement settings of the
// event that start StartEventOffset seconds after ModifyEvent and last EventDuration seconds.
class GameEventDebugData {
public:
    using ModifiedEvents = std::vector<std::shared_ptr<GameEventSettings>>;

    bool IsDebugEventEnabled = false;
    std::optional<std::string> ModifiedEventId;
    std::int32_t StartEventOffset = 0;
    std::int32_t EventDuration = 0;
    Runtime::DateTime EventDateTime;

    // Anchors the override at the device's now plus the start offset and generates it again.
    void ModifyEvent();

    // Appends the replacement of the configured event named ModifiedEventId, when there is one.
    void GenerateModifiedEvents();

    // None while the override is off; otherwise the replacements, generated when there are none.
    const ModifiedEvents* GetModifiedEvents();

    template <class Self = GameEventDebugData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("IsDebugEventEnabled", &Self::IsDebugEventEnabled),
            Field("ModifiedEventId", &Self::ModifiedEventId),
            Field("StartEventOffset", &Self::StartEventOffset),
            Field("EventDuration", &Self::EventDuration),
            Field("EventDateTime", &Self::EventDateTime),
        };
    }

private:
    ModifiedEvents _modifiedEventsSettings;
};

class GameEventsData {
public:
    using Events = Runtime::OrderedMap<std::string, std::shared_ptr<GameEvent>>;

    // Copied from the save's data version on every load; the controller's migration raises it.
    std::int32_t DataVersion = 0;
    bool InitialEventPickaxeReceived = false;

    const Events& GetEvents() const { return _events; }

    // The record, or null for an empty id or one not present.
    std::shared_ptr<GameEvent> GetGameEvent(const std::string& eventId) const;

    // A new record under the id; throws for an id already present.
    std::shared_ptr<GameEvent> AddGameEvent(const std::string& eventId);

    // False for an empty id or one not present.
    bool RemoveGameEvent(const std::string& eventId);

    void RemoveEventDataRecord(const std::string& eventId) {
        static_cast<void>(RemoveGameEvent(eventId));
    }

    void ClearGameEvents() { _events.clear(); }

    const std::shared_ptr<GameEventDebugData>& GetGameEventDebugData() const { return _debugData; }

    void SetGameEventDebugData(std::shared_ptr<GameEventDebugData> data) {
        _debugData = std::move(data);
    }

    // The current event's id; none (empty) once it is removed.
    const std::string& LastEventId() const { return _lastEventId; }

    void SetLastEvent(std::string eventId) { _lastEventId = std::move(eventId); }

    template <class Self = GameEventsData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_events", &Self::_events),
            Field("_debugData", &Self::_debugData),
            Field("DataVersion", &Self::DataVersion),
            Field("_lastEventId", &Self::_lastEventId),
            Field("InitialEventPickaxeReceived", &Self::InitialEventPickaxeReceived),
        };
    }

private:
    Events _events;
    std::shared_ptr<GameEventDebugData> _debugData;
    std::string _lastEventId;
};

}  // namespace Game
