#pragma once

// A repeatable mission of the daily-mission catalogue, which passes, live events and the clan
// race draw from, and the catalogue's groups. A saved pass mission keeps a whole copy of its
// record. Missions are held by pointer in the catalogue so that one keeps its identity wherever
// it is listed.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_type.h"
#include "settings/ai_enemy_type.h"
#include "settings/mine_mini_game_types.h"

namespace Game {

// What the availability check of a daily mission reads: its logic type, target resources and
// parameter. The catalogue's record and the clan race's missions both answer it.
class IDailyMission {
public:
    virtual ~IDailyMission() = default;

    virtual std::int32_t LogicType() const = 0;
    virtual const std::vector<ResourceType>& Resources() const = 0;
    virtual const std::string& Parameter() const = 0;

protected:
    IDailyMission() = default;
    IDailyMission(const IDailyMission&) = default;
    IDailyMission& operator=(const IDailyMission&) = default;
};

class DailyMission : public IDailyMission {
public:
    enum class MissionGroup : std::int32_t {
        CollectResources = 0,
        SellResources = 1,
        Upgrade = 2,
        Currencies = 3,
        Misc = 4,
        Challenges = 5,
    };

    // The mission logic types; obsolete ones stay for old data and are not offered.
    enum class MissionType : std::int32_t {
        CollectResourcesT1 = 0,
        CollectResourcesT2 = 1,
        CollectResourcesT3 = 2,
        CollectResourcesT4 = 3,
        SellResourcesT1 = 4,
        SellResourcesT2 = 5,
        SellResourcesT3 = 6,
        SellResourcesT4 = 7,
        UpgradeSickle = 8,
        UpgradeFactory = 9,
        UpgradeBackpack = 10,
        BuyFarmAnimals = 11,
        SpendResources = 12,
        BuyAdCart = 13,
        CollectCoins = 14,
        CollectShells = 15,
        ExchangeShells = 16,
        DigHole = 17,
        UseFastTravel = 18,
        TravelToIsland = 19,
        UseMountAnimal = 20,
        UpgradeAxe = 21,
        UpgradePickaxe = 22,
        UpgradeFishingRod = 23,
        UpgradeSwimmingMask = 24,
        UpgradeStorage = 25,
        CollectResources = 26,
        SellResources = 27,
        UpgradeTool = 28,
        CompleteMissions = 29,
        CompleteQuests = 30,
        CompletePortRequests = 31,
        ReceivePatrolRewards = 32,
        KillBosses = 33,
        BrakeLootCrates = 34,
        OpenCaveChests = 35,
        CollectGoldenEmitters = 36,
        WaterCrops = 37,
        UseFastTravelMapTeleport = 38,
        PlayEventLottery = 39,
        KillEnemy = 40,
        MineDestroyBlocks = 41,
        MineDigDepth = 42,
        MineOpenChests = 43,
        MinePassLevel = 44,
        ConsumeResources = 45,
    };

    const std::string& Id() const { return _id; }

    void SetID(std::string id) { _id = std::move(id); }

    MissionType Type() const { return _type; }

    void SetType(MissionType type) { _type = type; }

    std::int32_t LogicType() const override { return static_cast<std::int32_t>(_type); }

    const std::string& Parameter() const override { return _parameter; }

    bool HideResourceIcons() const { return _hideResourceIcons; }

    const std::string& UnlockProgressionMission() const { return _unlockProgressionMission; }

    // All listed resources count together; otherwise one of them is chosen per mission.
    bool MultipleResources() const { return _allAtOnce; }

    bool ShouldSkipFilters() const { return _skipFilters; }

    const std::vector<ResourceType>& Resources() const override { return _resources; }

    AIEnemyType Enemy() const { return _enemy; }

    MineCellType DestroyMineBlockType() const { return _destroyMineBlockType; }

    // The same mission apart from its id and parameter: type, flags, unlocking mission, the
    // resources in any order and the enemy. Finds the catalogue record of a saved copy.
    bool IsTheSameAs(const DailyMission& other) const;

    template <class Self = DailyMission>
    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Self;
        return std::tuple{
            Field("_id", &T::_id, kAuthored),
            Field("_type", &T::_type, kAuthored),
            Field("_parameter", &T::_parameter, kAuthored),
            Field("_hideResourceIcons", &T::_hideResourceIcons, kAuthored),
            Field("_unlockProgressionMission", &T::_unlockProgressionMission, kAuthored),
            Field("_allAtOnce", &T::_allAtOnce, kAuthored),
            Field("_skipFilters", &T::_skipFilters, kAuthored),
            Field("_resources", &T::_resources, kAuthored),
            Field("_enemy", &T::_enemy, kAuthored),
            Field("_destroyMineBlockType", &T::_destroyMineBlockType, kAuthored),
        };
    }

private:
    std::string _id;
    MissionType _type = MissionType::CollectResourcesT1;
    std::string _parameter;
    bool _hideResourceIcons = false;
    std::string _unlockProgressionMission;
    bool _allAtOnce = false;
    bool _skipFilters = false;
    std::vector<ResourceType> _resources;
    AIEnemyType _enemy = AIEnemyType::Bat;
    MineCellType _destroyMineBlockType = MineCellType::Empty;
};

RUNTIME_TYPE_NAME(DailyMission::MissionGroup, "Game.DailyMission.MissionGroup");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(DailyMission::MissionGroup);

RUNTIME_TYPE_NAME(DailyMission::MissionType, "Game.DailyMission.MissionType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(DailyMission::MissionType);

// The missions of one group of the catalogue.
class DailyMissionGroup {
public:
    DailyMission::MissionGroup Group() const { return _group; }

    const std::vector<std::shared_ptr<DailyMission>>& Missions() const { return _missions; }

    template <class Self = DailyMissionGroup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_group", &Self::_group, kAuthored),
                          Field("_missions", &Self::_missions, kAuthored)};
    }

private:
    DailyMission::MissionGroup _group = DailyMission::MissionGroup::CollectResources;
    std::vector<std::shared_ptr<DailyMission>> _missions;
};

}  // namespace Game
