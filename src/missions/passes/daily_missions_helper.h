#pragma once

// The factory of the repeatable missions' counting logic by mission type, the binding of a logic
// to its holder, the rules that say whether a mission can be offered now, and the conversions
// from mission data to upgrade, animal and resource kinds.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "missions/passes/daily_mission_logic.h"
#include "resources/resource_type.h"
#include "settings/ai_animal_type.h"
#include "settings/ai_enemy_type.h"
#include "settings/daily_mission.h"
#include "settings/mine_mini_game_types.h"
#include "settings/upgrade_type.h"

namespace Game {

class RandomSource;

class DailyMissionsHelper {
public:
    using ResourcesGetter = std::function<std::vector<ResourceType>()>;
    using EnemyGetter = std::function<AIEnemyType()>;
    using MineBlockGetter = std::function<MineCellType()>;

    DailyMissionsHelper() = delete;

    // The logic of the type, or none for the types that count nothing by themselves. Each getter
    // may be empty; it is called once, now, and only by the kinds that need it. `progress` goes
    // to the mine pass kind only.
    [[nodiscard]] static std::shared_ptr<DailyMissionLogic>
    GetMissionLogic(DailyMission::MissionType missionType, const std::string& parameter,
                    const ResourcesGetter& resources, const EnemyGetter& enemy,
                    const MineBlockGetter& mineCellBlock, int progress);

    // Builds the logic of the holder's mission and binds it, unless none is built or the holder
    // is completed.
    static void ConnectMission(IPassMission& mission);

    // The one-callback hint of the live-event challenges: the record's hint
    // (MissionFocusHandler), except that a consume mission shows nothing and calls back at once.
    static void TryShowHint(const DailyMission& mission,
                            const std::vector<ResourceType>* activeResources,
                            const std::function<void()>& callback);

    // The same target: type, parameter, the resources in any order and the enemy. Keeps a pass
    // from offering what it offers already.
    [[nodiscard]] static bool IsTheSameTarget(const DailyMission& mission,
                                              const DailyMission& other);

    // Whether the mission can be done now, by its type.
    [[nodiscard]] static bool IsMissionAvailable(const IDailyMission& mission);

    // The candidates without the resources other missions ask for, unless that leaves none;
    // then one of them at random, Money when there is none.
    static void DropUsedResources(std::vector<ResourceType>& candidates,
                                  std::span<const ResourceType> used);
    [[nodiscard]] static ResourceType PickResource(std::span<const ResourceType> candidates,
                                                   RandomSource& random);

    [[nodiscard]] static bool IsUpgradeMissionAvailable(UpgradeType upgrade);
    [[nodiscard]] static bool IsUpgradeMissionAvailable(std::span<const UpgradeType> upgrades);
    [[nodiscard]] static bool
    IsFarmAnimalPurchaseAvailable(std::span<const ResourceType> resources);
    [[nodiscard]] static bool IsAnyMissionAvailable();
    [[nodiscard]] static bool IsAnyResourceAvailable(const IDailyMission& mission);
    [[nodiscard]] static bool IsMineMissionAvailable(const std::string& targetMinePassId,
                                                     bool shouldRequireMinePass);

    // The upgrade named by the parameter; PlayerBagCapacity when it names none.
    [[nodiscard]] static UpgradeType ToUpgradeType(std::string_view parameter);
    // The capacity upgrade of the resource's factory; None without one.
    [[nodiscard]] static UpgradeType ToFactoryUpgrade(ResourceType resource);
    // Sheep, BlackChicken and Alpaca keep their kind; every other resource is a chicken.
    [[nodiscard]] static AIAnimalType ToAnimalType(ResourceType resource);
    // The farm product of the animal; None for animals without one.
    [[nodiscard]] static ResourceType ToDerivedResourceType(AIAnimalType animal);
};

}  // namespace Game
