#pragma once

// The members of the player's clan on the clan tab: the owner, the officers, then the members,
// higher levels first. Each fetch loads the member list from its start, so a page adds only the
// members the list does not hold yet.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clans/screens/clan_page_scroll_adapter.h"
#include "clans/screens/clan_user_view.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game::Clans {

class ClanUser;

class ClanmatesList final
    : public ClanPageScrollAdapter<std::shared_ptr<ClanUser>, ClanUserView, ClanUserViewHolder> {
public:
    ClanmatesList();

    // The listed member of that user id, none when not listed.
    [[nodiscard]] std::shared_ptr<ClanUser> FindMember(const std::string& userId) const;

    // The member's row goes (by user id); true when one went.
    bool RemoveMember(const std::string& userId);

    // The member's row shows the member again (a new name).
    void RefreshMember(const std::string& userId);

    template <class Self = ClanmatesList>
    static constexpr auto Fields() {
        return BaseFields<Self>();
    }

protected:
    void FetchData(const std::optional<std::string>& cursor, FetchCallback callback) override;
};

// The page's members that `listed` does not hold (by user id), once each, in the page's order.
[[nodiscard]] std::vector<std::shared_ptr<ClanUser>>
UnlistedClanmates(const std::vector<std::shared_ptr<ClanUser>>& listed,
                  const std::vector<std::shared_ptr<ClanUser>>& page);

RUNTIME_TYPE_NAME(ClanmatesList, "Game.Clans.ClanmatesList");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClanmatesList);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClanmatesList);

}  // namespace Game::Clans
