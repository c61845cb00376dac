#pragma once

// The records of pipe and conveyor pieces. A chain is a doubly linked list of records joined by
// ids (an empty id means none); its first piece is a fixed start piece and a finished chain ends
// in a fixed end piece. The level authors its records on `ConstructionLevelData`; once the player
// lays or removes a piece, the level's records go to the save, so the pieces stay across runs.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "settings/world_mechanics_settings.h"

namespace Game {

// The template a placed piece is built from: the shapes' own looks (0 to 6 as ConstructionType),
// then conveyors of other looks.
enum class ConstructionVisualType : std::int32_t {
    IPipe = 0,
    LPipe = 1,
    ConveyorForward = 2,
    ConveyorRight = 3,
    ConveyorLeft = 4,
    ConveyorUp = 5,
    ConveyorDown = 6,
    BigQuarryConveyorForward = 7,
    BigQuarryConveyorRight = 8,
    BigQuarryConveyorLeft = 9,
    BigQuarryConveyorUp = 10,
    BigQuarryConveyorDown = 11,
    BigTropicalConveyorForward = 12,
    BigTropicalConveyorRight = 13,
    BigTropicalConveyorLeft = 14,
    BigTropicalConveyorUp = 15,
    BigTropicalConveyorDown = 16,
};
RUNTIME_TYPE_NAME(ConstructionVisualType, "Game.ConstructionVisualType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ConstructionVisualType);

enum class ConstructionFunction : std::int32_t {
    Default = 0,
    // The first piece of a chain.
    Start = 1,
    // The piece a finished chain reaches.
    End = 2,
};
RUNTIME_TYPE_NAME(ConstructionFunction, "Game.ConstructionFunction");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(ConstructionFunction);

// One piece: where its entry face lies and how it is turned, and its neighbours' ids.
struct ConstructionContainer {
    std::string id;
    ConstructionType type = ConstructionType::IPipe;
    ConstructionVisualType visualType = ConstructionVisualType::IPipe;
    ConstructionColor color = ConstructionColor::Green;
    Engine::Vector3 position;
    Engine::Quaternion rotation = Engine::Quaternion::Identity();
    std::string previousId;
    std::string nextId;
    ConstructionFunction function = ConstructionFunction::Default;

    bool IsFirst() const { return previousId.empty(); }

    bool IsLast() const { return nextId.empty(); }

    template <class Self = ConstructionContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_id", &Self::id),
                          Field("_type", &Self::type),
                          Field("_visualType", &Self::visualType),
                          Field("_color", &Self::color),
                          Field("_position", &Self::position),
                          Field("_rotation", &Self::rotation),
                          Field("_previousId", &Self::previousId),
                          Field("_nextId", &Self::nextId),
                          Field("_function", &Self::function)};
    }
};

// The records of a level: the authored ones first, in authoring order, then the installed ones.
// Pieces hold their records, so links written here reach them. The saved form also names the
// authored pieces the player took away, so that they stay away while pieces authored later join.
struct ConstructionLevelContainer {
    std::vector<std::shared_ptr<ConstructionContainer>> constructions;
    std::vector<std::string> removedIds;

    template <class Self = ConstructionLevelContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_constructions", &Self::constructions),
                          Field("_removedIds", &Self::removedIds)};
    }
};

// The conversions of the records' fields compile once, in construction_container.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionContainer);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ConstructionLevelContainer);

}  // namespace Game
