/*
 * Answers the mine game's questions from its settings: which chest, reward, resource groups, tool
 * limits or colours apply. A caller finds a mine by id in the section and then asks that mine,
 * which reaches back through GameSettings::Get() for the event groups and chest colours stored
 * outside it. The active event, the known resources and the mission progress are queried at the
 * time of the call, so the same data can give different answers later. Lookups return pointers
 * into the settings, while the merged placement and group lists are new copies.
 */
#include "settings/mine_mini_game_settings.h"

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/first_match.h"
#include "settings/game_settings.h"
#include "settings/random_by_weight.h"
#include "settings/random_inclusive.h"
#include "settings/save_queries.h"
#include "settings/seeded_random.h"

namespace Game {

namespace {

// Folds two cases into one empty result: no event source registered, and a source that reports no
// active event.
std::optional<std::string> ActiveEventId() {
    const IActiveGameEvent* events = IActiveGameEvent::Current();
    return events != nullptr ? events->ActiveEventId() : std::nullopt;
}

}  // namespace

GameSettings::CellResourceGroup GameSettings::CellResourceGroup::Create(
    std::string name, std::vector<CellResourceGroupEntry> resources, bool important) {
    CellResourceGroup group;
    group._name = std::move(name);
    group._resources = std::move(resources);
    group._important = important;
    return group;
}

GameSettings::SpecialContentChest GameSettings::SpecialContentChest::CreateFirstVipChest() {
    SpecialContentChest chest;
    // The other members keep their initial values: weight 1, no unlocking by video and a
    // default-constructed price.
    chest._type = MineSpecialContentType::VipChest;
    chest._chestId = "first_vip_chest";
    return chest;
}

bool GameSettings::MineMiniGameSettingsData::IsDeprecatedChunk(std::string_view name) const {
    return ListContains(_deprecatedChunks, name);
}

const GameSettings::SpecialContentChest*
GameSettings::MineMiniGameSettingsData::GetRandomSpecialContentChest(MineSpecialContentType type,
                                                                     int seed) const {
    // Candidates keep the authored order, so reordering or adding chests of a type can change
    // which one a given seed picks.
    std::vector<const SpecialContentChest*> candidates;
    for (const SpecialContentChest& chest : _specialContentChests) {
        if (chest.Type() == type) {
            candidates.push_back(&chest);
        }
    }
    // Returning here keeps the weighted draw from running on an empty list.
    if (candidates.empty()) {
        Runtime::Console::LogWarning("Mine \"" + _mineMiniGameid
                                     + "\" has no special chest of type "
                                     + std::to_string(static_cast<int>(type)) + ".");
        return nullptr;
    }
    // Going through 32 unsigned bits stops a negative seed from being sign-extended: -1 becomes
    // 4294967295, not the largest 64-bit value.
    SeededRandom random(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
    return Helpers::RandomElementByWeight(candidates, random,
                                          [](const SpecialContentChest* c) { return c->Weight(); });
}

const ChestLootScreenColorSchemeReference*
GameSettings::MineMiniGameSettingsData::GetSpecialContentChestColorColorScheme(
    MineSpecialContentType type) const {
    // The colours live in a separate view section, joined to this mine by its id; the result
    // points into that section.
    const MineMiniGameSpecialContentViewSettings* view =
        GameSettings::Get().MineMiniGameContentViewSettings().GetSpecianContentViewSetting(
            _mineMiniGameid);
    if (view == nullptr) {
        return nullptr;
    }
    const SpecialContentChestColorColorScheme* scheme = FirstMatch(
        view->SchemesOfChests(), [type](const auto& entry) { return entry.Type() == type; });
    return scheme != nullptr ? &scheme->ChestColorScheme() : nullptr;
}

const GameSettings::MineMiniGameDistanceReward*
GameSettings::MineMiniGameSettingsData::GetDistanceReward(int index) const {
    const int count = static_cast<int>(_distanceRewards.size());
    const int loop = _distanceRewardLoop;
    if (index >= 0 && index < count) {
        return &_distanceRewards[static_cast<std::size_t>(index)];
    }
    // The loop length matters only past the end of the list, so an index inside it works even with
    // a bad loop. With no rewards one of the loop tests must hold, so the modulo below never
    // divides by zero.
    if (index < 0 || loop < 1 || loop > count) {
        Runtime::Console::LogWarning("Mine \"" + _mineMiniGameid + "\" has no distance reward "
                                     + std::to_string(index) + " (" + std::to_string(count)
                                     + " rewards, loop " + std::to_string(loop) + ").");
        return nullptr;
    }
    // With 5 rewards and a loop of 2, index 5 gives 5 - 2 + 0 = 3, index 6 gives 4 and index 7
    // gives 3 again.
    return &_distanceRewards[static_cast<std::size_t>(count - loop + (index - count) % loop)];
}

GameSettings::CellResourceGroupPlacementSettings
GameSettings::MineMiniGameSettingsData::CellResourceGroupPlacement() const {
    // Built as a separate object so that appending event entries never alters the stored settings;
    // repeated calls start again from the mine's own groups.
    CellResourceGroupPlacementSettings placement;
    placement.Init(_cellResourceGroupPlacementSettings.MaxNumberPerRow(),
                   _cellResourceGroupPlacementSettings.MaxNumberPerColumn());
    placement.EditGroups() = _cellResourceGroupPlacementSettings.Groups();
    if (!_useGameEventPlacementData) {
        return placement;
    }
    if (const std::optional<std::string> eventId = ActiveEventId()) {
        for (const GameEventResourceGroupSettings& event :
             GameSettings::Get().GetMineMiniGameSettings().EventResourceGroups()) {
            // The scan goes on after a match, so several records with the same event id all add
            // their entries, in authored order.
            if (event.EventId() == *eventId) {
                placement.EditGroups().insert(placement.EditGroups().end(),
                                              event.EventPlacementEntries().begin(),
                                              event.EventPlacementEntries().end());
            }
        }
    }
    return placement;
}

std::vector<GameSettings::CellResourceGroup>
GameSettings::MineMiniGameSettingsData::GetCellResourceGroupsWithKnownResources(
    bool isEditorContainer) const {
    std::vector<CellResourceGroup> groups;
    if (_useGameEventResourceGroups) {
        // In the editor the id stays empty on purpose. The tests below check `isEditorContainer`
        // first, so the empty optional is not dereferenced.
        const std::optional<std::string> eventId =
            isEditorContainer ? std::nullopt : ActiveEventId();
        if (isEditorContainer || eventId) {
            for (const GameEventResourceGroupSettings& event :
                 GameSettings::Get().GetMineMiniGameSettings().EventResourceGroups()) {
                if (!isEditorContainer && event.EventId() != *eventId) {
                    continue;
                }
                for (const CellResourceGroup& group : event.CellResourceGroups()) {
                    // Event groups are copied without the known-resource filter; one with no
                    // resources is left out, as it gets no fall-back.
                    if (!group.Resources().empty()) {
                        groups.push_back(group);
                    }
                }
            }
        }
    }
    const IKnownResourcesQuery& known = IKnownResourcesQuery::Current();
    auto isKnown = [&known](ResourceType type) {
        // These four types pass without asking the query, so they stay in a group whatever the
        // query says of them.
        return type == ResourceType::MineMiniGameToolDrill
               || type == ResourceType::MineMiniGameToolPickaxe
               || type == ResourceType::MineMiniGameToolDynamite
               || type == ResourceType::FossilCommon || known.IsResourceKnown(type);
    };
    for (const CellResourceGroup& group : _cellResourceGroups) {
        std::vector<CellResourceGroupEntry> kept;
        for (const CellResourceGroupEntry& entry : group.Resources()) {
            if (isKnown(entry.Type())) {
                kept.push_back(entry);
            }
        }
        // Each of the mine's groups yields one result under its own name, filled or not. If a
        // group holds two resources and neither is known, it keeps its name but takes the
        // fall-back's resources as they stand.
        groups.push_back(
            kept.empty()
                ? CellResourceGroup::Create(group.Name(), _fallbackResourceGroup.Resources(),
                                            _fallbackResourceGroup.Important())
                : CellResourceGroup::Create(group.Name(), std::move(kept), group.Important()));
    }
    return groups;
}

void GameSettings::MineMiniGameSettingsData::CollectDataProblems(
    std::vector<std::string>& problems) const {
    const int count = static_cast<int>(_distanceRewards.size());
    // Mirrors the loop test in GetDistanceReward and must change with it. A mine without rewards
    // is not reported; 5 rewards with a loop of 6 are.
    if (count > 0 && (_distanceRewardLoop < 1 || _distanceRewardLoop > count)) {
        problems.push_back("MineMiniGameSettings: mine \"" + _mineMiniGameid
                           + "\" has a _distanceRewardLoop outside 1 to " + std::to_string(count));
    }
}

bool GameSettings::MineMiniGameSettings::IsMineMiniGameAvailable() const {
    // Short-circuiting means the mission query is reached only when the game is enabled and a
    // mission is named.
    return _mineMiniGameEnabled
           && (_mineMiniGameUnlockMission.empty()
               || IMissionProgressQuery::Current().IsMissionCompleted(_mineMiniGameUnlockMission));
}

int GameSettings::MineMiniGameSettings::GetCellHealth(MineCellType type) const {
    const CellHealthContainer* health =
        FirstMatch(_cellHealthValues, [type](const auto& entry) { return entry.Type() == type; });
    return health != nullptr ? health->Count() : 0;
}

int GameSettings::MineMiniGameSettings::GetPickaxeToolCountLimit(bool vip) const {
    // Needs both the caller's VIP state and the bonus bit. With the defaults and the bit set, a
    // VIP gets 100 * 2 = 200.
    return vip && IsVipBonusEnabled(MinerVipBonusType::PicksCapacity)
               ? _pickaxeToolCountLimit * _pickaxeToolCountMultiplier
               : _pickaxeToolCountLimit;
}

float GameSettings::MineMiniGameSettings::GetPickaxeToolMineTimeInMinutes(bool isVip) const {
    // The multiplier speeds up regeneration, so it divides the time. The casts keep fractions: 3
    // minutes over 2 is 1.5, where integer division would give 1.
    return isVip && IsVipBonusEnabled(MinerVipBonusType::RestoreSpeed)
               ? static_cast<float>(_pickaxeToolMineTimeInMinutes)
                     / static_cast<float>(_pickaxeToolMineMultiplier)
               : static_cast<float>(_pickaxeToolMineTimeInMinutes);
}

const std::vector<ResourceItemExchangeRate>*
GameSettings::MineMiniGameSettings::GetToolExhcangeRates(ResourceType toolType) const {
    const MineMiniGameToolExchangeContainer* tool = FirstMatch(
        _toolExchangeRates, [toolType](const auto& entry) { return entry.ToolType() == toolType; });
    return tool != nullptr ? &tool->ExchangeRates() : nullptr;
}

std::optional<ResourceSet>
GameSettings::MineMiniGameSettings::GetMineMiniGameVipDailyReward(RandomSource& random) const {
    // Checked before the weighted draw, which needs at least one candidate.
    if (_mineMiniGameVipDailyRewards.empty()) {
        Runtime::Console::LogWarning("The mine game has no VIP daily rewards to draw from.");
        return std::nullopt;
    }
    const CellResourceGroupEntry& entry = Helpers::RandomElementByWeight(
        _mineMiniGameVipDailyRewards, random, [](const auto& e) { return e.Weight(); });
    return ResourceSet::Create(entry.Type(), RandomInclusive(entry.CountMin(), entry.CountMax()));
}

std::optional<ResourceSet>
GameSettings::MineMiniGameSettings::GetMineMiniGameVipDailyReward() const {
    return GetMineMiniGameVipDailyReward(Helpers::SharedRandom());
}

const GameSettings::MineMiniGameSettingsData*
GameSettings::MineMiniGameSettings::GetMiniGameSettings(std::string_view miniGameId) const {
    return FirstMatch(_mineMiniGameSettingsCollection, [miniGameId](const auto& mine) {
        return mine.GetMiniGameId() == miniGameId;
    });
}

void GameSettings::MineMiniGameSettings::CollectDataProblems(
    std::vector<std::string>& problems) const {
    // Problems are appended in the order of the mines, after whatever the caller's list already
    // holds.
    for (const MineMiniGameSettingsData& mine : _mineMiniGameSettingsCollection) {
        mine.CollectDataProblems(problems);
    }
}

const GameSettings::MineMiniGameSpecialContentViewSettings*
GameSettings::MineMiniGameViewSettings::GetSpecianContentViewSetting(
    std::string_view minigameId) const {
    return FirstMatch(_specialContentViewSettings,
                      [minigameId](const auto& view) { return view.MinigameId() == minigameId; });
}

// The flattening forwarders of GameSettings.

const GameSettings::MineMiniGameSettings& GameSettings::GetMineMiniGameSettings() const {
    return Section(_mineMiniGameSettings, "_mineMiniGameSettings");
}

const GameSettings::MineMiniGameViewSettings&
GameSettings::MineMiniGameContentViewSettings() const {
    return Section(_mineMiniGameContentViewSettings, "_mineMiniGameContentViewSettings");
}

// These expansions pair with the ELSEWHERE declarations in the header; the enum lists below must
// name the same enumerators as the enums there.
RUNTIME_RECORD_CONVERSIONS(GameSettings::MineMiniGameSettings)
RUNTIME_RECORD_CONVERSIONS(GameSettings::MineMiniGameViewSettings)

RUNTIME_ENUM_MEMBERS(MineSkinType, Snow, Sand)

RUNTIME_ENUM_MEMBERS(MinerVipBonusType, None, PicksCapacity, FreeBoosters, FreeChests, RestoreSpeed)

}  // namespace Game
