/*
 * Runs the popup from loading to destruction: OnLoaded wires the buttons, starts the entrance and
 * counts the opening, and Leave or OnForceExit closes it. Both ways out pass through BeginClosing
 * and do nothing when it refuses. The screen's address is the id of its tweens, which lets each
 * phase kill those of the one before. _interactable holds off taps and back during the entrance
 * and the way out.
 */
#include "regatta/regatta_info_screen.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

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
#include "regatta/regatta_analytics.h"
#include "regatta/regatta_manager.h"
#include "regatta/regatta_popup_tweens.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/loom_button.h"

namespace Game::Regatta {

void RegattaInfoScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    // Dropped first, so that loading again does not leave a button with two handlers.
    _taps.clear();
    for (const auto& button : {_btnShade, _btnClose}) {
        if (button) {
            _taps.push_back(button->OnClick.Subscribe([this] { Leave(); }));
        }
    }
    AnimateIn();
    if (const std::shared_ptr<CoreSaveArea> save = CurrentSaveArea<CoreSaveArea>()) {
        RegattaSave& record = save->EditRegatta();
        // The new count is stored before the report, so an opening that finds 4 stores 5 and
        // reports 5. Without a save the opening is neither counted nor reported.
        const std::int32_t shown = record.InfoPopupShownCount();
        // A hostile save's count stays at the most.
        record.SetInfoPopupShownCount(shown < std::numeric_limits<std::int32_t>::max() ? shown + 1
                                                                                       : shown);
        RegattaAnalytics::TrackInfoPopupOpened(record.InfoPopupShownCount());
    }
    UIScreen::OnLoaded(parameters);
}

void RegattaInfoScreen::AnimateIn() {
    _interactable = false;
    // With no canvas group there is nothing to fade, so the popup takes input at once and its
    // elements keep their scale.
    if (!_canvasGroup) {
        _interactable = true;
        return;
    }
    // Tweens left from an earlier run would fight the new ones over alpha and scale, and their
    // callback could allow input too early.
    Engine::Tweens::Kill(this);
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->Transform().SetLocalScale({0, 0, 0});
    for (const auto& element : _animatedElements) {
        if (element) {
            element->Transform().SetLocalScale({0, 0, 0});
        }
    }
    Engine::UI::UiTweens::Fade(*_canvasGroup, 1, InOutSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    Engine::TransformTweens::Scale(_canvasGroup->Transform(), 1.0f, InOutSeconds)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    // The index advances for null elements too, so a gap keeps its time slot. With the default
    // interval of 0.07 the first element starts after 0.37 seconds, the second after 0.44 and the
    // third after 0.51.
    int index = 0;
    for (const auto& element : _animatedElements) {
        ++index;
        if (element) {
            Engine::TransformTweens::Scale(element->Transform(), 1.0f, _animateElementDuration)
                .SetEase(Engine::Ease::OutBack)
                .SetDelay(InOutSeconds + static_cast<float>(index) * _animateElementsInterval)
                .SetTimeMode(Engine::TimeMode::Unscaled)
                .SetId(this);
        }
    }
    // The callback holds a Ref and checks it, because the screen may be gone by the time it runs.
    Engine::Tweens::Sequence()
        .AppendInterval(InOutSeconds
                        + static_cast<float>(_animatedElements.size()) * _animateElementsInterval)
        .AppendCallback([self = Engine::Ref<RegattaInfoScreen>::From(this)] {
            if (self) {
                self->_interactable = true;
                if (self->_canvasGroup) {
                    self->_canvasGroup->SetInteractable(true);
                }
            }
        })
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void RegattaInfoScreen::AnimateOut(std::function<void()> then) {
    Engine::Tweens::Kill(this);
    // Here `then` runs before AnimateOut returns, so a caller must have finished its own state
    // changes first, as Leave does.
    if (!_canvasGroup) {
        then();
        return;
    }
    PlayRegattaWayOut(*_canvasGroup, _shade.Get(), InOutSeconds, this, std::move(then));
}

void RegattaInfoScreen::Leave() {
    // A tap during the entrance fails the first test, so BeginClosing is not reached and a later
    // tap can still close the screen.
    if (!IsInteractable() || !BeginClosing()) {
        return;
    }
    _interactable = false;
    ClosingStarted();
    AnimateOut([self = Engine::Ref<RegattaInfoScreen>::From(this)] {
        if (self) {
            self->Close({});
        }
    });
}

void RegattaInfoScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (IsInteractable()) {
        Leave();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

// Unlike Leave, this does not ask IsInteractable, so it also closes a screen still in its
// entrance. The kill comes after the BeginClosing check, so a refused call does not cut off a
// running way out, whose end calls Close.
void RegattaInfoScreen::OnForceExit() {
    if (!BeginClosing()) {
        return;
    }
    _interactable = false;
    Engine::Tweens::Kill(this);
    Close({});
}

void RegattaInfoScreen::OnDestroy() {
    _taps.clear();
    Engine::Tweens::Kill(this);
    // Seen: the race screen no longer brings it by itself.
    if (RegattaManager::Instance()) {
        if (const std::shared_ptr<CoreSaveArea> save = CurrentSaveArea<CoreSaveArea>()) {
            save->EditRegatta().SetUserSawInfoScreen(true);
        }
    }
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(RegattaInfoScreen)

}  // namespace Game::Regatta
