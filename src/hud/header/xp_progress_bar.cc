/*
 * Shows a level's XP as a fill and a counter, and plays gains as one tween sequence. UpdateXP is
 * the entry: it either writes the new state at once or stores the new XP and queues the ghost, the
 * burst, the counter and the real fill, with a flash when the level changes. The queued callbacks
 * read `_xp` when they run, not when they are queued. `_nextXP` has to be set before the counter
 * is written, since the counter's text is built from it. The sequence and the flash carry the bar
 * as their id, which is how they are found and stopped.
 */
#include "hud/header/xp_progress_bar.h"

#include <algorithm>
#include <utility>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "ui/widgets/rounded_rect_fill_image.h"

namespace Game {

namespace {

constexpr float kGhostSeconds = 0.7f;
constexpr float kXpCounterSeconds = 0.3f;
constexpr float kXpFillSeconds = 0.6f;
// Used twice in a level-up, once for fading in and once for fading out. A gain within a level thus
// lasts 0.7 + 0.6 = 1.3 s and a level-up 2.1 s, plus the length of any burst.
constexpr float kFlashSeconds = 0.4f;
constexpr float kSwell = 1.1f;
// A burst aims this far below the bar's middle line.
constexpr float kBurstTargetDrop = 10;

}  // namespace

void XPProgressBar::SetFillParts(Engine::Ref<Loomwork::UI::RoundedRectFillImage> xpProgress,
                                 Engine::Ref<Loomwork::UI::RoundedRectFillImage> xpProgressTemp,
                                 Engine::Ref<Engine::UI::CanvasGroup> overlay,
                                 Engine::Ref<Engine::UI::RichTextLabel> xpCounter) {
    _xpProgress = std::move(xpProgress);
    _xpProgressTemp = std::move(xpProgressTemp);
    _overlay = std::move(overlay);
    _xpCounter = std::move(xpCounter);
}

// Three ways of stopping are needed: the counter tween has no id and is held by handle, the
// ghost's tween is found by its target, and the sequence and flash tweens by the bar as their id.
void XPProgressBar::StopTweens() {
    _textProgressTween.Kill();
    if (_xpProgressTemp) {
        Engine::Tweens::KillTarget(_xpProgressTemp.Get());
    }
    Engine::Tweens::Kill(this);
}

float XPProgressBar::FillIn(int xp, int level) const {
    // The arithmetic is in double, so the differences cannot overflow an int. With a level from
    // 200 to 300, 250 XP gives 50 / 100 = 0.5; XP outside the level is clamped to 0 or 1.
    const double start = StartOf(level);
    const double width = static_cast<double>(EndOf(level)) - start;
    // A level without width (a 0 step in the curve) counts as full.
    if (!(width > 0)) {
        return 1;
    }
    return static_cast<float>(std::clamp((xp - start) / width, 0.0, 1.0));
}

float XPProgressBar::FillAmountByXP(int xp) const {
    return FillIn(xp, LevelOf(xp));
}

float XPProgressBar::Progress() const {
    return _xpProgress ? _xpProgress->FillAmount() : 0.0f;
}

void XPProgressBar::SetProgress(float value) {
    if (_xpProgress) {
        _xpProgress->SetFillAmount(value);
    }
}

void XPProgressBar::SetTextProgress(int value) {
    // Keeps the value uncapped while the label caps it: 150 with `_nextXP` at 100 reads "100 /
    // 100". The next counter tween starts from this stored value.
    _currentXPText = value;
    if (_xpCounter) {
        _xpCounter->SetText(std::to_string(std::min(value, _nextXP)) + " / "
                            + std::to_string(_nextXP));
    }
}

std::string XPProgressBar::CounterText() const {
    return _xpCounter ? _xpCounter->Text() : std::string();
}

bool XPProgressBar::IsAnimating() const {
    // The id covers the sequence and the flash; the counter and a fill started by
    // UpdateAnimatedProgress run outside it and are asked by handle.
    return Engine::Tweens::IsTweening(this) || _textProgressTween.IsActive()
           || _progressTween.IsActive();
}

void XPProgressBar::UpdateAnimatedTextProgress(int value, bool isAnimated, float duration) {
    // Stopped even for an unanimated update, as a running count would otherwise overwrite the new
    // text on its next step.
    _textProgressTween.Kill();
    if (!isAnimated) {
        SetTextProgress(value);
        return;
    }
    // Counts from the last value shown, so an interrupted count goes on without a jump. The cast
    // drops fractions, so 59.9 shows 59, and completion writes the exact integer, which a float
    // may not hold for large XP. The link ties the tween to the bar, whose `this` the callbacks
    // capture.
    _textProgressTween =
        Engine::Tweens::To([this] { return static_cast<float>(_currentXPText); },
                           [this](float shown) { SetTextProgress(static_cast<int>(shown)); },
                           static_cast<float>(value), duration)
            .SetLink(Engine::Ref<XPProgressBar>::From(this))
            .OnComplete([this, value] { SetTextProgress(value); });
}

void XPProgressBar::UpdateAnimatedProgress(float value, bool isAnimated, float duration) {
    _progressTween.Kill();
    if (!isAnimated || !_xpProgress) {
        SetProgress(value);
        return;
    }
    _progressTween = _xpProgress->DOFillAmount(value, duration).OnComplete([this, value] {
        SetProgress(value);
    });
}

void XPProgressBar::UpdateTextProgress(bool animated) {
    UpdateAnimatedTextProgress(_xp, animated, kXpCounterSeconds);
}

void XPProgressBar::SetGhost(float fill) {
    if (_xpProgressTemp) {
        _xpProgressTemp->SetFillAmount(fill);
    }
}

// Queues the ghost, the burst, the counter's start and the real fill, in that order. A missing
// ghost or fill image is replaced by an interval of the same length, so the later steps keep their
// timing.
void XPProgressBar::AppendFill(Engine::Sequence& sequence, float end,
                               const std::optional<Engine::Vector3>& sourcePosition) {
    if (_xpProgressTemp) {
        Engine::Tween ghost = _xpProgressTemp->DOFillAmount(end, kGhostSeconds);
        // Its target is the ghost, by which an update stops it.
        ghost.SetEase(Engine::Ease::InOutCubic);
        sequence.Append(ghost);
    } else {
        sequence.AppendInterval(kGhostSeconds);
    }
    AppendBurst(sequence, end, sourcePosition);
    // Only starts the counter; the sequence does not wait for it, so its 0.3 s run alongside the
    // first half of the fill.
    sequence.AppendCallback([this] { UpdateTextProgress(true); });
    if (_xpProgress) {
        sequence.Append(
            _xpProgress->DOFillAmount(end, kXpFillSeconds).SetEase(Engine::Ease::InOutCubic));
    } else {
        sequence.AppendInterval(kXpFillSeconds);
    }
    // By now the real fill has reached the ghost's end, so hiding the ghost changes nothing
    // visible.
    sequence.AppendCallback([this] {
        if (_xpProgressTemp) {
            _xpProgressTemp->SceneObject()->SetActive(false);
        }
    });
}

// Starts free-running tweens that no sequence waits for; UpdateXP appends an interval of the same
// length after each call. The bar's id lets StopTweens reach them.
void XPProgressBar::Flash(float alpha, float scale) {
    const Engine::TweenId id(this);
    if (_overlay) {
        Engine::Tweens::To([overlay = _overlay] { return overlay->Alpha(); },
                           [overlay = _overlay](float a) { overlay->SetAlpha(a); }, alpha,
                           kFlashSeconds)
            .SetEase(Engine::Ease::InBack)
            .SetLink(_overlay)
            .SetId(id);
    }
    if (Engine::Transform* swelling = SwellingPart()) {
        Engine::TransformTweens::Scale(*swelling, scale, kFlashSeconds)
            .SetEase(Engine::Ease::InBack)
            .SetId(id);
    }
}

void XPProgressBar::UpdateXP(int value, bool animated,
                             const std::optional<Engine::Vector3>& sourcePosition) {
    if (_xpProgressTemp) {
        Engine::Tweens::KillTarget(_xpProgressTemp.Get());
    }
    // Both levels are taken before `_xp` changes, as the old one decides what the animation first
    // fills.
    const int oldLevel = LevelOf(_xp);
    const int newLevel = LevelOf(value);
    // A value in a lower level (XP taken away) has nothing to animate: shown as it is.
    if (!animated || newLevel < oldLevel) {
        _xp = value;
        const int level = LevelOf(_xp);
        UpdateLevelValue(level);
        _nextXP = EndOf(level);
        // Zero, the default, writes the counter at once; a bar that overrides it still counts
        // here, while the fill always jumps.
        const float counterSeconds = UnanimatedCounterSeconds();
        UpdateAnimatedTextProgress(_xp, counterSeconds > 0, counterSeconds);
        UpdateAnimatedProgress(FillIn(_xp, level), false, 0);
        return;
    }
    if (value == _xp) {
        return;
    }
    // The label keeps the old level's right number until the flash. From 60 to 150 XP, the counter
    // runs up to "100 / 100" before the new level appears.
    _nextXP = EndOf(oldLevel);
    UpdateLevelValue(oldLevel);
    _xp = value;
    if (_xpProgressTemp) {
        // Starts from whichever is further, the real fill or where an earlier ghost had got to, so
        // a gain during an animation does not pull the ghost back.
        SetGhost(std::max(Progress(), _xpProgressTemp->FillAmount()));
        _xpProgressTemp->SceneObject()->SetActive(true);
    }
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    sequence.SetId(this).SetLink(Engine::Ref<XPProgressBar>::From(this));
    if (oldLevel == newLevel) {
        AppendFill(sequence, FillIn(value, newLevel), sourcePosition);
        AppendEnding(sequence, false);
        return;
    }
    // The old level fills to its end and a single flash follows, however many levels were gained:
    // from 60 to 350 XP, the bar goes straight from level 1 to level 4 on a curve of 100 XP each.
    AppendFill(sequence, 1, sourcePosition);
    sequence.AppendCallback([this] {
        if (_overlay) {
            // Cleared before the overlay is activated, so it cannot appear for a moment with an
            // old alpha.
            _overlay->SetAlpha(0);
            _overlay->SceneObject()->SetActive(true);
        }
        Flash(1, kSwell);
    });
    sequence.AppendInterval(kFlashSeconds);
    // Swaps the bar to the new level while the overlay is at its fullest. `_nextXP` is set before
    // the counter, and the unanimated update also stops a count still running. With 150 XP in a
    // level from 100 to 200, this shows a fill of 0.5 and "150 / 200".
    sequence.AppendCallback([this] {
        SetGhost(0);
        const int level = LevelOf(_xp);
        SetProgress(FillIn(_xp, level));
        UpdateLevelValue(level);
        _nextXP = EndOf(level);
        UpdateAnimatedTextProgress(_xp, false, 0);
        Flash(0, 1);
    });
    sequence.AppendInterval(kFlashSeconds);
    sequence.AppendCallback([this] {
        if (_overlay) {
            _overlay->SceneObject()->SetActive(false);
        }
    });
    AppendEnding(sequence, true);
}

Engine::Vector3 XPProgressBar::BurstTarget(float fillEnd) const {
    const auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>();
    const Engine::Transform& bar = Transform();
    const float width = rect ? rect->Rect().width : 0.0f;
    const float f = Progress();
    const Engine::Vector3 local = bar.LocalPosition();
    // Works in the parent's space, measuring from the bar's middle. With a width of 200, a fill of
    // 0.2 and an end of 0.6, the midpoint is 0.4, so x is 80 - 100 = -20 from the bar's position.
    // The parent then takes the point to world space; without a parent it already is there.
    const Engine::Vector3 point(width * (f + (fillEnd - f) / 2) - width / 2 + local.x,
                                local.y - kBurstTargetDrop, local.z);
    const Engine::Transform* parent = bar.Parent();
    return parent != nullptr ? parent->TransformPoint(point) : point;
}

}  // namespace Game
