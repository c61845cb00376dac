/*
 * Finds passes, themes, prices and missions in the authored lists, and builds the list of farm
 * passes that is in force for the current save. Lookups by key return a pointer into the settings'
 * own storage, or null when nothing matches, while lookups by index clamp to the list. The
 * GameSettings methods near the end fetch a section through Section() and forward to it.
 * FarmPasses() is the one step that keeps state: its first read fills a cache, which
 * ResetFarmPassCache() must clear before new lists or season versions can show.
 */
#include "settings/pass_settings.h"

#include <algorithm>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/save_queries.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

// The element at `index` clamped to the list; null, with a warning naming `what`, for none.
template <class T>
const T* ClampedElement(const std::vector<T>& list, int index, std::string_view what) {
    // This test has to come first: for an empty list `last` would be -1, and std::clamp is
    // undefined when its upper bound is below its lower one.
    if (list.empty()) {
        Runtime::Console::LogWarning(std::string(what) + " is empty; nothing to read at index "
                                     + std::to_string(index) + ".");
        return nullptr;
    }
    const int last = static_cast<int>(list.size()) - 1;
    // With three elements `last` is 2, so index -1 reads element 0 and index 7 reads element 2.
    // The pointer aims into the caller's vector and lasts only as long as that vector is
    // unchanged.
    return &list[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

std::string Localized(const std::string& key) {
    return Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key);
}

}  // namespace

const RewardSettings* GameSettings::PremiumPassEntry::GetReward(int index) const {
    return ClampedElement(_rewards, index, "A pass entry's _rewards");
}

GameSettings::PremiumPassEntryCell
GameSettings::PremiumPassEntryCell::Create(ResourceSet resource, std::string inventoryItem) {
    // The six empty strings count as ids that are not set, so such a cell can only give a resource
    // or an inventory item.
    return Create(resource, std::move(inventoryItem), {}, {}, {}, {}, {}, {});
}

GameSettings::PremiumPassEntryCell GameSettings::PremiumPassEntryCell::Create(
    ResourceSet resource, std::string inventoryItem, std::string wardrobeItem, std::string backpack,
    std::string chestId, std::string buildingSkin, std::string blueprint, std::string pet) {
    PremiumPassEntryCell cell;
    cell._resource = resource;
    cell._inventoryItem = std::move(inventoryItem);
    cell._wardrobeItem = std::move(wardrobeItem);
    cell._backpack = std::move(backpack);
    cell._chestID = std::move(chestId);
    cell._buildingSkin = std::move(buildingSkin);
    cell._blueprint = std::move(blueprint);
    cell._pet = std::move(pet);
    return cell;
}

RewardSettings GameSettings::PremiumPassEntryCell::GetRewardSettings() const {
    // A valid resource wins outright, and ids set beside it are ignored.
    if (_resource.IsValid()) {
        return RewardSettings(_resource.Type(), _resource.Count());
    }
    // The order of this table is the priority: a cell with both a wardrobe item and a pet gives
    // the Outfit reward. The pairs hold pointers, so no string is copied while searching.
    const std::pair<const std::string*, RewardType> ids[] = {
        {&_inventoryItem, RewardType::Item},
        {&_wardrobeItem, RewardType::Outfit},
        {&_backpack, RewardType::Bag},
        {&_chestID, RewardType::Chest},
        {&_buildingSkin, RewardType::BuildingSkin},
        {&_blueprint, RewardType::Blueprint},
        {&_pet, RewardType::Pet}};
    for (const auto& [id, type] : ids) {
        if (!id->empty()) {
            return RewardSettings(type, *id, 0);
        }
    }
    throw Runtime::NotImplementedException("No reward settings found for the given pass cell!");
}

std::string GameSettings::BattlePassSet::GetPassName() const {
    return Localized(_passNameKey);
}

const GameSettings::BattlePassSet*
GameSettings::BattlePassSettings::GetBattlePass(std::string_view passID) const {
    // The comparison is exact, and when two passes share an id the earlier one is returned.
    return FirstMatch(_battlePasses,
                      [passID](const auto& pass) { return pass.PassID() == passID; });
}

int GameSettings::BattlePassSettings::GetBattlePassNumber(std::string_view passID) const {
    const BattlePassSet* pass = GetBattlePass(passID);
    // The subtraction works because GetBattlePass() returns the address of an element of
    // _battlePasses. The third pass gives 2 + 1 = 3, which leaves 0 free to mean "not found".
    return pass == nullptr ? 0 : static_cast<int>(pass - _battlePasses.data()) + 1;
}

const GameSettings::PassScreenData*
GameSettings::BattlePassSettings::GetPassScreenData(PassColor color) const {
    return FirstMatch(_passScreenData,
                      [color](const auto& screen) { return screen.PassColorType() == color; });
}

const GameSettings::PassScreenData*
GameSettings::BattlePassSettings::GetPassScreenData(std::string_view passID) const {
    const BattlePassSet* pass = GetBattlePass(passID);
    // The result is also null when the pass exists but no theme has its colour.
    return pass == nullptr ? nullptr : GetPassScreenData(pass->PassColorType());
}

const ResourceSet* GameSettings::BattlePassSettings::GetDayUnlockPrice(int index) const {
    // Past the end of the list the last price repeats: with three prices, index 5 still costs the
    // third one.
    return ClampedElement(_dayUnlockPrices, index, "The battle pass's _dayUnlockPrices");
}

const TargetDailyMission* FarmPassSet::GetMission(std::string_view id) const {
    return FirstMatch(_missions, [id](const auto& mission) { return mission.Id() == id; });
}

std::string FarmPassSet::GetPassName() const {
    // Without a key the localization service is not asked at all.
    return _passNameKey.empty() ? std::string() : Localized(_passNameKey);
}

const std::vector<FarmPassSet>& FarmPassSettings::FarmPasses() const {
    // Later reads stop here, without a new season query.
    if (_farmPassCache) {
        return *_farmPassCache;
    }
    // The cache counts as built from this line on, before it is filled, so the season query must
    // not read FarmPasses() itself.
    std::vector<FarmPassSet>& passes = _farmPassCache.emplace();
    const IFarmPassSeasonQuery& seasons = IFarmPassSeasonQuery::Current();
    for (const FarmPassSet& pass : _farmPasses) {
        // No value means the query reports no started season, and the current definition is then
        // used.
        const std::optional<int> started = seasons.StartedSeasonVersion(pass.PassID());
        // If the pass is at version 3 and its season started at 2, the fall-back with the same id
        // and version 2 is looked up. Equal versions skip the search.
        const FarmPassSet* fallback =
            started && *started != pass.Version()
                ? FirstMatch(_farmPassFallback,
                             [&pass, version = *started](const FarmPassSet& old) {
                                 return old.PassID() == pass.PassID() && old.Version() == version;
                             })
                : nullptr;
        // One copy is added per current pass, in the same order. A missing fall-back leaves the
        // current definition in place, and a fall-back whose id is no longer in _farmPasses is not
        // added.
        passes.push_back(fallback != nullptr ? *fallback : pass);
    }
    return passes;
}

const FarmPassSet* FarmPassSettings::FindRelevantFarmPassSet(std::string_view passId,
                                                             std::optional<int> version) const {
    const FarmPassSet* found = nullptr;
    // The search covers effective passes only. When version 2 has replaced version 3 for a started
    // season, asking for version 3 gives null.
    for (const FarmPassSet& pass : FarmPasses()) {
        if (pass.PassID() != passId) {
            continue;
        }
        if (version) {
            if (pass.Version() == *version) {
                return &pass;
            }
        } else if (found == nullptr || pass.Version() > found->Version()) {
            // The strict comparison keeps the earlier pass on a tie: for versions 2, 4, 4 the
            // second entry is returned.
            found = &pass;
        }
    }
    // With a version given, reaching this point means that no pass matched it exactly.
    return version ? nullptr : found;
}

const GameSettings::FarmPassScreenData*
FarmPassSettings::GetFarmPassScreenData(FarmPassColorScheme scheme) const {
    return FirstMatch(_passScreenData,
                      [scheme](const auto& screen) { return screen.ColorScheme() == scheme; });
}

bool FarmPassSettings::IsFarmPassMissionAllowed(DailyMission::MissionType type) const {
    // An empty ban list allows every mission type.
    return !ListContains(_bannedMissions, type);
}

// The flattening forwarders of GameSettings.

const GameSettings::BattlePassSettings& GameSettings::GetBattlePassSettings() const {
    return Section(_battlePassSettings, "_battlePassSettings");
}

const FarmPassSettings& GameSettings::GetFarmPassSettings() const {
    return Section(_farmPassSettings, "_farmPassSettings");
}

bool GameSettings::IsBattlePassEnabled() const {
    return GetBattlePassSettings().IsEnabled();
}

const std::vector<GameSettings::BattlePassSet>& GameSettings::BattlePasses() const {
    return GetBattlePassSettings().BattlePasses();
}

const RewardSettings& GameSettings::BattlePassDefaultReward() const {
    return GetBattlePassSettings().DefaultReward();
}

float GameSettings::BattlePassScreenShowTimeoutMinutes() const {
    return GetBattlePassSettings().BattlePassScreenShowTimeoutMinutes();
}

const std::string& GameSettings::BattlePassMissionToUnlock() const {
    return GetBattlePassSettings().MissionToUnlock();
}

const GameSettings::BattlePassSet* GameSettings::GetBattlePass(std::string_view passID) const {
    return GetBattlePassSettings().GetBattlePass(passID);
}

// Tells whether the pass is listed, whatever IsBattlePassEnabled() says.
bool GameSettings::ContainsBattlePass(std::string_view passID) const {
    return GetBattlePass(passID) != nullptr;
}

int GameSettings::GetBattlePassNumber(std::string_view passID) const {
    return GetBattlePassSettings().GetBattlePassNumber(passID);
}

bool GameSettings::IsFarmPassEnabled() const {
    return GetFarmPassSettings().IsEnabled();
}

float GameSettings::FarmPassScreenShowTimeoutMinutes() const {
    return GetFarmPassSettings().FarmPassScreenShowTimeoutMinutes();
}

const RewardSettings& GameSettings::FarmPassDefaultReward() const {
    return GetFarmPassSettings().DefaultReward();
}

const std::string& GameSettings::FarmPassMissionToUnlock() const {
    return GetFarmPassSettings().MissionToUnlock();
}

bool GameSettings::UseFarmPassPremiumScreen() const {
    return GetFarmPassSettings().UsePremiumScreen();
}

const std::vector<MissionWeight>& GameSettings::PassMissionWeights() const {
    return GetFarmPassSettings().MissionWeights();
}

// The reference points into the section's cache, so it must not be kept across
// ResetFarmPassCache().
const std::vector<FarmPassSet>& GameSettings::FarmPasses() const {
    return GetFarmPassSettings().FarmPasses();
}

const FarmPassSet* GameSettings::FindRelevantFarmPassSet(std::string_view passId,
                                                         std::optional<int> version) const {
    return GetFarmPassSettings().FindRelevantFarmPassSet(passId, version);
}

float GameSettings::FarmPassMissionUpgradeCostMultiplier() const {
    return GetFarmPassSettings().UpgradePriceMultiplier();
}

// The section is fetched directly because GetFarmPassSettings() returns a const reference, and
// clearing the cache needs a mutable one.
void GameSettings::ResetFarmPassCache() {
    Section(_farmPassSettings, "_farmPassSettings").ResetFarmPassCache();
}

// The header marks these conversions and enum lists as defined elsewhere, and this is that place.
// An enumerator added in the header needs its name added here too.
RUNTIME_RECORD_CONVERSIONS(GameSettings::BattlePassSettings)
RUNTIME_RECORD_CONVERSIONS(FarmPassSettings)

RUNTIME_ENUM_MEMBERS(PassColor, Purple, Jade, Blue)

RUNTIME_ENUM_MEMBERS(FarmPassColorScheme, Farm, Lumber, Fishing, Mining, Factory, Production)

}  // namespace Game
