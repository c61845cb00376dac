/*
 * Declares the mine game's settings as records with private members, read-only accessors and a
 * Fields() table that ties each member to its key in the authored data. The records nest by value,
 * from single entries up to the settings section and the view section, so a class must be defined
 * before another holds it as a plain member. They refer to one another by id, type or group name:
 * a mine's id, for example, also selects its view entry. Event data joins in at call time through
 * the registered IActiveGameEvent.
 */
#pragma once

// The mine mini-game: a scrolling grid of cells dug with tools (drill, pickaxe, dynamite), cells
// that hide resources, chests and distance rewards, and pickaxes that regenerate. The settings
// section holds the switches, tools, cell health, tool exchange, VIP bonuses, camera shakes,
// live-event resource groups and one entry per mine; the view section the chests' colours.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/flags.h"
#include "platform/runtime/type_info.h"
#include "resources/authored_field_flags.h"
#include "resources/resource_set.h"
#include "settings/chest_loot_screen_color_scheme.h"
#include "settings/game_settings_fwd.h"
#include "settings/mine_mini_game_types.h"
#include "settings/not_enough_screen_settings.h"
#include "settings/random_source.h"
#include "settings/typed_count_container.h"

namespace Game {

// Enumerations of the mine game's own class.
enum class MineSkinType : std::int32_t {
    // The values are explicit, so reordering the enumerators leaves the numbers unchanged.
    Snow = 0,
    Sand = 1,
};
RUNTIME_TYPE_NAME(MineSkinType, "Game.MineMiniGame.SkinType");
// The member names are listed in the .cc file; a new skin has to be added there too.
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MineSkinType);

// Each bonus is one bit, so they combine by OR: FreeBoosters with RestoreSpeed is 2 + 8 = 10. A
// further bonus needs the next free bit, 16, not the next number.
enum class MinerVipBonusType : std::int32_t {
    // Also the result of a mask test that finds no shared bit, so it must stay 0.
    None = 0,
    PicksCapacity = 1,
    FreeBoosters = 2,
    FreeChests = 4,
    RestoreSpeed = 8,
};
RUNTIME_FLAG_ENUM(MinerVipBonusType)
RUNTIME_TYPE_NAME(MinerVipBonusType, "Game.MinerVipBonusType");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(MinerVipBonusType);

// The live event that is active now, which the game-play layer registers while an event runs.
// Without one registered no event is active.
class IActiveGameEvent {
public:
    virtual ~IActiveGameEvent() = default;

    // None while no event is active.
    virtual std::optional<std::string> ActiveEventId() const = 0;

    // The registered one; null for none. The caller keeps it alive while it is registered.
    static const IActiveGameEvent* Current() { return Held(); }

    // Stores the pointer without taking ownership, replacing the one before. Passing null
    // unregisters, after which no event counts as active; do that before the object is destroyed.
    static void SetCurrent(const IActiveGameEvent* events) { Held() = events; }

private:
    // Returns a reference to the pointer itself, so that SetCurrent can assign through it and
    // Current reads the same one.
    static const IActiveGameEvent*& Held() {
        // A static local of an inline function is one object for the whole program, so every file
        // that includes this header shares the registration.
        static const IActiveGameEvent* events = nullptr;
        return events;
    }
};

// The inherited count is read as the health of a cell type by GetCellHealth.
class SettingsRecords::CellHealthContainer : public TypedCountContainer<MineCellType> {
public:
    template <class Self = CellHealthContainer>
    static constexpr auto Fields() {
        // Adds no members of its own, so its table is the base class's, taken for this type.
        return Runtime::InheritedFields<TypedCountContainer, Self>();
    }
};

// One candidate resource with its weight and its range of amounts. It serves both the cell groups
// and the VIP daily rewards, so a change here affects both.
class SettingsRecords::CellResourceGroupEntry {
public:
    ResourceType Type() const { return _type; }

    float Weight() const { return _weight; }

    // Both inclusive.
    int CountMin() const { return _countMin; }

    int CountMax() const { return _countMax; }

    template <class Self = CellResourceGroupEntry>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The strings are the keys of the authored data. Renaming a member leaves the data
        // readable as long as its string stays; changing the string breaks the match with existing
        // data.
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_weight", &Self::_weight, kAuthored),
                          Field("_countMin", &Self::_countMin, kAuthored),
                          Field("_countMax", &Self::_countMax, kAuthored)};
    }

private:
    // The initial values in these records are what remains when the data leaves a key out; here
    // that is Money with weight 0 and an amount of 0 to 0.
    ResourceType _type = ResourceType::Money;
    float _weight = 0;
    int _countMin = 0;
    int _countMax = 0;
};

// A named set of candidate resources. Placement entries refer to a group by this name, so the name
// has to survive when the resources are replaced.
class SettingsRecords::CellResourceGroup {
public:
    // The way to build a group in code, as the members are private and have no setters. The
    // known-resource filter uses it to make reduced copies of the authored groups.
    static CellResourceGroup Create(std::string name, std::vector<CellResourceGroupEntry> resources,
                                    bool important);

    const std::string& Name() const { return _name; }

    const std::vector<CellResourceGroupEntry>& Resources() const { return _resources; }

    // Travels with the resources: a group that falls back takes the fall-back group's flag in
    // place of its own.
    bool Important() const { return _important; }

    template <class Self = CellResourceGroup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_name", &Self::_name, kAuthored),
                          Field("_resources", &Self::_resources, kAuthored),
                          Field("_important", &Self::_important, kAuthored)};
    }

private:
    std::string _name;
    std::vector<CellResourceGroupEntry> _resources;
    bool _important = false;
};

// How many times a chunk receives a group, both inclusive.
class SettingsRecords::CellResourceGroupPlacementEntry {
public:
    // The group is named here, not held, so renaming a group means changing its placement entries
    // too.
    const std::string& Name() const { return _name; }

    // With a minimum of 2 and a maximum of 4 a chunk receives the group two, three or four times.
    int MinCount() const { return _minCount; }

    int MaxCount() const { return _maxCount; }

    template <class Self = CellResourceGroupPlacementEntry>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_name", &Self::_name, kAuthored),
                          Field("_minCount", &Self::_minCount, kAuthored),
                          Field("_maxCount", &Self::_maxCount, kAuthored)};
    }

private:
    std::string _name;
    // An entry that authors neither count keeps the range 0 to 0, which places nothing.
    int _minCount = 0;
    int _maxCount = 0;
};

// Used in two roles: as the authored record inside a mine, and as the working copy that
// CellResourceGroupPlacement fills and returns.
class SettingsRecords::CellResourceGroupPlacementSettings {
public:
    // Sets both limits and starts an empty group list.
    void Init(int maxNumberPerRow, int maxNumberPerColumn) {
        _maxNumberPerRow = maxNumberPerRow;
        _maxNumberPerColumn = maxNumberPerColumn;
        // Without this, calling Init on an object already in use would keep the old groups under
        // the new limits.
        _groups.clear();
    }

    const std::vector<CellResourceGroupPlacementEntry>& Groups() const { return _groups; }

    // Gives write access to the list itself. On the copy returned by CellResourceGroupPlacement
    // edits stay in that copy.
    std::vector<CellResourceGroupPlacementEntry>& EditGroups() { return _groups; }

    int MaxNumberPerRow() const { return _maxNumberPerRow; }

    int MaxNumberPerColumn() const { return _maxNumberPerColumn; }

    template <class Self = CellResourceGroupPlacementSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_groups", &Self::_groups, kAuthored),
                          Field("_maxNumberPerRow", &Self::_maxNumberPerRow, kAuthored),
                          Field("_maxNumberPerColumn", &Self::_maxNumberPerColumn, kAuthored)};
    }

private:
    std::vector<CellResourceGroupPlacementEntry> _groups;
    // Both limits start at 100 and stay there unless the data or Init sets them.
    int _maxNumberPerRow = 100;
    int _maxNumberPerColumn = 100;
};

// Data only: no operation reads it.
class SettingsRecords::MineField {
public:
    const std::vector<int>& List() const { return _list; }

    template <class Self = MineField>
    static constexpr auto Fields() {
        // A record with a single member still returns a tuple, the form the other tables have.
        return std::tuple{Runtime::Field("_list", &Self::_list, kAuthored)};
    }

private:
    std::vector<int> _list;
};

// A chest that a mine can offer. GetRandomSpecialContentChest first narrows the mine's list by
// type and then draws by weight.
class SettingsRecords::SpecialContentChest {
public:
    // The VIP chest of the first VIP visit.
    static SpecialContentChest CreateFirstVipChest();

    MineSpecialContentType Type() const { return _type; }

    const std::string& ChestId() const { return _chestId; }

    const ResourceSet& UnlockPrice() const { return _unlockPrice; }

    bool UnlockByVideo() const { return _unlockByVideo; }

    // Compared only with chests of the same type in the same mine, because the draw filters by
    // type first.
    float Weight() const { return _weight; }

    template <class Self = SpecialContentChest>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type, kAuthored),
                          Field("_chestId", &Self::_chestId, kAuthored),
                          Field("_unlockPrice", &Self::_unlockPrice, kAuthored),
                          Field("_unlockByVideo", &Self::_unlockByVideo, kAuthored),
                          Field("_weight", &Self::_weight, kAuthored)};
    }

private:
    // A chest with no authored type stays Empty, so a draw for another type passes it over.
    MineSpecialContentType _type = MineSpecialContentType::Empty;
    std::string _chestId;
    ResourceSet _unlockPrice;
    bool _unlockByVideo = false;
    // Starts at 1, unlike the 0 of a resource entry, so chests that leave the weight out are
    // equally likely among themselves.
    float _weight = 1;
};

// Ties one tool to the rates at which it is exchanged. GetToolExhcangeRates stops at the first
// container of a tool, so all the rates of a tool belong in one container.
class SettingsRecords::MineMiniGameToolExchangeContainer {
public:
    ResourceType ToolType() const { return _toolType; }

    const std::vector<ResourceItemExchangeRate>& ExchangeRates() const { return _exchangeRates; }

    template <class Self = MineMiniGameToolExchangeContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_toolType", &Self::_toolType, kAuthored),
                          Field("_exchangeRates", &Self::_exchangeRates, kAuthored)};
    }

private:
    ResourceType _toolType = ResourceType::Money;
    std::vector<ResourceItemExchangeRate> _exchangeRates;
};

// GetDistanceReward picks these by their position in the list, not by `_distance`, so the authored
// order decides which reward comes next.
class SettingsRecords::MineMiniGameDistanceReward {
public:
    // When the list loops, the same record comes back with the same distance. A caller that needs
    // the total distance of a repeated reward cannot read it from here.
    int Distance() const { return _distance; }

    const std::vector<ResourceSet>& Reward() const { return _reward; }

    template <class Self = MineMiniGameDistanceReward>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_distance", &Self::_distance, kAuthored),
                          Field("_reward", &Self::_reward, kAuthored)};
    }

private:
    int _distance = 0;
    // A list, so one distance can grant several resource sets.
    std::vector<ResourceSet> _reward;
};

// One shape shared by the explosion, drill and motion shakes of the section, each authored
// separately.
class SettingsRecords::MineMiniGameCameraShakeSettings {
public:
    int Count() const { return _count; }

    float Amplitude() const { return _amplitude; }

    float Time() const { return _time; }

    template <class Self = MineMiniGameCameraShakeSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_count", &Self::_count, kAuthored),
                          Field("_amplitude", &Self::_amplitude, kAuthored),
                          Field("_time", &Self::_time, kAuthored)};
    }

private:
    // With nothing authored all three values stay 0.
    int _count = 0;
    float _amplitude = 0;
    float _time = 0;
};

// The resource groups and placements a live event adds to the mines.
class SettingsRecords::GameEventResourceGroupSettings {
public:
    // Compared exactly with the id that IActiveGameEvent reports. Several records may carry the
    // same id, and then all of them apply.
    const std::string& EventId() const { return _eventId; }

    // Reaches a mine only if that mine sets `_useGameEventResourceGroups`.
    const std::vector<CellResourceGroup>& CellResourceGroups() const { return _cellResourceGroups; }

    // Governed by a different switch, `_useGameEventPlacementData`. A mine can therefore take an
    // event's groups without its placements, or the reverse.
    const std::vector<CellResourceGroupPlacementEntry>& EventPlacementEntries() const {
        return _eventPlacementEntries;
    }

    template <class Self = GameEventResourceGroupSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_eventId", &Self::_eventId, kAuthored),
            Field("_cellResourceGroups", &Self::_cellResourceGroups, kAuthored),
            Field("_eventPlacementEntries", &Self::_eventPlacementEntries, kAuthored)};
    }

private:
    std::string _eventId;
    std::vector<CellResourceGroup> _cellResourceGroups;
    std::vector<CellResourceGroupPlacementEntry> _eventPlacementEntries;
};

// The settings of one mine.
class SettingsRecords::MineMiniGameSettingsData {
public:
    // The key by which GetMiniGameSettings finds the mine and by which the view section finds its
    // colours; it has to be the same text in both.
    const std::string& GetMiniGameId() const { return _mineMiniGameid; }

    int DistanceToInterstitial() const { return _distanceToInterstitial; }

    // Zero and negative distances both mean that there is none, so test this before using the
    // distance.
    bool HasInterstitialDistance() const { return _distanceToInterstitial > 0; }

    // GetCellResourceGroupsWithKnownResources does not consult this flag; it filters the mine's
    // groups either way.
    bool HideUnavailableResources() const { return _hideUnavailableResources; }

    int MiniGameVipChestEveryChunk() const { return _miniGameVipChestEveryChunk; }

    MineSkinType MineMiniGameSkinType() const { return _mineMiniGameSkinType; }

    // The groups as authored, without event groups, filtering or fall-back. For the merged list
    // call GetCellResourceGroupsWithKnownResources.
    const std::vector<CellResourceGroup>& CellResourceGroups() const { return _cellResourceGroups; }

    // `_fields` (the name Fields() is the record's member table).
    const std::vector<MineField>& FieldList() const { return _fields; }

    const std::vector<std::string>& FirstField() const { return _firstField; }

    const std::string& FallbackChunk() const { return _fallbackChunk; }

    // The plain list, without the looping. An index past its end has to go through
    // GetDistanceReward.
    const std::vector<MineMiniGameDistanceReward>& DistanceRewards() const {
        return _distanceRewards;
    }

    // Looks the name up in `_deprecatedChunks`, so retiring a chunk is a change of data, not of
    // code.
    bool IsDeprecatedChunk(std::string_view name) const;

    // One chest of the type drawn by weight with a generator seeded with `seed`, so a seed always
    // gives the same chest; null, with a warning, when no chest has the type.
    const SpecialContentChest* GetRandomSpecialContentChest(MineSpecialContentType type,
                                                            int seed) const;

    // The loaded view settings' colour scheme of this mine's chests of the type; null when
    // either is missing.
    const ChestLootScreenColorSchemeReference*
    GetSpecialContentChestColorColorScheme(MineSpecialContentType type) const;

    // Reward `index` while it lies in the list; after it the last `_distanceRewardLoop` rewards
    // repeat in order. Null, with a warning, without rewards or for a loop length outside
    // 1 to the number of rewards.
    const MineMiniGameDistanceReward* GetDistanceReward(int index) const;

    // A new placement with this mine's groups, plus the active event's placement entries when
    // the mine takes them and an event is active.
    CellResourceGroupPlacementSettings CellResourceGroupPlacement() const;

    // The active event's groups whole (every event's in the editor), then this mine's groups
    // with only the resources the player knows (the tools and common fossils always count as
    // known); a group left empty takes the fall-back group's resources and importance.
    std::vector<CellResourceGroup>
    GetCellResourceGroupsWithKnownResources(bool isEditorContainer) const;

    // Appends to `problems` without clearing it, so one list can gather the findings of several
    // mines. It reports a loop length that would leave GetDistanceReward without an answer past
    // the end of a list that has rewards.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    template <class Self = MineMiniGameSettingsData>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The first key is spelled with a small "id", as its member is. The spelling is part of
        // the data format, so correcting it here alone would lose the authored ids.
        return std::tuple{
            Field("_mineMiniGameid", &Self::_mineMiniGameid, kAuthored),
            Field("_useGameEventPlacementData", &Self::_useGameEventPlacementData, kAuthored),
            Field("_useGameEventResourceGroups", &Self::_useGameEventResourceGroups, kAuthored),
            Field("_mineMiniGameSkinType", &Self::_mineMiniGameSkinType, kAuthored),
            Field("_cellResourceGroups", &Self::_cellResourceGroups, kAuthored),
            Field("_fallbackResourceGroup", &Self::_fallbackResourceGroup, kAuthored),
            Field("_cellResourceGroupPlacementSettings", &Self::_cellResourceGroupPlacementSettings,
                  kAuthored),
            Field("_fields", &Self::_fields, kAuthored),
            Field("_firstField", &Self::_firstField, kAuthored),
            Field("_deprecatedChunks", &Self::_deprecatedChunks, kAuthored),
            Field("_fallbackChunk", &Self::_fallbackChunk, kAuthored),
            Field("_specialContentChests", &Self::_specialContentChests, kAuthored),
            Field("_distanceRewards", &Self::_distanceRewards, kAuthored),
            Field("_distanceRewardLoop", &Self::_distanceRewardLoop, kAuthored),
            Field("_distanceToInterstitial", &Self::_distanceToInterstitial, kAuthored),
            Field("_miniGameVipChestEveryChunk", &Self::_miniGameVipChestEveryChunk, kAuthored),
            Field("_hideUnavailableResources", &Self::_hideUnavailableResources, kAuthored),
        };
    }

private:
    // The same text as the section's `_defaultMinigameId`, so with nothing authored the default id
    // still finds an entry that left its id out.
    std::string _mineMiniGameid = "mine_mini_game";
    // Both event switches start off: a mine ignores live events until its data opts in.
    bool _useGameEventPlacementData = false;
    bool _useGameEventResourceGroups = false;
    MineSkinType _mineMiniGameSkinType = MineSkinType::Snow;
    std::vector<CellResourceGroup> _cellResourceGroups;
    // Its resources and importance stand in for a group left empty by the filter; its name is not
    // used.
    CellResourceGroup _fallbackResourceGroup;
    CellResourceGroupPlacementSettings _cellResourceGroupPlacementSettings;
    std::vector<MineField> _fields;
    std::vector<std::string> _firstField;
    std::vector<std::string> _deprecatedChunks;
    std::string _fallbackChunk;
    std::vector<SpecialContentChest> _specialContentChests;
    std::vector<MineMiniGameDistanceReward> _distanceRewards;
    // A loop of 1 repeats the last reward: with 5 rewards, index 7 gives 5 - 1 + 2 % 1 = 4, the
    // final entry.
    int _distanceRewardLoop = 1;
    // Zero is the "none" case of HasInterstitialDistance.
    int _distanceToInterstitial = 0;
    int _miniGameVipChestEveryChunk = 10;
    bool _hideUnavailableResources = false;
};

// The section with the rules common to all mines, plus the list of the mines themselves. Common
// rules are answered here; for anything that belongs to one mine, get its record from
// GetMiniGameSettings first.
class SettingsRecords::MineMiniGameSettings {
public:
    // The bare switch. Whether the player can enter also depends on the unlock mission, which
    // IsMineMiniGameAvailable checks as well.
    bool MineMiniGameEnabled() const { return _mineMiniGameEnabled; }

    // An id, not a record: pass it to GetMiniGameSettings and expect null if no mine carries it.
    const std::string& DefaultMinigameId() const { return _defaultMinigameId; }

    const std::vector<ResourceSet>& InitialToolCounts() const { return _initialToolCounts; }

    const SpecialContentChest& FirstVipChest() const { return _firstVipChest; }

    // Applied only by GetPickaxeToolCountLimit, for a VIP with PicksCapacity set; the other
    // accessors return unmultiplied values.
    int PickaxeToolCountMultiplier() const { return _pickaxeToolCountMultiplier; }

    // Used as a divisor of the regeneration time, so a larger value means a shorter wait.
    int PickaxeToolMineMultiplier() const { return _pickaxeToolMineMultiplier; }

    bool BonusPickaxeToolOnPurchase() const { return _bonusPickaxeToolOnPurchase; }

    int MaxResourceIconCountInRewardVfx() const { return _maxResourceIconCountInRewardVfx; }

    float ExplosionRadius() const { return _explosionRadius; }

    const MineMiniGameCameraShakeSettings& ExplosionShakeSettings() const {
        return _explosionShakeSettings;
    }

    const MineMiniGameCameraShakeSettings& DrillShakeSettings() const {
        return _drillShakeSettings;
    }

    const MineMiniGameCameraShakeSettings& MotionShakeSettings() const {
        return _motionShakeSettings;
    }

    float FieldTransitionTime() const { return _fieldTransitionTime; }

    bool PickaxeToolAutoSelect() const { return _pickaxeToolAutoSelect; }

    bool PickaxeToolAutoSelectIfEmpty() const { return _pickaxeToolAutoSelectIfEmpty; }

    const BaseNotEnoughScreenSettings& NotEnoughSettings() const { return _notEnoughSettings; }

    // Read where the game shows VIP content; the VIP bonuses below do not consult it.
    bool MineMiniGameVipEnabled() const { return _mineMiniGameVipEnabled; }

    // The raw bits, which may hold several bonuses: 9 means PicksCapacity and RestoreSpeed. Test
    // one with IsVipBonusEnabled, since comparing for equality would miss such combinations.
    MinerVipBonusType VipBonusTypes() const { return _vipBonusTypes; }

    // The mines read this list through GameSettings::Get(), not from the section they sit in. A
    // section built separately therefore does not lend its event groups to its own mines.
    const std::vector<GameEventResourceGroupSettings>& EventResourceGroups() const {
        return _eventResourceGroups;
    }

    const ChestLootScreenColorSchemeReference& DistantRewardChestColorScheme() const {
        return _distantRewardChestColorScheme;
    }

    // Ids are not checked for duplicates here; a lookup returns the first match, so a later mine
    // with the same id is reached only by walking this list.
    const std::vector<MineMiniGameSettingsData>& MineMiniGameSettingsCollection() const {
        return _mineMiniGameSettingsCollection;
    }

    // False when disabled; else true without an unlock mission, or whether the save completed it.
    bool IsMineMiniGameAvailable() const;

    // The health of the first entry of the type; 0 without one.
    int GetCellHealth(MineCellType type) const;

    // The base limit, or its multiple when `vip` is true and PicksCapacity is among the bonus
    // types. Either condition alone leaves the base.
    int GetPickaxeToolCountLimit(bool vip) const;

    // Returns a float because the shortened time need not be whole, although the authored time is
    // in whole minutes.
    float GetPickaxeToolMineTimeInMinutes(bool isVip) const;

    // Whether the bonus types share a bit with `type`.
    bool IsVipBonusEnabled(MinerVipBonusType type) const {
        // A combined argument passes when any one of its bits is set: with bonus types 9, asking
        // for 3 gives 9 & 3 = 1, so true. Asking for None gives false whatever is set.
        return (_vipBonusTypes & type) != MinerVipBonusType::None;
    }

    // The rates of the first container of the tool; null without one.
    const std::vector<ResourceItemExchangeRate>* GetToolExhcangeRates(ResourceType toolType) const;

    // A candidate by weight, counted uniformly from its minimum to its maximum; none, with a
    // warning, without candidates.
    std::optional<ResourceSet> GetMineMiniGameVipDailyReward() const;
    // Picks the candidate with the caller's source; the overload without arguments passes the
    // shared one.
    std::optional<ResourceSet> GetMineMiniGameVipDailyReward(RandomSource& random) const;

    // The first mine of the id (exact comparison), or null.
    const MineMiniGameSettingsData* GetMiniGameSettings(std::string_view miniGameId) const;

    // Checks the mines one after another; the section adds no checks of its own members.
    void CollectDataProblems(std::vector<std::string>& problems) const;

    template <class Self = MineMiniGameSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        // The members are authored and open to remote data, except the chest colour scheme, which
        // is marked as authored but not remote. A new member needs the same choice.
        return std::tuple{
            Field("_mineMiniGameEnabled", &Self::_mineMiniGameEnabled, kAuthored),
            Field("_defaultMinigameId", &Self::_defaultMinigameId, kAuthored),
            Field("_mineMiniGameUnlockMission", &Self::_mineMiniGameUnlockMission, kAuthored),
            Field("_initialToolCounts", &Self::_initialToolCounts, kAuthored),
            Field("_cellHealthValues", &Self::_cellHealthValues, kAuthored),
            Field("_toolExchangeRates", &Self::_toolExchangeRates, kAuthored),
            Field("_firstVipChest", &Self::_firstVipChest, kAuthored),
            Field("_pickaxeToolCountLimit", &Self::_pickaxeToolCountLimit, kAuthored),
            Field("_pickaxeToolMineTimeInMinutes", &Self::_pickaxeToolMineTimeInMinutes, kAuthored),
            Field("_maxResourceIconCountInRewardVfx", &Self::_maxResourceIconCountInRewardVfx,
                  kAuthored),
            Field("_explosionRadius", &Self::_explosionRadius, kAuthored),
            Field("_explosionShakeSettings", &Self::_explosionShakeSettings, kAuthored),
            Field("_drillShakeSettings", &Self::_drillShakeSettings, kAuthored),
            Field("_motionShakeSettings", &Self::_motionShakeSettings, kAuthored),
            Field("_fieldTransitionTime", &Self::_fieldTransitionTime, kAuthored),
            Field("_pickaxeToolAutoSelect", &Self::_pickaxeToolAutoSelect, kAuthored),
            Field("_pickaxeToolAutoSelectIfEmpty", &Self::_pickaxeToolAutoSelectIfEmpty, kAuthored),
            Field("_notEnoughSettings", &Self::_notEnoughSettings, kAuthored),
            Field("_mineMiniGameVipEnabled", &Self::_mineMiniGameVipEnabled, kAuthored),
            Field("_vipBonusTypes", &Self::_vipBonusTypes, kAuthored),
            Field("_pickaxeToolCountMultiplier", &Self::_pickaxeToolCountMultiplier, kAuthored),
            Field("_pickaxeToolMineMultiplier", &Self::_pickaxeToolMineMultiplier, kAuthored),
            Field("_bonusPickaxeToolOnPurchase", &Self::_bonusPickaxeToolOnPurchase, kAuthored),
            Field("_mineMiniGameVipDailyRewards", &Self::_mineMiniGameVipDailyRewards, kAuthored),
            Field("_eventResourceGroups", &Self::_eventResourceGroups, kAuthored),
            Field("_distantRewardChestColorScheme", &Self::_distantRewardChestColorScheme,
                  kAuthoredNotRemote),
            Field("_mineMiniGameSettingsCollection", &Self::_mineMiniGameSettingsCollection,
                  kAuthored),
        };
    }

private:
    bool _mineMiniGameEnabled = true;
    std::string _defaultMinigameId = "mine_mini_game";
    // Has no accessor: it is read only by IsMineMiniGameAvailable, which treats an empty id as no
    // lock.
    std::string _mineMiniGameUnlockMission;
    std::vector<ResourceSet> _initialToolCounts;
    // One entry per cell type is enough, as the first match wins. A type left out has health 0.
    std::vector<CellHealthContainer> _cellHealthValues;
    std::vector<MineMiniGameToolExchangeContainer> _toolExchangeRates;
    SpecialContentChest _firstVipChest;
    // The limit before any VIP bonus; GetPickaxeToolCountLimit is the way to read it.
    int _pickaxeToolCountLimit = 100;
    // Whole minutes before any VIP bonus. With the defaults and RestoreSpeed set, a VIP waits 1.5
    // of them.
    int _pickaxeToolMineTimeInMinutes = 3;
    int _maxResourceIconCountInRewardVfx = 5;
    float _explosionRadius = 2;
    MineMiniGameCameraShakeSettings _explosionShakeSettings;
    MineMiniGameCameraShakeSettings _drillShakeSettings;
    MineMiniGameCameraShakeSettings _motionShakeSettings;
    float _fieldTransitionTime = 0.8f;
    bool _pickaxeToolAutoSelect = false;
    bool _pickaxeToolAutoSelectIfEmpty = true;
    BaseNotEnoughScreenSettings _notEnoughSettings;
    bool _mineMiniGameVipEnabled = true;
    // No bonus is active until the data sets one, so the multipliers below have no effect by
    // default.
    MinerVipBonusType _vipBonusTypes = MinerVipBonusType::None;
    int _pickaxeToolCountMultiplier = 2;
    int _pickaxeToolMineMultiplier = 2;
    bool _bonusPickaxeToolOnPurchase = true;
    // Reached only through GetMineMiniGameVipDailyReward, which gives none while the list is
    // empty.
    std::vector<CellResourceGroupEntry> _mineMiniGameVipDailyRewards;
    std::vector<GameEventResourceGroupSettings> _eventResourceGroups;
    ChestLootScreenColorSchemeReference _distantRewardChestColorScheme;
    std::vector<MineMiniGameSettingsData> _mineMiniGameSettingsCollection;
};

// Pairs a chest type with a colour scheme. The first pair of a type is the one used, so a second
// for the same type has no effect on the lookup.
class SettingsRecords::SpecialContentChestColorColorScheme {
public:
    MineSpecialContentType Type() const { return _type; }

    const ChestLootScreenColorSchemeReference& ChestColorScheme() const {
        return _chestColorScheme;
    }

    template <class Self = SpecialContentChestColorColorScheme>
    static constexpr auto Fields() {
        using Runtime::Field;
        // All tables of the view records use the not-remote flag, unlike those of the game-play
        // records above.
        return std::tuple{Field("_type", &Self::_type, kAuthoredNotRemote),
                          Field("_chestColorScheme", &Self::_chestColorScheme, kAuthoredNotRemote)};
    }

private:
    MineSpecialContentType _type = MineSpecialContentType::Empty;
    ChestLootScreenColorSchemeReference _chestColorScheme;
};

// The colours of one mine's chests, kept apart from the mine's own record and joined to it by
// `_minigameId`. A mine without an entry here gets no scheme, which callers see as null.
class SettingsRecords::MineMiniGameSpecialContentViewSettings {
public:
    const std::string& MinigameId() const { return _minigameId; }

    const std::vector<SpecialContentChestColorColorScheme>& SchemesOfChests() const {
        return _specialContentChestColorColorSchemes;
    }

    template <class Self = MineMiniGameSpecialContentViewSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_minigameId", &Self::_minigameId, kAuthoredNotRemote),
                          Field("_specialContentChestColorColorSchemes",
                                &Self::_specialContentChestColorColorSchemes, kAuthoredNotRemote)};
    }

private:
    std::string _minigameId;
    std::vector<SpecialContentChestColorColorScheme> _specialContentChestColorColorSchemes;
};

// The start of the colour lookup: mine id to view entry, then chest type to scheme.
// GetSpecialContentChestColorColorScheme walks both steps and gives null when either fails.
class SettingsRecords::MineMiniGameViewSettings {
public:
    // The first entry of the mine id, or null.
    const MineMiniGameSpecialContentViewSettings*
    GetSpecianContentViewSetting(std::string_view minigameId) const;

    template <class Self = MineMiniGameViewSettings>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_specialContentViewSettings",
                                         &Self::_specialContentViewSettings, kAuthoredNotRemote)};
    }

private:
    // Searched from the front, so the order matters only where two entries share a mine id.
    std::vector<MineMiniGameSpecialContentViewSettings> _specialContentViewSettings;
};

// The sections' conversions compile in the .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::MineMiniGameSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettingsRecords::MineMiniGameViewSettings);

}  // namespace Game
