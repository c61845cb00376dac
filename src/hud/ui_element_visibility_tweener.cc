/*
 * Turns show and hide requests into tween sequences on one UI element. The public calls go through
 * the virtual ShowInternal and HideInternal, which the pop-up and fold kinds override to build a
 * sequence, while the immediate calls use RollbackToStart and FastForwardToEnd. The element
 * pointer set by Init is also the id of the running sequences, and that is how a new request finds
 * and completes the previous one. Init therefore has to come before any call that should have an
 * effect. VisibilityTweenerData::Create picks the class from template data.
 */
#include "hud/ui_element_visibility_tweener.h"

#include <utility>

#include "platform/engine/transform.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

// Template data names the kind by these words, as in "Fold", so renaming one changes which data
// can be read.
RUNTIME_ENUM_MEMBERS(VisibilityTweenerKind, Base, PopUp, Fold)
RUNTIME_RECORD_CONVERSIONS(VisibilityTweenerData)

void UIElementVisibilityTweener::Init(IAnimatableUIElement& element) {
    // Only the pointer is kept, so the element has to outlive the later calls on this tweener.
    _element = &element;
    RollbackToStart();
}

void UIElementVisibilityTweener::Show(float delay, Callback onComplete) {
    // The sequence plays without its handle being held. Only ShowAndHideAfter needs the returned
    // value, to nest it.
    static_cast<void>(ShowInternal(delay, std::move(onComplete)));
}

void UIElementVisibilityTweener::Hide(float delay, Callback onComplete) {
    static_cast<void>(HideInternal(delay, std::move(onComplete)));
}

// Chains show, wait and hide in one sequence. With the default times and a delay of 3 the element
// is shown at 0.15 s, starts to hide at 3.15 s and calls back at 3.3 s.
void UIElementVisibilityTweener::ShowAndHideAfter(float delay, Callback onComplete) {
    std::optional<Engine::Sequence> show = ShowInternal(0, nullptr);
    // The base kind, or a tweener without an element, ends here and drops `onComplete` uncalled.
    if (!show) {
        return;
    }
    // Inside the outer sequence the show is out of the reach of the hide, which stops the
    // element's tweens as it is built; the outer sequence takes the element's id only then.
    Engine::Sequence sequence = NewSequence(0, std::move(onComplete)).SetId({});
    // A negative delay counts as none.
    sequence.Append(*show).AppendInterval(delay > 0 ? delay : 0);
    if (std::optional<Engine::Sequence> hide = HideInternal(0, nullptr)) {
        sequence.Append(*hide);
    }
    // From here on a later show, hide or Dispose finds the whole chain by the element and
    // completes it, callback included.
    sequence.SetId(_element);
}

void UIElementVisibilityTweener::ShowImmediately() {
    // Has to come first: completing a running hide writes its hidden end values, which would
    // overwrite the shown state if that were set before.
    KillTweens();
    FastForwardToEnd();
}

void UIElementVisibilityTweener::HideImmediately() {
    KillTweens();
    RollbackToStart();
}

void UIElementVisibilityTweener::Dispose() {
    // Completes the tweens instead of dropping them, so a pending `onComplete` still runs, inside
    // this call.
    KillTweens();
}

std::optional<Engine::Sequence> UIElementVisibilityTweener::ShowInternal(float, Callback) {
    KillTweens();
    // The callback is discarded, and the empty result tells ShowAndHideAfter that there is nothing
    // to chain.
    return std::nullopt;
}

std::optional<Engine::Sequence> UIElementVisibilityTweener::HideInternal(float, Callback) {
    KillTweens();
    return std::nullopt;
}

void UIElementVisibilityTweener::KillTweens() {
    if (_element != nullptr) {
        // The `true` asks for completion before the kill: the tweens jump to their end values and
        // their callbacks run before this returns.
        Engine::Tweens::Kill(_element, true);
    }
}

Engine::Sequence UIElementVisibilityTweener::NewSequence(float delay, Callback onComplete) const {
    // The sequence itself is linear so that it does not bend the eases of the tweens inside it.
    // Unscaled time keeps it moving while the game's time scale is 0.
    Engine::Sequence sequence = Engine::Tweens::Sequence()
                                    .SetEase(Engine::Ease::Linear)
                                    .SetDelay(delay)
                                    .SetId(_element)
                                    .SetTimeMode(Engine::TimeMode::Unscaled);
    // An empty std::function throws when called, so it is not attached.
    if (onComplete) {
        sequence.OnComplete(std::move(onComplete));
    }
    return sequence;
}

std::optional<Engine::Sequence> UIElementVisibilityTweenerPopUp::ShowInternal(float delay,
                                                                              Callback onComplete) {
    return TweenTo(1, ShowTime(), ShowEase(), delay, std::move(onComplete));
}

std::optional<Engine::Sequence> UIElementVisibilityTweenerPopUp::HideInternal(float delay,
                                                                              Callback onComplete) {
    return TweenTo(0, HideTime(), HideEase(), delay, std::move(onComplete));
}

std::optional<Engine::Sequence> UIElementVisibilityTweenerPopUp::TweenTo(float value, float time,
                                                                         Engine::Ease ease,
                                                                         float delay,
                                                                         Callback onComplete) {
    // Must run before the new sequence exists, since that one takes the same id. The new tween
    // then starts from the completed state: a show that interrupts a hide begins at 0, not at the
    // half-faded value.
    KillTweens();
    IAnimatableUIElement* element = Element();
    if (element == nullptr) {
        return std::nullopt;
    }
    Engine::Sequence sequence = NewSequence(delay, std::move(onComplete));
    // Both tweens are inserted at 0 and run side by side. An element may lack either part, and the
    // sequence still carries the callback. Only the scale is given `ease`; the default OutBack
    // runs past its target before it settles.
    if (Engine::UI::RectTransform* root = element->ViewRoot()) {
        sequence.Insert(
            0, Engine::TransformTweens::Scale(root->Transform(), value, time).SetEase(ease));
    }
    if (Engine::UI::CanvasGroup* group = element->CanvasGroup()) {
        sequence.Insert(0, Engine::UI::UiTweens::Fade(*group, value, time));
    }
    return sequence;
}

void UIElementVisibilityTweenerPopUp::RollbackToStart() {
    SetTo(0);
}

void UIElementVisibilityTweenerPopUp::FastForwardToEnd() {
    SetTo(1);
}

void UIElementVisibilityTweenerPopUp::SetTo(float value) {
    if (IAnimatableUIElement* element = Element()) {
        if (Engine::UI::CanvasGroup* group = element->CanvasGroup()) {
            group->SetAlpha(value);
        }
        if (Engine::UI::RectTransform* root = element->ViewRoot()) {
            root->Transform().SetLocalScale({value, value, value});
        }
    }
}

std::optional<Engine::Sequence> UIElementVisibilityTweenerFold::ShowInternal(float delay,
                                                                             Callback onComplete) {
    KillTweens();
    IAnimatableUIElement* element = Element();
    if (element == nullptr) {
        return std::nullopt;
    }
    Engine::Sequence sequence = NewSequence(delay, std::move(onComplete));
    if (Engine::UI::RectTransform* root = element->ViewRoot()) {
        sequence.Insert(0, Engine::TransformTweens::Scale(root->Transform(), 1.0f, ShowTime())
                               .SetEase(ShowEase()));
    }
    if (Engine::UI::CanvasGroup* content = element->ContentGroup()) {
        // Starts late so that the fade ends with the scale.
        const float fade = ShowTime() * _fold._contentShowDurationCoef;
        sequence.Insert(
            ShowTime() - fade,
            Engine::UI::UiTweens::Fade(*content, 1, fade).SetEase(_fold._contentShowEase));
    }
    return sequence;
}

std::optional<Engine::Sequence> UIElementVisibilityTweenerFold::HideInternal(float delay,
                                                                             Callback onComplete) {
    KillTweens();
    IAnimatableUIElement* element = Element();
    if (element == nullptr) {
        return std::nullopt;
    }
    Engine::Sequence sequence = NewSequence(delay, std::move(onComplete));
    if (Engine::UI::RectTransform* root = element->ViewRoot()) {
        // The target is a whole vector, so the axis that folds is the one that `_initialScale`
        // sets to 0.
        sequence.Insert(
            0, Engine::TransformTweens::Scale(root->Transform(), _fold._initialScale, HideTime())
                   .SetEase(HideEase()));
    }
    if (Engine::UI::CanvasGroup* content = element->ContentGroup()) {
        // By default the content is gone after 0.15 * 0.8 = 0.12 s, 0.03 s before the fold closes.
        // The callback waits for the longer of the two.
        sequence.Insert(
            0, Engine::UI::UiTweens::Fade(*content, 0, HideTime() * _fold._contentHideDurationCoef)
                   .SetEase(_fold._contentHideEase));
    }
    return sequence;
}

// Must match the end of HideInternal, as FastForwardToEnd must match the end of ShowInternal.
// Neither touches the element's CanvasGroup().
void UIElementVisibilityTweenerFold::RollbackToStart() {
    if (IAnimatableUIElement* element = Element()) {
        if (Engine::UI::RectTransform* root = element->ViewRoot()) {
            root->Transform().SetLocalScale(_fold._initialScale);
        }
        if (Engine::UI::CanvasGroup* content = element->ContentGroup()) {
            content->SetAlpha(0);
        }
    }
}

void UIElementVisibilityTweenerFold::FastForwardToEnd() {
    if (IAnimatableUIElement* element = Element()) {
        if (Engine::UI::RectTransform* root = element->ViewRoot()) {
            root->Transform().SetLocalScale({1, 1, 1});
        }
        if (Engine::UI::CanvasGroup* content = element->ContentGroup()) {
            content->SetAlpha(1);
        }
    }
}

// Each call makes a new tweener, which does nothing visible until its Init is called.
std::unique_ptr<IUIElementVisibilityAnimation> VisibilityTweenerData::Create() const {
    switch (_kind) {
    case VisibilityTweenerKind::PopUp:
        return std::make_unique<UIElementVisibilityTweenerPopUp>(_showTime, _showEase, _hideTime,
                                                                 _hideEase);
    case VisibilityTweenerKind::Fold:
        return std::make_unique<UIElementVisibilityTweenerFold>(
            _showTime, _showEase, _hideTime, _hideEase,
            FoldSettings{_initialScale, _contentShowDurationCoef, _contentShowEase,
                         _contentHideDurationCoef, _contentHideEase});
    // Leaves the switch for the return below, which also serves a stored number that matches no
    // kind. Without a default label, compilers can warn when a new kind is not handled here.
    case VisibilityTweenerKind::Base:
        break;
    }
    return std::make_unique<UIElementVisibilityTweener>(_showTime, _showEase, _hideTime, _hideEase);
}

}  // namespace Game
