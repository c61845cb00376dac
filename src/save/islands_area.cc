/*
 * Reads and changes the save's island state. Completion, map, mystery and fast-travel data are
 * looked up by the id as given, while the per-island values go through GetIslandData, which maps
 * the home ids to "Level" and creates a missing record, so even their getters can change the save.
 * The flag editor's parts share two templates that list enum names under a data type's name.
 * Completing an island and changing the main flag also call GameSaveServices, after the new state
 * is stored.
 */
#include "save/islands_area.h"

#include <algorithm>

#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/saturating_math.h"
#include "platform/runtime/string_utils.h"
#include "save/game_save_services.h"

namespace Game {

RUNTIME_RECORD_PART(IslandsArea)

namespace {

using UnlockedParts = Runtime::OrderedMap<std::string, std::vector<std::string>>;

bool ListsIsland(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Lists `part` under the data type; with `once`, only when it is not listed yet.
template <class E>
void Unlock(UnlockedParts& parts, E part, HavenloftSettingsDataType dataType, bool once) {
    std::vector<std::string>& names = parts[Runtime::EnumName(dataType)];
    std::string name = Runtime::EnumName(part);
    // IsUnlocked looks for a single match, so a name listed twice does not change its answer.
    if (!once || !ListsIsland(names, name)) {
        names.push_back(std::move(name));
    }
}

template <class E>
bool IsUnlocked(const UnlockedParts& parts, E part, HavenloftSettingsDataType dataType) {
    // Unlike operator[], find adds no empty list for a data type that has no unlocks.
    auto found = parts.find(Runtime::EnumName(dataType));
    return found != parts.end() && ListsIsland(found->second, Runtime::EnumName(part));
}

}  // namespace

void IslandsArea::IslandWasCompleted(const std::string& id) {
    // The insert is itself the duplicate test, and it comes after the blank check so that a blank
    // id never enters the set. A second call for the same id stops here, leaving
    // _lastCompletedIsland alone and reporting no step.
    if (Runtime::IsNullOrWhiteSpace(id) || !_completedIslands.insert(id).second) {
        return;
    }
    _lastCompletedIsland = id;
    GameSaveServices::Current().TrackSdkTutorialStep("island_complete", id);
}

bool IslandsArea::WasIslandCompleted(const std::string& islandId) const {
    // "Level" answers true without being in the set, so TryRemoveIslandFromCompleted cannot make
    // it incomplete.
    return _completedIslands.contains(islandId) || islandId == "Level";
}

void IslandsArea::TryRemoveIslandFromCompleted(const std::string& islandId) {
    // _lastCompletedIsland stays even if it names this island. Completing the island again then
    // counts as new and reports the step once more.
    _completedIslands.erase(islandId);
}

void IslandsArea::IslandWasOpenedOnMap(const std::string& id) {
    if (!Runtime::IsNullOrWhiteSpace(id)) {
        _openedOnMapIslands.insert(id);
    }
}

bool IslandsArea::WasIslandOpenedOnMap(const std::string& islandId) const {
    return _openedOnMapIslands.contains(islandId);
}

void IslandsArea::ResetIslandWasOpenedOnMap(const std::string& id) {
    if (!Runtime::IsNullOrWhiteSpace(id)) {
        _openedOnMapIslands.erase(id);
    }
}

void IslandsArea::MysteryIslandWasAppeared(const std::string& id) {
    if (!Runtime::IsNullOrWhiteSpace(id)) {
        _appearedMysteryIslands.insert(id);
    }
}

bool IslandsArea::WasMysteryIslandAppeared(const std::string& islandId) const {
    return _appearedMysteryIslands.contains(islandId);
}

void IslandsArea::AddFastTravelUsages(const std::string& levelName) {
    // A new level's counter starts at 0. The name is not mapped here, so "Home" and "Level" are
    // counted apart.
    std::int32_t& usages = _perIslandFastTravelUsages[levelName];
    usages = Runtime::SafePlus(usages, 1);
}

std::int32_t IslandsArea::GetFastTravelUsages(const std::string& levelName) const {
    auto found = _perIslandFastTravelUsages.find(levelName);
    return found == _perIslandFastTravelUsages.end() ? 0 : found->second;
}

void IslandsArea::AddIslandToCleanPurchasedData(const std::string& islandId) {
    // Adding an id only once lets RemoveFromCleanPurhcasedDataScheduller stop at the first match.
    if (!IsNeedCleanPurchasedData(islandId)) {
        _scheduledToResetAllPurchases.push_back(islandId);
    }
}

bool IslandsArea::IsNeedCleanPurchasedData(const std::string& islandId) const {
    return ListsIsland(_scheduledToResetAllPurchases, islandId);
}

void IslandsArea::RemoveFromCleanPurhcasedDataScheduller(const std::string& islandId) {
    auto found = std::find(_scheduledToResetAllPurchases.begin(),
                           _scheduledToResetAllPurchases.end(), islandId);
    if (found != _scheduledToResetAllPurchases.end()) {
        _scheduledToResetAllPurchases.erase(found);
    }
}

bool IslandsArea::IsCurrentWildIslandExist() const {
    return !Runtime::IsNullOrWhiteSpace(_currentWildIsland);
}

std::string IslandsArea::CheckLocationName(std::string_view islandName) {
    // The match is exact: "HomeShop" gives "Level", but a name made of spaces is not empty and
    // passes through as its own id.
    if (islandName.empty() || islandName == "Home" || islandName == "HomeShop") {
        return "Level";
    }
    return std::string(islandName);
}

IslandDataContainer& IslandsArea::GetIslandData(std::string_view islandId) {
    std::string id = CheckLocationName(islandId);
    auto found = _islandsData.find(id);
    if (found == _islandsData.end()) {
        found = _islandsData.try_emplace(id, id).first;
    }
    IslandDataContainer& island = found->second;
    // A record loaded from a save can have a blank id; the map key supplies it.
    if (Runtime::IsNullOrWhiteSpace(island.Id())) {
        island.SetId(id);
    }
    return island;
}

void IslandsArea::SetIslandProgressValue(std::string_view islandId, std::int32_t value) {
    GetIslandData(islandId).SetProgress(value);
}

std::int32_t IslandsArea::GetIslandProgressValue(std::string_view islandId) {
    // An island without a record gets one here and reads as 0.
    return GetIslandData(islandId).Progress();
}

void IslandsArea::SetIslandName(std::string_view islandId, std::string name) {
    GetIslandData(islandId).SetName(std::move(name));
}

std::string IslandsArea::GetIslandName(std::string_view islandId) {
    IslandDataContainer& island = GetIslandData(islandId);
    // A default name is written into the record, so later reads skip this step. Where the name
    // stays blank, the next read tries again, which lets a name that waits for localization appear
    // later.
    if (Runtime::IsNullOrWhiteSpace(island.StoredName())) {
        island.SetDefaultName();
    }
    // This is a copy, so the borrowed name below is returned without entering the record: after
    // "Sunmeadow" was read, an island with no name or default also returns "Sunmeadow", while its
    // stored name stays blank.
    std::string name = island.StoredName();
    if (Runtime::IsNullOrWhiteSpace(name) && !Runtime::IsNullOrWhiteSpace(_lastIslandName)) {
        name = _lastIslandName;
    }
    if (!Runtime::IsNullOrWhiteSpace(name)) {
        _lastIslandName = name;
    }
    return name;
}

void IslandsArea::SetIslandFlagData(std::string_view islandId, const FlagDataContainer& flagData) {
    IslandDataContainer& island = GetIslandData(islandId);
    // Copied before the write because FlagData returns a reference into the record; through a
    // reference, the comparison below would see the new flag on both sides and find no change.
    FlagDataContainer previous = island.FlagData();
    island.SetFlagData(flagData);
    // Only the id "Level" itself is the player's own flag: the home maps to the main island's
    // record but changes no profile.
    if (islandId != "Level" || previous == flagData) {
        return;
    }
    GameSaveServices& services = GameSaveServices::Current();
    // SyncFlagData is not handed the flag, unlike the clan update, so the record is written before
    // this call.
    services.SyncFlagData();
    if (services.HasClansManager()) {
        services.UpdateMyClanFlag(flagData.ToString());
    }
}

const FlagDataContainer& IslandsArea::GetIslandFlagData(std::string_view islandId) {
    // The reference points into the record, so creating another island's record can invalidate it;
    // copy the flag to keep it longer.
    return GetIslandData(islandId).FlagData();
}

void IslandsArea::SetIslandCaveGiftWasDroppedValue(std::string_view islandId, bool value) {
    GetIslandData(islandId).SetCaveGiftWasDropped(value);
}

bool IslandsArea::GetIslandCaveGiftWasDroppedValue(std::string_view islandId) {
    return GetIslandData(islandId).CaveGiftWasDropped();
}

void IslandsArea::SetIslandWelcomeBackWasGivenValue(std::string_view islandId, bool value) {
    GetIslandData(islandId).SetWelcomeBackWasGiven(value);
}

bool IslandsArea::GetIslandWelcomeBackWasGivenValue(std::string_view islandId) {
    return GetIslandData(islandId).WelcomeBackWasGiven();
}

void IslandsArea::SetPremiumColorUnlocked(HavenloftColorType color,
                                          HavenloftSettingsDataType dataType) {
    Unlock(_unlockedPremiumColorsSet, color, dataType, false);
}

void IslandsArea::SetPremiumEmblemUnlocked(HavenloftEmblemType emblemType,
                                           HavenloftSettingsDataType dataType) {
    Unlock(_unlockedPremiumEmblemsSet, emblemType, dataType, false);
}

void IslandsArea::SetPremiumPatternUnlocked(HavenloftPatternType patternType,
                                            HavenloftSettingsDataType dataType) {
    Unlock(_unlockedPremiumPatternsSet, patternType, dataType, false);
}

void IslandsArea::SetPremiumBorderUnlocked(HavenloftBorderType borderType,
                                           HavenloftSettingsDataType dataType) {
    Unlock(_unlockedPremiumBordersSet, borderType, dataType, false);
}

void IslandsArea::SetConditionalEmblemUnlocked(HavenloftEmblemType emblemType,
                                               HavenloftSettingsDataType dataType) {
    Unlock(_unlockedConditionalEmblemsSet, emblemType, dataType, true);
}

bool IslandsArea::IsPremiumColorUnlocked(HavenloftColorType color,
                                         HavenloftSettingsDataType dataType) const {
    return IsUnlocked(_unlockedPremiumColorsSet, color, dataType);
}

bool IslandsArea::IsPremiumEmblemUnlocked(HavenloftEmblemType emblemType,
                                          HavenloftSettingsDataType dataType) const {
    // Premium and conditional emblems are listed apart: one unlocked only through
    // SetConditionalEmblemUnlocked is not found here, so a caller that accepts either kind has to
    // ask both methods.
    return IsUnlocked(_unlockedPremiumEmblemsSet, emblemType, dataType);
}

bool IslandsArea::IsConditionalEmblemUnlocked(HavenloftEmblemType emblemType,
                                              HavenloftSettingsDataType dataType) const {
    return IsUnlocked(_unlockedConditionalEmblemsSet, emblemType, dataType);
}

bool IslandsArea::IsPremiumPatternUnlocked(HavenloftPatternType patternType,
                                           HavenloftSettingsDataType dataType) const {
    return IsUnlocked(_unlockedPremiumPatternsSet, patternType, dataType);
}

bool IslandsArea::IsPremiumBorderUnlocked(HavenloftBorderType borderType,
                                          HavenloftSettingsDataType dataType) const {
    return IsUnlocked(_unlockedPremiumBordersSet, borderType, dataType);
}

}  // namespace Game
