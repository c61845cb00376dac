// The live events' resources on the controller: the queries over an event's resources, the drop
// rule the world asks at every drop occasion, and the reaction to the player storage's changes.

#include <algorithm>
#include <cstdint>
#include <utility>

#include "events/game_events_controller.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/game_events_data.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/game_event_settings.h"
#include "settings/random_by_weight.h"

namespace Game {
namespace {

// The event store's own spending and buying are not counted in the daily drop count.
constexpr std::string_view kEventStorePlacement = "event_store_screen";
// Units one drop occasion may give at most: a hostile count range must not fill the memory.
constexpr std::size_t kMaxDropUnits = 10'000;

// Reads, writes and the update subscription below build their storage id here, so they address one
// and the same storage.
std::string PlayerStorageId() {
    return std::string(PlayerStorage::kPlayerStorageId);
}

// Takes the first resource of the tier in authored order, so of two entries with the same tier the
// later one is not reached. The pointer leads into the settings' own list: the caller does not own
// it, and null means no such tier.
const GameEventResource* ResourceOfTier(const GameEventSettings& settings, int resourceTier) {
    const auto& resources = settings.EventResources();
    const auto found = std::find_if(resources.begin(), resources.end(), [&](const auto& resource) {
        return resource.ResourceTier() == resourceTier;
    });
    return found != resources.end() ? &*found : nullptr;
}

bool Contains(const std::vector<ResourceType>& types, ResourceType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Seconds from `from` to `to`, compared against authored cooldowns without adding them to a date
// (a hostile cooldown would overflow the date).
bool WithinCooldown(Runtime::DateTime last, Runtime::DateTime now, float cooldownSeconds) {
    // The comparison is strict: with a cooldown of 30, 29.9 seconds elapsed is still within it and
    // 30 is not. A `last` that lies after `now` gives a negative span, which also counts as within
    // a cooldown of zero or more.
    return (now - last).TotalSeconds() < static_cast<double>(cooldownSeconds);
}

}  // namespace

// Clears the held subscriptions before making new ones, so a repeated call does not leave the
// handler registered twice in the list. With no current save the list stays empty. The handler is
// bound to the raw `this`, so the subscription must not outlive the controller.
void GameEventsController::SubscribeStorage() {
    _storageUpdates.clear();
    if (const std::shared_ptr<GameSaveData> save = CurrentSave()) {
        _storageUpdates = SaveArea<ResourceStorageArea>(save)->SubscribeResourceUpdates(
            PlayerStorageId(), this, &GameEventsController::GameSaveData_OnResourceUpdated);
    }
}

// Falls back to the event that is ready to complete when none is active, so the resource lists
// still answer for an event that has ended but is not yet removed. The tier and drop queries below
// do not use this fallback; they require an active event.
const GameEventSettings* GameEventsController::ActiveIdSettings() const {
    const std::string id = ActiveEventId();
    return GetGameEventSettings(id.empty() ? _eventReadyToComplete : id);
}

// Touches no event counters itself: currency totals, pass points and the daily count move in
// GameSaveData_OnResourceUpdated, which judges by the placement given here. Returns 0 without a
// save.
int GameEventsController::AddGameEventResource(ResourceType resourceType, int value,
                                               const std::string& placement) {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    return save != nullptr ? SaveArea<ResourceStorageArea>(save)->AddResource(
               PlayerStorageId(), resourceType, value, placement)
                           : 0;
}

// A result of 0 stands both for an empty balance and for no current save.
int GameEventsController::GetEventResource(ResourceType resourceType) const {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    return save != nullptr
               ? SaveArea<ResourceStorageArea>(save)->GetResource(PlayerStorageId(), resourceType)
               : 0;
}

std::vector<ResourceType>
GameEventsController::GetEventAllResources(const std::string& eventId) const {
    // One entry per authored resource, in authored order and without removing repeats. An unknown
    // event id gives an empty list.
    std::vector<ResourceType> types;
    if (const GameEventSettings* settings = GetGameEventSettings(eventId)) {
        for (const GameEventResource& resource : settings->EventResources()) {
            types.push_back(resource.GetResourceType());
        }
    }
    return types;
}

std::vector<ResourceType> GameEventsController::GetActiveEventAllResources() const {
    const GameEventSettings* settings = ActiveIdSettings();
    // Looks up by the settings' own id rather than by ActiveEventId, which keeps the fallback of
    // ActiveIdSettings in force for the second lookup.
    return settings != nullptr ? GetEventAllResources(settings->Id()) : std::vector<ResourceType>();
}

std::vector<ResourceType>
GameEventsController::GetEventAllPrimaryResources(const std::string& eventId) const {
    std::vector<ResourceType> types;
    if (const GameEventSettings* settings = GetGameEventSettings(eventId)) {
        for (const GameEventResource& resource : settings->EventResources()) {
            if (resource.IsPrimaryResource()) {
                types.push_back(resource.GetResourceType());
            }
        }
    }
    return types;
}

std::vector<ResourceType> GameEventsController::GetActiveEventAllPrimaryResources() const {
    const GameEventSettings* settings = ActiveIdSettings();
    return settings != nullptr ? GetEventAllPrimaryResources(settings->Id())
                               : std::vector<ResourceType>();
}

int GameEventsController::GetActiveEventPrimaryResourcesAmount() const {
    int amount = 0;
    for (ResourceType type : GetActiveEventAllPrimaryResources()) {
        // SafePlus keeps several large balances from overflowing the int. A type listed twice as
        // primary would be added twice, as the list is not made unique.
        amount = Runtime::SafePlus(amount, GetEventResource(type));
    }
    return amount;
}

std::vector<ResourceType> GameEventsController::GetActiveEventExchangeResources() const {
    std::vector<ResourceType> types;
    if (const GameEventSettings* settings = ActiveIdSettings()) {
        for (const auto& entry : settings->EventConvertSettings().ConvertSettings()) {
            types.push_back(entry.resourceType);
        }
    }
    return types;
}

std::vector<ResourceType> GameEventsController::GetActiveEventResourceIndicatorResources() const {
    const GameEventSettings* settings = ActiveIdSettings();
    return settings != nullptr ? settings->ResourceCounters() : std::vector<ResourceType>();
}

ResourceType GameEventsController::GetEventResourceType(int resourceTier) const {
    const GameEventSettings* settings = GetActiveGameEventSettings();
    // The settings alone are not enough: events must be enabled and one must be active, otherwise
    // the tier is not looked up and the answer is ResourceType::None.
    const GameEventResource* resource = IsEventsEnabled() && IsEventActive() && settings != nullptr
                                            ? ResourceOfTier(*settings, resourceTier)
                                            : nullptr;
    return resource != nullptr ? resource->GetResourceType() : ResourceType::None;
}

const GameEventResourceCondition*
GameEventsController::GetEventResourceCondition(int resourceTier,
                                                GameEventResourceSource source) const {
    const GameEventSettings* settings = GetActiveGameEventSettings();
    const GameEventResource* resource = IsEventsEnabled() && IsEventActive() && settings != nullptr
                                            ? ResourceOfTier(*settings, resourceTier)
                                            : nullptr;
    if (resource == nullptr) {
        return nullptr;
    }
    // Gives the first condition authored for the source, while GetEventResources tries each
    // condition of that source. The pointer leads into the settings, so it is not the caller's to
    // free.
    for (const GameEventResourceCondition& condition : resource->Conditions()) {
        if (condition.ResourceSource() == source) {
            return &condition;
        }
    }
    return nullptr;
}

GameEventResourceConditionData*
GameEventsController::GetEventResourceConditionData(int resourceTier,
                                                    GameEventResourceSource source) {
    // GetEventResourceType already checks that events are enabled and active, so None covers those
    // cases as well as an unknown tier.
    const ResourceType type = GetEventResourceType(resourceTier);
    const std::shared_ptr<GameEvent> record = GetCurrenGameEvent();
    if (type == ResourceType::None || record == nullptr) {
        return nullptr;
    }
    // The address lies inside the event's record. The local shared pointer ends with this call, so
    // the result is usable only while the record is held elsewhere.
    return &record->GetEventResourceData(type).GetEventResourceConditionData(source);
}

std::optional<std::vector<ResourceType>>
GameEventsController::GetEventResources(GameEventResourceSource source, int resourceTier,
                                        ResourceType linkedResourceType, AIEnemyClass enemyClass) {
    const GameEventSettings* settings = GetActiveGameEventSettings();
    const std::shared_ptr<GameEvent> record = GetCurrenGameEvent();
    // An absent result means that no drop was due; a present but empty list means that a condition
    // matched and its count came out as zero.
    if (!IsEventsEnabled() || !IsEventActive() || settings == nullptr || record == nullptr) {
        return std::nullopt;
    }
    const auto& bySource = settings->EventResourcesBySource();
    const auto listed = bySource.find(source);
    if (listed == bySource.end()) {
        return std::nullopt;
    }
    const Runtime::DateTime now = GetCurrentDateTime();
    // The event-wide cooldown is checked before the random source is used, so an occasion inside
    // it costs no draws and changes no dates.
    if (WithinCooldown(record->LastSpawnResourceDateTime, now, settings->DropCooldown())) {
        return std::nullopt;
    }
    RandomSource& random = Helpers::SharedRandom();
    std::optional<std::vector<ResourceType>> drops;
    for (const GameEventResource* resource : listed->second) {
        // A tier of -1 asks for all tiers; another value keeps just the resources of that tier.
        if (resourceTier != -1 && resourceTier != resource->ResourceTier()) {
            continue;
        }
        GameEventResourceData& data = record->GetEventResourceData(resource->GetResourceType());
        // Read once per resource, before its conditions are tried. Units dropped here do not
        // change it, because the daily count moves when the storage reports a change, not when a
        // drop is decided.
        const float multiplier = settings->GetDropRateMultiplier(data.CollectedResourceCountPerDay);
        for (const GameEventResourceCondition& condition : resource->Conditions()) {
            if (condition.ResourceSource() != source) {
                continue;
            }
            // This state is kept per resource and source, not per condition. If a resource has two
            // conditions for one source and the first matches, the second is tested against a last
            // spawn date equal to `now`.
            GameEventResourceConditionData& conditionData =
                data.GetEventResourceConditionData(source);
            if (!condition.IsMatch(conditionData.LastSpawnResourceDateTime, now, multiplier,
                                   linkedResourceType, enemyClass, random)) {
                continue;
            }
            // Stamped as soon as the condition matches, before the count is drawn, so a match that
            // yields zero units still moves this date.
            conditionData.LastSpawnResourceDateTime = now;
            if (!drops) {
                drops.emplace();
            }
            const auto units = static_cast<std::size_t>(condition.Count(random));
            // The cap holds for the whole occasion, over all resources together. With 9,990 units
            // in the list and a count of 25, min(25, 10) adds 10; after that the room is 0. The
            // subtraction cannot wrap, as the list never grows past the cap.
            drops->insert(drops->end(), std::min(units, kMaxDropUnits - drops->size()),
                          resource->GetResourceType());
        }
    }
    // The event-wide cooldown starts only when at least one unit was given, unlike the per-source
    // date above.
    if (drops && !drops->empty()) {
        record->LastSpawnResourceDateTime = now;
    }
    return drops;
}

void GameEventsController::AddActiveEventRewards(const std::function<void(ResourceType)>& add) {
    // Asks for real drops, not a preview: cooldowns apply and the spawn dates are stamped, so a
    // second call soon after may add nothing.
    if (const auto drops = GetEventResources(GameEventResourceSource::PortTrade, -1,
                                             ResourceType::None, AIEnemyClass::None)) {
        for (ResourceType type : *drops) {
            add(type);
        }
    }
}

void GameEventsController::RemoveInactiveEventRewards(
    const std::function<void(ResourceType)>& remove) const {
    // With no active event this is empty, so the resources of all listed events with a non-empty
    // id are passed to `remove`. A type used by two of them is passed twice, so `remove` has to
    // cope with a type that is already gone.
    const std::string current = ActiveEventId();
    for (const GameEventSettings* settings : GetEvents()) {
        if (settings->Id() == current) {
            continue;
        }
        for (const GameEventResource& resource : settings->EventResources()) {
            remove(resource.GetResourceType());
        }
    }
}

void GameEventsController::GameSaveData_OnResourceUpdated(ResourceType resourceType, int count,
                                                          int previousValue,
                                                          const std::string& placement) {
    if (_disposed || !IsEventsEnabled() || !IsEventActive()) {
        return;
    }
    const std::string id = ActiveEventId();
    // Subtracting in 64 bits avoids overflow: a count of 2147483647 after -1 is a change of
    // 2147483648, which is then held at 2147483647.
    const std::int32_t change =
        Runtime::SaturateToInt32(std::int64_t{count} - std::int64_t{previousValue});
    // The pass resource feeds the pass whether or not it is one of the event's own.
    if (const GameEventPassSettings* pass = GetEventPassSettings(id);
        change > 0 && pass != nullptr && pass->_passPointsResource == resourceType
        && pass->_isGetPassPointOnResourceReceived) {
        // Gains alone feed the pass: a balance going from 5 to 8 adds 3 points, and going from 8
        // to 5 takes none away.
        AddActiveEventPassPoints(change);
    }
    // From here on only the event's own resources matter. For others neither the record nor the
    // listeners hear of the change.
    if (!Contains(GetEventAllResources(id), resourceType)) {
        return;
    }
    const std::shared_ptr<GameEvent> record = GetEventData(id);
    if (record != nullptr && Contains(GetEventAllPrimaryResources(id), resourceType)) {
        if (change > 0) {
            record->OnEventCurrencyGet(change);
        } else if (change < 0) {
            // Spending is recorded as a positive amount. Negating in 64 bits matters for the
            // lowest int, -2147483648, whose positive value does not fit and is held at
            // 2147483647.
            record->OnEventCurrencySpend(Runtime::SaturateToInt32(-std::int64_t{change}));
        }
    }
    // The change is added with its sign, so the count follows losses as well as gains.
    // GetEventResources turns this count into the drop rate multiplier, which is why the store's
    // placement is left out.
    if (record != nullptr && placement != kEventStorePlacement) {
        GameEventResourceData& data = record->GetEventResourceData(resourceType);
        data.CollectedResourceCountPerDay =
            Runtime::SafePlus(data.CollectedResourceCountPerDay, change);
    }
    // Raised after the record is updated, so a listener that reads the counters sees the new
    // values.
    EventNotificationsStateChanged.Raise(*this);
    EventResourceUpdated.Raise(*this, resourceType, count, previousValue);
}

}  // namespace Game
