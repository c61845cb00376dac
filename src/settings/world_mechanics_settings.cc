/*
 * Finds the colours and meshes of construction pieces by type and gives GameSettings its accessors
 * for the underwater, construction, liquid and dismantlable resource sections. Colour lookup takes
 * two steps, from type to collection and then from colour to set, while mesh lookup takes one. It
 * also supplies the record conversions and enum member lists for these settings.
 */
#include "settings/world_mechanics_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"

namespace Game {

const GameSettings::ConstructionColorSet*
GameSettings::ConstructionSettings::GetConstructionColorSet(ConstructionType type,
                                                            ConstructionColor color) const {
    // Only the first collection listing the type is used. If it covers IPipe with Green alone,
    // asking for IPipe in Blue gives null, even when a later collection lists IPipe with Blue.
    const ConstructionColorSetCollection* collection =
        FirstMatch(_constructionColorSets,
                   [type](const auto& entry) { return ListContains(entry.Types(), type); });
    if (collection == nullptr) {
        return nullptr;
    }
    return FirstMatch(collection->Sets(),
                      [color](const auto& set) { return set.Color() == color; });
}

const GameSettings::ConstructionMeshSet*
GameSettings::ConstructionSettings::GetConstructionMeshSet(ConstructionType type) const {
    // One mesh set serves one type, so a direct comparison replaces the list search used for
    // colours; an unmatched type gives null.
    return FirstMatch(_constructionMeshSets,
                      [type](const auto& set) { return set.Type() == type; });
}

// The flattening forwarders of GameSettings.

const GameSettings::UnderwaterSettings& GameSettings::GetUnderwaterSettings() const {
    // The text repeats the member's name, so renaming the member means changing both arguments.
    return Section(_underwaterSettings, "_underwaterSettings");
}

const GameSettings::ConstructionSettings& GameSettings::ConstructionSetting() const {
    return Section(_constructionSettings, "_constructionSettings");
}

const GameSettings::LiquidSettings& GameSettings::LiquidSetting() const {
    return Section(_liquidSettings, "_liquidSettings");
}

const GameSettings::DismantlableResourceSettings&
GameSettings::GetDismantlableResourceSettings() const {
    return Section(_dismantlableResourceSettings, "_dismantlableResourceSettings");
}

RUNTIME_RECORD_CONVERSIONS(GameSettings::UnderwaterSettings)
RUNTIME_RECORD_CONVERSIONS(GameSettings::ConstructionSettings)
RUNTIME_RECORD_CONVERSIONS(GameSettings::LiquidSettings)
RUNTIME_RECORD_CONVERSIONS(GameSettings::DismantlableResourceSettings)

RUNTIME_ENUM_MEMBERS(ConstructionType, IPipe, LPipe, ConveyorForward, ConveyorRight, ConveyorLeft,
                     ConveyorUp, ConveyorDown)

RUNTIME_ENUM_MEMBERS(ConstructionColor, None, Green, Blue, Red, Yellow)

}  // namespace Game
