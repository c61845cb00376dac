/*
 * Loads the clan's members through the clans manager and keeps them listed once each, looked up by
 * user id. A fetch takes the manager's users, drops those already listed and hands the rest to the
 * callback; sorting replaces the held items as a whole.
 */
#include "clans/screens/clanmates_list.h"

#include <utility>

#include "clans/clan_user.h"
#include "clans/clans_manager.h"
#include "clans/screens/clans_screen_rules.h"
#include "platform/engine/component_types.h"

namespace Game::Clans {

ClanmatesList::ClanmatesList() {
    SortAction = [this] {
        if (Count() == 0) {
            return;
        }
        // The sort works on a copy, since the rows change through SetItems and not by reordering
        // the held data in place.
        std::vector<std::shared_ptr<ClanUser>> sorted = Data();
        SortClanmates(sorted);
        SetItems(std::move(sorted));
    };
}

std::shared_ptr<ClanUser> ClanmatesList::FindMember(const std::string& userId) const {
    const int index = IndexOfClanUser(Data(), userId);
    return index < 0 ? nullptr : Data()[static_cast<std::size_t>(index)];
}

bool ClanmatesList::RemoveMember(const std::string& userId) {
    const int index = IndexOfClanUser(Data(), userId);
    if (index < 0) {
        return false;
    }
    RemoveOne(index);
    return true;
}

void ClanmatesList::RefreshMember(const std::string& userId) {
    const int index = IndexOfClanUser(Data(), userId);
    if (ClanUserViewHolder* row = index < 0 ? nullptr : Rows().GetHolder(index)) {
        row->Refresh();
    }
}

void ClanmatesList::FetchData(const std::optional<std::string>& cursor, FetchCallback callback) {
    const Engine::Ref<ClansManager>& manager = BoundClansManager();
    if (!manager) {
        callback(std::nullopt, cursor, false);
        return;
    }
    // The reply may come after the list is gone. The captured reference is tested then, and the
    // fetch ends as a failure with its cursor unchanged.
    const Engine::Ref<ClanmatesList> self = Engine::Ref<ClanmatesList>::From(this);
    manager->LoadClanmates(
        [self, callback = std::move(callback), cursor](std::shared_ptr<ClansManager::Users> users,
                                                       std::optional<std::string> next,
                                                       bool success) {
            if (!success || !users || !self) {
                callback(std::nullopt, cursor, false);
                return;
            }
            // Items of a pending emptying go before the page comes: none of them stays listed.
            static const std::vector<std::shared_ptr<ClanUser>> none;
            callback(UnlistedClanmates(self->IsClearPending() ? none : self->Data(), *users),
                     std::move(next), true);
        },
        false);
}

std::vector<std::shared_ptr<ClanUser>>
UnlistedClanmates(const std::vector<std::shared_ptr<ClanUser>>& listed,
                  const std::vector<std::shared_ptr<ClanUser>>& page) {
    std::vector<std::shared_ptr<ClanUser>> unlisted;
    for (const std::shared_ptr<ClanUser>& user : page) {
        // Two lookups are needed: with ada listed and a page of cy, cy, ada, the first cy is
        // added, the second is found in `unlisted` and ada is found in `listed`.
        if (user && user->UserData() && IndexOfClanUser(listed, user->UserData()->Id) < 0
            && IndexOfClanUser(unlisted, user->UserData()->Id) < 0) {
            unlisted.push_back(user);
        }
    }
    return unlisted;
}

RUNTIME_RECORD_CONVERSIONS(ClanmatesList)
ENGINE_COMPONENT_TYPE(ClanmatesList)

}  // namespace Game::Clans
