/*
 * Answers questions about the level section: which caves are in a pool, which layout or intro
 * level applies, and whether an island is special. The lookups work on the section's own lists,
 * and only the portal gate's pool also depends on the player's progress. The GameSettings methods
 * in the second half hold no logic: each fetches the section through GetLevelSettings and passes
 * the call on, so a change of behaviour belongs in the Levels methods.
 */
#include "settings/level_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/save_queries.h"

namespace Game {

using Levels = GameSettings::LevelSettings;

std::vector<std::string> Levels::Caves() const {
    // The pool is built on a copy, so repeated calls do not pile caves up in _caves.
    std::vector<std::string> caves = _caves;
    // A gate list that names any type switches the hard caves off altogether, even if none of its
    // types has a container.
    if (!_distantIslandCavesForPortalGate.empty()) {
        for (const IslandMapCavesContainer& container : _distantIslandCaves) {
            // The containers set the order of the result, not the gate list. Several containers of
            // one type all contribute, and a cave listed twice stays in twice, which gives it two
            // places in the pool.
            if (ListContains(_distantIslandCavesForPortalGate, container.Type())) {
                caves.insert(caves.end(), container.Caves().begin(), container.Caves().end());
            }
        }
    } else if (IIslandProgressQuery::Current().RedPortalStoneWasFound()) {
        // The save is asked on each call, so the pool grows as soon as the stone is found; a
        // caller that keeps an older list does not see that.
        caves.insert(caves.end(), _hardCaves.begin(), _hardCaves.end());
    }
    return caves;
}

std::vector<std::string> Levels::AllCaves() const {
    std::vector<std::string> caves = _caves;
    // Neither the gate list nor the save matters here, and the hard caves are not part of the
    // result.
    for (const IslandMapCavesContainer& container : _distantIslandCaves) {
        caves.insert(caves.end(), container.Caves().begin(), container.Caves().end());
    }
    return caves;
}

bool Levels::IsSpecialDistantIsland(std::string_view island) const {
    // The names must match exactly, including case. UsePrincessIsland is not consulted, so the
    // princess island counts as special even when it is off.
    return island == _princessIsland || island == _fishingIsland || island == _huntIsland
           || island == _farmIsland || island == _raidHub;
}

const std::vector<std::string>* Levels::GetDistantIslandCaves(IslandMapType type) const {
    // None is also the type of a container that sets no type, so without this check such a
    // container would be found.
    if (type == IslandMapType::None) {
        return nullptr;
    }
    const IslandMapCavesContainer* container =
        FirstMatch(_distantIslandCaves, [type](const auto& entry) { return entry.Type() == type; });
    // The pointer leads into the section's own list, so it must not be kept across a change of the
    // settings.
    return container == nullptr ? nullptr : &container->Caves();
}

GameSettings::LevelCanvasSettings Levels::GetLevelCanvasSettings(std::string_view name) const {
    const LevelCanvasSettings* layout = FirstMatch(
        _levelCanvasSettings, [name](const auto& entry) { return entry.Name() == name; });
    return layout == nullptr ? LevelCanvasSettings() : *layout;
}

bool Levels::IgnorePositionForLevel(std::string_view level) const {
    return ListContains(_ignorePositionsForLevels, level);
}

std::string Levels::GetIntroLevel(int index) const {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. An empty sequence gives "Level" for every index.
    return index >= 0 && static_cast<std::size_t>(index) < _introLevelSequence.size()
               ? _introLevelSequence[static_cast<std::size_t>(index)]
               : "Level";
}

// The flattening forwarders of GameSettings.

const std::vector<ResourceType>& GameSettings::LevelResources() const {
    return GetLevelSettings().LevelResources();
}

const std::vector<ResourceType>& GameSettings::SpecialLevelResources() const {
    return GetLevelSettings().SpecialLevelResources();
}

const std::vector<ResourceType>& GameSettings::UndergroundLevelResources() const {
    return GetLevelSettings().UndergroundLevelResources();
}

const std::vector<std::string>& GameSettings::FirstCaves() const {
    return GetLevelSettings().FirstCaves();
}

// Despite the similar names, this is the plain authored list, while Caves adds the gate's or the
// hard caves to it.
const std::vector<std::string>& GameSettings::SimpleCaves() const {
    return GetLevelSettings().SimpleCaves();
}

const std::vector<std::string>& GameSettings::HardCaves() const {
    return GetLevelSettings().HardCaves();
}

std::vector<std::string> GameSettings::Caves() const {
    return GetLevelSettings().Caves();
}

std::vector<std::string> GameSettings::AllCaves() const {
    return GetLevelSettings().AllCaves();
}

const std::vector<GameSettings::IslandMapCavesContainer>& GameSettings::DistantIslandCaves() const {
    return GetLevelSettings().DistantIslandCaves();
}

bool GameSettings::UsePrincessIsland() const {
    return GetLevelSettings().UsePrincessIsland();
}

const std::string& GameSettings::PrincessIsland() const {
    return GetLevelSettings().PrincessIsland();
}

const std::string& GameSettings::FishingIsland() const {
    return GetLevelSettings().FishingIsland();
}

const std::string& GameSettings::HuntIsland() const {
    return GetLevelSettings().HuntIsland();
}

const std::string& GameSettings::FarmIsland() const {
    return GetLevelSettings().FarmIsland();
}

const std::string& GameSettings::RaidHub() const {
    return GetLevelSettings().RaidHub();
}

bool GameSettings::UseIntro() const {
    return GetLevelSettings().UseIntro();
}

int GameSettings::IntroEnemyLevel() const {
    return GetLevelSettings().IntroEnemyLevel();
}

float GameSettings::TeleportDelay() const {
    return GetLevelSettings().TeleportDelay();
}

bool GameSettings::IsSpecialDistantIsland(std::string_view island) const {
    return GetLevelSettings().IsSpecialDistantIsland(island);
}

const std::vector<std::string>* GameSettings::GetDistantIslandCaves(IslandMapType type) const {
    return GetLevelSettings().GetDistantIslandCaves(type);
}

bool GameSettings::IgnorePositionForLevel(std::string_view level) const {
    return GetLevelSettings().IgnorePositionForLevel(level);
}

std::string GameSettings::GetIntroLevel(int index) const {
    return GetLevelSettings().GetIntroLevel(index);
}

GameSettings::LevelCanvasSettings
GameSettings::GetLevelCanvasSettings(std::string_view name) const {
    return GetLevelSettings().GetLevelCanvasSettings(name);
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::LevelSettings)

}  // namespace Game
