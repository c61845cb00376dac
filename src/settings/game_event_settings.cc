/*
 * Answers the questions the event records raise at run time: whether a drop succeeds, which tier,
 * reward or hint applies, and when a run starts and ends. Keyed look-ups go through FirstMatch, so
 * authored order settles duplicates and a miss comes back as null for the caller to handle. The
 * calendar is built in layers: the anchor in use gives an instant for a year, offsets give the
 * start and end, and the activity checks compare against those. ApplyOverride swaps the anchor,
 * end offset and premium tiers under these methods, and EventResourcesBySource keeps a lazily
 * built index pointing into the event's own resources.
 */
#include "settings/game_event_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "settings/daily_missions_settings.h"
#include "settings/first_match.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"
#include "settings/random_by_weight.h"

namespace Game {

using Runtime::DateTime;

namespace {

// Within a millionth of the value, or a few smallest floats, of 0.
bool IsApproximatelyZero(float value) {
    // The relative part is smaller than the value itself for ordinary numbers, so in practice the
    // absolute part decides: 0.001 is not near zero, while magnitudes below about 9.4e-38 are. NaN
    // gives false, so a caller has to deal with it separately.
    return std::abs(value)
           < std::max(1e-6f * std::abs(value), std::numeric_limits<float>::min() * 8);
}

// A draw in [0, 1] that succeeds below the chance; a chance of 0 (or NaN) never succeeds.
bool Roll(float chance, float multiplier, RandomSource& random) {
    // Multiplied as double, with no upper clamp: a chance of 0.5 and a multiplier of 3 give 1.5,
    // which is above any draw and so a certain success.
    const double threshold = static_cast<double>(chance) * multiplier;
    // The test against 0 comes first, so an impossible roll takes no number from `random` and
    // leaves its sequence where it was.
    return threshold > 0 && random.NextDouble() < threshold;
}

}  // namespace

// Conditions.

Engine::Vector2Int GameEventResourceCondition::CountRange() const {
    // The ends may be authored in either order: {5, 2} reads as 2 to 5, {-3, 4} as 0 to 4, and a
    // pair of negatives as 0 to 0.
    const int low = std::max(0, std::min(_count.x, _count.y));
    const int high = std::max(0, std::max(_count.x, _count.y));
    return {low, high};
}

int GameEventResourceCondition::Count(RandomSource& random) const {
    const Engine::Vector2Int range = CountRange();
    // A fixed amount returns before any draw, so it does not advance the generator.
    if (range.x == range.y) {
        return range.x;
    }
    // Next excludes its upper end; the top of the int range is reached by saturation.
    return random.Next(range.x, range.y < std::numeric_limits<int>::max() ? range.y + 1 : range.y);
}

int GameEventResourceCondition::Count() const {
    return Count(Helpers::SharedRandom());
}

// Tests run from cheapest to last: cooldown, then whether the type or enemy is listed, then the
// roll. A condition that is still resting or not concerned therefore uses up no random number.
bool GameEventResourceCondition::IsMatch(DateTime lastDrop, DateTime now,
                                         float possibilityMultiplier, ResourceType resourceType,
                                         AIEnemyClass enemyClass, RandomSource& random) const {
    // MinValue stands for "has not dropped yet" and skips the cooldown altogether.
    if (lastDrop != DateTime::MinValue()) {
        const double sinceLast = (now - lastDrop).TotalSeconds();
        // Strictly less, so a cooldown of 30 is over at exactly 30 seconds. A `now` earlier than
        // `lastDrop` gives a negative span and fails even with a cooldown of 0.
        if (sinceLast < _cooldown) {
            return false;
        }
    }
    switch (_resourceSource) {
    case GameEventResourceSource::ResourceEmitter: {
        const auto* entry = FirstMatch(_overriddenResourceTypes, [resourceType](const auto& o) {
            return ListContains(o._resourceTypes, resourceType);
        });
        // The entry's chance replaces the base one instead of scaling it: base 0.1, entry 0.4 and
        // multiplier 0.5 roll against 0.2. An entry of 0 switches the drop off for its types.
        return Roll(entry != nullptr ? entry->_possibility : _possibility, possibilityMultiplier,
                    random);
    }
    case GameEventResourceSource::Resource:
        return ListContains(_replacedResourceTypes, resourceType)
               && Roll(_possibility, possibilityMultiplier, random);
    // Neither the chance nor the multiplier is read here, but the cooldown above still applies.
    case GameEventResourceSource::SpawnPoint:
        return true;
    case GameEventResourceSource::Enemy: {
        const auto* entry = FirstMatch(_enemyPossibilities, [enemyClass](const auto& e) {
            return ListContains(e._enemies, enemyClass);
        });
        // There is no fallback to `_possibility`: an enemy class without an entry drops nothing.
        return entry != nullptr && Roll(entry->_possibility, possibilityMultiplier, random);
    }
    case GameEventResourceSource::PortTrade:
    case GameEventResourceSource::Hunt:
    case GameEventResourceSource::DungeonCrate:
    case GameEventResourceSource::DungeonChest:
    case GameEventResourceSource::EnemyBoss:
        // These sources use the base chance alone; the resource type and enemy class passed in
        // play no part.
        return Roll(_possibility, possibilityMultiplier, random);
    case GameEventResourceSource::None:
        break;
    }
    // Reached for None and for a value outside the enumerators, neither of which drops.
    return false;
}

// Products.

bool GameEventProduct::IsChestDrop(RandomSource& random) const {
    return DrawWeightedBool(_dropChestChance, random);
}

// Weights false 3 and true 1 give 0.75. With two false entries of 3 and 2 and a true one of 5,
// only the first false entry counts: 3 / 10 = 0.3.
float GameEventProduct::GetMainRewardPercentage() const {
    const WeightedBool* main =
        FirstMatch(_dropChestChance, [](const WeightedBool& w) { return !w.value; });
    // Written as a negated comparison so that a NaN weight is refused too. Past this point the
    // main weight is positive, which keeps the total above 0 for the division.
    if (main == nullptr || !(main->weight > 0)) {
        return 0;
    }
    double total = 0;
    for (const WeightedBool& w : _dropChestChance) {
        if (w.weight > 0) {
            total += w.weight;
        }
    }
    return static_cast<float>(std::clamp(main->weight / total, 0.0, 1.0));
}

const std::string& GameEventPassProduct::ChestId() const {
    // The method returns a reference, so the string must outlive the call; a static local does, a
    // temporary would not.
    static const std::string kNone;
    return kNone;
}

const GameEventPassProduct* GameEventPassProductsSet::GetProduct(int index) const {
    // Has to precede the clamp: an empty set would make `last` -1, and std::clamp with its upper
    // bound below its lower one is undefined.
    if (_products.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(_products.size()) - 1;
    return &_products[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// Premium.

const GameEventPremiumTier* GameEventPremiumSettings::TierFor(int userTier) const {
    // An override that is present but empty still wins, so the result is then null and not an
    // authored tier.
    const std::vector<GameEventPremiumTier>& tiers = _tiersOverride ? *_tiersOverride : _tiers;
    if (tiers.empty()) {
        return nullptr;
    }
    // The sign is tested before the cast, since -1 as std::size_t would be a huge number. With
    // three tiers, user tier 5 falls back to record 0, not to the last record.
    const bool inList = userTier >= 0 && static_cast<std::size_t>(userTier) < tiers.size();
    return &tiers[inList ? static_cast<std::size_t>(userTier) : 0];
}

namespace {

// Shared by the three id getters; `id` names the accessor to call, so the handling of a missing
// tier stays in one place.
const std::string& OrEmpty(const GameEventPremiumTier* tier,
                           const std::string& (GameEventPremiumTier::*id)() const) {
    static const std::string kEmpty;
    return tier != nullptr ? (tier->*id)() : kEmpty;
}

}  // namespace

const std::string& GameEventPremiumSettings::PremiumIapID(int userTier) const {
    return OrEmpty(TierFor(userTier), &GameEventPremiumTier::PremiumIapID);
}

const std::string& GameEventPremiumSettings::MegaPremiumIapID(int userTier) const {
    return OrEmpty(TierFor(userTier), &GameEventPremiumTier::MegaPremiumIapID);
}

const std::string& GameEventPremiumSettings::SuperPremiumIapID(int userTier) const {
    return OrEmpty(TierFor(userTier), &GameEventPremiumTier::SuperPremiumIapID);
}

const PremiumUpgradeData* GameEventPremiumSettings::GetForLevel(int level) const {
    // Tested before the size check so that the cast there sees a positive number. Level 1 maps to
    // element 0.
    if (level < 1) {
        Runtime::Console::LogError("Level should be greater than 0");
        return nullptr;
    }
    if (static_cast<std::size_t>(level) > _premiumUpgrades.size()) {
        Runtime::Console::LogError("Level is greater than premium upgrades count");
        return nullptr;
    }
    return &_premiumUpgrades[static_cast<std::size_t>(level - 1)];
}

// Assigned without a condition, so the tiers of an earlier override do not survive a later one.
// The authored `_tiers` stay untouched.
void GameEventPremiumSettings::ApplyOverride(const GameEventSettingsOverride& override) {
    _tiersOverride = override.Tiers();
}

// Missions.

const RewardSettings&
GameEventMissionsSettings::GetMissionReward(DailyMission::MissionType missionType, bool isPremium,
                                            bool isMegaPremium, bool isSuperPremium) const {
    const GameEventMissionReward* found =
        FirstMatch(_missionRewardsOverride, [missionType](const GameEventMissionReward& r) {
            return r._missionType == missionType;
        });
    // The override replaces the whole record: a tier's reward left blank in it is not filled in
    // from the default.
    const GameEventMissionReward& reward = found != nullptr ? *found : _missionDefaultReward;
    // Flags are tested from the highest tier down, so a caller may set several at once and gets
    // the highest one's reward, not a sum.
    if (isSuperPremium) {
        return reward._superPremiumReward;
    }
    if (isMegaPremium) {
        return reward._megaPremiumReward;
    }
    return isPremium ? reward._premiumReward : reward._baseReward;
}

bool GameEventMissionsSettings::Validate() const {
    const DailyMissionsLibrary& library = GameSettings::Get().DailyMissions();
    // Gathers the result without stopping: the look-up stands to the left of `&& valid`, so it
    // runs for each mission even after a failure and one pass reports them all.
    bool valid = true;
    for (const GameEventMissionsPackSequence& sequence : _missionsSequences) {
        // Pointers in the list let one loop serve both vectors without copying them.
        for (const auto* packs :
             {&sequence._predefinedMissionsPacks, &sequence._loopedMissionsPacks}) {
            for (const GameEventMissionsPack& pack : *packs) {
                for (const TargetDailyMission& mission : pack._missions) {
                    // The library logs each id it lacks.
                    valid = library.GetMission(mission.Id()) != nullptr && valid;
                }
            }
        }
    }
    return valid;
}

// Mission id "m1" with 10 minutes gives "m1 Duration:10".
std::string ExpirableMissionSettings::Name() const {
    return _mission.Id() + " Duration:" + std::to_string(_durationMinutes);
}

// Mine and exchange.

int GameEventMineSettings::GetPickaxeToolCountLimit(bool isMinerVipActive) const {
    // Without an active VIP the method returns before it touches the global settings.
    if (!isMinerVipActive) {
        return _eventPickaxeToolCountLimit;
    }
    const GameSettings::MineMiniGameSettings& mine = GameSettings::Get().GetMineMiniGameSettings();
    if (!mine.IsVipBonusEnabled(MinerVipBonusType::PicksCapacity)) {
        return _eventPickaxeToolCountLimit;
    }
    // The limit is widened to 64 bits before the product and the result is clamped back to int. A
    // limit of 15 with a multiplier of 2 gives 30.
    return Runtime::SaturateToInt32(std::int64_t{_eventPickaxeToolCountLimit}
                                    * mine.PickaxeToolCountMultiplier());
}

const GameEventResourceExchangeSettings*
GameEventResourcesExchangeSettings::ExchangeSettingsByType(ResourceType to) const {
    return FirstMatch(_exchangeSettings,
                      [to](const GameEventResourceExchangeSettings& e) { return e._to == to; });
}

const GameEventResourceSection*
GameEventResourceSectionSettings::GetSections(ResourceType resource) const {
    return FirstMatch(_sectionHints, [resource](const GameEventResourceSection& s) {
        return s.Resource() == resource;
    });
}

// The event.

float GameEventSettings::PremiumXpMultiplier() const {
    // The field starts at 0, which reads as "no change"; NaN does too. A value such as 0.5 is
    // kept, so the multiplier can also reduce.
    return _premiumXpMultiplier > 0 ? _premiumXpMultiplier : 1.0f;
}

bool GameEventSettings::DisplayPassProgressBar(GameEventScreenSectionType section) const {
    return ListContains(_displayPassProgressBarSections, section);
}

bool GameEventSettings::IsResourcePrimary(ResourceType resourceType) const {
    return ListContains(_primaryEventResources, resourceType);
}

const GameEventResourceSection*
GameEventSettings::GetResourceHintSections(ResourceType resourceType) const {
    return _hintsResourceSectionSettings.GetSections(resourceType);
}

const GameEventScreenSectionConfig*
GameEventSettings::SectionConfig(GameEventScreenSectionType section) const {
    return FirstMatch(_sectionConfigs, [section](const GameEventScreenSectionConfig& config) {
        return config.sectionType == section;
    });
}

const GameEventBundleSettings*
GameEventSettings::GetEventBundleSettings(std::string_view id) const {
    return FirstMatch(_bundles, [id](const GameEventBundleSettings& b) { return b._id == id; });
}

const std::map<GameEventResourceSource, std::vector<const GameEventResource*>>&
GameEventSettings::EventResourcesBySource() const {
    if (!_eventResourcesBySource) {
        // The map is created before the loop, so an event without resources caches an empty map
        // and is not scanned again.
        auto& map = _eventResourcesBySource.emplace();
        for (const GameEventResource& resource : _eventResources) {
            for (const GameEventResourceCondition& condition : resource.Conditions()) {
                // One entry per condition: a resource with two Enemy conditions and one Hunt
                // condition is listed twice under Enemy and once under Hunt.
                map[condition.ResourceSource()].push_back(&resource);
            }
        }
    }
    return *_eventResourcesBySource;
}

float GameEventSettings::GetDropRateMultiplier(int collected) const {
    // Walks from the back and stops at the first threshold reached, so the list has to be authored
    // in ascending order for that to be the highest one. With a cap of 200 and shares 0.5 and
    // 0.75, the thresholds are 100 and 150, and 120 collected takes the first entry's multiplier.
    for (auto it = _dropRateMultipliers.rbegin(); it != _dropRateMultipliers.rend(); ++it) {
        // Truncated to a whole count: half of a cap of 25 is 12.5, so the entry applies from 12.
        const double threshold = std::trunc(static_cast<double>(it->normalizedDropCap) * _dropCap);
        if (static_cast<double>(collected) >= threshold) {
            return it->dropRateMultiplier;
        }
    }
    return 1;
}

DateTime GameEventSettings::GetStartEventDateTime(int year) const {
    return _startEventOffsetDateTime.GetRelativeDateTime(GetEventDateTime(year));
}

DateTime GameEventSettings::GetStartEventDateTime(DateTime dateTime) const {
    return GetStartEventDateTime(dateTime.Year());
}

DateTime GameEventSettings::GetEndEventDateTime(int year) const {
    // Measured from the anchor, not from the start, so moving the start offset leaves the end in
    // place.
    return EndOffsetInUse().GetRelativeDateTime(GetEventDateTime(year));
}

DateTime GameEventSettings::GetEndEventDateTime(DateTime dateTime) const {
    return GetEndEventDateTime(dateTime.Year());
}

DateTime GameEventSettings::GetStartEventContentDownloadDateTime(int year) const {
    // Measured from the event's start, unlike the end and the store override offsets, so it moves
    // along with the start.
    return _startDownloadEventContentOffsetDateTime.GetRelativeDateTime(
        GetStartEventDateTime(year));
}

DateTime GameEventSettings::GetStartEventContentDownloadDateTime(DateTime dateTime) const {
    return GetStartEventContentDownloadDateTime(dateTime.Year());
}

DateTime GameEventSettings::GetStartEventStoreOverrideOffsetDateTime(DateTime dateTime) const {
    return _startEventStoreOverrideOffsetDateTime.GetRelativeDateTime(
        GetEventDateTime(dateTime.Year()));
}

DateTime GameEventSettings::GetEndEventStoreOverrideOffsetDateTime(DateTime dateTime) const {
    return _endEventStoreOverrideOffsetDateTime.GetRelativeDateTime(
        GetEventDateTime(dateTime.Year()));
}

bool GameEventSettings::IsActive(DateTime dateTime, int year) const {
    return GetStartEventDateTime(year) <= dateTime && dateTime < GetEndEventDateTime(year);
}

bool GameEventSettings::IsReadyToDownloadContent(DateTime dateTime, int year) const {
    return GetStartEventContentDownloadDateTime(year) <= dateTime
           && dateTime < GetEndEventDateTime(year);
}

bool GameEventSettings::IsEventStoreOverrideActive(DateTime dateTime) const {
    return GetStartEventStoreOverrideOffsetDateTime(dateTime) <= dateTime
           && dateTime < GetEndEventStoreOverrideOffsetDateTime(dateTime);
}

int GameEventSettings::GetActualEventYear(DateTime dateTime) const {
    const int year = dateTime.Year();
    // For a run from 20 December 2024 to 10 January 2025, 5 January 2025 gives 2024, and 10
    // January gives 2025 because the end is excluded. The year returned does not mean the event is
    // active.
    return IsActive(dateTime, year - 1) ? year - 1 : year;
}

bool GameEventSettings::IsValidYear(int year) const {
    return _validYears.empty() || ListContains(_validYears, year);
}

DateTime GameEventSettings::GetRefreshDropDateTime(DateTime dateTime, int year) const {
    constexpr double kDay = 86'400;
    // Zero, negative and NaN periods read as a day: a period that never advances has no next
    // instant.
    const double period =
        IsApproximatelyZero(_refreshInterval) || !(_refreshInterval > 0) ? kDay : _refreshInterval;
    const DateTime start = GetStartEventDateTime(year);
    // Keeps the elapsed time below positive.
    if (dateTime <= start) {
        return start;
    }
    const double elapsed = (dateTime - start).TotalSeconds();
    // Rounded up to whole periods: 5000 seconds after the start with a period of 3600 gives 2
    // periods, 7200 seconds. Exactly 3600 gives that same instant, not the next one.
    const long double seconds = std::ceil(elapsed / period) * static_cast<long double>(period);
    const long double ticks =
        static_cast<long double>(start.Ticks()) + seconds * Runtime::TimeSpan::TicksPerSecond;
    // Checked while still in floating point, because a very long period could exceed what the
    // 64-bit conversion below can hold.
    if (ticks >= static_cast<long double>(DateTime::MaxTicks)) {
        return DateTime::MaxValue();
    }
    return DateTime(static_cast<std::int64_t>(std::llround(ticks)), start.Kind());
}

float GameEventSettings::RefreshInterval() const {
    return _refreshInterval >= 1 ? _refreshInterval : 1.0f;
}

bool GameEventSettings::ValidateDateTime(std::string* log) const {
    std::string text;
    text.reserve(128);
    text += "== Event: " + _id + " ==\n";
    bool valid = true;
    // A null record means an absent override and passes. The lambda writes to `text` and `valid`
    // of the enclosing call.
    auto check = [&](const CertainDateTime* record, const char* name) {
        if (record == nullptr) {
            return;
        }
        std::string lines;
        if (!record->ValidateDateTime(1, &lines)) {
            text += std::string(name) + "\n" + lines + "\n";
            valid = false;
        }
    };
    check(&_eventDateTime, "_eventDateTime");
    // Both anchors are checked, so a bad authored anchor is reported even while an override hides
    // it.
    check(_eventDateTimeOverride ? &*_eventDateTimeOverride : nullptr, "_eventDateTimeOverride");
    if (!valid && log != nullptr) {
        *log += text + "\n";
    }
    return valid;
}

void GameEventSettings::ApplyOverride(const GameEventSettingsOverride& override) {
    // The tiers part of the override has nowhere to go when the event has no premium section, and
    // is skipped.
    if (_premiumSettings) {
        _premiumSettings->ApplyOverride(override);
    }
    _eventDateTimeOverride = override.EventDateTime();
    _endEventOffsetDateTimeOverride = override.EndEventOffsetDateTime();
}

std::unique_ptr<GameEventSettings> GameEventSettings::Clone() const {
    auto copy = std::make_unique<GameEventSettings>(*this);
    // The index copied from this event points into this event's resources; dropping it makes the
    // copy build one over its own, which stays valid after the source is gone.
    copy->_eventResourcesBySource.reset();
    return copy;
}

RUNTIME_RECORD_CONVERSIONS(GameEventSettings)

}  // namespace Game
