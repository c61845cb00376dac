/*
 * Feeds the paged list with join requests and passes the rows' button taps on. Pages come from
 * FetchData, which hands the manager's answer to the adapter's callback, while InitView and
 * OnBeforeRecycleOrDisable keep one pair of tap subscriptions per holder in use.
 */
#include "clans/screens/join_requests_list.h"

#include <utility>
#include <vector>

#include "clans/clan_user.h"
#include "clans/clans_manager.h"
#include "platform/engine/component_types.h"

namespace Game::Clans {

void JoinRequestsList::Reload() {
    Reset();
    RetrieveDataAndUpdate();
}

bool JoinRequestsList::RemoveRequester(const ClanUser& requester) {
    // Matched by user id, so the requester need not be the same object as the one in the list.
    const int index =
        IndexOfClanUser(Data(), requester.UserData() ? requester.UserData()->Id : std::string());
    if (index < 0) {
        return false;
    }
    RemoveOne(index);
    return true;
}

void JoinRequestsList::FetchData(const std::optional<std::string>& cursor, FetchCallback callback) {
    const Engine::Ref<ClansManager>& manager = BoundClansManager();
    if (!manager) {
        // A failure answers with the cursor it was given, not a next one, so the place in the list
        // is not lost.
        callback(std::nullopt, cursor, false);
        return;
    }
    manager->LoadJoinRequests(
        [callback = std::move(callback), cursor](std::shared_ptr<ClansManager::Users> users,
                                                 std::optional<std::string> next, bool success) {
            // A success without a user list counts as a failure too.
            if (!success || !users) {
                callback(std::nullopt, cursor, false);
                return;
            }
            std::vector<std::shared_ptr<ClanUser>> page;
            // Null entries are left out, so a page of three with one null arrives as two rows.
            for (const std::shared_ptr<ClanUser>& user : *users) {
                if (user) {
                    page.push_back(user);
                }
            }
            callback(std::move(page), std::move(next), true);
        },
        cursor);
}

void JoinRequestsList::InitView(JoinRequestViewHolder& cell,
                                const std::shared_ptr<ClanUser>& user) {
    // Assigning replaces the holder's earlier pair, so a holder filled again still raises each tap
    // once.
    _answers[&cell] = {cell.AcceptButtonClicked.Subscribe(
                           [this](JoinRequestViewHolder& row) { AcceptButtonClicked.Raise(row); }),
                       cell.DeclineButtonClicked.Subscribe([this](JoinRequestViewHolder& row) {
                           DeclineButtonClicked.Raise(row);
                       })};
    ClanPageScrollAdapter::InitView(cell, user);
}

void JoinRequestsList::OnBeforeRecycleOrDisable(JoinRequestViewHolder& cell) {
    // The map is keyed by the holder's address, so the entry must go before the holder is reused
    // or freed.
    _answers.erase(&cell);
}

RUNTIME_RECORD_CONVERSIONS(JoinRequestsList)
ENGINE_COMPONENT_TYPE(JoinRequestsList)

}  // namespace Game::Clans
