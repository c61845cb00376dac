/*
 * Steps through pages that lie on top of each other, showing one by its alpha, and closes once the
 * step count is reached. SetStep is the one place that changes the step after loading, and it
 * redraws pages, title, icons and points from `_step`. The popup's own motion uses the screen as
 * tween id, while each page's fade uses the page, so either group can be killed without the other.
 * `_interactive` is false during the opening motion and again from the start of closing, and back
 * presses are suppressed meanwhile.
 */
#include "meta_screens/mail/game_update_info_screen.h"

#include <cstddef>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

constexpr float kPageFadeSeconds = 0.1f;
constexpr float kPopSeconds = 0.2f;
constexpr float kShadeAlpha = 0.5f;

// The entry at `index`, none outside the list.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    // The sign is tested before the cast, as -1 would turn into a huge unsigned index. In a list
    // of three, 0 to 2 give an entry, and -1 or 3 give null.
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace

void GameUpdateInfoScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    UIScreen::OnLoaded(parameters);
    if (_nextButton) {
        _next = _nextButton->OnClick.Subscribe([this] { Next(); });
    }
    for (const auto& title : _titles) {
        if (title) {
            title->SceneObject()->SetActive(_isHasTitles);
        }
    }
    // Unanimated, so the first page is fully visible at once and the others fully hidden.
    UpdatePages(false);
    UpdatePoints();
    // With no popup there is no motion whose end could switch the input on, so it is switched on
    // here.
    if (!_popupGroup) {
        _interactive = true;
        return;
    }
    _popupGroup->Transform().SetLocalScale({0, 0, 0});
    if (_shade) {
        Engine::Color color = _shade->Color();
        color.a = 0;
        _shade->SetColor(color);
        Engine::UI::UiTweens::Fade(*_shade, kShadeAlpha, kPopSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    Engine::UI::UiTweens::Fade(*_popupGroup, 1, kPopSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    // OutBack overshoots full size a little before settling. Its end, after 0.2 seconds, is what
    // lets back presses through.
    Engine::TransformTweens::Scale(_popupGroup->Transform(), 1.0f, kPopSeconds)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<GameUpdateInfoScreen>::From(this)] {
            if (self) {
                self->_interactive = true;
            }
        });
}

void GameUpdateInfoScreen::SetStep(int step) {
    if (step == _step) {
        return;
    }
    _step = step;
    UpdatePages(true);
    UpdatePoints();
}

void GameUpdateInfoScreen::Next() {
    // With a count of 3 the presses lead to steps 1, 2 and 3, and the third closes; with the
    // default count of 1 the first press does.
    SetStep(_step + 1);
    // At or past the last step, so that a count of 0 or too few pages still closes.
    if (_step >= _maxStepCount) {
        Close(GameUpdateInfoResult{false});
    }
}

void GameUpdateInfoScreen::UpdatePages(bool animated) {
    if (animated && _step > 0) {
        // Quick presses can leave a fade, or one still in its delay, on a page. Stopping them
        // first keeps an old fade-in from bringing back a page that is now leaving.
        for (const auto& page : _pages) {
            if (page) {
                Engine::Tweens::Kill(page.Get());
            }
        }
        if (const auto* previous = At(_pages, _step - 1); previous && *previous) {
            Engine::UI::UiTweens::Fade(**previous, 0, kPageFadeSeconds)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(previous->Get());
        }
        // Waits out the previous page's 0.1 second fade, so the two don't overlap and the change
        // takes 0.2 seconds. Past the last page there is no entry and nothing fades in.
        if (const auto* current = At(_pages, _step); current && *current) {
            Engine::UI::UiTweens::Fade(**current, 1, kPageFadeSeconds)
                .SetDelay(kPageFadeSeconds)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(current->Get());
        }
    } else {
        // Also taken for an animated change to step 0, which has no previous page to fade.
        for (std::size_t index = 0; index < _pages.size(); ++index) {
            if (_pages[index]) {
                _pages[index]->SetAlpha(static_cast<int>(index) == _step ? 1.0f : 0.0f);
            }
        }
    }
    // A step without a key leaves the last title standing.
    if (const auto* key = At(_titleKeys, _step); key && _titleText) {
        _titleText->SetKey(*key);
    }
    for (std::size_t index = 0; index < _icons.size(); ++index) {
        if (_icons[index]) {
            _icons[index]->SceneObject()->SetActive(static_cast<int>(index) == _step);
        }
    }
}

void GameUpdateInfoScreen::UpdatePoints() {
    for (std::size_t index = 0; index < _points.size(); ++index) {
        if (_points[index]) {
            _points[index]->SetColor(static_cast<int>(index) == _step ? _activePointColor
                                                                      : _inactivePointColor);
        }
    }
}

void GameUpdateInfoScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (!_interactive || IsClosing()) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    Close(GameUpdateInfoResult{false});
}

void GameUpdateInfoScreen::Close(const GameUpdateInfoResult& result) {
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    _interactive = false;
    ClosingStarted();
    // Stops an opening motion still under way, which would otherwise work on the same alpha and
    // scale as the tweens below.
    Engine::Tweens::Kill(this);
    // Called when the tweens end, by which time the screen may be destroyed; the reference is
    // checked for that.
    const auto finish = [self = Engine::Ref<GameUpdateInfoScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    };
    if (!_popupGroup) {
        finish();
        return;
    }
    Engine::UI::UiTweens::Fade(*_popupGroup, 0, kPopSeconds)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    // Appended tweens play in turn: with a shade the screen closes after 0.2 + 0.2 = 0.4 seconds,
    // without one after 0.2. The popup's fade above runs beside the sequence.
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    if (_shade) {
        sequence.Append(Engine::UI::UiTweens::Fade(*_shade, 0, kPopSeconds));
    }
    sequence.Append(Engine::TransformTweens::Scale(_popupGroup->Transform(), 0.0f, kPopSeconds))
        .AppendCallback(finish)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void GameUpdateInfoScreen::OnDestroy() {
    Engine::Tweens::Kill(this);
    // The pages' fades carry the pages as ids, so killing by `this` does not reach them.
    for (const auto& page : _pages) {
        if (page) {
            Engine::Tweens::Kill(page.Get());
        }
    }
    _next.Reset();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(GameUpdateInfoScreen)

}  // namespace Game
