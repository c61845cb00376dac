/*
 * Answers questions about the wild islands: trip prices, whether a place is an island, its map
 * type, and its neighbours in unlock order. Names are matched exactly, and the first entry with a
 * name wins. The order of _islandMapContainers carries meaning, since both the last unlocked and
 * the previous island are derived from it. The GameSettings methods at the end fetch the section
 * and pass the call on, so the rules live in the section's own methods.
 */
#include "settings/wild_island_settings.h"

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/string_utils.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/level_settings.h"
#include "settings/save_queries.h"

namespace Game {

using Islands = GameSettings::WildIslandSettings;

namespace {

// Shared by the map islands and the live-event islands. The result points into the given list,
// which GetPreviousIsland relies on.
template <class List>
const GameSettings::IslandMapContainer* WithLevelName(const List& islands, std::string_view name) {
    return FirstMatch(islands, [name](const auto& island) { return island.LevelName() == name; });
}

}  // namespace

bool GameSettings::IslandMapContainer::HasMissionFromOtherIsland(std::string_view missionId) const {
    if (ListContains(_missionsFromOtherIslands, missionId)) {
        return true;
    }
    // An empty mask has to be ruled out first, because searching for an empty string succeeds at
    // position 0 and every mission would match. With the mask "Cave", the id "CompleteCave_1"
    // matches.
    return !_missionsFromOtherIslandsMask.empty()
           && missionId.find(_missionsFromOtherIslandsMask) != std::string_view::npos;
}

ResourceSet Islands::IslandTripPrice(std::string_view islandName) const {
    if (Runtime::IsNullOrWhiteSpace(islandName)) {
        return _defaultIslandTripPrice;
    }
    const IslandMapPriceContainer* entry =
        FirstMatch(_islandTripPriceOverrides,
                   [islandName](const auto& e) { return e.LevelName() == islandName; });
    // An override whose price is not valid counts as no override, so such an entry yields the
    // default price.
    return entry != nullptr && entry->TripPrice().IsValid() ? entry->TripPrice()
                                                            : _defaultIslandTripPrice;
}

bool Islands::IsLocationIsland(std::string_view locationName, bool orUnderground) const {
    if (Runtime::IsNullOrWhiteSpace(locationName)) {
        return false;
    }
    // The two lists of this section are tried first; the level settings, reached through the
    // global GameSettings::Get(), are asked only when both miss.
    if (WithLevelName(_islandMapContainers, locationName) != nullptr
        || WithLevelName(_gameEventIslands, locationName) != nullptr
        || GameSettings::Get().GetLevelSettings().IsSpecialDistantIsland(locationName)) {
        return true;
    }
    return orUnderground && locationName == "UndergroundLevel";
}

const GameSettings::IslandMapContainer*
Islands::GetIslandMapContainerByLevelName(std::string_view locationName) const {
    // The main island "Level" is refused before the search, so it gives null even if the list has
    // an entry of that name.
    if (Runtime::IsNullOrWhiteSpace(locationName) || locationName == "Level") {
        return nullptr;
    }
    return WithLevelName(_islandMapContainers, locationName);
}

IslandMapType Islands::GetIslandMapTypeByLevelName(std::string_view locationName) const {
    // Goes through the guarded lookup, so "Level" and blank names give None as well.
    const IslandMapContainer* island = GetIslandMapContainerByLevelName(locationName);
    return island == nullptr ? IslandMapType::None : island->Type();
}

std::optional<std::string> Islands::GetLastUnlockedIsland() const {
    if (_islandMapContainers.empty()) {
        Runtime::Console::LogWarning("_wildIslandSettings._islandMapContainers is empty; there is "
                                     "no last unlocked island.");
        return std::nullopt;
    }
    const IIslandProgressQuery& progress = IIslandProgressQuery::Current();
    const IslandMapContainer* open =
        FirstMatch(_islandMapContainers, [&progress](const auto& island) {
            // Takes the first gap in the order: with A and C completed but B not, the answer is B.
            return !progress.WasIslandCompleted(island.LevelName());
        });
    // Calling back() relies on the empty list having returned above. When every island is
    // completed, the last one is the answer.
    return (open != nullptr ? *open : _islandMapContainers.back()).LevelName();
}

// With the islands A, B, C in the list, "C" gives "B" and "A" gives nothing.
std::optional<std::string> Islands::GetPreviousIsland(std::string_view islandId) const {
    if (Runtime::IsNullOrWhiteSpace(islandId)) {
        return std::nullopt;
    }
    const IslandMapContainer* island = WithLevelName(_islandMapContainers, islandId);
    // The first island must be excluded before the step back below, which would otherwise leave
    // the vector. An empty list is covered by the null test, so front() is not reached for it.
    if (island == nullptr || island == &_islandMapContainers.front()) {
        return std::nullopt;
    }
    // Stepping back by one is valid because the pointer refers to an element of the contiguous
    // vector itself.
    return (island - 1)->LevelName();
}

// Appends to the caller's list and keeps what is already there. An empty map list is reported
// because GetLastUnlockedIsland has no answer without islands.
void Islands::CollectDataProblems(std::vector<std::string>& problems) const {
    if (_islandMapContainers.empty()) {
        problems.push_back("_wildIslandSettings._islandMapContainers is empty");
    }
}

// The flattening forwarders of GameSettings.

const std::vector<GameSettings::IslandMapContainer>& GameSettings::GameEventIslands() const {
    return GetWildIslandSettings().GameEventIslands();
}

const std::vector<GameSettings::IslandMapContainer>& GameSettings::IslandMapContainers() const {
    return GetWildIslandSettings().IslandMapContainers();
}

const std::vector<ResourceType>& GameSettings::DistantResources() const {
    return GetWildIslandSettings().DistantResources();
}

ResourceSet GameSettings::IslandTripPrice(std::string_view islandName) const {
    return GetWildIslandSettings().IslandTripPrice(islandName);
}

bool GameSettings::IsLocationIsland(std::string_view locationName, bool orUnderground) const {
    return GetWildIslandSettings().IsLocationIsland(locationName, orUnderground);
}

IslandMapType GameSettings::GetIslandMapTypeByLevelName(std::string_view locationName) const {
    return GetWildIslandSettings().GetIslandMapTypeByLevelName(locationName);
}

const GameSettings::IslandMapContainer*
GameSettings::GetIslandMapContainerByLevelName(std::string_view locationName) const {
    return GetWildIslandSettings().GetIslandMapContainerByLevelName(locationName);
}

std::optional<std::string> GameSettings::GetLastUnlockedIsland() const {
    return GetWildIslandSettings().GetLastUnlockedIsland();
}

std::optional<std::string> GameSettings::GetPreviousIsland(std::string_view islandId) const {
    return GetWildIslandSettings().GetPreviousIsland(islandId);
}

bool GameSettings::ShowMapAfterExploreIsland(std::string_view islandId) const {
    return GetWildIslandSettings().ShowMapAfterExploreIsland(islandId);
}

// Supplies the conversions that the header declares as compiled elsewhere; the two lines belong
// together.
RUNTIME_RECORD_CONVERSIONS(GameSettings::WildIslandSettings)

}  // namespace Game
