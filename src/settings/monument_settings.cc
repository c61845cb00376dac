/*
 * Decides which fossils may drop, whether a monument's next level can be paid for, and carries out
 * the payment. Descriptors hold authored data, while levels and stock are read from the save and
 * the resource provider on each call, so no progress is cached here. Crafting and upgrading follow
 * one path: check fossils, check the price, take both, update the save, then raise an event. The
 * registered services and the two events are shared by the whole process. The GameSettings methods
 * at the end pass calls on to the monuments section.
 */
#include "settings/monument_settings.h"

#include <algorithm>
#include <memory>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/format.h"
#include "platform/runtime/process_resets.h"
#include "resources/resource_amount_provider.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/save_queries.h"
#include "settings/weighted_draw.h"

namespace Game {

namespace {

constexpr std::string_view kPlayerStorage = "PlayerStorage";
constexpr std::string_view kMonumentSource = "Monument";

// The services pointer starts at the object's own fallback member, so moving this object would
// leave the pointer aimed at the old one. The events sit behind unique_ptr so that Deinit can swap
// in fresh ones.
struct MonumentState {
    IMonumentServices fallback;
    IMonumentServices* services = &fallback;
    std::unique_ptr<Runtime::Event<MonumentType>> crafted =
        std::make_unique<Runtime::Event<MonumentType>>();
    std::unique_ptr<Runtime::Event<MonumentType>> upgraded =
        std::make_unique<Runtime::Event<MonumentType>>();
};

// A function-local static is built on first use, so code that runs during static initialization
// can already call this.
MonumentState& MonumentsHeld() {
    static MonumentState state;
    return state;
}

// This hook renews the events but leaves the registered services as they are.
RUNTIME_PROCESS_RESET(Game, [] { MonumentDescriptor::Deinit(); });

int Stock(ResourceType type) {
    return IResourceAmountProvider::Current().GetResource(kPlayerStorage, type);
}

// The count of `type` in the fossils of an upgrade (its first matching set).
int RequiredCount(const MonumentUpgradeDescriptor& upgrade, ResourceType type) {
    const ResourceSet* set = FirstMatch(upgrade.RequiredFossils().Price(),
                                        [type](const ResourceSet& s) { return s.Type() == type; });
    // A type the upgrade does not use counts as 0, so callers can sum over levels without a
    // special case.
    return set == nullptr ? 0 : set->Count();
}

// With 3 entries, index 5 gives the last entry and index -1 the first.
template <class List>
auto ClampedAt(const List& list, int index) -> decltype(&list.front()) {
    // Must come before the clamp: an empty list would give an upper bound of -1, below the lower
    // bound of 0, which std::clamp does not allow.
    if (list.empty()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

// Whole seconds from `time` to now; -1 for the minimum date (unset).
int SecondsSince(Runtime::DateTime time, Runtime::DateTime now) {
    // The unset date is tested before subtracting, as a span measured from it would not be a real
    // age.
    return time == Runtime::DateTime::MinValue() ? -1
                                                 : static_cast<int>((now - time).TotalSeconds());
}

}  // namespace

IMonumentServices& IMonumentServices::Current() {
    return *MonumentsHeld().services;
}

void IMonumentServices::SetCurrent(IMonumentServices* services) {
    // Null is never stored, so Current can dereference the pointer without a check.
    MonumentsHeld().services = services != nullptr ? services : &MonumentsHeld().fallback;
}

Runtime::Event<MonumentType>& MonumentDescriptor::MonumentCrafted() {
    return *MonumentsHeld().crafted;
}

Runtime::Event<MonumentType>& MonumentDescriptor::MonumentUpgraded() {
    return *MonumentsHeld().upgraded;
}

void MonumentDescriptor::Deinit() {
    // The old events are destroyed here, so references obtained earlier from MonumentCrafted or
    // MonumentUpgraded must not be used afterwards. Fetch them again instead.
    MonumentsHeld().crafted = std::make_unique<Runtime::Event<MonumentType>>();
    MonumentsHeld().upgraded = std::make_unique<Runtime::Event<MonumentType>>();
}

// Compares totals over all upgrades. If they need 2, 3 and 4 of this fossil and the level is 1,
// needed is 9 and the 2 already spent count as owned, so a stock of 7 is enough. The saved level
// is read once, before the loop.
bool FossilData::IsAllFossilsDroped(const MonumentDescriptor& monument) const {
    int owned = Stock(_fossilType);
    int needed = 0;
    const int level = monument.Level();
    for (std::size_t i = 0; i < monument.Upgrades().size(); ++i) {
        const int count = RequiredCount(monument.Upgrades()[i], _fossilType);
        needed += count;
        if (static_cast<int>(i) < level) {
            owned += count;  // spent on a level the monument has
        }
    }
    return owned >= needed;
}

StatType MonumentDescriptor::BoostType() const {
    return _boosts.empty() ? StatType::None : _boosts.front().Stat();
}

const GameSettings::Boost* MonumentDescriptor::GetBoost(int levelIndex) const {
    return ClampedAt(_boosts, levelIndex);
}

// With 3 upgrades, level 3 is kept to index 2. At the top level this therefore returns the last
// upgrade rather than null, and callers that want the next level must ask IsMaxLevel first.
const MonumentUpgradeDescriptor*
MonumentDescriptor::GetMonumentUpgradeDescriptor(int levelIndex) const {
    return ClampedAt(_upgrades, levelIndex);
}

std::optional<ResourceSet> MonumentDescriptor::GetCraftPrice() const {
    if (_upgrades.empty()) {
        return std::nullopt;
    }
    return _upgrades.front().UpgradePrice();
}

bool MonumentDescriptor::IsMonumentAvailable() const {
    // A lock made up of just whitespace counts as no lock, and the mission query is then not
    // called.
    return _missionLock.find_first_not_of(" \t\r\n") == std::string::npos
           || IMissionProgressQuery::Current().IsMissionCompleted(_missionLock);
}

int MonumentDescriptor::Level() const {
    return IMonumentSaveAccess::Current().GetUpgradeLevel(_id);
}

bool MonumentDescriptor::IsMaxLevel() const {
    // The level is the number of upgrades done and also the index of the next one. With 3
    // upgrades, levels 0 to 2 can still rise and 3 is the top; without upgrades, level 0 is
    // already the top.
    return Level() >= static_cast<int>(_upgrades.size());
}

bool MonumentDescriptor::IsEnoughParts() const {
    // The level check is needed because the clamped lookup would otherwise test the last upgrade
    // again.
    return !IsMaxLevel() && IsEnoughFossilsForUpgrade();
}

bool MonumentDescriptor::IsEnoughFossilsForUpgrade() const {
    const MonumentUpgradeDescriptor* upgrade = GetMonumentUpgradeDescriptor(Level());
    // An upgrade that requires no fossils has nothing missing, so it counts as covered.
    return upgrade != nullptr && !FirstMissingFossil(*upgrade);
}

bool MonumentDescriptor::HasAnyFossils() const {
    const MonumentUpgradeDescriptor* upgrade = GetMonumentUpgradeDescriptor(Level());
    // One unit of one required fossil is enough. An upgrade without required fossils gives false
    // here, although IsEnoughFossilsForUpgrade gives true for it.
    return upgrade != nullptr
           && FirstMatch(upgrade->RequiredFossils().Price(), [](const ResourceSet& set) {
                  return Stock(set.Type()) >= 1;
              }) != nullptr;
}

bool MonumentDescriptor::IsAllFossilsDroped() const {
    // std::all_of is true for an empty range, so a monument that lists no fossils reports true.
    return std::all_of(
        _fossilsToBuild.begin(), _fossilsToBuild.end(),
        [this](const FossilData& fossil) { return fossil.IsAllFossilsDroped(*this); });
}

ResourceType MonumentDescriptor::GetFossilForDrop() const {
    const FossilData* fossil = DrawByWeight(
        _fossilsToBuild, [](const FossilData& f) { return f.DropWeight(); },
        "_monumentSettings: the fossils of " + _id);
    // GetAvailableFossilSetForDrop stops drawing when it receives this None.
    return fossil == nullptr ? ResourceType::None : fossil->FossilType();
}

std::optional<ResourceSet>
MonumentDescriptor::FirstMissingFossil(const MonumentUpgradeDescriptor& upgrade) const {
    for (const ResourceSet& fossil : upgrade.RequiredFossils().Price()) {
        const int owned = Stock(fossil.Type());
        if (owned < fossil.Count()) {
            // Needing 5 with 2 in stock gives a set of 3. Later fossils are not looked at, so one
            // shortage is reported at a time, in authored order.
            return ResourceSet::Create(fossil.Type(), fossil.Count() - owned);
        }
    }
    return std::nullopt;
}

// Does not check the stock itself. Both callers confirm fossils and price before calling.
void MonumentDescriptor::TakePriceAndFossils(const MonumentUpgradeDescriptor& upgrade) const {
    IMonumentSaveAccess& save = IMonumentSaveAccess::Current();
    const ResourceSet& price = upgrade.UpgradePrice();
    save.RemoveResource(kPlayerStorage, price.Type(), price.Count(), Placement);
    for (const ResourceSet& fossil : upgrade.RequiredFossils().Price()) {
        save.RemoveResource(kPlayerStorage, fossil.Type(), fossil.Count(), Placement);
        // Records the type once for each set, whatever its count.
        save.AddUsedFossil(fossil.Type());
    }
}

// Works on upgrade 0 without reading the saved level. Nothing is taken until both stock checks
// pass, so a false result leaves the save unchanged by this method.
bool MonumentDescriptor::TryCraftBlueprint(const IMonumentServices::Callback& startHintCallback,
                                           const IMonumentServices::Callback& hintCallback) const {
    if (_upgrades.empty()) {
        return false;
    }
    IMonumentServices& services = IMonumentServices::Current();
    const MonumentUpgradeDescriptor& craft = _upgrades.front();
    if (std::optional<ResourceSet> missing = FirstMissingFossil(craft)) {
        services.NotEnoughSomething(missing->Type(), missing->Count(), startHintCallback,
                                    hintCallback, kMonumentSource);
        return false;
    }
    const ResourceSet& price = craft.UpgradePrice();
    if (Stock(price.Type()) < price.Count()) {
        // Passes the full price, while a fossil shortage passes the missing part: with a price of
        // 100 and 40 in stock, the flow gets 100.
        services.NotEnoughSomething(price.Type(), price.Count(), startHintCallback, hintCallback,
                                    kMonumentSource);
        return false;
    }
    TakePriceAndFossils(craft);
    IMonumentSaveAccess& save = IMonumentSaveAccess::Current();
    save.PurchaseBlueprintProduct(_id);
    save.Upgrade(_id);
    services.LogDevEvent("FossilBlueprintPurchase", _id);
    std::vector<std::pair<ResourceType, int>> paid{{price.Type(), price.Count()}};
    for (const ResourceSet& fossil : craft.RequiredFossils().Price()) {
        paid.emplace_back(fossil.Type(), fossil.Count());
    }
    services.TrackMonumentBlueprintPurchase(_id, paid);
    // Raised after the save calls, so listeners that query the monument see it already crafted.
    MonumentCrafted().Raise(_type);
    return true;
}

bool MonumentDescriptor::TryUpgrade(const IMonumentServices::Callback& startHintCallback,
                                    const IMonumentServices::Callback& hintCallback,
                                    std::string_view source) const {
    // Past this guard the list is not empty, so the descriptor pointer below cannot be null. It
    // also keeps the clamped lookup from charging for the last upgrade again at the top level.
    if (_upgrades.empty() || IsMaxLevel()) {
        return false;
    }
    const int levelIndex = Level();
    const MonumentUpgradeDescriptor* upgrade = GetMonumentUpgradeDescriptor(levelIndex);
    IMonumentServices& services = IMonumentServices::Current();
    if (std::optional<ResourceSet> missing = FirstMissingFossil(*upgrade)) {
        services.NotEnoughSomething(missing->Type(), missing->Count(), startHintCallback,
                                    hintCallback, kMonumentSource);
        return false;
    }
    const ResourceSet& price = upgrade->UpgradePrice();
    if (Stock(price.Type()) < price.Count()) {
        // A price shortage carries the caller's source, unlike the fossil shortage above, which
        // uses the fixed monument source.
        services.NotEnoughSomething(price.Type(), price.Count(), startHintCallback, hintCallback,
                                    source);
        return false;
    }
    TakePriceAndFossils(*upgrade);

    IMonumentSaveAccess& save = IMonumentSaveAccess::Current();
    // The stamps are written on the game clock, so they are measured on it.
    const Runtime::DateTime now = save.UtcNow();
    std::optional<int> sinceAny;  // the most recent upgrade of any monument
    for (Runtime::DateTime time : save.MonumentLastUpgradeTimes()) {
        // Unset stamps are skipped because their -1 would win the minimum below and hide the real
        // ages.
        if (time != Runtime::DateTime::MinValue()) {
            const int seconds = SecondsSince(time, now);
            // The smallest age belongs to the latest upgrade: ages of 500 and 120 seconds give
            // 120. Without a set stamp the optional stays empty and -1 is reported.
            sinceAny = sinceAny ? std::min(*sinceAny, seconds) : seconds;
        }
    }
    // Reported before the save calls below, so the ages describe the time before this upgrade. The
    // level sent is the one being reached: going from level 1 sends 2.
    services.TrackMonumentBuildOrUpgrade(
        _id, levelIndex + 1, source, true, SecondsSince(save.GetMonumentLastUpgradeTime(_id), now),
        SecondsSince(save.GetMonumentUpgradeStartAvailableTime(_id), now), sinceAny.value_or(-1));
    save.TrackMonumentsUpgradeTime(_id);
    save.Upgrade(_id);
    save.IncrementProductBoost(_id);
    MonumentUpgraded().Raise(_type);
    return true;
}

const MonumentDescriptor* MonumentSettings::GetMonumentDescriptor(std::string_view id) const {
    return FirstMatch(_monumentDescriptors,
                      [id](const auto& monument) { return monument.Id() == id; });
}

const MonumentDescriptor* MonumentSettings::GetMonumentDescriptor(MonumentType type) const {
    return FirstMatch(_monumentDescriptors,
                      [type](const auto& monument) { return monument.Type() == type; });
}

const ProductMonumentVisual* MonumentSettings::GetProductMonumentVisual(MonumentType type) const {
    return FirstMatch(_productMonumentVisual,
                      [type](const auto& visual) { return visual.Type() == type; });
}

std::optional<std::string> MonumentSettings::GetTileOwnerIdForMonument(MonumentType type) const {
    const MonumentIdToOwnerTileMap* entry =
        FirstMatch(_monumentIdToOwnerTile, [type](const auto& map) { return map.Type() == type; });
    // A missing entry and an empty tile id both end in the same error and an empty result.
    if (entry == nullptr || entry->OwnerTileId().empty()) {
        Runtime::Console::LogError(
            Runtime::Format("Can't find mapped tile for monument of type: {0} or tile id is empty",
                            Runtime::EnumName(type)));
        return std::nullopt;
    }
    return entry->OwnerTileId();
}

// Tells an entry with an empty tile id apart from a missing one and logs nothing, so it can be
// asked before GetTileOwnerIdForMonument.
bool MonumentSettings::HasEmptyOwnerTile(MonumentType type) const {
    const MonumentIdToOwnerTileMap* entry =
        FirstMatch(_monumentIdToOwnerTile, [type](const auto& map) { return map.Type() == type; });
    return entry != nullptr && entry->OwnerTileId().empty();
}

const FossilRecycleReward* MonumentSettings::GetFossilRecycleReward(int index) const {
    const int count = static_cast<int>(_fossilRecycleRewards.size());
    const int loop = _fossilRecycleRewardsLoop;
    // These bounds protect the arithmetic below: a loop of 0 would divide by zero, and a loop of 3
    // over 2 rewards would turn index 2 into position -1.
    if (count == 0 || loop < 1 || loop > count || index < 0) {
        Runtime::Console::LogWarning(
            Runtime::Format("_monumentSettings: no recycle reward {0} ({1} rewards, loop of {2}).",
                            index, count, loop));
        return nullptr;
    }
    // With 5 rewards and a loop of 2, indexes 0 to 4 map to themselves, 5 becomes 5 - 2 + 0 = 3, 6
    // becomes 4 and 7 is back at 3.
    const int position = index < count ? index : count - loop + (index - count) % loop;
    return &_fossilRecycleRewards[static_cast<std::size_t>(position)];
}

// Draws in two stages, first a monument and then one of its fossils, so a fossil's chance is the
// product of both. If the drawn monument yields nothing the result is None; no other monument is
// tried.
ResourceType MonumentSettings::GetAvailableFossilForDrop() const {
    std::vector<const MonumentDescriptor*> available;
    for (const MonumentDescriptor& monument : _monumentDescriptors) {
        if (monument.IsMonumentAvailable()) {
            available.push_back(&monument);
        }
    }
    // The list holds pointers, so the draw returns a pointer to a pointer into it. It is valid
    // only while the local list lives.
    const MonumentDescriptor* const* winner = DrawByWeight(
        available, [](const MonumentDescriptor* m) { return m->MonumentDropWeight(); },
        "_monumentSettings: the available monuments");
    return winner == nullptr ? ResourceType::None : (*winner)->GetFossilForDrop();
}

// Draws do not change stock or levels, so the same monuments take part each time. Three draws of
// A, B and A give A: 2, B: 1. An amount of zero or less gives an empty map.
std::map<ResourceType, int> MonumentSettings::GetAvailableFossilSetForDrop(int amount) const {
    std::map<ResourceType, int> fossils;
    for (int i = 0; i < amount; ++i) {
        const ResourceType fossil = GetAvailableFossilForDrop();
        if (fossil == ResourceType::None) {
            break;
        }
        ++fossils[fossil];
    }
    return fossils;
}

void MonumentSettings::CollectDataProblems(std::vector<std::string>& problems) const {
    const int count = static_cast<int>(_fossilRecycleRewards.size());
    // Applies the same loop bounds as GetFossilRecycleReward. An empty ladder is not reported
    // here, though that lookup warns about it.
    if (count > 0 && (_fossilRecycleRewardsLoop < 1 || _fossilRecycleRewardsLoop > count)) {
        problems.push_back(
            Runtime::Format("_monumentSettings._fossilRecycleRewardsLoop is {0}, outside 1 ... {1}",
                            _fossilRecycleRewardsLoop, count));
    }
    for (const MonumentDescriptor& monument : _monumentDescriptors) {
        // Without upgrades a monument can be neither crafted nor upgraded, and without boosts
        // GetBoost returns null.
        if (monument.Upgrades().empty() || monument.Boosts().empty()) {
            problems.push_back("_monumentSettings: monument \"" + monument.Id()
                               + "\" needs at least one upgrade and one boost");
        }
    }
}

// The flattening forwarders of GameSettings.

const std::vector<MonumentDescriptor>& GameSettings::MonumentDescriptors() const {
    return GetMonumentSettings().MonumentDescriptors();
}

int GameSettings::FossilUtilizationTimeoutHours() const {
    return GetMonumentSettings().FossilUtilizationTimeoutHours();
}

bool GameSettings::HasMonumentDescriptor(std::string_view id) const {
    return GetMonumentSettings().HasMonumentDescriptor(id);
}

const MonumentDescriptor* GameSettings::GetMonumentDescriptor(std::string_view id) const {
    return GetMonumentSettings().GetMonumentDescriptor(id);
}

const MonumentDescriptor* GameSettings::GetMonumentDescriptor(MonumentType type) const {
    return GetMonumentSettings().GetMonumentDescriptor(type);
}

ResourceType GameSettings::GetAvailableFossilForDrop() const {
    return GetMonumentSettings().GetAvailableFossilForDrop();
}

std::map<ResourceType, int> GameSettings::GetAvailableFossilSetForDrop(int amount) const {
    return GetMonumentSettings().GetAvailableFossilSetForDrop(amount);
}

// The section's null result passes through, so callers must check the pointer before use.
const FossilRecycleReward* GameSettings::GetFossilRecycleReward(int index) const {
    return GetMonumentSettings().GetFossilRecycleReward(index);
}

std::optional<std::string> GameSettings::GetTileOwnerIdForMonument(MonumentType type) const {
    return GetMonumentSettings().GetTileOwnerIdForMonument(type);
}

const ProductMonumentVisual* GameSettings::GetProductMonumentVisual(MonumentType type) const {
    return GetMonumentSettings().GetProductMonumentVisual(type);
}

// Supplies the conversions that the header declares as compiled elsewhere, so both lines must name
// the same record.
RUNTIME_RECORD_CONVERSIONS(MonumentSettings)

RUNTIME_ENUM_MEMBERS(MonumentType, None, SwordInStone, Healing, StoneMining, Fruit, VegetablesBonus,
                     Tavern, IronMining, MilitaryTent, Timber, FishingTower, StatueOfWar,
                     WizardTower, DiamondMinig, Colossus, DinosaurSkeleton, Elemental, MusicalKey,
                     Sacred, StatueOfTime, Totem, TriumphalColumn, Diving, Fir, Octo, Chicken,
                     Sheep, Corn, Fishing, RedDragon, Bamboo, BattleAxe, Water, Archer, Seaport,
                     Sun, Cow, SugarStatue, CoffeeStatue, PaintStatue, Clay, Cotton, Grapes,
                     RoseHeart, OakWoodStatue, TinOreStatue, AnchovyStatue, ColeOreStorageStatue,
                     JadeStatue, RiceStatue, AshStatue, LinnenStatue, LinnenGrowStatue,
                     MythrilStatue)

}  // namespace Game
