/*
 * Shows island XP as a level number, a counter and a fill, and plays a level change as a timed
 * sequence. UpdateXP measures the new XP against the level held before, so on a gain over a level
 * the counter and fill first run to the old level's end. UpdateFill then hands over to
 * PlayLevelUp, whose sequence rescales the bar and ends by calling UpdateXP again with the save's
 * XP. These steps share _nextXP, which has to be set before SetCounter formats it.
 */
#include "hud/header/level_progress.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

constexpr float kLevelCounterSeconds = 0.3f;
constexpr float kLevelFillSeconds = 0.3f;
constexpr float kPause = 0.3f;
constexpr float kSwellSeconds = 0.15f;
constexpr float kSettleSeconds = 0.05f;

}  // namespace

void LevelProgress::SetParts(Engine::Ref<Engine::UI::UIText> levelCounter,
                             Engine::Ref<Engine::UI::UIText> xpCounter,
                             Engine::Ref<Engine::UI::Image> xpProgress,
                             Engine::Ref<Engine::UI::Image> flashImage) {
    _levelCounter = std::move(levelCounter);
    _xpCounter = std::move(xpCounter);
    _xpProgress = std::move(xpProgress);
    _flashImage = std::move(flashImage);
}

void LevelProgress::OnDestroy() {
    // The fill tween gets no link to this component, so it is killed by hand; Kill(this) finds the
    // level-up sequence by its id.
    _progressTween.Kill();
    _textProgressTween.Kill();
    Engine::Tweens::Kill(this);
}

int LevelProgress::LevelOf(int xp) {
    return GameSettings::Get().GetIslandLevelForXP(xp);
}

int LevelProgress::EndOf(int level) {
    return GameSettings::Get().GetXPForIslandLevel(level);
}

// Caps only the text and keeps the value as given: with _nextXP at 100, a value of 250 shows "100
// / 100" while _currentXPText holds 250.
void LevelProgress::SetCounter(int value) {
    _currentXPText = value;
    if (_xpCounter) {
        _xpCounter->SetText(std::to_string(std::min(value, _nextXP)) + " / "
                            + std::to_string(_nextXP));
    }
}

void LevelProgress::UpdateXP(int value, bool animated) {
    const int oldLevel = LevelOf(_xp);
    _xp = value;
    const int newLevel = LevelOf(_xp);
    _newLevel = oldLevel != newLevel;
    _nextXP = EndOf(oldLevel);
    if (_levelCounter) {
        _levelCounter->SetText(std::to_string(newLevel));
    }
    _textProgressTween.Kill();
    if (animated) {
        const int target = _xp;
        // Counts from _currentXPText, so a gain that interrupts another goes on from the number
        // reached. The last SetCounter is needed because floats skip ints above 2^24: 16777217
        // would end as 16777216.
        _textProgressTween =
            Engine::Tweens::To([this] { return static_cast<float>(_currentXPText); },
                               [this](float shown) { SetCounter(static_cast<int>(shown)); },
                               static_cast<float>(target), kLevelCounterSeconds)
                .SetLink(Engine::Ref<LevelProgress>::From(this))
                .OnComplete([this, target] { SetCounter(target); });
    } else {
        SetCounter(_xp);
    }
    // Uses the old level's span. With level 1 from 0 to 100, going from 50 to 250 gives 250 / 100
    // = 2.5, clamped to a full bar.
    const double start = EndOf(oldLevel - 1);
    const double width = _nextXP - start;
    // A level without width counts as full.
    UpdateFill(width > 0 ? static_cast<float>(std::clamp((_xp - start) / width, 0.0, 1.0)) : 1.0f,
               animated);
}

void LevelProgress::UpdateFill(float fill, bool animated) {
    _progress = fill;
    _progressTween.Kill();
    if (_xpProgress) {
        if (animated) {
            _progressTween =
                Engine::UI::UiTweens::FillAmount(*_xpProgress, fill, kLevelFillSeconds);
        } else {
            _xpProgress->SetFillAmount(fill);
        }
    }
    if (_newLevel) {
        PlayLevelUp(animated);
    }
}

void LevelProgress::PlayLevelUp(bool animated) {
    // Drops a level-up still under way, so that two sequences don't scale the same bar.
    Engine::Tweens::Kill(this);
    Engine::Transform& bar = Transform();
    // Copied, because the callback below overwrites _nextXP before it shows the old end.
    const int oldNext = _nextXP;
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    sequence.SetId(this).SetLink(Engine::Ref<LevelProgress>::From(this));
    sequence.AppendInterval(kPause)
        .AppendCallback([this] {
            if (_flashImage) {
                _flashImage->SceneObject()->SetActive(true);
            }
        })
        .Append(Engine::TransformTweens::Scale(bar, 1.05f, kSwellSeconds))
        .AppendCallback([this, oldNext] {
            _progressTween.Kill();
            _progress = 0;
            if (_xpProgress) {
                _xpProgress->SetFillAmount(0);
            }
            _nextXP = EndOf(LevelOf(_xp));
            // The old level's end, full, over the new one's.
            SetCounter(oldNext);
        })
        .Append(Engine::TransformTweens::Scale(bar, 0.98f, kSwellSeconds))
        .Append(Engine::TransformTweens::Scale(bar, 1, kSettleSeconds))
        .AppendCallback([this] {
            if (_flashImage) {
                _flashImage->SceneObject()->SetActive(false);
            }
        })
        .AppendInterval(kPause)
        .AppendCallback([this, animated] {
            // Without a save no UpdateXP follows to reset the flag, and IsLevelingUp would stay
            // true.
            _newLevel = false;
            if (const std::shared_ptr<GameSaveData> save = CurrentSave()) {
                // _xp already lies in the new level, so this starts another level-up only if the
                // save has moved to a different level since.
                UpdateXP(SaveArea<ExperienceArea>(save)->XP(), animated);
            }
        });
}

RUNTIME_RECORD_CONVERSIONS(LevelProgress)
ENGINE_COMPONENT_TYPE(LevelProgress)

}  // namespace Game
