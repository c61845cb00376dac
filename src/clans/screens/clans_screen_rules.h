#pragma once

// The clans screen's and the clan form's decisions, apart from their views: which tabs a player
// sees and which one is selected, why a clan cannot be joined, which leave message fits, and the
// minimum levels a clan may ask for.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/clan_role.h"
#include "clans/clans_search_filters.h"

namespace Runtime {
class CultureInfo;
}

namespace Game::Clans {

class Clan;
class ClanUser;

// The tab index of the clans screen equals the value.
enum class ClansScreenTab : std::int32_t {
    CreateOnEditClan = 0,
    ActiveClan = 1,
    Achievements = 2,
    JoinRequests = 3,
    ClansSearch = 4,
};

struct ClansScreenTabsShown {
    bool activeClan = false;
    bool createOrEditClan = false;
    bool joinRequests = false;
};

struct ClansScreenRole {
    bool hasClan = false;
    bool clanIsOpen = false;
    // An absent role counts as a member.
    std::optional<GroupUserState> role;
    bool officerCanEditClan = false;
    bool officerCanAcceptMembers = false;
};

[[nodiscard]] ClansScreenTabsShown ClansScreenTabsFor(const ClansScreenRole& player);

// The tab the screen moves to: by membership alone when `forceSwitch`; else away from a hidden
// create or join-requests tab, to the create tab without a clan, or the selection kept.
[[nodiscard]] ClansScreenTab ClansScreenTabAfterUpdate(ClansScreenTab selected,
                                                       const ClansScreenTabsShown& shown,
                                                       bool hasClan, bool forceSwitch);

// "level_too_low_key" below the clan's required level, "clan_full_key" for a full clan, else
// none: the player may ask to join.
[[nodiscard]] const char* ClanJoinRefusalKey(Clan& clan, int playerLevel);

// The leave confirmation's message by my role and whether my clan races now.
[[nodiscard]] const char* LeaveClanMessageKey(std::optional<GroupUserState> role, bool competing);

// The minimum levels the clan form offers: the configured levels not above `limit`, in order,
// with -1 (no minimum) first when allowed; a clan's own level that is not among them is added and
// the options sorted.
[[nodiscard]] std::vector<int> ClanRequiredLevelOptions(const std::vector<int>& levels, int limit,
                                                        bool allowNoMinimum,
                                                        std::optional<int> clanLevel);

// The highest minimum level an edited clan may ask for: the lowest profile level among the
// clanmates held, or `ownLevel` when none are held.
[[nodiscard]] int ClanEditLevelLimit(const std::vector<std::shared_ptr<ClanUser>>* clanmates,
                                     int ownLevel);

// The level a new clan asks for at the form's option `index`: none for the first option when no
// minimum is allowed, else the configured level at that place, clamped to the list.
[[nodiscard]] std::optional<int> ClanRequiredLevelAt(const std::vector<int>& levels, int index,
                                                     bool allowNoMinimum);

// The languages the filters dialog offers: "ww" (every language), then the two-letter language
// of each of `cultures`, in their order.
[[nodiscard]] std::vector<std::string>
ClansSearchLanguages(const std::vector<std::shared_ptr<const Runtime::CultureInfo>>& cultures);

// What the filters dialog answers.
struct ClansSearchFiltersResult {
    enum class ActionType : std::int32_t {
        DoNothing = 0,
        ClearFilters = 1,
        ApplyFilters = 2,
    };

    ActionType Action = ActionType::DoNothing;
    std::optional<ClansSearchFilters> Filters;
};

// The clan tab's order: the owner, the officers, the members, then the others; within a role the
// higher profile levels first, else as they came. Users without a record go last.
void SortClanmates(std::vector<std::shared_ptr<ClanUser>>& clanmates);

// The filters dialog's apply: the defaults with the default language clear the filters; anything
// else applies non-default filters ("ww", all languages, as none).
[[nodiscard]] ClansSearchFiltersResult ApplyClansSearchFilters(bool showClosed, bool showFull,
                                                               bool showHighLevel,
                                                               const std::string& language,
                                                               const std::string& defaultLanguage);

// What the filters dialog opens on: the stored filters, except that defaults without a language
// open as non-default filters in the default language with the stored options.
[[nodiscard]] ClansSearchFilters ClansSearchFiltersToEdit(const ClansSearchFilters& stored,
                                                          const std::string& defaultLanguage);

// The search by filters: only open clans while closed ones are hidden, no full clans unless
// shown, and the required level up to mine, or any (-1) with high-level clans shown.
struct ClansSearchQuery {
    std::optional<bool> isOpen;
    std::optional<bool> isFull;
    int requiredLevel = 0;
    std::optional<std::string> language;
};

[[nodiscard]] ClansSearchQuery ClansSearchQueryFor(const ClansSearchFilters& filters,
                                                   int playerLevel);

}  // namespace Game::Clans
