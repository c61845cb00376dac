/*
 * Runs the price bubble as a small cycle of showing, waiting for a button and hiding. Awake wires
 * the two buttons and hides the view; Show resets it, fills in price and position, and starts the
 * fade and, on the tutorial trip, the delayed hand. The tweens share one id, so Hide and OnDestroy
 * can stop them with a single Kill.
 */
#include "meta_screens/fast_travel/enter_teleport_view.h"

#include <utility>

#include "hud/tutorial_controller.h"
#include "hud/tutorial_overlays.h"
#include "meta_screens/fast_travel/island_model.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

void EnterTeleportView::Awake() {
    if (_btnClose) {
        _closed = _btnClose->OnClick.Subscribe([this] { OnClosePressed(); });
    }
    if (_btnConfirm) {
        _confirmed = _btnConfirm->OnClick.Subscribe([this] { OnConfirmPressed(); });
    }
    Hide();
}

void EnterTeleportView::Show(const Engine::Vector3& position, int fastTravelPrice,
                             Engine::Ref<ClickTutorial> clickTutorial, bool isTutorialEnabled) {
    _clickTutorial = std::move(clickTutorial);
    if (_clickTutorial) {
        _clickTutorial->HideImmediate();
    }
    // Showing again while open starts afresh: this stops the earlier fade and pending hand and
    // puts alpha back to 0 before the new fade.
    Hide();
    _priceText = "x" + std::to_string(fastTravelPrice);
    if (_txtPrice) {
        _txtPrice->SetText(_priceText);
    }
    if (_viewRoot) {
        _viewRoot->Transform().SetPosition(position);
    }
    SceneObject()->SetActive(true);
    if (_canvas) {
        Engine::UI::UiTweens::Fade(*_canvas, 1, 0.2f)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(TweenId());
    }
    if (isTutorialEnabled && _clickTutorial && _btnConfirm) {
        _handDelay = Engine::Tweens::Sequence()
                         .AppendInterval(1)
                         .AppendCallback([this] {
                             // A second has passed since the check outside, so both references are
                             // tested again before use.
                             if (_clickTutorial && _btnConfirm) {
                                 ClickTutorialExtensions::ShowBindedToUiPosition(
                                     *_clickTutorial, _btnConfirm->Transform().Position(),
                                     {0, kTutorialHandHeight, 0});
                             }
                         })
                         .SetTimeMode(Engine::TimeMode::Unscaled)
                         .SetId(TweenId());
    }
}

const void* EnterTeleportView::TweenId() const {
    // With a canvas its address is the id, otherwise the view's own; setting and killing tweens
    // must both go through here to agree.
    return _canvas ? static_cast<const void*>(_canvas.Get()) : this;
}

void EnterTeleportView::OnClosePressed() {
    if (_clickTutorial) {
        _clickTutorial->HideImmediate();
        // Dropping the reference means the hand comes back only if the next Show passes it in
        // again.
        _clickTutorial = nullptr;
    }
    Hide();
}

void EnterTeleportView::OnConfirmPressed() {
    // Confirmed before the hand came: it has nothing left to point at.
    _handDelay.Kill();
    if (_clickTutorial) {
        _clickTutorial->Hide();
    }
    // The view stays open here: the map hides it once the price is paid and leaves it up when
    // tokens are short.
    EnterRequested.Raise();
}

bool EnterTeleportView::IsShown() const {
    return SceneObject()->ActiveInHierarchy();
}

void EnterTeleportView::Hide() {
    // Killed before alpha is reset, or a running fade would go on raising it.
    Engine::Tweens::Kill(TweenId());
    if (_canvas) {
        _canvas->SetAlpha(0);
    }
    SceneObject()->SetActive(false);
}

void EnterTeleportView::OnDestroy() {
    // The delayed callback captures this, so it must not outlive the view.
    Engine::Tweens::Kill(TweenId());
    Behaviour::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(EnterTeleportView)
ENGINE_COMPONENT_TYPE(EnterTeleportView)

}  // namespace Game
