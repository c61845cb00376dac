/*
 * Runs the teleport selection screen from opening to result. OnLoaded stores the parameters,
 * initialises the panels with a selection callback, tints the frame from the matching panel,
 * starts the fade and perhaps the hint. Taps, the back button and the close buttons all end in
 * Close, which fades the content out and only then passes the result to the base screen. Fades
 * here run on unscaled time, so they go on while the game's time is stopped.
 */
#include "meta_screens/fast_travel/teleport_screen.h"

#include <algorithm>
#include <utility>

#include "meta_screens/fast_travel/teleport_screen_map.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/ui_tweens.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

namespace {

// Not saved: each run of the game shows the hint once.
bool hintWasShownInThisSession = false;

}  // namespace

// Restarts the hint from transparent, dropping a run still in progress. With the default times and
// a delay of 0.25 it lasts 0.25 + 1 + 4 + 1 = 6.25 seconds and then deactivates its object.
// Without a canvas group the object just stays active.
void FastTravelHint::Show(float delayBeforeShow) {
    SceneObject()->SetActive(true);
    Engine::Tweens::Kill(this);
    if (!_canvasGroup) {
        return;
    }
    _canvasGroup->SetAlpha(0);
    Engine::Tweens::Sequence()
        .AppendInterval(delayBeforeShow)
        .Append(Engine::UI::UiTweens::Fade(*_canvasGroup, 1, _fadeTime))
        .AppendInterval(_showTime)
        .Append(Engine::UI::UiTweens::Fade(*_canvasGroup, 0, _fadeTime))
        .AppendCallback([self = Engine::Ref<FastTravelHint>::From(this)] {
            if (self) {
                self->SceneObject()->SetActive(false);
            }
        })
        .SetId(this)
        .SetTimeMode(Engine::TimeMode::Unscaled);
}

void FastTravelHint::Hide() {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
    }
    Engine::Tweens::Kill(this);
    SceneObject()->SetActive(false);
}

// False during the initial delay, while the object is active but its alpha is still 0.
bool FastTravelHint::IsShown() const {
    return SceneObject()->ActiveInHierarchy() && _canvasGroup && _canvasGroup->Alpha() > 0;
}

void FastTravelHint::OnDisable() {
    Engine::Tweens::Kill(this);
}

void FastTravelHint::OnDestroy() {
    Engine::Tweens::Kill(this);
}

TeleportScreen::TeleportScreen() = default;

TeleportScreen::~TeleportScreen() = default;

void TeleportScreen::ForgetHintShown() {
    hintWasShownInThisSession = false;
}

void TeleportScreen::Awake() {
    // Either button may be left unset in the scene.
    for (const auto& button : {_closeButton, _touchBlocker}) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe([this] { Close(); }));
        }
    }
}

void TeleportScreen::OnLoaded(const TeleportScreenParameters& parameters) {
    UIScreen::OnLoaded(parameters);
    // Stored before the panels are set up, because ShownMap and OnTeleportSelected compare against
    // these parameters.
    _parameters = parameters;
    // The panels keep the callback, so it holds a reference it can check instead of a bare `this`.
    const auto self = Engine::Ref<TeleportScreen>::From(this);
    for (const auto& map : _maps) {
        if (map) {
            map->Initialize(parameters.Level, parameters.CurrentTeleportId,
                            [self](const std::string& id) {
                                if (self) {
                                    self->OnTeleportSelected(id);
                                }
                            });
        }
    }
    if (const auto shown = ShownMap()) {
        shown->ApplyShadeColors(_sidesFrameBorders, _shadeBackground.Get());
    }
    if (_rootContent) {
        _rootContent->SetAlpha(0);
        Engine::UI::UiTweens::Fade(*_rootContent, 1, FadeSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_hint) {
        // Hidden first in every opening, so a hint placed active in the scene does not show when
        // its turn has passed.
        _hint->Hide();
        if (!hintWasShownInThisSession) {
            hintWasShownInThisSession = true;
            _hint->Show(HintDelaySeconds);
        }
    }
    const auto islands = CurrentSaveArea<IslandsArea>();
    if (_caption && islands) {
        _caption->SetCustomText(islands->GetIslandName(parameters.Level), true);
    }
}

// The first panel whose level equals the requested one, or an empty reference when none does; the
// frame then keeps its placed colours.
Engine::Ref<TeleportScreenMap> TeleportScreen::ShownMap() const {
    const auto found = std::ranges::find_if(
        _maps, [this](const auto& map) { return map && map->Level() == _parameters.Level; });
    return found != _maps.end() ? *found : Engine::Ref<TeleportScreenMap>();
}

void TeleportScreen::OnTeleportSelected(const std::string& id) {
    // Choosing the pad the hero already stands on is no trip, so it closes with an empty result.
    if (id == _parameters.CurrentTeleportId) {
        Close();
        return;
    }
    Close(TeleportScreenResult{id});
}

void TeleportScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    UIScreen::OnBackButtonPressed(args);
    Close();
}

void TeleportScreen::Close(const TeleportScreenResult& result) {
    // Lets only the first close through. A tap on a pad followed by the back button during the
    // fade keeps the chosen pad.
    if (!BeginClosing()) {
        return;
    }
    // Stops the opening fade, which would otherwise work on the same alpha as the closing one.
    Engine::Tweens::Kill(this);
    const auto finish = [self = Engine::Ref<TeleportScreen>::From(this), result] {
        if (self) {
            // Names the base class explicitly; a plain Close would come back to this override and
            // be turned away by BeginClosing.
            self->UIScreen::Close(result);
        }
    };
    if (!_rootContent) {
        finish();
        return;
    }
    // No more taps on the content while it fades out.
    _rootContent->SetInteractable(false);
    Engine::UI::UiTweens::Fade(*_rootContent, 0, FadeSeconds)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete(finish);
}

void TeleportScreen::OnDestroy() {
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(FastTravelHint)
ENGINE_COMPONENT_TYPE(FastTravelHint)
RUNTIME_RECORD_CONVERSIONS(TeleportScreen)
ENGINE_COMPONENT_TYPE(TeleportScreen)

}  // namespace Game
