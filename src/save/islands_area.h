#pragma once

// The islands of the save: which were completed, opened on the islands map or appeared as
// mystery islands, one record per island (name, progress, visited, flag, cave gift), the flag
// editor's unlocked premium and conditional parts, fast-travel use per island, the islands whose
// purchases are reset on their next load, the current wild island and the last resource the
// island hint showed. Island ids are level names; "Level" is the main island.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"
#include "resources/resource_type.h"
#include "save/flag_data_container.h"
#include "save/island_data_container.h"
#include "settings/havenloft_types.h"

namespace Game {

class IslandsArea {
public:
    Runtime::Event<> FlagUpdated;
    Runtime::Event<> HavenloftScreenWasShown;
    Runtime::Event<> IslandNameUpdated;
    // Raised after an island's record stored its visited flag (island id, visited).
    Runtime::Event<const std::string&, bool> IslandVisited;

    IslandsArea() = default;
    IslandsArea(const IslandsArea&) = delete;
    IslandsArea& operator=(const IslandsArea&) = delete;

    // Nothing for a blank id or an island already completed; otherwise the island is completed,
    // becomes the last completed one and is reported as the "island_complete" step.
    void IslandWasCompleted(const std::string& id);
    // The main island counts as completed.
    bool WasIslandCompleted(const std::string& islandId) const;
    void TryRemoveIslandFromCompleted(const std::string& islandId);

    const std::optional<std::string>& LastCompletedIsland() const { return _lastCompletedIsland; }

    // The islands map clears it when it closes.
    void ClearLastCompletedIsland() { _lastCompletedIsland.reset(); }

    // Ignored for a blank id.
    void IslandWasOpenedOnMap(const std::string& id);
    bool WasIslandOpenedOnMap(const std::string& islandId) const;
    void ResetIslandWasOpenedOnMap(const std::string& id);

    const Runtime::OrderedSet<std::string>& GetOpenedIslands() const { return _openedOnMapIslands; }

    // Ignored for a blank id.
    void MysteryIslandWasAppeared(const std::string& id);
    bool WasMysteryIslandAppeared(const std::string& islandId) const;

    void AddFastTravelUsages(const std::string& levelName);
    std::int32_t GetFastTravelUsages(const std::string& levelName) const;

    // Live-event islands whose bought products are reset when they are next loaded.
    void AddIslandToCleanPurchasedData(const std::string& islandId);
    bool IsNeedCleanPurchasedData(const std::string& islandId) const;
    void RemoveFromCleanPurhcasedDataScheduller(const std::string& islandId);

    const std::string& GetCurrentWildIslandId() const { return _currentWildIsland; }

    void SetCurrentWildIslandId(std::string islandId) { _currentWildIsland = std::move(islandId); }

    void ResetCurrentWildIsland() { _currentWildIsland.clear(); }

    bool IsCurrentWildIslandExist() const;

    ResourceType GetLastIslandResourceFromHint() const { return _lastIslandResourceInHint; }

    void SaveLastIslandHintResource(ResourceType type) { _lastIslandResourceInHint = type; }

    // The last non-blank island name read: the name of islands that have none.
    const std::string& LastIslandName() const { return _lastIslandName; }

    void SetLastIslandName(std::string islandName) { _lastIslandName = std::move(islandName); }

    void FlagUpdateEvent() { FlagUpdated.Raise(); }

    void HavenloftScreenWasShownEvent() { HavenloftScreenWasShown.Raise(); }

    void IslandNameUpdateEvent() { IslandNameUpdated.Raise(); }

    // The record's island id: the home and its shop belong to the main island, as does no name.
    static std::string CheckLocationName(std::string_view islandName);

    // The island's record under its checked id, created when missing. The reference is valid
    // until the next record is created.
    IslandDataContainer& GetIslandData(std::string_view islandId);

    void SetIslandProgressValue(std::string_view islandId, std::int32_t value);
    std::int32_t GetIslandProgressValue(std::string_view islandId);
    void SetIslandName(std::string_view islandId, std::string name);
    // The island's name, else its default name, else the last island name read; a non-blank
    // result becomes the last island name.
    std::string GetIslandName(std::string_view islandId);
    // Replaces the island's flag. A changed flag of the main island, named "Level", also goes
    // to the public profile and to the player's clan.
    void SetIslandFlagData(std::string_view islandId, const FlagDataContainer& flagData);
    const FlagDataContainer& GetIslandFlagData(std::string_view islandId);
    void SetIslandCaveGiftWasDroppedValue(std::string_view islandId, bool value);
    bool GetIslandCaveGiftWasDroppedValue(std::string_view islandId);
    void SetIslandWelcomeBackWasGivenValue(std::string_view islandId, bool value);
    bool GetIslandWelcomeBackWasGivenValue(std::string_view islandId);

    // Bought premium parts; a part bought twice is listed twice.
    void SetPremiumColorUnlocked(HavenloftColorType color, HavenloftSettingsDataType dataType);
    void SetPremiumEmblemUnlocked(HavenloftEmblemType emblemType,
                                  HavenloftSettingsDataType dataType);
    void SetPremiumPatternUnlocked(HavenloftPatternType patternType,
                                   HavenloftSettingsDataType dataType);
    void SetPremiumBorderUnlocked(HavenloftBorderType borderType,
                                  HavenloftSettingsDataType dataType);
    // Emblems unlocked by events or products, each listed once.
    void SetConditionalEmblemUnlocked(HavenloftEmblemType emblemType,
                                      HavenloftSettingsDataType dataType);

    bool IsPremiumColorUnlocked(HavenloftColorType color, HavenloftSettingsDataType dataType) const;
    bool IsPremiumEmblemUnlocked(HavenloftEmblemType emblemType,
                                 HavenloftSettingsDataType dataType) const;
    bool IsConditionalEmblemUnlocked(HavenloftEmblemType emblemType,
                                     HavenloftSettingsDataType dataType) const;
    bool IsPremiumPatternUnlocked(HavenloftPatternType patternType,
                                  HavenloftSettingsDataType dataType) const;
    bool IsPremiumBorderUnlocked(HavenloftBorderType borderType,
                                 HavenloftSettingsDataType dataType) const;

    // Per data type name ("Island", "Clan"): the names of the unlocked premium parts, for the
    // data migration that fills them from the lists of older saves.
    using UnlockedParts = Runtime::OrderedMap<std::string, std::vector<std::string>>;

    UnlockedParts& UnlockedPremiumColorsSet() { return _unlockedPremiumColorsSet; }

    UnlockedParts& UnlockedPremiumEmblemsSet() { return _unlockedPremiumEmblemsSet; }

    UnlockedParts& UnlockedPremiumPatternsSet() { return _unlockedPremiumPatternsSet; }

    template <class Self = IslandsArea>
    static constexpr auto Fields() {
        using Runtime::Field, Runtime::Getter;
        return std::tuple{
            Field("_lastIslandResourceInHint", &Self::_lastIslandResourceInHint),
            Field("_unlockedPremiumColorsSet", &Self::_unlockedPremiumColorsSet),
            Field("_unlockedPremiumEmblemsSet", &Self::_unlockedPremiumEmblemsSet),
            Field("_unlockedPremiumPatternsSet", &Self::_unlockedPremiumPatternsSet),
            Field("_unlockedPremiumBordersSet", &Self::_unlockedPremiumBordersSet),
            Field("_unlockedConditionalEmblemsSet", &Self::_unlockedConditionalEmblemsSet),
            Field("_lastIslandName", &Self::_lastIslandName),
            Getter("LastIslandName", &Self::LastIslandName),
            Field("_lastCompletedIsland", &Self::_lastCompletedIsland),
            Field("_completedIslands", &Self::_completedIslands),
            Field("_openedOnMapIslands", &Self::_openedOnMapIslands),
            Field("_appearedMysteryIslands", &Self::_appearedMysteryIslands),
            Field("_islandsData", &Self::_islandsData),
            Field("_perIslandFastTravelUsages", &Self::_perIslandFastTravelUsages),
            Field("_scheduledToResetAllPurchases", &Self::_scheduledToResetAllPurchases),
            Field("_currentWildIsland", &Self::_currentWildIsland),
        };
    }

private:
    ResourceType _lastIslandResourceInHint = ResourceType::Money;
    UnlockedParts _unlockedPremiumColorsSet;
    UnlockedParts _unlockedPremiumEmblemsSet;
    UnlockedParts _unlockedPremiumPatternsSet;
    UnlockedParts _unlockedPremiumBordersSet;
    UnlockedParts _unlockedConditionalEmblemsSet;
    std::string _lastIslandName;
    std::optional<std::string> _lastCompletedIsland = "Level";
    Runtime::OrderedSet<std::string> _completedIslands;
    Runtime::OrderedSet<std::string> _openedOnMapIslands;
    Runtime::OrderedSet<std::string> _appearedMysteryIslands;
    Runtime::OrderedMap<std::string, IslandDataContainer> _islandsData;
    Runtime::OrderedMap<std::string, std::int32_t> _perIslandFastTravelUsages;
    std::vector<std::string> _scheduledToResetAllPurchases;
    std::string _currentWildIsland;
};

// Compiled in islands_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(IslandsArea);

}  // namespace Game
