#pragma once

// The race page's list: one recycled row per clan of the race board, in board order, every
// track as wide as the race's settings say and spanning the scores of the whole list; the own
// clan's row shows the league's reward targets. A pull released on the list asks for a fresh
// board.

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "extensions/core/min_max.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/pull_to_refresh.h"
#include "platform/engine/ui/recycling_list.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "regatta/regatta_race_record_view.h"
#include "regatta/regatta_race_track.h"
#include "social/leaderboards/leaderboard_records_list.h"

namespace Game::Regatta {

class RegattaRaceScrollAdapter;
class RegattaRewardPreviewProcessor;
class RegattaVisualsPack;

class RegattaRaceRecordList final
    : public Engine::UI::RecyclingList<Leaderboards::LeaderboardRecordsList::Record,
                                       RegattaRaceRecordView> {
public:
    explicit RegattaRaceRecordList(RegattaRaceScrollAdapter& adapter) : _adapter(adapter) {}

private:
    std::unique_ptr<RegattaRaceRecordView> CreateHolder(int itemIndex) override;
    void UpdateHolder(RegattaRaceRecordView& holder) override;
    void OnBeforeRecycleOrDisableViewsHolder(Engine::UI::ViewsHolder& holder) override;

    RegattaRaceScrollAdapter& _adapter;
};

class RegattaRaceScrollAdapter final : public Engine::Behaviour {
public:
    using Record = Leaderboards::LeaderboardRecordsList::Record;

    // What the screen's own width takes from the track.
    static constexpr float RaceLeaderboardScreenWidth = 975;

    Runtime::Event<> RefreshRequested;
    // A row asks the tracks to scroll to a position, 0 their start, 1 their end.
    Runtime::Event<float> RequestHorizontalScrollToPosition;

    RegattaRaceScrollAdapter();
    ~RegattaRaceScrollAdapter() override;

    // Replaces the rows with `data`, the score range following it.
    void ConnectData(std::vector<Record> data);
    void ClearData();

    // The current league's reward targets; with `updateScoreRange` the range follows them.
    void UpdateOngoingRewardsScores(bool updateScoreRange);
    // Over `data`, or the rows' records without it.
    void UpdateScoreRange(const std::vector<Record>* data = nullptr);

    // The list's pull-and-release gesture: a positive sign asks for a refresh.
    void OnPullReleased(float sign);

    RegattaRaceRecordList& List() { return *_list; }

    const RegattaRaceRecordList& List() const { return *_list; }

    const Tarn::MinMaxInt& ScoreRange() const { return _track.Range(); }

    const std::optional<std::vector<int>>& OngoingRewardsScores() const {
        return _ongoingRewardsScores;
    }

    const Engine::Ref<RegattaRewardPreviewProcessor>& RewardPreviewProcessor() const {
        return _rewardPreviewProcessor;
    }

    // Where a marker of `row` points its bubble: the marker on its track, in the list's space.
    [[nodiscard]] Engine::Vector3 PinPointOf(const RegattaRaceRecordView& row,
                                             const RegattaRaceMarker& marker) const;

    template <class Self = RegattaRaceScrollAdapter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_viewportHeight", &Self::_viewportHeight),
                          Field("_rowHeight", &Self::_rowHeight),
                          Field("_startingProgressCurve", &Self::_startingProgressCurve),
                          Field("_endingProgressCurve", &Self::_endingProgressCurve),
                          Field("_edgePointCurve", &Self::_edgePointCurve),
                          Field("_rewardPreviewProcessor", &Self::_rewardPreviewProcessor),
                          Field("_ongoingRewardPreviewBubbleOffsetMin",
                                &Self::_ongoingRewardPreviewBubbleOffsetMin),
                          Field("_ongoingRewardPreviewBubbleOffsetMax",
                                &Self::_ongoingRewardPreviewBubbleOffsetMax),
                          Field("_visualsPack", &Self::_visualsPack)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class RegattaRaceRecordList;

    void BindRow(RegattaRaceRecordView& row);

    float _viewportHeight = 1000;
    float _rowHeight = 200;
    Engine::AnimationCurve _startingProgressCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _endingProgressCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _edgePointCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Ref<RegattaRewardPreviewProcessor> _rewardPreviewProcessor;
    float _ongoingRewardPreviewBubbleOffsetMin = 0;
    float _ongoingRewardPreviewBubbleOffsetMax = 0;
    // The final rewards' chest icons by place.
    Engine::Ref<RegattaVisualsPack> _visualsPack;

    std::unique_ptr<RegattaRaceRecordList> _list;
    std::optional<std::vector<int>> _ongoingRewardsScores;
    // The rows' shared geometry: width, curves and score range.
    RegattaRaceTrack _track;
    Runtime::ScopedSubscription _metadataUpdated;
    // The pull gesture on the list's object, over the rows.
    Engine::UI::PullToRefresh::Binding _pullGesture;
};

RUNTIME_TYPE_NAME(RegattaRaceScrollAdapter, "Game.Regatta.RegattaRaceScrollAdapter");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaRaceScrollAdapter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaRaceScrollAdapter);

}  // namespace Game::Regatta
