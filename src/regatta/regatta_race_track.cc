/*
 * Turns scores into positions on a race track. ScoreRange finds the span shared by all rows;
 * Progress turns a score into its share of that span, Remap bends the share through the curves,
 * and PositionOf scales it to the width around the track's centre. The range has to be set before
 * SetRewardTargets, which stores the last target as a share of it and isn't rerun when the range
 * changes.
 */
#include "regatta/regatta_race_track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/runtime/saturating_math.h"

namespace Game::Regatta {

namespace {

Engine::AnimationCurve StraightLine() {
    return Engine::AnimationCurve::Linear(0, 0, 1, 1);
}

}  // namespace

Tarn::MinMaxInt RegattaRaceTrack::ScoreRange(
    const std::vector<Leaderboards::LeaderboardRecordsList::Record>& records,
    std::string_view ownClanId, const std::optional<std::vector<int>>& rewardTargets,
    float finishLineEmptySpace) {
    int min = std::numeric_limits<int>::max();
    int max = std::numeric_limits<int>::min();
    // Stays -1 when the own clan isn't on the list, and then any target from 0 up may lower the
    // start.
    int ours = -1;
    for (const Leaderboards::LeaderboardRecordsList::Record& record : records) {
        if (!record || record->IsEmpty()) {
            continue;
        }
        if (ours == -1 && !ownClanId.empty() && record->OwnerId() == ownClanId) {
            ours = record->InitialScore();
        }
        if (const int seen = record->InitialScore(); seen >= 0 && seen < min) {
            min = seen;
        }
        max = std::max(max, Runtime::SaturateToInt32(record->ScoreNum()));
    }
    if (rewardTargets) {
        for (const int target : *rewardTargets) {
            // A target the clan has already passed does not pull the track's start back.
            if (target < min && target > ours) {
                min = target;
            }
            max = std::max(max, target);
        }
    }
    if (min == std::numeric_limits<int>::max()) {
        min = 0;
    }
    if (max == std::numeric_limits<int>::min()) {
        max = MaxScoreFallback;
    }
    // Also catches a lone score: 400 seen and 400 now has no length, so the span becomes 0 to
    // 1000.
    if (min >= max) {
        min = 0;
        max = MaxScoreFallback;
    }
    // Worked out in double because the span of two ints may not fit an int. Space that isn't
    // positive adds nothing, and the widened end is capped at the int maximum.
    const double space = static_cast<double>(finishLineEmptySpace)
                         * (static_cast<double>(max) - static_cast<double>(min));
    const double widened = static_cast<double>(max) + (space > 0 ? std::trunc(space) : 0);
    max = static_cast<int>(std::min(widened, static_cast<double>(std::numeric_limits<int>::max())));
    return {min, max};
}

RegattaRaceTrack::RegattaRaceTrack()
    : _starting(StraightLine())
    , _ending(StraightLine())
    , _edgePoint(StraightLine()) {}

void RegattaRaceTrack::SetCurves(Engine::AnimationCurve starting, Engine::AnimationCurve ending,
                                 Engine::AnimationCurve edgePoint) {
    _starting = std::move(starting);
    _ending = std::move(ending);
    _edgePoint = std::move(edgePoint);
}

void RegattaRaceTrack::SetRewardTargets(const std::vector<int>& targets) {
    if (targets.empty()) {
        return;
    }
    // The targets needn't be sorted. A highest target below the range's start gives a negative
    // share, which Remap treats like having no targets.
    _lastRewardPosition = Progress(*std::ranges::max_element(targets));
}

float RegattaRaceTrack::Progress(int score) const {
    // Widened before subtracting so that far-apart ends can't overflow. The result isn't clamped:
    // scores outside the range fall below 0 or above 1.
    const std::int64_t span = static_cast<std::int64_t>(_range.Max) - _range.Min;
    if (span == 0) {
        return 0;
    }
    return static_cast<float>(static_cast<double>(static_cast<std::int64_t>(score) - _range.Min)
                              / static_cast<double>(span));
}

float RegattaRaceTrack::Remap(float progress) const {
    const float last = _lastRewardPosition;
    if (last < 0) {
        return _ending.Evaluate(progress);
    }
    // The edge curve may move the joint between the two parts forward, never back. With the last
    // target at 0.4 and an edge of 0.6, progress 0.2 becomes 0.3, halfway through the first part,
    // and 0.7 becomes 0.8, halfway through the second.
    const float edge = _edgePoint.Evaluate(last);
    float p = progress;
    float a = last;
    if (p <= last) {
        if (edge > last) {
            p = last > 0 ? p * edge / last : 0;
            a = edge;
        }
        // A first part of no length holds nothing to stretch.
        return a > 0 ? a * _starting.Evaluate(p / a) : 0;
    }
    if (edge > last) {
        p = last < 1 ? edge + (p - last) * (1 - edge) / (1 - last) : 1;
        a = edge;
    }
    return a < 1 ? a + (1 - a) * _ending.Evaluate((p - a) / (1 - a)) : 1;
}

float RegattaRaceTrack::PositionOf(int score) const {
    return _width * (Remap(Progress(score)) - 0.5f);
}

float RegattaRaceTrack::NormalizedScrollOf(float x) const {
    // A width setting no larger than the screen's leaves no track to scroll, and dividing by it
    // would be meaningless.
    if (_width <= 0) {
        return 0;
    }
    return std::clamp((x + _width / 2) / _width, 0.0f, 1.0f);
}

}  // namespace Game::Regatta
