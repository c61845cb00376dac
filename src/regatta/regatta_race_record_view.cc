/*
 * Fills and animates one row of the race list, keeping what it shows as plain state that the
 * getters hand out. SetRewardsPreview supplies the bubble processor and the scroll callback, then
 * SetData binds a record, and Recycle must run before the row is bound to another one. SetData
 * places the ship at the last-seen score; AnimateScoresChange then moves the ship and the counted
 * score to the current one with two tweens whose id is the row itself. Those tweens write into the
 * row, so Recycle and the destructor both kill them by that id.
 */
#include "regatta/regatta_race_record_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "hud/game/preview_bubbles.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/saturating_math.h"
#include "regatta/regatta_analytics.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_reward_preview_processor.h"

namespace Game::Regatta {

namespace {

constexpr float kTopBadgeSize = 64;
constexpr float kBadgeSize = 52;
constexpr int kTopFontSize = 38;
constexpr int kFontSize = 30;
// A chest icon from the visuals pack shows larger than a reward's own icon.
constexpr float kGivenFinalIconSize = 128;

// The track and the counter work in int, so a score too large for it sticks at the int limit
// instead of wrapping round to a negative one.
int CurrentScore(const Leaderboards::LeaderboardRecord& record) {
    return Runtime::SaturateToInt32(record.ScoreNum());
}

}  // namespace

// Works in shares of the content width, taking `current` as the middle of the visible window. With
// a bubble of 200, a viewport of 1000, content of 4000 and no margins, a marker at 0.65 spans
// 0.625 to 0.675; scrolled to 0.5 the window ends at 0.625, so the result is 0.675 - 0.125 = 0.55.
std::optional<float> RegattaRaceRecordView::PreviewScrollTarget(float bubbleWidth,
                                                                float viewportWidth,
                                                                float contentWidth, float current,
                                                                float centred,
                                                                PreviewBubbleOffset offset) {
    if (bubbleWidth > viewportWidth) {
        return centred;
    }
    // Written as a negation so that NaN is turned away along with zero and negative widths before
    // the divisions below.
    if (!(contentWidth > 0)) {
        return std::nullopt;
    }
    // Min is added on the left, so a negative Min widens the margin there, while on the right a
    // positive Max does.
    const float lo = centred - (bubbleWidth / 2 - offset.Min) / contentWidth;
    const float hi = centred + (bubbleWidth / 2 + offset.Max) / contentWidth;
    const float half = viewportWidth / 2 / contentWidth;
    // The left edge is tested first, so it wins when the margins make both edges stick out of the
    // window.
    if (lo < current - half) {
        return std::clamp(lo + half, 0.0f, 1.0f);
    }
    if (hi > current + half) {
        return std::clamp(hi - half, 0.0f, 1.0f);
    }
    return std::nullopt;
}

RegattaRaceRecordView::~RegattaRaceRecordView() {
    Engine::Tweens::Kill(Engine::TweenId(this));
}

void RegattaRaceRecordView::SetData(std::shared_ptr<Leaderboards::LeaderboardRecord> record,
                                    const Look& look,
                                    const std::optional<std::vector<int>>& rewardTargets,
                                    RegattaRaceTrack track) {
    _record = std::move(record);
    _look = look;
    _track = std::move(track);
    _markers.clear();
    // A blank row returns early below and leaves badge size, font size and ship position
    // untouched, so those mean something only while IsBlank is false.
    _isBlank = !_record || _record->IsEmpty() || _record->ScoreNum() == 0;
    _flagX = _isBlank ? BlankFlagX : FlagX;
    _finalRewardIcon.reset();
    _finalRewardIconSize = 0;
    if (_isBlank) {
        _placeText.clear();
        _scoreText.clear();
        return;
    }
    // An icon reference with an empty name counts as no icon.
    if (_look.finalRewardIcon && !_look.finalRewardIcon->Name().empty()) {
        _finalRewardIcon = _look.finalRewardIcon;
        _finalRewardIconSize = kGivenFinalIconSize;
    }
    const bool top = _record->RankNum() <= HighlightedTopPlaces;
    _placeBadgeSize = top ? kTopBadgeSize : kBadgeSize;
    _placeFontSize = top ? kTopFontSize : kFontSize;
    _placeText = _record->Rank();
    // Text, ship and collected markers all start from the last-seen score; the current one comes
    // in only with AnimateScoresChange.
    const int seen = _record->InitialScore();
    _scoreText = std::to_string(seen);
    if (rewardTargets) {
        if (_look.isMine) {
            for (std::size_t i = 0; i < rewardTargets->size(); ++i) {
                const int target = (*rewardTargets)[i];
                // Targets before the track's start get no marker, but Order still counts them:
                // with a range from 100, targets 50 and 200 give a single marker of order 2.
                if (target >= _track.Range().Min) {
                    _markers.push_back({target, static_cast<int>(i) + 1, seen >= target, 0});
                }
            }
        }
        // Every row with points does this, not just the own clan's, so equal scores line up across
        // rows. It must come before the PositionOf calls below, because the last target decides
        // how the track is stretched; that is why the markers' X is filled in afterwards.
        _track.SetRewardTargets(*rewardTargets);
    }
    _shipX = _track.PositionOf(seen);
    for (RegattaRaceMarker& marker : _markers) {
        marker.X = _track.PositionOf(marker.Scores);
    }
}

void RegattaRaceRecordView::Recycle() {
    // SetData doesn't stop tweens, so one left running would go on moving the ship and score of
    // the next record bound here.
    Engine::Tweens::Kill(Engine::TweenId(this));
    _markers.clear();
}

void RegattaRaceRecordView::SetRewardsPreview(Engine::Ref<RegattaRewardPreviewProcessor> processor,
                                              float viewportWidth, PreviewBubbleOffset offset,
                                              ScrollRequest requestHorizontalScrollToPosition) {
    _processor = std::move(processor);
    _viewportWidth = viewportWidth;
    _previewOffset = offset;
    _requestHorizontalScrollToPosition = std::move(requestHorizontalScrollToPosition);
}

void RegattaRaceRecordView::PressMarker(int order, float currentScroll,
                                        const Engine::Vector3& pinPoint) {
    const auto marker = std::ranges::find(_markers, order, &RegattaRaceMarker::Order);
    if (marker == _markers.end()) {
        return;
    }
    if (marker->IsCollected) {
        if (const Engine::Ref<RegattaManager> manager = RegattaManager::Instance()) {
            manager->TryShowCompletedTaskScreen(false, false);
        }
        return;
    }
    // Without a processor the bubble stays empty, which skips the scrolling but not the analytics
    // call at the end.
    const Engine::Ref<ChestPreviewBubble> bubble =
        _processor ? _processor->RequestPreview(marker->Scores, pinPoint,
                                                RegattaRewardPreviewProcessor::Ongoing, {}, true)
                   : Engine::Ref<ChestPreviewBubble>();
    if (bubble && _requestHorizontalScrollToPosition) {
        const float viewport = _viewportWidth;
        // The content is the track plus one viewport width, the width that the adapter took off
        // when it sized the track.
        const std::optional<float> target = PreviewScrollTarget(
            bubble->Size().x, viewport, _track.Width() + viewport, currentScroll,
            _track.NormalizedScrollOf(marker->X), _previewOffset);
        if (target) {
            _requestHorizontalScrollToPosition(*target);
        }
    }
    RegattaAnalytics::TrackBarrelRewardClicked(marker->Order, marker->IsCollected);
}

void RegattaRaceRecordView::ShowScore(int value) {
    _scoreText = std::to_string(value);
    // Marks at most one marker per call, the first uncollected one in list order. A step that
    // passes two targets at once leaves the second for a later call.
    const auto next = std::ranges::find_if(_markers, [value](const RegattaRaceMarker& marker) {
        return !marker.IsCollected && marker.Scores <= value;
    });
    if (next != _markers.end()) {
        next->IsCollected = true;
    }
}

void RegattaRaceRecordView::AnimateScoresChange(float duration, float delay, Engine::Ease ease) {
    if (!_record || _isBlank) {
        return;
    }
    const int from = _record->InitialScore();
    const int to = CurrentScore(*_record);
    Engine::Tweens::To([this] { return _shipX; }, [this](float x) { _shipX = x; },
                       _track.PositionOf(to), duration)
        .SetDelay(delay)
        .SetEase(ease)
        .SetId(Engine::TweenId(this));
    // Getter and setter share this running value, and both outlive this call inside the tween, so
    // it lives on the heap. It stays a float so that small steps add up; only the shown score is
    // rounded.
    auto counted = std::make_shared<float>(static_cast<float>(from));
    Engine::Tweens::To([counted] { return *counted; },
                       [this, counted](float value) {
                           *counted = value;
                           ShowScore(static_cast<int>(std::lround(value)));
                       },
                       static_cast<float>(to), duration)
        .SetDelay(delay)
        .SetEase(ease)
        .SetId(Engine::TweenId(this));
}

bool RegattaRaceRecordView::IsAnimating() const {
    return Engine::Tweens::IsTweening(Engine::TweenId(this));
}

float RegattaRaceRecordView::NormalizedShipPositionForScroll() const {
    // Without a record the scroll goes to where a score of 0 stands.
    return NormalizedShipPositionForScroll(_record ? CurrentScore(*_record) : 0);
}

float RegattaRaceRecordView::NormalizedShipPositionForScroll(int score) const {
    return _track.NormalizedScrollOf(_track.PositionOf(score));
}

}  // namespace Game::Regatta
