#pragma once

// The settlement section: how many workers of one kind a level may have, the sprites of the
// settlement's characters, and the princess's wardrobe items with their defaults.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "settings/ai_npc_type.h"
#include "settings/game_settings_fwd.h"
#include "settings/resource_collector_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

enum class PrincessInventoryType : std::int32_t {
    Dress = 0,
    Hair = 1,
    Count = 2,
};
RUNTIME_TYPE_NAME(PrincessInventoryType, "Game.PrincessInventoryType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(PrincessInventoryType);

enum class PrincessInventorySelectType : std::int32_t {
    Selected = 0,
    Random = 1,
    RandomNotDefault = 2,
};
RUNTIME_TYPE_NAME(PrincessInventorySelectType, "Game.PrincessInventorySelectType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(PrincessInventorySelectType);

// The most workers of a kind, on the listed levels (every level when none is listed).
class SettlementCountInfo {
public:
    AIResourceCollectorType Type() const { return type; }

    int MaxCount() const { return maxCount; }

    const std::vector<std::string>& OnLevels() const { return onLevels; }

    template <class Self = SettlementCountInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("type", &Self::type, kAuthored),
                          Field("maxCount", &Self::maxCount, kAuthored),
                          Field("onLevels", &Self::onLevels, kAuthored)};
    }

private:
    AIResourceCollectorType type{};
    int maxCount = 0;
    std::vector<std::string> onLevels;
};

class NPCDescription {
public:
    AINPCType Type() const { return _type; }

    const SpriteReference& Sprite() const { return _sprite; }

    const SpriteReference& TaskSprite() const { return _taskSprite; }

    template <class Self = NPCDescription>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_sprite", &Self::_sprite, kAuthored),
                          Field("_taskSprite", &Self::_taskSprite, kAuthored)};
    }

private:
    AINPCType _type = AINPCType::Princess;
    SpriteReference _sprite;
    SpriteReference _taskSprite;
};

class PrincessInventorySet {
public:
    PrincessInventoryType Type() const { return _type; }

    const std::string& Id() const { return _id; }

    template <class Self = PrincessInventorySet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_id", &Self::_id, kAuthored)};
    }

private:
    PrincessInventoryType _type = PrincessInventoryType::Dress;
    std::string _id;
};

class SettlementSettings {
public:
    // Among the entries of the kind, the last that lists the level (with a level given), else
    // the first of the kind; its count, or the general count without an entry of the kind.
    int GetSettlementSameWorkersMaxCount(AIResourceCollectorType collectorType,
                                         std::string_view levelName) const;

    // The sprites of the first description of the type; null without one.
    const SpriteReference* GetNPCSprite(AINPCType type) const;
    const SpriteReference* GetNPCTaskSprite(AINPCType type) const;

    // The id of the first default item of the type; null without one.
    const std::string* GetDefaultPrincessInventoryItem(PrincessInventoryType type) const;

    // The type of the first item of the id; Dress (0) without one.
    PrincessInventoryType GetPrincessInventoryType(std::string_view id) const;

    // A new list of the ids of every item of the type.
    std::vector<std::string> GetPrincessInventoryItemsOfType(PrincessInventoryType type) const;

    Game::PrincessInventorySelectType PrincessInventorySelectType() const {
        return _princessInventorySelectType;
    }

    template <class Self = SettlementSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_settlementSameWorkersMaxCount", &Self::_settlementSameWorkersMaxCount,
                  kAuthored),
            Field("_settlementByCollectorTypeSameWorkersMaxCount",
                  &Self::_settlementByCollectorTypeSameWorkersMaxCount, kAuthored),
            Field("_defaultPrincessInventorySet", &Self::_defaultPrincessInventorySet, kAuthored),
            Field("_princessInventorySet", &Self::_princessInventorySet, kAuthored),
            Field("_princessInventorySelectType", &Self::_princessInventorySelectType, kAuthored),
            Field("_npcDescriptions", &Self::_npcDescriptions, kAuthored),
        };
    }

private:
    int _settlementSameWorkersMaxCount = 3;
    std::vector<SettlementCountInfo> _settlementByCollectorTypeSameWorkersMaxCount;
    std::vector<PrincessInventorySet> _defaultPrincessInventorySet;
    std::vector<PrincessInventorySet> _princessInventorySet;
    Game::PrincessInventorySelectType _princessInventorySelectType =
        Game::PrincessInventorySelectType::Selected;
    std::vector<NPCDescription> _npcDescriptions;
};

// The section's conversions compile in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettlementSettings);

}  // namespace Game
