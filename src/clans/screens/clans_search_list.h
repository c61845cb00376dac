#pragma once

// The clan search's paged list: the clans found by a name (matched from its start) or by the
// filters, a page at a time. The screen starts a search with `Search`; the pages that follow come
// from pulls at the list's end.

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "clans/screens/clan_page_scroll_adapter.h"
#include "clans/screens/clan_view.h"
#include "clans/screens/clans_screen_rules.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game::Clans {

class Clan;

class ClansSearchList final
    : public ClanPageScrollAdapter<std::shared_ptr<Clan>, ClanView, ClanViewHolder> {
public:
    std::string EmptyDataFetchKey() const override { return "no_clans_found_key"; }

    // Empties the list and fetches the first page of clans named so (a non-empty name), else of
    // the query.
    void Search(std::string name, ClansSearchQuery query);

    template <class Self = ClansSearchList>
    static constexpr auto Fields() {
        return BaseFields<Self>();
    }

protected:
    void FetchData(const std::optional<std::string>& cursor, FetchCallback callback) override;

private:
    std::string _name;
    ClansSearchQuery _query;
};

RUNTIME_TYPE_NAME(ClansSearchList, "Game.Clans.ClansSearchList");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClansSearchList);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClansSearchList);

}  // namespace Game::Clans
