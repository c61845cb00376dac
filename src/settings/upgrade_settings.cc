/*
 * Answers lookups on the upgrade settings: the value, price and build time of a level, the types
 * an island offers, and the upgrades that block another one. Most lookups scan a descriptor list
 * in its stored order and take the first match, so list order decides between competing entries. A
 * lookup for one object tries entries that name its id before it falls back to an entry for the
 * whole type. The only state outside the settings object is one process-wide pointer to the loaded
 * island's controls, which the island type lookup reads.
 */
#include "settings/upgrade_settings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings_fwd.h"

namespace Game {

namespace {

// Compares with ==, so a list of strings can be searched for a string_view without building a
// temporary string.
template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The first descriptor of the type listing `id`, or, for an empty id, the first generic one.
template <class Descriptor>
const Descriptor* FirstMatch(const std::vector<Descriptor>& descriptors, UpgradeType type,
                             std::string_view id) {
    for (const Descriptor& descriptor : descriptors) {
        // A non-empty id never matches a generic descriptor here, so callers that want the
        // fallback must ask for it separately through Generic.
        if (descriptor.UpgradeType() == type
            && (id.empty() ? descriptor.Ids().empty() : Contains(descriptor.Ids(), id))) {
            return &descriptor;
        }
    }
    return nullptr;
}

template <class Descriptor>
const Descriptor* Generic(const std::vector<Descriptor>& descriptors, UpgradeType type) {
    return FirstMatch(descriptors, type, {});
}

// Returns a reference to the static pointer itself, which lets Current read and SetCurrent write
// the same slot. The pointer does not own the controls.
const ILoadedIslandUpgradeControls*& LoadedIslandControls() {
    static const ILoadedIslandUpgradeControls* controls = nullptr;
    return controls;
}

}  // namespace

float UpgradeEconomyDescriptor::GetValue(int level) const {
    if (level <= 0 || _values.empty()) {
        return 0;
    }
    const auto count = static_cast<int>(_values.size());
    const int beyond = level - count;
    double value;
    // Level 1 is the first value. For values 1, 1.5, 2.5 and level 5, `beyond` is 2 and the result
    // is 2.5 + 2 * (2.5 - 1.5) = 4.5. With only one or two values the last one repeats instead.
    if (count >= 3 && beyond >= 1) {
        const double last = _values[static_cast<std::size_t>(count - 1)];
        value = last + beyond * (last - _values[static_cast<std::size_t>(count - 2)]);
    } else {
        value = _values[static_cast<std::size_t>(std::min(level - 1, count - 1))];
    }
    // nearbyint follows the current rounding mode, which by default sends halves to the even
    // neighbour: 0.125 becomes 12.5, then 12, then 0.12.
    return static_cast<float>(std::nearbyint(value * 100) / 100);
}

const std::vector<ResourceSet>& UpgradeEconomyDescriptor::GetPrice(int level) const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::vector<ResourceSet> kFree;
    if (_priceLists.empty()) {
        return kFree;
    }
    const int last = static_cast<int>(_priceLists.size()) - 1;
    // With three lists, level 2 reads index 1 and level 9 reads index 2. Level 0 or below reads
    // the first price, whereas GetValue returns 0 there.
    return _priceLists[static_cast<std::size_t>(std::clamp(level - 1, 0, last))].PriceList();
}

bool DelayedUpgradeDescriptor::IsValid(UpgradeType type, std::string_view id) const {
    // An empty id skips this test, so a descriptor that lists ids is also valid for an empty id.
    // This differs from FirstMatch, where an empty id accepts only descriptors without ids.
    if (!id.empty() && !Contains(_ids, id)) {
        return false;
    }
    return Contains(_upgrades, type);
}

float DelayedUpgradeDescriptor::GetTime(int level) const {
    float time = 0;
    // The loop does not stop at the first match, so list order counts and sets should ascend by
    // level. With (1, 10 s) and (5, 60 s), level 3 gives 10 and level 7 gives 60; in reverse order
    // level 7 would give 10.
    for (const TimeSet& set : _timeSets) {
        if (set.Level() <= level) {
            time = set.Time();
        }
    }
    return time;
}

std::vector<UpgradeType> TownHallUpgradeLockDescriptor::GetLocksForLevel(int level) const {
    if (_levelLocks.empty()) {
        return {};
    }
    const int last = static_cast<int>(_levelLocks.size()) - 1;
    // The level is used as the index without subtracting one, so level 0 reads the first entry,
    // unlike the level lists of UpgradeEconomyDescriptor.
    return _levelLocks[static_cast<std::size_t>(std::clamp(level, 0, last))].List();
}

const ILoadedIslandUpgradeControls* ILoadedIslandUpgradeControls::Current() {
    return LoadedIslandControls();
}

void ILoadedIslandUpgradeControls::SetCurrent(const ILoadedIslandUpgradeControls* controls) {
    LoadedIslandControls() = controls;
}

int UpgradeSettings::UpgradeTypePosition(UpgradeType type) const {
    auto found = std::find(_upgradeScreenTypes.begin(), _upgradeScreenTypes.end(), type);
    return found == _upgradeScreenTypes.end()
               ? -1
               : static_cast<int>(found - _upgradeScreenTypes.begin());
}

std::vector<UpgradeType> UpgradeSettings::GetUpgradeTypes(std::string_view islandName) const {
    // all_of is true for an empty range, so an empty name counts as blank just like one made of
    // whitespace.
    const bool blank = std::all_of(islandName.begin(), islandName.end(),
                                   [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    // This early return skips the content-descriptor filter below, so the factory types come back
    // unfiltered and in their own order.
    if (_islandUpgradeTypes.empty() || blank) {
        return _upgradeFactoryTypes;
    }
    std::vector<UpgradeType> types = _islandDefaultUpgradeTypes;
    auto groupNaming =
        [this](std::string_view name) -> const SettingsRecords::IslandUpgradeTypesList* {
        for (const auto& group : _islandUpgradeTypes) {
            if (Contains(group.IslandNames(), name)) {
                return &group;
            }
        }
        return nullptr;
    };
    const SettingsRecords::IslandUpgradeTypesList* group = groupNaming(islandName);
    // Only reached without an exact match: "DistantIsland3" uses its own group if one names it,
    // and otherwise the shared one.
    if (group == nullptr && islandName.find("DistantIsland") != std::string_view::npos) {
        group = groupNaming("DistantIslands");
    }
    if (group != nullptr) {
        types.insert(types.end(), group->Types().begin(), group->Types().end());
    }
    if (const ILoadedIslandUpgradeControls* controls = ILoadedIslandUpgradeControls::Current()) {
        for (UpgradeType type : controls->UpgradeControlTypes()) {
            // Controls for types outside the factory list are ignored.
            if (Contains(_upgradeFactoryTypes, type)) {
                types.push_back(type);
            }
        }
    }
    // One entry per type that has a content descriptor, in the order of the first descriptor.
    std::vector<UpgradeType> ordered;
    for (const UpgradeContentDescriptor& content : _upgradeContentDescriptors) {
        // `types` may hold duplicates in any order, since it is only searched here. The check on
        // `ordered` is still needed because one type can have several content descriptors, one per
        // set of ids.
        if (Contains(types, content.UpgradeType()) && !Contains(ordered, content.UpgradeType())) {
            ordered.push_back(content.UpgradeType());
        }
    }
    return ordered;
}

const UpgradeEconomyDescriptor*
UpgradeSettings::GetUpgradeEconomyDescriptor(UpgradeType type, std::string_view id,
                                             bool useOverride) const {
    if (useOverride) {
        // A generic override does not apply to a non-empty id: the search moves on to the main
        // list, even if that has only a generic entry. The returned pointer refers into the
        // settings' own vector, so it must not be kept across changes to that list.
        if (const auto* found = FirstMatch(_upgradeEconomyOverrideDescriptors, type, id)) {
            return found;
        }
    }
    if (const auto* found = FirstMatch(_upgradeEconomyDescriptors, type, id)) {
        return found;
    }
    return Generic(_upgradeEconomyDescriptors, type);
}

const UpgradeContentDescriptor*
UpgradeSettings::GetUpgradeContentDescriptor(UpgradeType type, std::string_view id) const {
    if (const auto* found = FirstMatch(_upgradeContentDescriptors, type, id)) {
        return found;
    }
    return Generic(_upgradeContentDescriptors, type);
}

float UpgradeSettings::GetUpgradeTime(UpgradeType type, std::string_view id, int level) const {
    // The first list with a valid descriptor settles the answer, even when its time is 0. An
    // override whose sets start at level 5 gives 0 for level 3, and the main list is not
    // consulted.
    for (const auto* list : {&_delayedUpgradeDescriptorOverrides, &_delayedUpgradeDescriptors}) {
        const DelayedUpgradeDescriptor* chosen = nullptr;
        // The exact id is tried over the whole list before the empty one, so a specific descriptor
        // wins even if it stands later.
        for (const std::string_view candidateId : {id, std::string_view()}) {
            auto found = std::find_if(list->begin(), list->end(), [&](const auto& descriptor) {
                return descriptor.IsValid(type, candidateId);
            });
            if (found != list->end()) {
                chosen = &*found;
                break;
            }
        }
        if (chosen != nullptr) {
            return chosen->GetTime(level);
        }
    }
    return 0;
}

bool UpgradeSettings::TryGetUpgradeLocks(UpgradeType type, std::string_view id, int currentLevel,
                                         std::vector<LockedUpgradeType>& requiredUpgradeTypes,
                                         int& requiredLevel) const {
    // Both outputs are reset before any return, so results from an earlier call cannot leak
    // through.
    requiredUpgradeTypes.clear();
    requiredLevel = 0;
    if (!_upgradeLockEnabled) {
        return false;
    }
    if (_townHallUpgradeEnabled && type == UpgradeType::TownHall) {
        for (UpgradeType locked : _townHallUpgradeLockDescriptor.GetLocksForLevel(currentLevel)) {
            requiredUpgradeTypes.push_back({locked, {}});
        }
        // The town hall requires its locks at its current level, while the other types below
        // require the next one. At level 0 the list can be filled and the result still be false,
        // so callers should go by the return value.
        requiredLevel = currentLevel;
    } else {
        std::vector<const CommonUpgradeLockDescriptor*> candidates;
        for (const CommonUpgradeLockDescriptor& lock : _lockedUpgrades) {
            // The last condition matters only for the town hall when its upgrades are switched
            // off: it then gets no candidates and is never locked.
            if (lock.UpgradeType() == type && lock.FromLevel() <= currentLevel
                && (_townHallUpgradeEnabled || type != UpgradeType::TownHall)) {
                candidates.push_back(&lock);
            }
        }
        auto keep = [&](auto&& test) {
            for (const CommonUpgradeLockDescriptor* lock : candidates) {
                if (test(*lock)) {
                    requiredUpgradeTypes.push_back(lock->LockedUpgradeType());
                }
            }
        };
        if (!id.empty()) {
            keep([id](const auto& lock) { return Contains(lock.LockedIds(), id); });
        }
        // Locks without ids apply only when no lock names this id, so specific locks replace the
        // generic ones and do not add to them.
        if (requiredUpgradeTypes.empty()) {
            keep([](const auto& lock) { return lock.LockedIds().empty(); });
        }
        if (!requiredUpgradeTypes.empty()) {
            // For example, a lock with a from-level of 3 checked at level 4 applies and asks for
            // level 5.
            requiredLevel = currentLevel + 1;
        }
    }
    return !requiredUpgradeTypes.empty() && requiredLevel > 0;
}

void UpgradeSettings::CheckUpgradeDescriptors() const {
    std::string text;
    // Only the main lists are checked, so a type whose economy exists just among the overrides is
    // still reported.
    for (const auto& member : Runtime::EnumMembers<UpgradeType>()) {
        auto hasType = [&](const auto& descriptors) {
            return std::any_of(descriptors.begin(), descriptors.end(), [&](const auto& descriptor) {
                return descriptor.UpgradeType() == member.value;
            });
        };
        if (!hasType(_upgradeContentDescriptors)) {
            text += "Content descriptor not found: " + std::string(member.name) + ".\n";
        }
        if (!hasType(_upgradeEconomyDescriptors)) {
            text += "Economy descriptor not found: " + std::string(member.name) + ".\n";
        }
    }
    text += "Finished";
    Runtime::Console::Log(text);
}

RUNTIME_RECORD_CONVERSIONS(UpgradeSettings)

}  // namespace Game
