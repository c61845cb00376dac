/*
 * Looks up factory, farm and mine settings by resource, animal type, level or save version, and
 * prices the skipping of mine time. Most lookups return a pointer into the authored lists, or null
 * when nothing matches, so callers must check the result and not keep it past a change of the
 * list. Special mines take two steps: a preset is chosen first, then the mine within it. The
 * GameSettings methods at the end fetch the section on each call and pass the answer on unchanged.
 */
#include "settings/resource_factory_and_mine_settings.h"

#include <limits>

#include "platform/engine/mathf.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/save_queries.h"

namespace Game {

using Mines = ResourceFactoryAndMineSettings;
using Step = GameSettings::SpecialMineUpgradeSettings;

namespace {

// Works for any entry type with a ResourceType() method, so the differently typed lists below
// share one lookup. With duplicate entries the first wins.
template <class List>
auto FactoryFirstOfResource(const List& list, ResourceType type) {
    return FirstMatch(list, [type](const auto& entry) { return entry.ResourceType() == type; });
}

// The index of the first step that `reaches` accepts; 0 when none does.
template <class Reaches>
int FirstIndex(const std::vector<Step>& steps, Reaches reaches) {
    // An index of 0 can mean that the first step matched or that none did; callers cannot tell the
    // two apart.
    const auto found = std::find_if(steps.begin(), steps.end(), reaches);
    return found == steps.end() ? 0 : static_cast<int>(found - steps.begin());
}

}  // namespace

const Step* GameSettings::SpecialMineSettings::GetProductionSettings(int level) const {
    return Step::AtClampedLevel(_productionLevels, level, "a special mine's _productionLevels");
}

const Step* GameSettings::SpecialMineSettings::GetSpeedSettings(int level) const {
    return Step::AtClampedLevel(_speedLevels, level, "a special mine's _speedLevels");
}

const Step* GameSettings::SpecialMineSettings::GetCapacitySettings(int level) const {
    return Step::AtClampedLevel(_capacityLevels, level, "a special mine's _capacityLevels");
}

// Finds the step by its value, not by identity, which relies on values rising along the track.
// With values 10, 20 and 30, a step of 20 gives index 1, and so does a step of 15.
int GameSettings::SpecialMineSettings::GetProductionLevelIndex(const Step& step) const {
    return FirstIndex(_productionLevels,
                      [&step](const Step& level) { return level.Value() >= step.Value(); });
}

// The comparison is turned round because this track is searched as one whose values fall: with 5,
// 4 and 3, a step of 4 gives index 1. Using >= here would stop at the first entry.
int GameSettings::SpecialMineSettings::GetSpeedLevelIndex(const Step& step) const {
    return FirstIndex(_speedLevels,
                      [&step](const Step& level) { return level.Value() <= step.Value(); });
}

// Capacity is searched like production, as a track with rising values.
int GameSettings::SpecialMineSettings::GetCapacityLevelIndex(const Step& step) const {
    return FirstIndex(_capacityLevels,
                      [&step](const Step& level) { return level.Value() >= step.Value(); });
}

const GameSettings::MineTimeSkipPreset*
GameSettings::MinesTimeSkipSettings::GetPresetFor(ResourceType mine) const {
    return FirstMatch(_mineTimeSkipPreset,
                      [mine](const auto& preset) { return preset.MineType() == mine; });
}

int GameSettings::MineTimeSkipPreset::GetPricePerMinute(float production, float capacity,
                                                        float remainingTime, float maxProduction,
                                                        float maxCapacity, float maxTime,
                                                        int skipPrice) const {
    // The two quantities are added before dividing, so the one with the larger maximum weighs
    // more. Both divisors, this sum of maxima and maxTime below, must be nonzero.
    const float share = (production + capacity) / (maxProduction + maxCapacity);
    // The price shrinks in proportion to the time left. For a share of 0.5, _x = 1, _y = 0.5, half
    // the time left and a skipPrice of 210, it is 0.5 * 1 * 210 = 105.
    const float price = remainingTime / maxTime * (share * _x + _y) * static_cast<float>(skipPrice);
    return Engine::Mathf::RoundToInt(price);
}

int GameSettings::MineTimeSkipPreset::SkipPrice(float timeInMinutes) {
    const float s = timeInMinutes * 60.0f;
    float price;
    // Only exactly 0 is free; the smallest positive time already costs the flat 1 of the first
    // minute.
    if (s == 0) {
        price = 0;
    } else if (s <= 60) {
        price = 1;
    } else if (s <= 3600) {
        // The slope is (210 - 1) / 3540, which brings the price to 210 at one hour.
        price = 1 + (s - 60) * 0.059039548f;
    } else if (s <= 28800) {
        // Rises by 60 over 25200 s, reaching 270 at eight hours.
        price = 210 + (s - 3600) * 0.0023809525f;
    } else if (s <= 43200) {
        // Steeper again: 130 over 14400 s, reaching 400 at twelve hours.
        price = 270 + (s - 28800) * 0.009027778f;
    } else {
        // The last band has no upper end and adds about 1 for every 6048 s.
        price = 400 + (s - 43200) * 0.00016534391f;
    }
    return Engine::Mathf::RoundToInt(price);
}

// A setting below 1 means no cap. The largest int expresses that, so a caller can take the minimum
// without a special case.
int Mines::SkipGemsMineTimeMinuteCostCap() const {
    return _skipGemsMineTimeMinuteCostCap < 1 ? std::numeric_limits<int>::max()
                                              : _skipGemsMineTimeMinuteCostCap;
}

const GameSettings::CapacityUpgradeDescriptor*
Mines::TryGetCapacityUpgradeDescriptor(ResourceType type) const {
    return FactoryFirstOfResource(_capacityUpgradeDescriptors, type);
}

// Farms are keyed by animal type instead of resource, so the shared resource lookup does not fit.
const ResourceProcessingFarmDescriptor*
Mines::GetResourceProcessingFarmDescriptor(AIAnimalType type) const {
    return FirstMatch(_resourceProcessingFarmDescriptors,
                      [type](const auto& farm) { return farm.Type() == type; });
}

const GameSettings::SpecialMineSettings* Mines::GetSpecialMineSettings(ResourceType type) const {
    // The save's data version matters only while _useOldSettingsForOldUsers is on; otherwise
    // everyone gets the last preset.
    const SpecialMineSettingsPreset* preset =
        _useOldSettingsForOldUsers ? GetSpecialMineSettingsPreset(
            IProductionProgressQuery::Current().SpecialMineDataVersion())
                                   : GetActualSpecialMineSettingsPreset();
    // Null covers two cases: no presets at all, or a preset without this mine.
    return preset == nullptr ? nullptr : FactoryFirstOfResource(preset->Settings(), type);
}

const GameSettings::SpecialMineSettingsPreset*
Mines::GetSpecialMineSettingsPreset(int version) const {
    // Taking the first match requires presets in rising order of MaxVersion. With maxima 1, 3 and
    // 5, version 2 gets the preset up to 3.
    const SpecialMineSettingsPreset* preset =
        FirstMatch(_specialMineSettingsPresets,
                   [version](const auto& p) { return p.MaxVersion() >= version; });
    // A version above every maximum, such as 9 in that example, falls back to the last preset.
    return preset != nullptr ? preset : GetActualSpecialMineSettingsPreset();
}

// The preset in force is the last in the list, whatever its MaxVersion, so the newest must be
// appended at the end.
const GameSettings::SpecialMineSettingsPreset* Mines::GetActualSpecialMineSettingsPreset() const {
    if (_specialMineSettingsPresets.empty()) {
        Runtime::Console::LogWarning(
            "ResourceFactoryAndMineSettings._specialMineSettingsPresets is empty; there are no "
            "special-mine settings.");
        return nullptr;
    }
    return &_specialMineSettingsPresets.back();
}

const GameSettings::SpecialMineContent* Mines::GetSpecialMineContent(ResourceType type) const {
    return FactoryFirstOfResource(_specialMineContent, type);
}

const GameSettings::ResourceMineSettings* Mines::GetResourceMineSettings(ResourceType type) const {
    return FactoryFirstOfResource(_resourceMineSettings, type);
}

// Converting factories use the same entry type as resource mines but sit in a list of their own,
// so one resource can have different settings in each.
const GameSettings::ResourceMineSettings*
Mines::GetResourceConvertingSettings(ResourceType type) const {
    return FactoryFirstOfResource(_resourceConvertingFactorySettings, type);
}

bool Mines::IsResourceMineUnlocked(ResourceType type) const {
    // The cast works because the two enums number these four in opposite directions, so that each
    // pair adds up to 78: 46 + 32, 49 + 29. Renumbering either enum would make it ask about
    // another upgrade.
    switch (type) {
    case ResourceType::Sapphire:
    case ResourceType::Emerald:
    case ResourceType::Ruby:
    case ResourceType::Crystal:
        // Sapphire (46) to Crystal (49) map to SapphireMines (32) down to CrystalMines (29).
        return IProductionProgressQuery::Current().IsUpgradeUnlocked(
            static_cast<UpgradeType>(78 - static_cast<int>(type)));
    // Any other resource counts as locked, and the save is not asked.
    default:
        return false;
    }
}

const GameSettings::FactoryEventPremiumBoostDescriptor*
Mines::GetFactoryEventPremiumBoostDescriptor(ResourceType type) const {
    return FactoryFirstOfResource(_factoryEventPremiumBoosts, type);
}

// Appends to the caller's list and leaves what is already there, so several sections can report
// into one list.
void Mines::CollectDataProblems(std::vector<std::string>& problems) const {
    if (_specialMineSettingsPresets.empty()) {
        problems.push_back("ResourceFactoryAndMineSettings._specialMineSettingsPresets is empty");
    }
    for (const SpecialMineSettingsPreset& preset : _specialMineSettingsPresets) {
        for (const SpecialMineSettings& mine : preset.Settings()) {
            // One message covers the mine however many of its three tracks are empty; the preset's
            // version tells apart entries for the same mine in different presets.
            if (mine.ProductionLevels().empty() || mine.SpeedLevels().empty()
                || mine.CapacityLevels().empty()) {
                problems.push_back("ResourceFactoryAndMineSettings: a track of the special mine "
                                   "of "
                                   + std::string(Runtime::EnumName(mine.ResourceType()))
                                   + " (preset up to version " + std::to_string(preset.MaxVersion())
                                   + ") is empty");
            }
        }
    }
}

// The flattening forwarders of GameSettings.

const GameSettings::MinesTimeSkipSettings& GameSettings::GetMinesTimeSkipSettings() const {
    // The forwarders hold no state or checks of their own, so rules and fallbacks belong in the
    // section's methods.
    return GetResourceFactoryAndMineSettings().SpecialMineTimeSkipSettings();
}

const GameSettings::SpecialMineSettings*
GameSettings::GetSpecialMineSettings(ResourceType type) const {
    // The choice of preset, including the look at the save's version, happens inside this call.
    return GetResourceFactoryAndMineSettings().GetSpecialMineSettings(type);
}

const GameSettings::ResourceMineSettings*
GameSettings::GetResourceMineSettings(ResourceType type) const {
    return GetResourceFactoryAndMineSettings().GetResourceMineSettings(type);
}

const GameSettings::ResourceMineSettings*
GameSettings::GetResourceConvertingSettings(ResourceType type) const {
    return GetResourceFactoryAndMineSettings().GetResourceConvertingSettings(type);
}

bool GameSettings::IsResourceMineUnlocked(ResourceType type) const {
    return GetResourceFactoryAndMineSettings().IsResourceMineUnlocked(type);
}

const std::vector<GameSettings::DedicatedFactoryDescriptor>&
GameSettings::DedicatedFactories() const {
    // Returns a reference into the section, not a copy, so it is valid only while that section is.
    return GetResourceFactoryAndMineSettings().DedicatedFactories();
}

int GameSettings::PipelineFactoryOutcomeLimit() const {
    return GetResourceFactoryAndMineSettings().PipelineFactoryOutcomeLimit();
}

int GameSettings::FallbackFactoryStorageLimit() const {
    return GetResourceFactoryAndMineSettings().FallbackFactoryStorageLimit();
}

const std::vector<GameSettings::CapacityUpgradeDescriptor>&
GameSettings::CapacityUpgradeDescriptors() const {
    return GetResourceFactoryAndMineSettings().CapacityUpgradeDescriptors();
}

const GameSettings::CapacityUpgradeDescriptor*
GameSettings::TryGetCapacityUpgradeDescriptor(ResourceType type) const {
    // Null passes through for a resource without a descriptor.
    return GetResourceFactoryAndMineSettings().TryGetCapacityUpgradeDescriptor(type);
}

const GameSettings::FactoryEventPremiumBoostDescriptor*
GameSettings::GetFactoryEventPremiumBoostDescriptor(ResourceType type) const {
    return GetResourceFactoryAndMineSettings().GetFactoryEventPremiumBoostDescriptor(type);
}

RUNTIME_RECORD_CONVERSIONS(ResourceFactoryAndMineSettings)

RUNTIME_ENUM_MEMBERS(GameSettings::ResourceMineGradeSettings::GradeType, None, IncreaseSpeed,
                     IncreaseMining, UnlockMining)

}  // namespace Game
