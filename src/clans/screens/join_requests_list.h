#pragma once

// The join requests of a closed clan, a page at a time: each showing of the tab reloads them from
// the first page.

#include <memory>
#include <optional>
#include <string>

#include "clans/screens/clan_page_scroll_adapter.h"
#include "clans/screens/clan_user_view.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game::Clans {

class ClanUser;

class JoinRequestsList final
    : public ClanPageScrollAdapter<std::shared_ptr<ClanUser>, ClanUserView, ClanUserViewHolder> {
public:
    std::string EmptyDataFetchKey() const override { return "no_join_requests_key"; }

    // The requests again from their first page.
    void Reload();

    // The requester's row goes (by user id); true when one went.
    bool RemoveRequester(const ClanUser& requester);

    template <class Self = JoinRequestsList>
    static constexpr auto Fields() {
        return BaseFields<Self>();
    }

protected:
    void FetchData(const std::optional<std::string>& cursor, FetchCallback callback) override;
};

RUNTIME_TYPE_NAME(JoinRequestsList, "Game.Clans.JoinRequestsList");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(JoinRequestsList);
ENGINE_COMPONENT_TYPE_ELSEWHERE(JoinRequestsList);

}  // namespace Game::Clans
