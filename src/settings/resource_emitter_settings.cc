/*
 * Finds emitter, liquid, fish and tool hint entries by scanning the section's lists, and supplies
 * fallback values where a fish has no descriptor. The GameSettings methods below hand their calls
 * to the section and add no logic. All of them only read, except AddResourceEmitterSettings, which
 * lengthens the list that the emitter lookup searches.
 */
#include "settings/resource_emitter_settings.h"

#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"

namespace Game {

using Emitters = GameSettings::ResourceEmitterParameters;

namespace {

// Serves the two fish lists, whose entries name their key Type(). The return type follows the
// list, so one template yields both counts and descriptors.
template <class List, class Type>
auto FirstEmitterOfType(const List& list, Type type) {
    return FirstMatch(list, [type](const auto& entry) { return entry.Type() == type; });
}

// The counterpart for entries whose key is ResourceType(), used by the plain and the liquid
// emitters.
template <class List>
auto FirstOfResource(const List& list, ResourceType type) {
    return FirstMatch(list, [type](const auto& entry) { return entry.ResourceType() == type; });
}

}  // namespace

const GameSettings::ResourceEmitterSettings*
Emitters::GetResourceEmitterSettings(ResourceType resourceType) const {
    return FirstOfResource(_resourceEmitterSettings, resourceType);
}

const GameSettings::LiquidEmitterSettings*
Emitters::GetLiquidEmitterSettings(ResourceType resourceType) const {
    return FirstOfResource(_liquidEmitterSettings, resourceType);
}

// Searches the counts, a different list from the one behind level and catch time, so a fish may be
// found in one and not in the other.
const GameSettings::FishResourceSet* Emitters::GetFishCountSettings(FishResourceType type) const {
    return FirstEmitterOfType(_fishCountSettings, type);
}

int Emitters::GetFishLevel(FishResourceType type) const {
    const FishResourceDescriptor* fish = FirstEmitterOfType(_fishSettings, type);
    // A fish without a descriptor and a fish of level 0 give the same answer.
    return fish == nullptr ? 0 : fish->Level();
}

float Emitters::GetFishCatchTime(FishResourceType type) const {
    const FishResourceDescriptor* fish = FirstEmitterOfType(_fishSettings, type);
    // The fallback of 1 equals the initialiser of _catchTime in FishResourceDescriptor, so a
    // missing descriptor acts like one left at its defaults.
    return fish == nullptr ? 1 : fish->CatchTime();
}

// Null says that the tool has no hint entry. An entry with no mission set gives a pointer to an
// empty string instead, so callers have to tell the two apart.
const std::string* Emitters::GetToolHintMissionLock(UpgradeType type) const {
    const ResourceEmitterToolHintSettings* hint = FirstMatch(
        _toolHintSettings, [type](const auto& entry) { return entry.UpgradeType() == type; });
    // Points at the string inside the entry and not at a copy, so it must not outlive the
    // section's list.
    return hint == nullptr ? nullptr : &hint->Mission();
}

// The flattening forwarders of GameSettings.

bool GameSettings::GrowOnEnableForPurchase() const {
    return GetResourceEmitterParameters().GrowOnEnableForPurchase();
}

float GameSettings::FirstGrowTime() const {
    return GetResourceEmitterParameters().FirstGrowTime();
}

bool GameSettings::RewindTimeFix() const {
    return GetResourceEmitterParameters().RewindTimeFix();
}

float GameSettings::ToolOverheatTime() const {
    return GetResourceEmitterParameters().ToolOverheatTime();
}

float GameSettings::ToolCoolingTime() const {
    return GetResourceEmitterParameters().ToolCoolingTime();
}

const GameSettings::CommonResourceEmitterSettings&
GameSettings::GetCommonResourceEmitterSettings() const {
    return GetResourceEmitterParameters().GetCommonResourceEmitterSettings();
}

// The section calls the same list GetSpecialGrowingEmittersSettings.
const std::vector<GameSettings::SpecialResourceEmitterSettings>&
GameSettings::GetSpecialResourceEmitterSettings() const {
    return GetResourceEmitterParameters().GetSpecialGrowingEmittersSettings();
}

const std::vector<GameSettings::ResourceEmitterSettings>&
GameSettings::GetResourceEmitterSettings() const {
    return GetResourceEmitterParameters().GetResourceEmitterSettings();
}

// This overload picks one entry and may return null; the one without a parameter returns the whole
// list.
const GameSettings::ResourceEmitterSettings*
GameSettings::GetResourceEmitterSettings(ResourceType resourceType) const {
    return GetResourceEmitterParameters().GetResourceEmitterSettings(resourceType);
}

// Goes through Section with the member and its field name, since this call changes the data, while
// the readers use GetResourceEmitterParameters. Appending can move the list's storage, so pointers
// and iterators taken from it earlier must be fetched again.
void GameSettings::AddResourceEmitterSettings(ResourceType resourceType) {
    Section(_resourceEmitterParameters, "_resourceEmitterParameters")
        .AddResourceEmitterSettings(resourceType);
}

const GameSettings::LiquidEmitterSettings*
GameSettings::GetLiquidEmitterSettings(ResourceType resourceType) const {
    return GetResourceEmitterParameters().GetLiquidEmitterSettings(resourceType);
}

// Looks at the plain emitter list alone; a resource configured only as a liquid or as a growing
// emitter gives false.
bool GameSettings::HasResourceEmitter(ResourceType resourceType) const {
    return GetResourceEmitterParameters().HasResourceEmitter(resourceType);
}

const GameSettings::FishResourceSet*
GameSettings::GetFishCountSettings(FishResourceType type) const {
    return GetResourceEmitterParameters().GetFishCountSettings(type);
}

int GameSettings::GetFishLevel(FishResourceType type) const {
    return GetResourceEmitterParameters().GetFishLevel(type);
}

float GameSettings::GetFishCatchTime(FishResourceType type) const {
    return GetResourceEmitterParameters().GetFishCatchTime(type);
}

const std::string* GameSettings::GetToolHintMissionLock(UpgradeType type) const {
    return GetResourceEmitterParameters().GetToolHintMissionLock(type);
}

// Pairs with the ELSEWHERE declaration at the end of the header, as the enum lists below pair with
// theirs.
RUNTIME_RECORD_CONVERSIONS(GameSettings::ResourceEmitterParameters)

RUNTIME_ENUM_MEMBERS(FishResourceType, Fish1, Fish2, Fish3, Crab, Octopus, Salmon, Shrims, Squid,
                     Tuna, FireFish, Herring, BlueCrab, Anchovy, Seaweed)

RUNTIME_ENUM_MEMBERS(FishingToolBonus, None, FishingRod, SwimmingTool)

}  // namespace Game
