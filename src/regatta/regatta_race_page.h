#pragma once

// The race tab's page: the clans of the race board as rows with their ships on the tracks,
// centred on the own clan. Its covers follow the race's status. Each showing loads the board
// through the race manager (from its cache while fresh); the tracks jump to where the player
// last saw the own ship, then the ships whose scores changed since sail on, and only then are
// the scores stored as seen. A board without points shows the division's number of empty rows.

#include <memory>
#include <tuple>

#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"
#include "regatta/regatta_tab_page.h"

namespace Game::Leaderboards {
class LeaderboardRecordsList;
}

namespace Game::Regatta {

class RegattaRaceScrollAdapter;

class RegattaRacePage final : public RegattaTabPageWithEmptyStates {
public:
    RegattaRacePage();
    ~RegattaRacePage() override;

    // Its own flag, else a cached board that has expired.
    [[nodiscard]] bool ShouldTryToLoadData() const override;

    Runtime::Task<> RefreshLeaderboard(RequestOptions config);

    const Engine::Ref<RegattaRaceScrollAdapter>& Adapter() const { return _adapter; }

    // The tracks' common horizontal scroll: 0 shows their start, 1 their end.
    float TrackScroll() const { return _trackScroll; }

    // The tracks scroll or a row in sight animates its score.
    [[nodiscard]] bool IsAnimating() const;

    template <class Self = RegattaRacePage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(RegattaTabPageWithEmptyStates::Fields<Self>(),
                              std::tuple{Field("_adapter", &Self::_adapter),
                                         Field("_shipsAnimationDelay", &Self::_shipsAnimationDelay),
                                         Field("_shipsAnimationMinimalDuration",
                                               &Self::_shipsAnimationMinimalDuration)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LoadData() override;

private:
    void OnRefreshRequested();
    void
    OnShipsAnimationCompleted(const std::shared_ptr<Leaderboards::LeaderboardRecordsList>& board);
    void OnLeaderboardShown();

    Engine::Ref<RegattaRaceScrollAdapter> _adapter;
    float _shipsAnimationDelay = 0.6f;
    float _shipsAnimationMinimalDuration = 0.6f;
    float _trackScroll = 0;
    Runtime::ScopedSubscription _refreshRequested;
    Runtime::ScopedSubscription _scrollRequested;
};

RUNTIME_TYPE_NAME(RegattaRacePage, "Game.Regatta.RegattaRacePage");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaRacePage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaRacePage);

}  // namespace Game::Regatta
