#pragma once

// Where a score stands on the race tracks: the scores all rows span (from the lowest last-seen
// score to the leader's, stretched by the league's reward targets, with empty track after the
// leader) and the mapping of a score to a track position through three curves, so that the part
// up to the last reward target and the part after it stretch on their own.

#include <optional>
#include <string_view>
#include <vector>

#include "extensions/core/min_max.h"
#include "platform/engine/animation_curve.h"
#include "social/leaderboards/leaderboard_records_list.h"

namespace Game::Regatta {

class RegattaRaceTrack {
public:
    // The upper end when no score is known.
    static constexpr int MaxScoreFallback = 1000;

    // The scores the tracks span: the non-empty records' last-seen and current scores, widened
    // by the reward targets above the own clan's last-seen score; (0, 1000) for nothing to span;
    // then the leader gets `finishLineEmptySpace` of the span as empty track.
    [[nodiscard]] static Tarn::MinMaxInt
    ScoreRange(const std::vector<Leaderboards::LeaderboardRecordsList::Record>& records,
               std::string_view ownClanId, const std::optional<std::vector<int>>& rewardTargets,
               float finishLineEmptySpace);

    RegattaRaceTrack();

    // Straight lines from (0, 0) to (1, 1) unless the scene authored others.
    void SetCurves(Engine::AnimationCurve starting, Engine::AnimationCurve ending,
                   Engine::AnimationCurve edgePoint);

    void SetWidth(float width) { _width = width; }

    void SetScoreRange(Tarn::MinMaxInt range) { _range = range; }

    // Where the highest reward target lies in the range; nothing changes without targets.
    void SetRewardTargets(const std::vector<int>& targets);

    float Width() const { return _width; }

    const Tarn::MinMaxInt& Range() const { return _range; }

    // The score's share of the range, 0 when the range has no length.
    [[nodiscard]] float Progress(int score) const;
    // The progress after the curves.
    [[nodiscard]] float Remap(float progress) const;
    // The score's x on the track, centred on it.
    [[nodiscard]] float PositionOf(int score) const;
    // The horizontal scroll that shows x: 0 the track's left edge, 1 its right, clamped.
    [[nodiscard]] float NormalizedScrollOf(float x) const;

private:
    Engine::AnimationCurve _starting;
    Engine::AnimationCurve _ending;
    Engine::AnimationCurve _edgePoint;
    float _width = 0;
    Tarn::MinMaxInt _range{0, MaxScoreFallback};
    // Below 0 until targets are known: then the ending curve maps the whole track.
    float _lastRewardPosition = -1;
};

}  // namespace Game::Regatta
