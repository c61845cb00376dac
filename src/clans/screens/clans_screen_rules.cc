/*
 * Turns a player's membership, role, levels and filter choices into tabs, message keys, level
 * options and search queries. The functions keep no state between calls; SortClanmates reorders
 * the vector it is given. The shown tabs from ClansScreenTabsFor feed ClansScreenTabAfterUpdate.
 * For the filters, ClansSearchFiltersToEdit gives the starting values, ApplyClansSearchFilters
 * turns the choices into filters, and ClansSearchQueryFor turns filters into a query.
 * ClanRequiredLevelOptions and ClanRequiredLevelAt both put the no-minimum option at index 0 when
 * it is allowed.
 */
#include "clans/screens/clans_screen_rules.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "clans/clan.h"
#include "clans/clan_user.h"
#include "clans/user_profile_records.h"
#include "platform/runtime/culture_info.h"

namespace Game::Clans {

ClansScreenTabsShown ClansScreenTabsFor(const ClansScreenRole& player) {
    const GroupUserState role = player.role.value_or(GroupUserState::Member);
    const bool owner = role == GroupUserState::Superadmin;
    const bool officer = role == GroupUserState::Admin;
    ClansScreenTabsShown shown;
    shown.activeClan = player.hasClan;
    // Without a clan the tab creates one; with a clan it edits, so it needs the owner or a
    // permitted officer.
    shown.createOrEditClan = !player.hasClan || owner || (officer && player.officerCanEditClan);
    shown.joinRequests = player.hasClan && !player.clanIsOpen
                         && (owner || (officer && player.officerCanAcceptMembers));
    return shown;
}

ClansScreenTab ClansScreenTabAfterUpdate(ClansScreenTab selected, const ClansScreenTabsShown& shown,
                                         bool hasClan, bool forceSwitch) {
    // Having no clan overrides the selection even without a forced switch, so a player on the
    // search tab lands on the create tab.
    if (forceSwitch || !hasClan) {
        return hasClan ? ClansScreenTab::ActiveClan : ClansScreenTab::CreateOnEditClan;
    }
    if ((selected == ClansScreenTab::CreateOnEditClan && !shown.createOrEditClan)
        || (selected == ClansScreenTab::JoinRequests && !shown.joinRequests)) {
        return ClansScreenTab::ActiveClan;
    }
    return selected;
}

const char* ClanJoinRefusalKey(Clan& clan, int playerLevel) {
    // The level is tested before the room, so a clan that is both full and too high reports the
    // level.
    if (const std::optional<int> required = clan.RequiredLevel();
        required && playerLevel < *required) {
        return "level_too_low_key";
    }
    if (clan.EdgeCount() >= clan.MaxCount()) {
        return "clan_full_key";
    }
    return nullptr;
}

const char* LeaveClanMessageKey(std::optional<GroupUserState> role, bool competing) {
    // Only officers get their own wording; the owner, members and an absent role share the general
    // messages.
    if (role == GroupUserState::Admin) {
        return competing ? "leave_clan_officer_regatta_key" : "leave_clan_officer_key";
    }
    return competing ? "leave_clan_regatta_desc_key" : "leave_clan_desc_key";
}

std::vector<int> ClanRequiredLevelOptions(const std::vector<int>& levels, int limit,
                                          bool allowNoMinimum, std::optional<int> clanLevel) {
    std::vector<int> options;
    if (allowNoMinimum) {
        options.push_back(-1);
    }
    for (const int level : levels) {
        if (level <= limit) {
            options.push_back(level);
        }
    }
    // The clan's own level is added even above the limit: levels 10 and 50 with limit 40 and clan
    // level 50 give 10, 50. Values below 1 mean no minimum here and are not added. Sorting keeps
    // -1 in front.
    if (clanLevel && *clanLevel >= 1 && std::ranges::find(options, *clanLevel) == options.end()) {
        options.push_back(*clanLevel);
        std::ranges::sort(options);
    }
    return options;
}

int ClanEditLevelLimit(const std::vector<std::shared_ptr<ClanUser>>* clanmates, int ownLevel) {
    if (!clanmates) {
        return ownLevel;
    }
    std::optional<int> lowest;
    for (const auto& member : *clanmates) {
        if (member) {
            const int level = member->MetadataObject().Level();
            // The first member seeds the minimum through value_or; null entries never reach this
            // point.
            lowest = std::min(lowest.value_or(level), level);
        }
    }
    return lowest.value_or(ownLevel);
}

std::optional<int> ClanRequiredLevelAt(const std::vector<int>& levels, int index,
                                       bool allowNoMinimum) {
    if (allowNoMinimum) {
        if (index <= 0) {
            return std::nullopt;
        }
        // Option 0 is the no-minimum entry, so option 1 is the first configured level.
        --index;
    }
    // An empty list must return here, since size() - 1 below would wrap around.
    if (levels.empty()) {
        return std::nullopt;
    }
    // Negative indexes become 0 before the unsigned cast; cast directly, -3 would turn huge and
    // clamp to the last level.
    return levels[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), 0,
                                          levels.size() - 1)];
}

std::vector<std::string>
ClansSearchLanguages(const std::vector<std::shared_ptr<const Runtime::CultureInfo>>& cultures) {
    std::vector<std::string> languages{ClansSearchFilters::kWorldWide};
    for (const auto& culture : cultures) {
        if (culture) {
            languages.push_back(culture->TwoLetterISOLanguageName());
        }
    }
    return languages;
}

ClansSearchFiltersResult ApplyClansSearchFilters(bool showClosed, bool showFull, bool showHighLevel,
                                                 const std::string& language,
                                                 const std::string& defaultLanguage) {
    using Action = ClansSearchFiltersResult::ActionType;
    // All four choices must match the defaults; switching one flag or the language makes the
    // result non-default filters.
    if (showClosed == ClansSearchFilters::kShowClosedDefault
        && showFull == ClansSearchFilters::kShowFullDefault
        && showHighLevel == ClansSearchFilters::kShowHighLevelDefault
        && language == defaultLanguage) {
        return {Action::ClearFilters, std::nullopt};
    }
    ClansSearchFilters filters;
    filters.IsDefault = false;
    if (language != ClansSearchFilters::kWorldWide) {
        filters.Language = language;
    }
    filters.ShowClosed = showClosed;
    filters.ShowFull = showFull;
    filters.ShowHighLevel = showHighLevel;
    return {Action::ApplyFilters, filters};
}

ClansSearchFilters ClansSearchFiltersToEdit(const ClansSearchFilters& stored,
                                            const std::string& defaultLanguage) {
    // Filters the player chose may have no language on purpose, meaning all languages, so only
    // defaults get one filled in.
    if (!stored.IsDefault || stored.Language) {
        return stored;
    }
    return {false, defaultLanguage, stored.ShowClosed, stored.ShowFull, stored.ShowHighLevel};
}

ClansSearchQuery ClansSearchQueryFor(const ClansSearchFilters& filters, int playerLevel) {
    ClansSearchQuery query;
    // Showing closed clans leaves isOpen unset, which puts no condition on openness, rather than
    // asking for closed ones only.
    if (filters.ShowClosed == false) {
        query.isOpen = true;
    }
    if (filters.ShowFull != true) {
        query.isFull = false;
    }
    query.requiredLevel = filters.ShowHighLevel == true ? -1 : playerLevel;
    query.language = filters.Language;
    return query;
}

void SortClanmates(std::vector<std::shared_ptr<ClanUser>>& clanmates) {
    // Each profile read once: the levels come from the published record.
    std::vector<std::pair<std::pair<int, int>, std::shared_ptr<ClanUser>>> keyed;
    keyed.reserve(clanmates.size());
    for (std::shared_ptr<ClanUser>& user : clanmates) {
        // Negating the level sorts higher levels first in ascending order: 9 becomes -9, ahead of
        // -5. The key is built before the pointer is moved out.
        const std::pair<int, int> key =
            user ? std::pair{static_cast<int>(user->State()), -user->MetadataObject().Level()}
                 : std::pair{std::numeric_limits<int>::max(), 0};
        keyed.emplace_back(key, std::move(user));
    }
    // Only the keys are compared, and the stable sort keeps members with equal keys in their
    // incoming order.
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    for (std::size_t index = 0; index < keyed.size(); ++index) {
        clanmates[index] = std::move(keyed[index].second);
    }
}

}  // namespace Game::Clans
