#pragma once

// The join requests of a closed clan, a page at a time: each showing of the tab reloads them from
// the first page. The rows' accept and decline taps are raised with the row's holder.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "clans/screens/clan_page_scroll_adapter.h"
#include "clans/screens/join_request_view.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game::Clans {

class ClanUser;

class JoinRequestsList final
    : public ClanPageScrollAdapter<std::shared_ptr<ClanUser>, JoinRequestView,
                                   JoinRequestViewHolder> {
public:
    Runtime::Event<JoinRequestViewHolder&> AcceptButtonClicked;
    Runtime::Event<JoinRequestViewHolder&> DeclineButtonClicked;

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
    void InitView(JoinRequestViewHolder& cell, const std::shared_ptr<ClanUser>& user) override;
    void OnBeforeRecycleOrDisable(JoinRequestViewHolder& cell) override;

private:
    struct RowAnswers {
        Runtime::ScopedSubscription accept;
        Runtime::ScopedSubscription decline;
    };

    std::map<const JoinRequestViewHolder*, RowAnswers> _answers;
};

RUNTIME_TYPE_NAME(JoinRequestsList, "Game.Clans.JoinRequestsList");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(JoinRequestsList);
ENGINE_COMPONENT_TYPE_ELSEWHERE(JoinRequestsList);

}  // namespace Game::Clans
