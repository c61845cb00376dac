/*
 * Shows pass progress by replaying the gain as a chain of bar fills and badge pops. Initialize
 * draws the stored shown points, then Animate either finishes inside the current level or fills
 * the bar and hands over to LevelUp, whose sequence loads the next level's bar and calls Animate
 * again. The points reached and the target travel through the callbacks as arguments, while
 * _uiPassLevel holds the level reached and has to rise at each step. The bar owns its fill tween
 * and the progress component tags its badge sequence with itself, so each one stops its own
 * animation on destruction.
 */
#include "events_ui/game_event_screen_progress.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "events/game_events_controller.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/format.h"
#include "platform/runtime/saturating_math.h"
#include "save/game_events_data.h"
#include "settings/game_event_settings.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/rounded_rect_fill_image.h"

namespace Game {

void GameEventScreenProgressBar::Set(int value, int maximum) {
    _value = value;
    _maxValue = maximum;
    SetProgressImmediate();
}

// _value takes the final number at once, while _progress and the text follow the tween, so Value()
// already returns the target during a fill.
void GameEventScreenProgressBar::Set(int value, std::function<void()> done) {
    _value = value;
    _fillTween.Kill();
    const float target = TargetFill();
    // With no fill image there is nothing to animate: the text jumps to the end and `done` runs
    // before this call returns.
    if (!_topFill) {
        _progress = target;
        WriteText(_value);
        if (done) {
            done();
        }
        return;
    }
    _fillTween = _topFill->DOFillAmount(target, _fillDuration)
                     .SetEase(Engine::Ease::OutSine)
                     .SetTimeMode(Engine::TimeMode::Unscaled)
                     .OnUpdate([this] {
                         // The running number is derived from the fill: a fill of 0.5 on a maximum
                         // of 50 shows 25, with fractions cut off.
                         _progress = _topFill->FillAmount();
                         WriteText(static_cast<int>(static_cast<float>(_maxValue) * _progress));
                     })
                     .OnComplete([this, done = std::move(done)] {
                         // The last text comes from _value, not from the fill, because a rounded
                         // float product could be cut to one point too few.
                         _progress = _topFill->FillAmount();
                         WriteText(_value);
                         if (done) {
                             done();
                         }
                     });
}

// Keeps _maxValue, so a bar at 50/50 reads 0/50 until the next Set brings a new maximum.
void GameEventScreenProgressBar::Reset(const std::function<void()>& done) {
    _value = 0;
    SetProgressImmediate();
    if (done) {
        done();
    }
}

void GameEventScreenProgressBar::SetProgressImmediate() {
    // A fill still running would overwrite the value written below on its next update.
    _fillTween.Kill();
    _progress = TargetFill();
    if (_topFill) {
        _topFill->SetFillAmount(_progress);
    }
    WriteText(_value);
}

float GameEventScreenProgressBar::TargetFill() const {
    // The cast comes before the division, as 20/50 in integers would be 0 instead of 0.4. The
    // clamp turns 15/10 into 1 and -3/10 into 0.
    return _maxValue > 0
               ? std::clamp(static_cast<float>(_value) / static_cast<float>(_maxValue), 0.0f, 1.0f)
               : 0.0f;
}

void GameEventScreenProgressBar::WriteText(int shown) {
    if (_text) {
        // std::clamp needs its upper bound not below its lower one, so a negative maximum is
        // raised to 0 for the bound.
        _text->SetText(
            Runtime::Format("{0}/{1}", std::clamp(shown, 0, std::max(_maxValue, 0)), _maxValue));
    }
}

void GameEventScreenProgressBar::OnDestroy() {
    // The tween's callbacks capture this bar and must not run after it is gone.
    _fillTween.Kill();
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenProgressBar)

void GameEventScreenPassLevel::SetPassLevel(int level) {
    _level = level;
    if (_slotLevel) {
        _slotLevel->SetText(std::to_string(level));
    }
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenPassLevel)

GameEventScreenProgress::GameEventScreenProgress() = default;

GameEventScreenProgress::~GameEventScreenProgress() = default;

void GameEventScreenProgress::Initialize(const std::shared_ptr<GameEventsController>& controller) {
    _controller = controller;
    const GameEventPassSettings* pass = controller->GetActiveEventPassSettings();
    const std::shared_ptr<GameEventPassData> data = controller->GetActiveEventPassData();
    // Without a pass or its data the bar and badge stay as they were, but the controller is
    // already kept, so HandleSelectedSection still works.
    if (pass == nullptr || data == nullptr) {
        return;
    }
    if (_progressIcon) {
        if (const SpriteReference* icon =
                GameSettings::Get().GetResourceIcon(pass->_passPointsResource)) {
            _progressIcon->SetSprite(Engine::Ref<Engine::Sprite>(icon->Asset()));
        }
    }
    // Level and bar start from UIPassPoints, not PassPoints; the difference between the two is
    // what gets replayed.
    _uiPassLevel = controller->GetActiveEventPassLevel(data->UIPassPoints);
    _uiMaxPassLevel = controller->GetActiveEventMaxPassLevel();
    const std::pair<int, int> levelPoints =
        controller->GetActiveEventPassLevelPoints(data->UIPassPoints);
    ShowBadge();
    if (_progressBar) {
        _progressBar->Set(levelPoints.first, levelPoints.second);
    }
    if (data->PassPoints != data->UIPassPoints) {
        Animate(data->UIPassPoints, data->PassPoints, levelPoints);
    }
}

void GameEventScreenProgress::HandleSelectedSection(GameEventScreenSectionType section) {
    const auto controller = _controller.lock();
    const GameEventSettings* settings =
        controller ? controller->GetActiveGameEventSettings() : nullptr;
    if (settings != nullptr) {
        SceneObject()->SetActive(settings->DisplayPassProgressBar(section));
    }
}

void GameEventScreenProgress::Animate(int shown, int target, std::pair<int, int> levelPoints) {
    if (shown == target || !_progressBar) {
        return;
    }
    const auto [within, need] = levelPoints;
    // A saved count may be anything: the sums saturate.
    const std::int64_t toNext = std::int64_t{need} - within;
    // Taken in 64 bits, since the largest int minus the smallest does not fit in 32. With 20
    // shown, 90 as target and 20 of 50 in the level, toNext is 30 and the gain 70, so the bar
    // fills to 50 and LevelUp continues from 50 points.
    const std::int64_t gain = std::int64_t{target} - shown;
    // A level that needs nothing more cannot be left: the bar only moves (and the replay ends).
    if (gain < toNext || toNext <= 0 || _uiPassLevel >= _uiMaxPassLevel - 1) {
        _progressBar->Set(Runtime::SaturateToInt32(within + gain), nullptr);
        return;
    }
    _progressBar->Set(need, [this, next = Runtime::SaturateToInt32(shown + toNext), target] {
        LevelUp(next, target);
    });
}

void GameEventScreenProgress::LevelUp(int shown, int target) {
    const auto controller = _controller.lock();
    if (!controller) {
        return;
    }
    const int level = controller->GetActiveEventPassLevel(shown);
    // A level-up that does not advance would replay the same level for ever.
    if (level <= _uiPassLevel) {
        return;
    }
    _uiPassLevel = level;
    const std::pair<int, int> levelPoints = controller->GetActiveEventPassLevelPoints(shown);
    // Empties the bar under the old maximum; the new level's maximum arrives only after the badge
    // has popped.
    _progressBar->Reset({});
    auto sequence = Engine::Tweens::Sequence();
    if (_passLevel) {
        Engine::Transform& badge = _passLevel->Transform();
        // The number changes at the peak of the pop, between growing and shrinking back.
        sequence.Append(Engine::TransformTweens::Scale(badge, kBadgePopScale, kBadgePopSeconds))
            .AppendCallback([this] { ShowBadge(); })
            .Append(Engine::TransformTweens::Scale(badge, 1, kBadgeBackSeconds)
                        .SetEase(Engine::Ease::OutSine));
    } else {
        sequence.AppendCallback([this] { ShowBadge(); });
    }
    sequence
        .AppendCallback([this, shown, target, levelPoints] {
            // The new bar must stand before Animate moves it. From 50 points towards 90 it starts
            // at 0/100, and the remaining 40 end the replay inside the level.
            _progressBar->Set(levelPoints.first, levelPoints.second);
            Animate(shown, target, levelPoints);
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

bool GameEventScreenProgress::IsReplaying() const {
    return (_progressBar && _progressBar->IsFilling()) || Engine::Tweens::IsTweening(this);
}

void GameEventScreenProgress::ShowBadge() const {
    if (_passLevel) {
        // The level counts from 0 and the badge names the next one, so level 0 shows 1; the cap
        // stops it from going past the maximum level.
        _passLevel->SetPassLevel(std::min(_uiPassLevel + 1, _uiMaxPassLevel));
    }
}

void GameEventScreenProgress::OnDestroy() {
    Engine::Tweens::Kill(this);
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenProgress)

}  // namespace Game
