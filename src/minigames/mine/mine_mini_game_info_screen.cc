/*
 * Moves the player through the pages by one counter, `_step`, from which the label, the page
 * alphas and the dots are all derived. OnLoaded resets it and pops the panel in; a press moves it
 * on, and once it reaches the page count the press calls Close. Close plays the screen out first
 * and calls the base class's Close only when that animation ends. The screen's tweens carry the
 * screen as id and the page fades carry their page, so each group is killed separately.
 */
#include "minigames/mine/mine_mini_game_info_screen.h"

#include <cstddef>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/outline.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

Engine::Ref<Engine::UI::CanvasGroup>
PageAt(const std::vector<Engine::Ref<Engine::UI::CanvasGroup>>& pages, int index) {
    // Null outside the range spares UpdatePages its own checks: with three pages the last press
    // makes `_step` 3, so page 2 fades out and nothing fades in.
    return index >= 0 && static_cast<std::size_t>(index) < pages.size()
               ? pages[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace

void MineMiniGameInfoScreen::Awake() {
    for (const Engine::Ref<Loomwork::UI::LoomButton>& button : {_nextButton, _closeButton}) {
        if (button) {
            // The handler captures `this`, so the subscriptions are kept and dropped in OnDestroy.
            _subscriptions.push_back(button->OnClick.Subscribe([this] { OnNextButtonClicked(); }));
        }
    }
}

void MineMiniGameInfoScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    _step = 0;
    UpdatePages(false);
    UpdatePoints();
    if (_canvasGroup) {
        // Input stays off until the scale tween completes. The tweens run on unscaled time, so a
        // stopped game clock does not hold the screen back.
        _canvasGroup->SetInteractable(false);
        _canvasGroup->Transform().SetLocalScale(Engine::Vector3::Zero());
        Engine::UI::UiTweens::Fade(*_canvasGroup, 1, PopSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
        Engine::TransformTweens::Scale(_canvasGroup->Transform(), 1, PopSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this)
            .OnComplete([self = Engine::Ref<MineMiniGameInfoScreen>::From(this)] {
                // The tween may end when the screen is gone or already closing, and a closing
                // panel must not take input again.
                if (self && !self->IsClosing() && self->_canvasGroup) {
                    self->_canvasGroup->SetInteractable(true);
                }
            });
    }
    if (_shade) {
        Engine::Color color = _shade->Color();
        color.a = 0;
        _shade->SetColor(color);
        Engine::UI::UiTweens::Fade(*_shade, ShadeAlpha, PopSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    UIScreen::OnLoaded(parameters);
}

void MineMiniGameInfoScreen::SetStep(int step) {
    if (step == _step) {
        return;
    }
    _step = step;
    UpdatePages(true);
}

void MineMiniGameInfoScreen::OnNextButtonClicked() {
    if (IsClosing()) {
        return;
    }
    SetStep(_step + 1);
    UpdatePoints();
    // At or past the count, so that a screen without pages closes at once too.
    if (_step >= PageCount()) {
        Close(Loomwork::UI::UntypedScreenValue{});
    }
}

void MineMiniGameInfoScreen::UpdatePages(bool animated) {
    if (_nextButtonText) {
        // PageCount is signed, so with no pages the test is 0 < -1 and the label reads as on a
        // last page. With three pages steps 0 and 1 give NextKey, step 2 gives GotItKey.
        _nextButtonText->SetKey(_step < PageCount() - 1 ? NextKey : GotItKey, true);
    }
    if (!animated || _step == 0) {
        for (std::size_t index = 0; index < _pages.size(); ++index) {
            if (_pages[index]) {
                _pages[index]->SetAlpha(static_cast<int>(index) == _step ? 1.0f : 0.0f);
            }
        }
        return;
    }
    for (const Engine::Ref<Engine::UI::CanvasGroup>& page : _pages) {
        if (page) {
            Engine::Tweens::Kill(page.Get());
        }
    }
    if (const Engine::Ref<Engine::UI::CanvasGroup> previous = PageAt(_pages, _step - 1)) {
        for (const Engine::Ref<Engine::UI::Outline>& outline :
             previous->SceneObject()->GetComponentsInChildren<Engine::UI::Outline>()) {
            outline->SetEnabled(false);
        }
        Engine::UI::UiTweens::Fade(*previous, 0, PageFadeSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(previous.Get());
    }
    if (const Engine::Ref<Engine::UI::CanvasGroup> current = PageAt(_pages, _step)) {
        // The delay equals the length of the fade-out, so the old page goes in the first 0.1
        // seconds and this one comes in the next 0.1.
        Engine::UI::UiTweens::Fade(*current, 1, PageFadeSeconds)
            .SetDelay(PageFadeSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(current.Get());
    }
}

void MineMiniGameInfoScreen::UpdatePoints() {
    for (std::size_t index = 0; index < _points.size(); ++index) {
        if (_points[index]) {
            _points[index]->SetColor(static_cast<int>(index) == _step ? _activePointColor
                                                                      : _inactivePointColor);
        }
    }
}

void MineMiniGameInfoScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // A call that comes before the screen is Active, or that BeginClosing refuses, changes nothing
    // here. `_step` stays past the end after such a press, so a later press asks again.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    // Stops the opening tweens, which would pull scale and alpha the other way. This must come
    // before the closing tweens start, since they carry the same id.
    Engine::Tweens::Kill(this);
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(false);
    }
    OnClosed.Raise();
    OnClosed.Clear();
    // `result` is captured by value because OnNextButtonClicked passes a temporary, which is gone
    // when the callback runs.
    const auto finish = [self = Engine::Ref<MineMiniGameInfoScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    };
    auto closing = Engine::Tweens::Sequence();
    if (_canvasGroup) {
        Engine::UI::UiTweens::Fade(*_canvasGroup, 0, PopSeconds)
            .SetEase(Engine::Ease::OutExpo)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_shade) {
        closing.Append(Engine::UI::UiTweens::Fade(*_shade, 0, PopSeconds));
    } else {
        // Takes the place of the shade's fade, so the shrink starts after 0.2 seconds either way
        // and the base Close follows at 0.4.
        closing.AppendInterval(PopSeconds);
    }
    if (_canvasGroup) {
        closing.Append(Engine::TransformTweens::Scale(_canvasGroup->Transform(), 0, PopSeconds));
    }
    closing.AppendCallback(finish).SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
}

void MineMiniGameInfoScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    // Page fades carry the page as id, so the kill by `this` above does not reach them.
    for (const Engine::Ref<Engine::UI::CanvasGroup>& page : _pages) {
        if (page) {
            Engine::Tweens::Kill(page.Get());
        }
    }
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameInfoScreen)
ENGINE_COMPONENT_TYPE(MineMiniGameInfoScreen)

}  // namespace Game
