/*
 * Answers lookups in the settlement's authored lists by scanning them in order, so where entries
 * share a key their position decides which one counts. SettlementSettings holds the data and the
 * search rules; the GameSettings methods at the end fetch that section through Settlement() and
 * pass the call on. Lookups that return a pointer give null when nothing matches, while the worker
 * limit and the item type fall back to a value.
 */
#include "settings/settlement_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"

namespace Game {

int SettlementSettings::GetSettlementSameWorkersMaxCount(AIResourceCollectorType collectorType,
                                                         std::string_view levelName) const {
    const SettlementCountInfo* chosen = nullptr;
    if (!levelName.empty()) {
        // There is no break, so a later entry that lists the level replaces an earlier one. With
        // limits of 2 on {a} and 5 on {a, b}, level a gets 5.
        for (const SettlementCountInfo& entry : _settlementByCollectorTypeSameWorkersMaxCount) {
            if (entry.Type() == collectorType && ListContains(entry.OnLevels(), levelName)) {
                chosen = &entry;
            }
        }
    }
    // Reached for an empty level name or one no entry of the kind lists. The first entry of the
    // kind is taken whatever levels it names, so in that example level c gets 2.
    if (chosen == nullptr) {
        chosen = FirstMatch(
            _settlementByCollectorTypeSameWorkersMaxCount,
            [collectorType](const auto& entry) { return entry.Type() == collectorType; });
    }
    return chosen != nullptr ? chosen->MaxCount() : _settlementSameWorkersMaxCount;
}

const SpriteReference* SettlementSettings::GetNPCSprite(AINPCType type) const {
    const NPCDescription* npc =
        FirstMatch(_npcDescriptions, [type](const auto& entry) { return entry.Type() == type; });
    // The address is of the sprite inside the stored description, so it holds only while
    // _npcDescriptions stays unchanged.
    return npc != nullptr ? &npc->Sprite() : nullptr;
}

const SpriteReference* SettlementSettings::GetNPCTaskSprite(AINPCType type) const {
    const NPCDescription* npc =
        FirstMatch(_npcDescriptions, [type](const auto& entry) { return entry.Type() == type; });
    return npc != nullptr ? &npc->TaskSprite() : nullptr;
}

const std::string*
SettlementSettings::GetDefaultPrincessInventoryItem(PrincessInventoryType type) const {
    // Searches the defaults list, not the full item list that the two methods below read.
    const PrincessInventorySet* item = FirstMatch(
        _defaultPrincessInventorySet, [type](const auto& entry) { return entry.Type() == type; });
    return item != nullptr ? &item->Id() : nullptr;
}

PrincessInventoryType SettlementSettings::GetPrincessInventoryType(std::string_view id) const {
    const PrincessInventorySet* item =
        FirstMatch(_princessInventorySet, [id](const auto& entry) { return entry.Id() == id; });
    // An unknown id also yields Dress, so the result does not prove that the item exists.
    return item != nullptr ? item->Type() : PrincessInventoryType::Dress;
}

std::vector<std::string>
SettlementSettings::GetPrincessInventoryItemsOfType(PrincessInventoryType type) const {
    std::vector<std::string> ids;
    for (const PrincessInventorySet& item : _princessInventorySet) {
        if (item.Type() == type) {
            ids.push_back(item.Id());
        }
    }
    return ids;
}

// The flattening forwarders of GameSettings.

const SettlementSettings& GameSettings::Settlement() const {
    return Section(_settlementSettings, "_settlementSettings");
}

int GameSettings::GetSettlementSameWorkersMaxCount(AIResourceCollectorType collectorType,
                                                   std::string_view levelName) const {
    return Settlement().GetSettlementSameWorkersMaxCount(collectorType, levelName);
}

const SpriteReference* GameSettings::GetNPCSprite(AINPCType type) const {
    return Settlement().GetNPCSprite(type);
}

const SpriteReference* GameSettings::GetNPCTaskSprite(AINPCType type) const {
    return Settlement().GetNPCTaskSprite(type);
}

RUNTIME_RECORD_CONVERSIONS(SettlementSettings)

RUNTIME_ENUM_MEMBERS(PrincessInventoryType, Dress, Hair, Count)

RUNTIME_ENUM_MEMBERS(PrincessInventorySelectType, Selected, Random, RandomNotDefault)

}  // namespace Game
