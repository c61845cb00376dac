#pragma once

// Blueprints for a race without a server, drawn from the game's own daily challenges (so the
// missions ask for what the game can count) and three fixed ones for the missions screens'
// special cases: a mission that consumes resources, one the player cannot do yet and one whose
// target names nothing the game knows.

#include <array>
#include <vector>

#include "regatta/regatta_mission_blueprint.h"

namespace Game {
class DailyMissionGroup;
class RandomSource;
}  // namespace Game

namespace Game::Regatta {

class RegattaTestMissionsGenerator {
public:
    static constexpr std::array<std::int32_t, 3> Durations = {1800, 3600, 7200};
    static constexpr int GeneratedGroupsCount = 3;
    static constexpr int ConsumeResourcesGroup = 3;
    static constexpr int UnavailableGroup = 4;
    // Names no resource type.
    static constexpr const char* UnknownTarget = "NoSuchResourceAnywhere";

    RegattaTestMissionsGenerator() = delete;

    // The challenges' blueprints in library order, then the three fixed ones; new draws each call.
    [[nodiscard]] static std::vector<RegattaMissionBlueprint>
    GenerateBlueprintsFromDailyChallenges(RandomSource& random);

    // The same over the given challenges and story missions ("Level").
    [[nodiscard]] static std::vector<RegattaMissionBlueprint>
    GenerateBlueprints(const DailyMissionGroup* challenges,
                       const std::vector<std::string>& storyMissions, RandomSource& random);
};

}  // namespace Game::Regatta
