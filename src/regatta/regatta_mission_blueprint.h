/*
 * Plain data records that nest from a whole template down to its pool number and level range. Each
 * struct lists its members in a Fields() tuple that pairs a key with a member pointer, so generic
 * record code can walk a blueprint without knowing its type. The outer record reaches the inner
 * ones through its own tuple, so a member missing from a tuple is out of reach of that code.
 * Nothing here checks values, such as whether From is below To.
 */
#pragma once

// A quest template as a local race deals it: the daily mission it counts, its pool, the player
// levels it is dealt between, its time limit, reward and tasks.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "save/regatta_save.h"

namespace Game::Regatta {

// Numbering starts at 1, so a zero matches neither kind; a new kind also needs an entry in the
// member list below.
enum class RegattaConditionType : std::int32_t {
    RecommendedLevel = 1,
    LevelsCorridor = 2,
};
RUNTIME_TYPE_NAME(RegattaConditionType, "Game.Regatta.RegattaConditionType")

inline RUNTIME_ENUM_MEMBERS(RegattaConditionType, RecommendedLevel, LevelsCorridor)

    struct RegattaBlueprintGenerateData {
    std::int32_t Group = 0;

    template <class Self = RegattaBlueprintGenerateData>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("group", &Self::Group)};
    }
};

// The levels a blueprint is dealt between (the corridor kind's "from" and "to").
struct RegattaBlueprintConditionMeta {
    std::int32_t From = 0;
    std::int32_t To = 0;

    template <class Self = RegattaBlueprintConditionMeta>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("from", &Self::From), Field("to", &Self::To)};
    }
};

struct RegattaBlueprintConditions {
    // A fresh record is of the corridor kind with both levels at 0.
    RegattaConditionType Type = RegattaConditionType::LevelsCorridor;
    RegattaBlueprintConditionMeta Meta;

    template <class Self = RegattaBlueprintConditions>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("type", &Self::Type), Field("meta", &Self::Meta)};
    }
};

struct RegattaMissionBlueprint {
    std::string Name;
    // Optional, so a template without custom data stays distinct from one with an empty record.
    std::optional<RegattaMissionCustomData> CustomData;
    RegattaBlueprintGenerateData GenerateData;
    RegattaBlueprintConditions Conditions;
    std::int32_t Duration = 0;
    RegattaMissionReward Rewards;
    std::vector<RegattaMissionTask> Tasks;

    template <class Self = RegattaMissionBlueprint>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The keys are the data's spelling: a member can be renamed freely, but a changed key no
        // longer matches existing data. Tasks alone carries the kReplace mark.
        return std::tuple{Field("name", &Self::Name),
                          Field("custom_data", &Self::CustomData),
                          Field("generate_data", &Self::GenerateData),
                          Field("conditions", &Self::Conditions),
                          Field("duration", &Self::Duration),
                          Field("rewards", &Self::Rewards),
                          Field("tasks", &Self::Tasks, Runtime::kReplace)};
    }
};

}  // namespace Game::Regatta
