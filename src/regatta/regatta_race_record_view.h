#pragma once

// One row of the race list: a clan's place badge, name and score, and its track with the ship
// standing at the clan's last-seen score. A blank row (no clan, or no points) shows neither
// track nor badge and parks the flag further left. On the own clan's row the league's reward
// targets stand along the track as markers, collected once the clan's score reaches them. The
// score change since the player last looked plays as the ship sailing on while the score counts
// up, one marker collected per counted step.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/ui/recycling_list.h"
#include "platform/engine/vector3.h"
#include "regatta/regatta_race_track.h"
#include "settings/sprite_reference.h"
#include "social/leaderboards/leaderboard_record.h"

namespace Game::Regatta {

class RegattaRewardPreviewProcessor;

// An ongoing reward's marker on the own clan's track.
struct RegattaRaceMarker {
    int Scores = 0;
    // The target's 1-based place in the league's list.
    int Order = 0;
    bool IsCollected = false;
    float X = 0;
};

class RegattaRaceRecordView final : public Engine::UI::ViewsHolder {
public:
    static constexpr int HighlightedTopPlaces = 4;
    static constexpr float BlankFlagX = -518.5f;
    static constexpr float FlagX = -427;

    struct Look {
        bool isMine = false;
        // The own clan's scheme (for its row with points), else the others'.
        bool usesMyColors = false;
        bool isWaveHidden = false;
        // The final reward's chest icon for the row's place; none without one.
        std::optional<SpriteReference> finalRewardIcon = std::nullopt;
    };

    // Margins kept beside a marker's preview bubble when the tracks scroll to show it.
    struct PreviewBubbleOffset {
        float Min = 0;
        float Max = 0;
    };

    // Where the tracks scroll to show a marker's bubble of width `bubbleWidth` in a viewport of
    // `viewportWidth` over content of `contentWidth`, scrolled now to `current`, the marker
    // centred at `centred`: a bubble wider than the viewport centres the marker, a narrower one
    // scrolls only as far as its margins need; none when it shows already.
    [[nodiscard]] static std::optional<float>
    PreviewScrollTarget(float bubbleWidth, float viewportWidth, float contentWidth, float current,
                        float centred, PreviewBubbleOffset offset);

    using ScrollRequest = std::function<void(float)>;

    RegattaRaceRecordView() = default;
    ~RegattaRaceRecordView() override;

    RegattaRaceRecordView(const RegattaRaceRecordView&) = delete;
    RegattaRaceRecordView& operator=(const RegattaRaceRecordView&) = delete;

    // `track` brings the list's width, curves and score range.
    void SetData(std::shared_ptr<Leaderboards::LeaderboardRecord> record, const Look& look,
                 const std::optional<std::vector<int>>& rewardTargets, RegattaRaceTrack track);
    // Stops the row's animation and gives its markers back.
    void Recycle();

    // The processor showing the markers' previews, the scroll viewport's width and the bubble's
    // margins, and who scrolls the tracks to show a bubble.
    void SetRewardsPreview(Engine::Ref<RegattaRewardPreviewProcessor> processor,
                           float viewportWidth, PreviewBubbleOffset offset,
                           ScrollRequest requestHorizontalScrollToPosition);
    // The player taps the marker of `order` with the tracks scrolled to `currentScroll`: a
    // collected one asks for the completed-task popup, another shows its rewards' bubble at
    // `pinPoint`, scrolls the tracks to show it and reports the tap.
    void PressMarker(int order, float currentScroll, const Engine::Vector3& pinPoint);

    // The ship sails from the last-seen to the current score over `duration` seconds after
    // `delay`, while the score counts up.
    void AnimateScoresChange(float duration, float delay, Engine::Ease ease);
    [[nodiscard]] bool IsAnimating() const;
    // The tracks' scroll that shows the ship at the record's current score.
    [[nodiscard]] float NormalizedShipPositionForScroll() const;
    [[nodiscard]] float NormalizedShipPositionForScroll(int score) const;

    const std::shared_ptr<Leaderboards::LeaderboardRecord>& Record() const { return _record; }

    bool IsOurRecord() const { return _look.isMine; }

    const Look& RowLook() const { return _look; }

    bool IsBlank() const { return _isBlank; }

    const std::string& PlaceText() const { return _placeText; }

    float PlaceBadgeSize() const { return _placeBadgeSize; }

    int PlaceFontSize() const { return _placeFontSize; }

    const std::string& ScoreText() const { return _scoreText; }

    float FlagPosition() const { return _flagX; }

    float ShipPosition() const { return _shipX; }

    const std::vector<RegattaRaceMarker>& Markers() const { return _markers; }

    // The final reward's icon a non-blank row shows, and its side; none without an icon.
    const std::optional<SpriteReference>& FinalRewardIcon() const { return _finalRewardIcon; }

    float FinalRewardIconSize() const { return _finalRewardIconSize; }

private:
    void ShowScore(int value);

    std::shared_ptr<Leaderboards::LeaderboardRecord> _record;
    Look _look;
    RegattaRaceTrack _track;
    bool _isBlank = true;
    std::string _placeText;
    float _placeBadgeSize = 0;
    int _placeFontSize = 0;
    std::string _scoreText;
    float _flagX = BlankFlagX;
    float _shipX = 0;
    std::vector<RegattaRaceMarker> _markers;
    std::optional<SpriteReference> _finalRewardIcon;
    float _finalRewardIconSize = 0;
    Engine::Ref<RegattaRewardPreviewProcessor> _processor;
    float _viewportWidth = 0;
    PreviewBubbleOffset _previewOffset;
    ScrollRequest _requestHorizontalScrollToPosition;
};

}  // namespace Game::Regatta
