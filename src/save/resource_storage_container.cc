/*
 * Keeps the amounts of one storage with their running total, its limit and the set of types it has
 * ever collected. Adding and removing first bound the count, then hand a signed difference to one
 * common step that stores the new amount, adjusts the total and raises the events. In a player
 * storage the system currencies live in the attached save instead of the map, and some types take
 * no place. The conversions for older data partly write to the map directly, and those writes
 * raise no events.
 */
#include "save/resource_storage_container.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "extensions/core/numeric_extensions.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/runtime/exception.h"
#include "save/currency.h"
#include "save/game_save_services.h"
#include "save/player_storage.h"
#include "settings/random_source.h"

namespace Game {

namespace {

using Tarn::Extensions::NumericExtensions;

// Types that a player storage holds without using up its limit. The fossils are not repeated here,
// since kIsZeroPlace joins them in. A type missing from both tables counts towards the total.
constexpr std::array kZeroPlaceResourceTypes{
    ResourceType::Map,
    ResourceType::PortalStoneRed,
    ResourceType::PortalStoneGreen,
    ResourceType::PortalStoneBlue,
    ResourceType::OrbUncommon,
    ResourceType::OrbRare,
    ResourceType::OrbEpic,
    ResourceType::OrbLegend,
    ResourceType::RuneHelmet,
    ResourceType::RuneArmor,
    ResourceType::RuneShield,
    ResourceType::RuneCape,
    ResourceType::RuneArtifact,
    ResourceType::RuneWeaponAxe,
    ResourceType::RuneWeaponSword,
    ResourceType::RuneWeaponArrow,
    ResourceType::GlyphCommon,
    ResourceType::GlyphSpecial,
    ResourceType::OrbsShards,
    ResourceType::HealthPotion,
    ResourceType::Token,
    ResourceType::SpecialMapPart,
    ResourceType::SpecialMap,
    ResourceType::KtulhuCoin,
    ResourceType::MineMiniGameToolDrill,
    ResourceType::MineMiniGameToolPickaxe,
    ResourceType::MineMiniGameToolDynamite,
    ResourceType::MinePickaxeEvent,
    ResourceType::Diamond,
    ResourceType::Fish2,
    ResourceType::Fish3,
    ResourceType::GoldBar,
    ResourceType::HalloweenHat,
    ResourceType::WonderBauble,
    ResourceType::Wonderwood,
    ResourceType::StoneCandy,
    ResourceType::Caramel,
    ResourceType::MagicBean,
    ResourceType::LunarCharm,
    ResourceType::LunarCoin,
    ResourceType::ChocoWood,
    ResourceType::Tulip,
    ResourceType::ValentineKey,
    ResourceType::ChocoHeart,
    ResourceType::RubyHeart,
    ResourceType::TulipBulb,
    ResourceType::GiantSeed,
    ResourceType::GiantCarrotPiece,
    ResourceType::CarrotCake,
    ResourceType::EasterEgg,
    ResourceType::GiantBroccoliPiece,
    ResourceType::GiantRadishPiece,
    ResourceType::VegetableSalad,
    ResourceType::EasterLotteryTicket,
    ResourceType::StoneSuiseki,
    ResourceType::GreatBamboo,
    ResourceType::OrigamiCranes,
    ResourceType::NetsukeTurtle,
    ResourceType::EventGreatSeed,
    ResourceType::SakuraFlower,
    ResourceType::SkipTimeTier0,
    ResourceType::SkipTimeTier1,
    ResourceType::SkipTimeTier2,
    ResourceType::SkipTimeTier3,
    ResourceType::PortalToken,
    ResourceType::PatriotPaint,
    ResourceType::StarPowder,
    ResourceType::WoodNavy,
    ResourceType::WrappingPaper,
    ResourceType::Firecracker,
    ResourceType::StripedRubber,
    ResourceType::EventBalloon,
    ResourceType::ShinyCoins,
    ResourceType::OlympicMedal,
    ResourceType::LaurelWreath,
    ResourceType::BeastClaw,
    ResourceType::MysticPotion,
    ResourceType::HalloweenCoin,
    ResourceType::Check,
    ResourceType::MysticPotion_00,
    ResourceType::MysticPotion_01,
    ResourceType::MysticPotion_02,
    ResourceType::MineTournamentOreEvent,
    ResourceType::MineTournamentLeaderboard,
    ResourceType::CoinXmas24Event,
    ResourceType::Present01Event,
    ResourceType::Present02Event,
    ResourceType::Present03Event,
    ResourceType::Xmas24CheckEvent,
    ResourceType::XmasPaperEvent,
    ResourceType::Sakura25KeyEvent,
    ResourceType::RegattaPoint,
};

// The order matters: ExchangeFossilCommon draws an index into this table, so adding, removing or
// moving an entry changes which fossils the same random numbers yield. An entry listed twice would
// be drawn twice as often.
constexpr std::array kFossilResourceTypes{
    ResourceType::FossilArmor1,      ResourceType::FossilArmor2,
    ResourceType::FossilArmor3,      ResourceType::FossilArmor4,
    ResourceType::FossilDagger1,     ResourceType::FossilDagger2,
    ResourceType::FossilDagger3,     ResourceType::FossilDagger4,
    ResourceType::FossilDinosaur1,   ResourceType::FossilDinosaur2,
    ResourceType::FossilDinosaur3,   ResourceType::FossilDinosaur4,
    ResourceType::FossilElement1,    ResourceType::FossilElement2,
    ResourceType::FossilElement3,    ResourceType::FossilElement4,
    ResourceType::FossilFruit1,      ResourceType::FossilFruit2,
    ResourceType::FossilFruit3,      ResourceType::FossilFruit4,
    ResourceType::FossilGear1,       ResourceType::FossilGear2,
    ResourceType::FossilGear3,       ResourceType::FossilGear4,
    ResourceType::FossilHieroglyph1, ResourceType::FossilHieroglyph2,
    ResourceType::FossilHieroglyph3, ResourceType::FossilHieroglyph4,
    ResourceType::FossilMask1,       ResourceType::FossilMask2,
    ResourceType::FossilMask3,       ResourceType::FossilMask4,
    ResourceType::FossilNote1,       ResourceType::FossilNote2,
    ResourceType::FossilNote3,       ResourceType::FossilNote4,
    ResourceType::FossilTool1,       ResourceType::FossilTool2,
    ResourceType::FossilTool3,       ResourceType::FossilTool4,
    ResourceType::FossilRune1,       ResourceType::FossilRune2,
    ResourceType::FossilRune3,       ResourceType::FossilRune4,
    ResourceType::FossilHeart1,      ResourceType::FossilHeart2,
    ResourceType::FossilHeart3,      ResourceType::FossilHeart4,
    ResourceType::FossilVegetable1,  ResourceType::FossilVegetable2,
    ResourceType::FossilVegetable3,  ResourceType::FossilVegetable4,
    ResourceType::FossilColumn1,     ResourceType::FossilColumn2,
    ResourceType::FossilColumn3,     ResourceType::FossilColumn4,
    ResourceType::FossilShell1,      ResourceType::FossilShell2,
    ResourceType::FossilShell3,      ResourceType::FossilShell4,
    ResourceType::FossilCone1,       ResourceType::FossilCone2,
    ResourceType::FossilCone3,       ResourceType::FossilCone4,
    ResourceType::FossilEye1,        ResourceType::FossilEye2,
    ResourceType::FossilEye3,        ResourceType::FossilEye4,
    ResourceType::FossliEgg1,        ResourceType::FossliEgg2,
    ResourceType::FossliEgg3,        ResourceType::FossliEgg4,
    ResourceType::FossilWool1,       ResourceType::FossilWool2,
    ResourceType::FossilWool3,       ResourceType::FossilWool4,
    ResourceType::FossilFlowers1,    ResourceType::FossilFlowers2,
    ResourceType::FossilFlowers3,    ResourceType::FossilFlowers4,
    ResourceType::FossilFish1,       ResourceType::FossilFish2,
    ResourceType::FossilFish3,       ResourceType::FossilFish4,
    ResourceType::FossilDragon1,     ResourceType::FossilDragon2,
    ResourceType::FossilDragon3,     ResourceType::FossilDragon4,
    ResourceType::FossilLeaf1,       ResourceType::FossilLeaf2,
    ResourceType::FossilLeaf3,       ResourceType::FossilLeaf4,
    ResourceType::FossilAxe1,        ResourceType::FossilAxe2,
    ResourceType::FossilAxe3,        ResourceType::FossilAxe4,
    ResourceType::FossilJar1,        ResourceType::FossilJar2,
    ResourceType::FossilJar3,        ResourceType::FossilJar4,
    ResourceType::FossilArrow1,      ResourceType::FossilArrow2,
    ResourceType::FossilArrow3,      ResourceType::FossilArrow4,
    ResourceType::FossilCompas1,     ResourceType::FossilCompas2,
    ResourceType::FossilCompas3,     ResourceType::FossilCompas4,
    ResourceType::FossilSun1,        ResourceType::FossilSun2,
    ResourceType::FossilSun3,        ResourceType::FossilSun4,
    ResourceType::FossilCow1,        ResourceType::FossilCow2,
    ResourceType::FossilCow3,        ResourceType::FossilCow4,
    ResourceType::FossilCommon,      ResourceType::FossilBamboo1,
    ResourceType::FossilBamboo2,     ResourceType::FossilBamboo3,
    ResourceType::FossilBamboo4,     ResourceType::FossilPaint1,
    ResourceType::FossilPaint2,      ResourceType::FossilPaint3,
    ResourceType::FossilPaint4,      ResourceType::FossilCoffee1,
    ResourceType::FossilCoffee2,     ResourceType::FossilCoffee3,
    ResourceType::FossilCoffee4,     ResourceType::FossilSugarcane1,
    ResourceType::FossilSugarcane2,  ResourceType::FossilSugarcane3,
    ResourceType::FossilSugarcane4,  ResourceType::FossilClay1,
    ResourceType::FossilClay2,       ResourceType::FossilClay3,
    ResourceType::FossilClay4,       ResourceType::FossilCotton1,
    ResourceType::FossilCotton2,     ResourceType::FossilCotton3,
    ResourceType::FossilCotton4,     ResourceType::FossilGrapes1,
    ResourceType::FossilGrapes2,     ResourceType::FossilGrapes3,
    ResourceType::FossilGrapes4,     ResourceType::FossilRoseHeart1,
    ResourceType::FossilRoseHeart2,  ResourceType::FossilRoseHeart3,
    ResourceType::FossilRoseHeart4,  ResourceType::OakFossil1,
    ResourceType::OakFossil2,        ResourceType::OakFossil3,
    ResourceType::OakFossil4,        ResourceType::TinFossil1,
    ResourceType::TinFossil2,        ResourceType::TinFossil3,
    ResourceType::TinFossil4,        ResourceType::AnchovyFossil1,
    ResourceType::AnchovyFossil2,    ResourceType::AnchovyFossil3,
    ResourceType::AnchovyFossil4,    ResourceType::CoalStoreFossil1,
    ResourceType::CoalStoreFossil2,  ResourceType::CoalStoreFossil3,
    ResourceType::CoalStoreFossil4,  ResourceType::JadeFossil1,
    ResourceType::JadeFossil2,       ResourceType::JadeFossil3,
    ResourceType::JadeFossil4,       ResourceType::RiceFossil1,
    ResourceType::RiceFossil2,       ResourceType::RiceFossil3,
    ResourceType::RiceFossil4,       ResourceType::AshFossil1,
    ResourceType::AshFossil2,        ResourceType::AshFossil3,
    ResourceType::AshFossil4,        ResourceType::LinnenFossil1,
    ResourceType::LinnenFossil2,     ResourceType::LinnenFossil3,
    ResourceType::LinnenFossil4,     ResourceType::LinnenGrowFossil1,
    ResourceType::LinnenGrowFossil2, ResourceType::LinnenGrowFossil3,
    ResourceType::LinnenGrowFossil4, ResourceType::MythrilFossil1,
    ResourceType::MythrilFossil2,    ResourceType::MythrilFossil3,
    ResourceType::MythrilFossil4,
};

// Membership of every declared value (-1 ... 633) in a table, looked up without a search.
constexpr int kFirstValue = -1;
// From -1 to 633 there are 633 + 1 + 1 = 635 values. If the enum grows, this has to grow with it:
// a larger value put in a table no longer compiles, and one looked up through IsIn simply counts
// as not a member.
constexpr int kValueCount = 635;

// Turns a list of types into one flag per enum value. The tables below are constexpr, so the work
// is done at compile time and a lookup costs one array access.
template <std::size_t N>
constexpr std::array<bool, kValueCount> MembershipOf(const std::array<ResourceType, N>& types) {
    // The empty braces set every flag to false, so just the listed types need to be written.
    std::array<bool, kValueCount> members{};
    for (ResourceType type : types) {
        // Subtracting the first value shifts the range to start at zero: -1 goes to index 0 and
        // 633 to index 634.
        members[static_cast<int>(type) - kFirstValue] = true;
    }
    return members;
}

constexpr auto kIsFossil = MembershipOf(kFossilResourceTypes);
// The union of both lists. Each array uses the same index for the same type, so they can be joined
// slot by slot, and a new fossil needs to be added in one table only.
constexpr auto kIsZeroPlace = [] {
    auto members = MembershipOf(kZeroPlaceResourceTypes);
    for (std::size_t i = 0; i < members.size(); ++i) {
        members[i] = members[i] || kIsFossil[i];
    }
    return members;
}();

// The range is enforced while the value still has 64 bits, because narrowing first would lose the
// overflow. A sum of 2147483650 becomes 2147483647.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Checks the index before reading, so a number outside the known enum range gives false instead of
// a read past the array.
bool IsIn(const std::array<bool, kValueCount>& members, ResourceType type) {
    int index = static_cast<int>(type) - kFirstValue;
    return index >= 0 && index < kValueCount && members[index];
}

}  // namespace

// The kind of storage is worked out once from the id, and later calls rely on the flag. Only the
// address of the save is kept, so the save must outlive the container.
ResourceStorageContainer::ResourceStorageContainer(const std::string& id,
                                                   Loomwork::LoomGameSaveData& save)
    : _isPlayerStorage(PlayerStorage::IsPlayerStorage(id))
    , _save(&save) {}

// Takes over the other container's data but not its save or its event handlers. Whoever subscribed
// to this container stays subscribed, and its currencies still go to the save it was attached to.
// No event tells the handlers about the new contents.
ResourceStorageContainer&
ResourceStorageContainer::operator=(ResourceStorageContainer&& other) noexcept {
    _resources = std::move(other._resources);
    _uniqueCollectedResources = std::move(other._uniqueCollectedResources);
    _resourcesTotal = other._resourcesTotal;
    _resourcesLimit = other._resourcesLimit;
    _isPlayerStorage = other._isPlayerStorage;
    return *this;
}

// Looks at the type alone. Whether the amount really lives in the save also depends on the
// storage, so callers here combine this with the player storage flag.
bool ResourceStorageContainer::IsCurrency(ResourceType type) {
    return type == ResourceType::Money || type == ResourceType::Ticket || type == ResourceType::Gold
           || type == ResourceType::Scroll;
}

// Every type without a case of its own maps to Money, so a caller has to make sure first that the
// type is a currency. Otherwise the change would land in the player's money.
Currency ResourceStorageContainer::CurrencyOf(ResourceType type) {
    switch (type) {
    case ResourceType::Ticket:
        return Currency::Ticket;
    case ResourceType::Gold:
        return Currency::Gold;
    case ResourceType::Scroll:
        return Currency::Scroll;
    default:
        return Currency::Money;
    }
}

bool ResourceStorageContainer::IsFossil(ResourceType type) {
    return IsIn(kIsFossil, type);
}

// True for the fossils as well. It describes the type alone; the amount methods ask
// UseZeroPlaceResource, which decides for this storage.
bool ResourceStorageContainer::IsZeroPlaceResource(ResourceType type) {
    return IsIn(kIsZeroPlace, type);
}

// The span views a table with static lifetime, so a caller may keep it for the whole run.
std::span<const ResourceType> ResourceStorageContainer::FossilResourceTypes() {
    return kFossilResourceTypes;
}

// Needed just for the currencies of a player storage, so a container without a save can still hold
// ordinary types. Change calls this before it alters anything, so the exception leaves amounts and
// total as they were.
Loomwork::LoomGameSaveData& ResourceStorageContainer::Save() const {
    if (_save == nullptr) {
        throw Runtime::InvalidOperationException(
            "A player storage keeps the system currencies in a save it is not attached to.");
    }
    return *_save;
}

// A type without an entry reads as 0 and none is created, so asking does not make the type appear
// in GetResourceTypes.
int ResourceStorageContainer::GetResource(ResourceType type) const {
    if (UseSystemCurrency(type)) {
        return Save().GetCurrency(static_cast<int>(CurrencyOf(type)));
    }
    auto found = _resources.find(type);
    return found == _resources.end() ? 0 : found->second;
}

// Types kept in the save or held without place ignore the limit and report the largest int.
int ResourceStorageContainer::GetAvailablePlace(ResourceType type) const {
    if (UseSystemCurrency(type) || UseZeroPlaceResource(type)) {
        return std::numeric_limits<int>::max();
    }
    // Computed in 64 bits so that extreme values cannot overflow. A limit of 50 with a total of 20
    // leaves 30. Forced gains can push the total to 60, and the -10 that results is reported as 0.
    std::int64_t free = static_cast<std::int64_t>(_resourcesLimit) - _resourcesTotal;
    return static_cast<int>(std::clamp<std::int64_t>(free, 0, std::numeric_limits<int>::max()));
}

// Returns how much was let in, which can be less than asked: 10 units with room for 4 add 4. With
// force the limit is ignored and all 10 go in. A negative count adds nothing either way.
int ResourceStorageContainer::AddResource(ResourceType type, int count,
                                          const std::string& placement, bool force) {
    // The clamp needs an upper bound of at least 0, which GetAvailablePlace guarantees.
    int added = force ? std::max(count, 0) : std::clamp(count, 0, GetAvailablePlace(type));
    ChangeResource(type, added, placement);
    return added;
}

// Takes at most what is there: removing 10 from 3 removes 3. A negative count, or a currency
// already below zero, removes nothing, so this call never turns into a gain.
void ResourceStorageContainer::RemoveResource(ResourceType type, int count,
                                              const std::string& placement) {
    int removed = std::max(0, std::min(count, GetResource(type)));
    ChangeResource(type, -removed, placement);
}

// Expressed as a difference so that total and events follow the usual path: going from 2 to 7 is a
// change of 5. The limit is not checked. Setting the amount already held does nothing and raises
// no event.
void ResourceStorageContainer::SetResourceAmount(ResourceType type, int count,
                                                 const std::string& placement) {
    // Two ints can lie further apart than an int can hold, so the difference is taken in 64 bits
    // and passed straight to Change.
    Change(type, static_cast<std::int64_t>(count) - GetResource(type), placement);
}

// Applies the difference without checking the limit or stopping at zero. AddResource and
// RemoveResource bound it beforehand; a direct caller has to do that itself.
void ResourceStorageContainer::ChangeResource(ResourceType type, int delta,
                                              const std::string& placement) {
    Change(type, delta, placement);
}

// The common step behind adding, removing, setting and converting. The new amount and total are
// stored before the events are raised, so a handler that reads the storage sees the finished
// state.
void ResourceStorageContainer::Change(ResourceType type, std::int64_t delta,
                                      const std::string& placement) {
    // Leaves before the map is touched: a gain cut down to nothing creates no entry, does not mark
    // the type as collected and raises nothing.
    if (delta == 0) {
        return;
    }
    int previous = 0;
    int current = 0;
    if (UseSystemCurrency(type)) {
        // The save base's saturating change, widened: SetCurrency of the clamped sum.
        int index = static_cast<int>(CurrencyOf(type));
        Loomwork::LoomGameSaveData& save = Save();
        previous = save.GetCurrency(index);
        current = ClampToInt(previous + delta);
        save.SetCurrency(index, current, placement);
        // The HUD gets the value already stored in the save, so the two agree once this call is
        // made.
        GameSaveServices::Current().SetHudCurrency(index, current);
    } else {
        // Starts a new type at 0 or finds the existing entry. The reference is used only in this
        // block, before the events, because a handler may change the map and leave it dangling.
        std::int32_t& amount = _resources.try_emplace(type, 0).first->second;
        previous = amount;
        current = ClampToInt(previous + delta);
        amount = current;
        // Types without place change their amount but not the total, in line with
        // GetAvailablePlace and RecalculateResources.
        if (!UseZeroPlaceResource(type)) {
            _resourcesTotal = ClampToInt(_resourcesTotal + delta);
        }
    }
    // The insertion succeeds just the first time this storage sees a change of the type. Since
    // Clear keeps the set, refilling an emptied storage does not announce the type again. This
    // event comes before ResourceUpdated.
    if (_uniqueCollectedResources.insert(type).second) {
        UniqueResourceCollected.Raise(type);
    }
    ResourceUpdated.Raise(type, current, previous, placement);
}

// Lists every entry, including those whose amount has dropped to 0, because removing units does
// not remove the entry. Currencies that a player storage keeps in the save are not listed.
std::vector<ResourceType> ResourceStorageContainer::GetResourceTypes() const {
    std::vector<ResourceType> types;
    types.reserve(_resources.size());
    for (const auto& [type, amount] : _resources) {
        types.push_back(type);
    }
    return types;
}

// Raises the event even when the value is the same. Contents above a lowered limit stay; there is
// just no free place until the total falls below it.
void ResourceStorageContainer::SetResourcesLimit(int value) {
    _resourcesLimit = value;
    StorageLimitUpdated.Raise(value);
}

// Stricter than having no units: an entry with amount 0, a type collected in the past or a limit
// that was set each make the storage count as not empty. SyncStoredStorages depends on this, since
// it leaves empty storages out of the document.
bool ResourceStorageContainer::IsEmpty() const {
    return _resources.empty() && _uniqueCollectedResources.empty() && _resourcesTotal == 0
           && _resourcesLimit == kNoLimit;
}

// Keeps the limit and the collected types and raises no events, so a listener that shows amounts
// is not told. Currencies held in the save are not affected.
void ResourceStorageContainer::Clear() {
    _resources.clear();
    _resourcesTotal = 0;
}

// Makes the type appear in GetResourceTypes with amount 0. An existing amount stays as it is, no
// event is raised and the type does not count as collected.
void ResourceStorageContainer::Check(ResourceType type) {
    _resources.try_emplace(type, 0);
}

// Moves the whole amount one for one, so 12 units of the first type become 12 of the second. The
// limit is not checked, which means that nothing is lost in a full storage.
void ResourceStorageContainer::ConvertResource(ResourceType from, ResourceType to,
                                               const std::string& placement) {
    int amount = GetResource(from);
    if (amount <= 0) {
        return;
    }
    // Two separate changes: handlers of the first one see the old type gone while the new one has
    // not arrived yet.
    ChangeResource(from, -amount, placement);
    ChangeResource(to, amount, placement);
}

void ResourceStorageContainer::RecalculateResources() {
    // Counted the way ChangeResource counts: what a player storage keeps elsewhere or holds
    // without place stays out of the total.
    _resourcesTotal = 0;
    // Iterates by reference because negative amounts are repaired in the map itself. In a player
    // storage with Wood 5, Stone -2 and Diamond 3, Stone becomes 0 and the total 5, as Diamond
    // takes no place.
    for (auto& [type, amount] : _resources) {
        amount = std::max(amount, 0);
        if (!UseSystemCurrency(type) && !UseZeroPlaceResource(type)) {
            _resourcesTotal = NumericExtensions::SafePlus(_resourcesTotal, amount);
        }
    }
    // Handlers may change this storage: report from a copy.
    std::vector<std::pair<ResourceType, int>> amounts(_resources.begin(), _resources.end());
    static const std::string kPlacement = "recalculate_resources";
    for (const auto& [type, amount] : amounts) {
        // The new and previous amounts are equal, so a handler can refresh its display but sees no
        // gain or loss, not even for an amount that was just raised to 0.
        ResourceUpdated.Raise(type, amount, amount, kPlacement);
    }
}

// Moves a currency that still lies in a player storage's map into the currency list. Without this
// the units would be out of reach, since GetResource reads a player storage's currencies from the
// save. Other storages keep theirs in the map and are left alone.
void ResourceStorageContainer::MigrateResourceToCurrency(ResourceType type,
                                                         Loomwork::LoomGameSaveData& save) {
    auto found = _resources.find(type);
    if (!_isPlayerStorage || !IsCurrency(type) || found == _resources.end()) {
        return;
    }
    int amount = found->second;
    // Uses the save passed in, not Save(), so the container need not be attached yet.
    save.ChangeCurrency(static_cast<int>(CurrencyOf(type)), amount, "migration");
    _resourcesTotal = NumericExtensions::SafeMinus(_resourcesTotal, amount);
    // With the entry gone, a second run finds nothing and cannot pay the amount out again.
    _resources.erase(type);
}

// Replaces each unit of FossilCommon by one randomly drawn fossil. It writes to the map directly,
// so no events are raised and the drawn types are not marked as collected.
void ResourceStorageContainer::ExchangeFossilCommon(RandomSource& random) {
    auto found = _resources.find(ResourceType::FossilCommon);
    if (found == _resources.end()) {
        return;
    }
    // Copied before the loop, because a unit drawn as FossilCommon raises this same entry and
    // would otherwise add further draws. New entries may also invalidate the iterator.
    const int units = found->second;
    // Drawn among every fossil, FossilCommon included; the units drawn as FossilCommon go with
    // its entry. Stored data and the migrations rely on this draw as it stands.
    for (int unit = 0; unit < units; ++unit) {
        ResourceType kind = kFossilResourceTypes[static_cast<std::size_t>(
            random.Next(0, static_cast<int>(kFossilResourceTypes.size())))];
        std::int32_t& amount = _resources.try_emplace(kind, 0).first->second;
        amount = NumericExtensions::SafePlus(amount, 1);
    }
    // Erased by key, since the iterator may no longer be valid. If 1 of 10 units was drawn as
    // FossilCommon, 9 fossils remain. An entry of 0 or less skips the loop and is simply removed.
    _resources.erase(ResourceType::FossilCommon);
}

// Pays money for the hats of a player storage, but only for 1 to 100 of them; with any other
// amount both hats and money stay as they are.
void ResourceStorageContainer::ExchangeHalloweenHats(Loomwork::LoomGameSaveData& save) {
    auto found = _resources.find(ResourceType::HalloweenHat);
    if (!_isPlayerStorage || found == _resources.end() || found->second < 1
        || found->second > 100) {
        return;
    }
    static const std::string kPlacement = "end_event_fix";
    // Read before the change, because the amount behind the iterator drops to 0 there. The entry
    // then stays at 0, so a second run ends at the check above and pays nothing.
    int hats = found->second;
    ChangeResource(ResourceType::HalloweenHat, -hats, kPlacement);
    float n = static_cast<float>(hats);
    // For 10 hats this is 256 - 0.36 + 8.5 = 264.14, paid as 264. The negative square term makes
    // each further hat worth slightly less: 100 hats give 2560 - 36 + 8.5 = 2532.5, paid as 2532.
    float money = std::min(n, 3300.0f) * 25.6f + n * n * -0.0036f + 8.5f;
    // The money goes straight into the given save, so this container raises no event for it; the
    // hats were reported by ChangeResource.
    save.ChangeCurrency(static_cast<int>(Currency::Money), static_cast<int>(std::floor(money)),
                        kPlacement);
}

}  // namespace Game
