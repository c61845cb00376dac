/*
 * Turns daily challenges into race mission blueprints and appends three fixed ones, so the result
 * is never empty. A challenge's level corridor follows from where its unlock mission stands in the
 * story list, while its targets, group, duration and rewards are drawn. The draws share the
 * caller's random source, so adding, removing or moving one changes what a given seed yields after
 * it.
 */
#include "regatta/regatta_test_missions_generator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/enum_traits.h"
#include "platform/runtime/json_object_text.h"
#include "settings/daily_mission.h"
#include "settings/daily_missions_settings.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "settings/random_source.h"

namespace Game::Regatta {
namespace {

// How many story positions a corridor reaches to each side of the unlock mission, before it is cut
// to 0 to kMaxLevel.
constexpr int kCorridorHalfWidth = 100;
constexpr int kMaxLevel = 1000;

// A uniform draw over [from, to], both included.
int RandomBetween(RandomSource& random, int from, int to) {
    // Next leaves its upper bound out, hence the + 1.
    return random.Next(from, to + 1);
}

std::int32_t AnyDuration(RandomSource& random) {
    const auto& durations = RegattaTestMissionsGenerator::Durations;
    return durations[static_cast<std::size_t>(
        RandomBetween(random, 0, static_cast<int>(durations.size()) - 1))];
}

RegattaBlueprintConditions Corridor(int from, int to) {
    return {RegattaConditionType::LevelsCorridor, {from, to}};
}

// Without resources there is one task, for the enemy or for a bare count; with them, one task for
// the whole set or one for each resource. Resource targets are 10 to 100 in steps of ten, enemy
// targets 10, 20 or 30, and bare counts 1 to 10.
std::vector<RegattaMissionTask> TasksOf(const DailyMission& mission, RandomSource& random) {
    const std::vector<ResourceType>& resources = mission.Resources();
    if (resources.empty()) {
        if (mission.Type() == DailyMission::MissionType::KillEnemy) {
            return {{10 * RandomBetween(random, 1, 3),
                     std::string(Runtime::EnumName(mission.Enemy()))}};
        }
        return {{RandomBetween(random, 1, 10), ""}};
    }
    if (mission.MultipleResources()) {
        std::vector<std::string> names;
        for (ResourceType resource : resources) {
            names.emplace_back(Runtime::EnumName(resource));
        }
        // One target covers the whole set, so the names travel together as the text of a JSON
        // array in a single parameter.
        return {{10 * RandomBetween(random, 1, 10), Runtime::JsonArrayText(names)}};
    }
    std::vector<RegattaMissionTask> tasks;
    for (ResourceType resource : resources) {
        tasks.push_back(
            {10 * RandomBetween(random, 1, 10), std::string(Runtime::EnumName(resource))});
    }
    return tasks;
}

RegattaMissionBlueprint FromChallenge(const DailyMission& mission,
                                      const std::vector<std::string>& storyMissions,
                                      RandomSource& random) {
    // An empty unlock id is not searched for. It and an id that the story lacks both end at
    // position 0, which gives the corridor 0 to 100.
    const auto found = mission.UnlockProgressionMission().empty()
                           ? storyMissions.end()
                           : std::ranges::find(storyMissions, mission.UnlockProgressionMission());
    const int position =
        found == storyMissions.end() ? 0 : static_cast<int>(found - storyMissions.begin());
    RegattaMissionBlueprint blueprint;
    // Both ends are clamped, so the corridor narrows near the edges: position 30 gives 0 to 130
    // and position 950 gives 850 to 1000. From position 1100 on, both ends are 1000.
    blueprint.Conditions = Corridor(std::clamp(position - kCorridorHalfWidth, 0, kMaxLevel),
                                    std::clamp(position + kCorridorHalfWidth, 0, kMaxLevel));
    blueprint.Tasks = TasksOf(mission, random);
    if (!mission.Parameter().empty()) {
        blueprint.CustomData = RegattaMissionCustomData{mission.Parameter()};
    }
    // Groups 0 to 2, which keeps the drawn missions apart from the fixed ones in groups 3 and 4.
    blueprint.GenerateData.Group =
        RandomBetween(random, 0, RegattaTestMissionsGenerator::GeneratedGroupsCount - 1);
    blueprint.Duration = AnyDuration(random);
    // Scores and race points are separate draws over the same range, so the two can differ.
    blueprint.Rewards = RegattaMissionReward(
        RandomBetween(random, 5, 14),
        ResourceIntPair(ResourceType::RegattaPoint, RandomBetween(random, 5, 14)));
    blueprint.Name = mission.Id();
    return blueprint;
}

// Only the duration is drawn here. The corridor spans all levels, so a fixed mission is not bound
// to a story position, and the target is 10.
RegattaMissionBlueprint Fixed(const char* name, int group, RegattaMissionReward reward,
                              std::string parameter, RandomSource& random) {
    RegattaMissionBlueprint blueprint;
    blueprint.Name = name;
    blueprint.GenerateData.Group = group;
    blueprint.Conditions = Corridor(0, kMaxLevel);
    blueprint.Duration = AnyDuration(random);
    blueprint.Rewards = std::move(reward);
    blueprint.Tasks = {{10, std::move(parameter)}};
    return blueprint;
}

}  // namespace

std::vector<RegattaMissionBlueprint>
RegattaTestMissionsGenerator::GenerateBlueprintsFromDailyChallenges(RandomSource& random) {
    const GameSettings& settings = GameSettings::Get();
    const GameSettings::MissionsList* level = settings.GetMissionsListFor("Level");
    // A missing list counts as an empty story, which puts every challenge at position 0.
    const std::vector<std::string> story =
        level && level->Missions() ? *level->Missions() : std::vector<std::string>{};
    return GenerateBlueprints(
        settings.DailyMissions().GetMissionGroup(DailyMission::MissionGroup::Challenges), story,
        random);
}

std::vector<RegattaMissionBlueprint>
RegattaTestMissionsGenerator::GenerateBlueprints(const DailyMissionGroup* challenges,
                                                 const std::vector<std::string>& storyMissions,
                                                 RandomSource& random) {
    std::vector<RegattaMissionBlueprint> blueprints;
    // A null group and null entries are skipped; the fixed blueprints follow in either case.
    if (challenges) {
        for (const std::shared_ptr<DailyMission>& mission : challenges->Missions()) {
            if (mission) {
                blueprints.push_back(FromChallenge(*mission, storyMissions, random));
            }
        }
    }
    blueprints.push_back(Fixed("test_consume_resources", ConsumeResourcesGroup,
                               RegattaMissionReward(10, ResourceIntPair(ResourceType::Gold, 5)),
                               "Wood", random));
    blueprints.push_back(
        Fixed("test_unavailable", UnavailableGroup, RegattaMissionReward(10), "Doll", random));
    blueprints.push_back(
        Fixed("test_unknown", UnavailableGroup, RegattaMissionReward(10), UnknownTarget, random));
    return blueprints;
}

}  // namespace Game::Regatta
