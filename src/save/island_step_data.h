#pragma once

// Counters that the game collects on an island between two analytics reports: currency gained
// and spent, paid purchases, ads watched, caves, kills, pet and backpack changes and runs of the
// game. The analytics layer fills the context fields when it sends a record, then clears it. The
// field names are the keys of the save and of the JSON that analytics sends.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "resources/resource_type.h"
#include "save/tolerant_enum_collections.h"

namespace Game {

struct BaseIslandStepData {
    // Currency gained, per resource.
    TolerantEnumMap<ResourceType, std::int32_t> incommingCurrency;
    // Currency spent, per resource, as positive amounts.
    TolerantEnumMap<ResourceType, std::int32_t> outcommingCurrency;
    // Product ids of paid purchases, in order.
    std::vector<std::string> iapProductIds;
    std::int32_t rewardedVideoCount = 0;
    std::int32_t interstitialCount = 0;
    std::int32_t completedCaveCount = 0;
    std::int32_t enemyKillCountCount = 0;
    // Changes of the active pet to a pet (not to none).
    std::int32_t petCount = 0;
    std::int32_t backPackCount = 0;
    // Runs of the game.
    std::int32_t sessionCount = 0;
    // Filled when the record is sent.
    std::string currentLocation;

    bool operator==(const BaseIslandStepData&) const = default;

    template <class Self = BaseIslandStepData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("incommingCurrency", &Self::incommingCurrency),
            Field("outcommingCurrency", &Self::outcommingCurrency),
            Field("iapProductIds", &Self::iapProductIds),
            Field("rewardedVideoCount", &Self::rewardedVideoCount),
            Field("interstitialCount", &Self::interstitialCount),
            Field("completedCaveCount", &Self::completedCaveCount),
            Field("enemyKillCountCount", &Self::enemyKillCountCount),
            Field("petCount", &Self::petCount),
            Field("backPackCount", &Self::backPackCount),
            Field("sessionCount", &Self::sessionCount),
            Field("currentLocation", &Self::currentLocation),
        };
    }
};

// The island step record, with the mission context it is sent in.
struct IslandStepData : BaseIslandStepData {
    std::string currentMissionLevel;
    std::string currentMission;
    // Position of the current mission in its level's mission list plus 1, or 0.
    std::int32_t step = 0;

    bool operator==(const IslandStepData&) const = default;

    template <class Self = IslandStepData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<BaseIslandStepData, Self>(),
                              std::tuple{
                                  Field("currentMissionLevel", &Self::currentMissionLevel),
                                  Field("currentMission", &Self::currentMission),
                                  Field("step", &Self::step),
                              });
    }
};

// The island info and quest step records, with the quest context they are sent in.
struct IslandQuestStepData : BaseIslandStepData {
    std::string currentQuestSequence;
    std::string currentQuest;

    bool operator==(const IslandQuestStepData&) const = default;

    template <class Self = IslandQuestStepData>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<BaseIslandStepData, Self>(),
                              std::tuple{
                                  Field("currentQuestSequence", &Self::currentQuestSequence),
                                  Field("currentQuest", &Self::currentQuest),
                              });
    }
};

}  // namespace Game
