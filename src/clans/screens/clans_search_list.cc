/*
 * Feeds the clan search list with pages from ClansManager. Search stores the name and query, then
 * empties the list and starts a fetch; FetchData reads them back for the first page and for later
 * ones.
 */
#include "clans/screens/clans_search_list.h"

#include <utility>
#include <vector>

#include "clans/clan.h"
#include "clans/clan_user.h"
#include "clans/clans_manager.h"
#include "platform/engine/component_types.h"

namespace Game::Clans {

// Both members are set before the fetch starts, because FetchData takes its criteria from them and
// not from arguments.
void ClansSearchList::Search(std::string name, ClansSearchQuery query) {
    _name = std::move(name);
    _query = std::move(query);
    Clear();
    RetrieveDataAndUpdate();
}

void ClansSearchList::FetchData(const std::optional<std::string>& cursor, FetchCallback callback) {
    const Engine::Ref<ClansManager>& manager = BoundClansManager();
    if (!manager) {
        callback(std::nullopt, cursor, false);
        return;
    }
    auto answer = [callback = std::move(callback), cursor](std::shared_ptr<ClansList> clans,
                                                           bool success) {
        if (!success || !clans) {
            // A failure hands back the cursor it was asked with, so the position in the results is
            // not lost.
            callback(std::nullopt, cursor, false);
            return;
        }
        // Null entries are left out, so a page can be shorter than the answer, or empty, and still
        // count as a success.
        std::vector<std::shared_ptr<Clan>> page;
        for (const std::shared_ptr<Clan>& clan : clans->Clans) {
            if (clan) {
                page.push_back(clan);
            }
        }
        callback(std::move(page), clans->Cursor, true);
    };
    if (!_name.empty()) {
        // The name "Sun" is sent as "Sun%", and the stored query is left out of a search by name.
        manager->LoadClans(std::move(answer), _name + "%", cursor);
        return;
    }
    manager->LoadClans(std::move(answer), cursor, _query.isOpen, _query.isFull, true,
                       _query.requiredLevel, _query.language);
}

RUNTIME_RECORD_CONVERSIONS(ClansSearchList)
ENGINE_COMPONENT_TYPE(ClansSearchList)

}  // namespace Game::Clans
