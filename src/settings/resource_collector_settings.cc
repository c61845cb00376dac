/*
 * Answers lookups of worker rates and quarry fill times by scanning the section's lists.
 * GameSettings offers the same lookups under its own names and passes them to its section, so
 * callers need not fetch the section first. The file also holds the one compiled copy of the
 * section's conversions and the member lists of the two enums declared in the header.
 */
#include "settings/resource_collector_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"

namespace Game {

const GameSettings::AIResourceCollectorSettings*
GameSettings::ResourceCollectorSettings::GetResourceCollectorSettings(
    AIResourceCollectorType type) const {
    // With two entries of one kind the earlier one answers and the later is never reached, so list
    // order matters.
    return FirstMatch(_aiResourceCollectorSettings,
                      [type](const auto& entry) { return entry.ResourceCollectorType() == type; });
}

// Null means that the list has no entry for the resource, which differs from an entry whose time
// is 0.
const GameSettings::MineResourceSettings*
GameSettings::ResourceCollectorSettings::GetQaurryResourceSettings(ResourceType type) const {
    return FirstMatch(_quarryResourceSettings,
                      [type](const auto& entry) { return entry.ResorceType() == type; });
}

// The flattening forwarders of GameSettings.

const GameSettings::AIResourceCollectorSettings*
GameSettings::GetResourceCollectorSettings(AIResourceCollectorType type) const {
    // The result passes through unchanged, so callers here must handle null as well.
    return GetResourceCollectorSettingsSection().GetResourceCollectorSettings(type);
}

const GameSettings::MineResourceSettings*
GameSettings::GetQuarryResourceSettings(ResourceType type) const {
    // The two names are spelled differently, GetQuarryResourceSettings here and
    // GetQaurryResourceSettings in the section, so a text search for one misses the other.
    return GetResourceCollectorSettingsSection().GetQaurryResourceSettings(type);
}

// Pairs with RUNTIME_RECORD_CONVERSIONS_ELSEWHERE in the header.
RUNTIME_RECORD_CONVERSIONS(GameSettings::ResourceCollectorSettings)

RUNTIME_ENUM_MEMBERS(AIResourceCollectorType, UnemployedCollector, WoodCollector, StoneCollector,
                     IronOreCollector, WaterCollector, DynamicWoodCollector, WinterWoodCollector,
                     CactusCollector, DeadWoodCollector, DynamicStoneCollector, EmeraldCollector,
                     RubyCollector, AgateCollector, DiamondCollector, ApplesCollector,
                     FishCollector, VegetableCollector, CabbageCollector, CarrotCollector,
                     TomatoCollector, TurnipCollector, WatermelonCollector, BananaCollector,
                     CherryCollector, OrangeCollector, StalagmiteCollector, MalachiteCollector,
                     AlienFruitCollector, MushroomCollector, WoodYellowCollector, WoodPinkCollector,
                     WoodGreyCollector, IronOreBlueCollector, IronOrePinkCollector,
                     IronOreWhiteCollector, IronOreYellowCollector, CornCollector, AvocadoCollector,
                     SunflowerCollector, RoseCollector, CottonCollector, GrapesCollector,
                     MarbleCollector, DynamicIronOreCollector, CypressCollector,
                     CoalOreQuarryCollector, SandQuarryCollector, LavaCarrierCollector,
                     JadeOreCollector, RedMappleCollector, RiceCollector, LinnenCollector,
                     AshCollector)

RUNTIME_ENUM_MEMBERS(WaterWorkerPriceType, RewardedVideoOnly, PriceOnly, Both)

}  // namespace Game
