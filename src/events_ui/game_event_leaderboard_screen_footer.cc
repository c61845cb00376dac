/*
 * Drives the strip from the engine's lifecycle calls. Enabling subscribes to the controller's
 * premium purchase, the start wires the tap, begins the countdown and applies the look for the
 * present ownership, and a later purchase animates the same state and counters. Disabling drops
 * the purchase subscription alone, while the countdown and the tweens last until destruction.
 */
#include "events_ui/game_event_leaderboard_screen_footer.h"

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/event_countdown.h"
#include "events_ui/play_button_message.h"
#include "hud/ui_flare_fx.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

GameEventLeaderboardScreenFooter::GameEventLeaderboardScreenFooter() = default;

GameEventLeaderboardScreenFooter::~GameEventLeaderboardScreenFooter() = default;

void GameEventLeaderboardScreenFooter::Awake() {
    // The tap handler checks the same flag, so a bubble switched off here is not brought back by a
    // tap.
    if (_disableTimerMessage && _timerMessage) {
        _timerMessage->SceneObject()->SetActive(false);
    }
}

void GameEventLeaderboardScreenFooter::OnEnable() {
    if (const auto controller = CurrentGameEventsController()) {
        _premiumPurchased =
            controller->PremiumPurchased.Subscribe([this] { OnPremiumPurchased(); });
    }
}

void GameEventLeaderboardScreenFooter::Start() {
    _timerTap.Reset();
    if (_timerButton) {
        _timerTap = _timerButton->OnClick.Subscribe([this] {
            if (!_disableTimerMessage && _timerMessage) {
                _timerMessage->ShowPlayButtonHint();
            }
        });
    }
    const auto controller = CurrentGameEventsController();
    if (_timerView && controller) {
        _timer = StartEventCountdown(_timerView, controller);
    }
    // Without a controller the footer counts as not premium and takes the normal colours.
    const bool premium = controller && controller->IsActiveEventPremiumPurchased();
    // The alpha jumps to its value here, whereas the counters below still tween for 0.3 s.
    if (_premiumState) {
        _premiumState->SetAlpha(premium ? 1 : 0);
    }
    SetCounterColors(premium ? _premiumColor : _normalColor, true);
}

void GameEventLeaderboardScreenFooter::OnDisable() {
    _premiumPurchased.Reset();
}

void GameEventLeaderboardScreenFooter::OnDestroy() {
    // One kill ends the fade, the colour tweens and the flare's sequence, as they share this id.
    Engine::Tweens::Kill(Engine::TweenId(this));
    // The controller is shared, so it is disposed explicitly instead of relying on this pointer
    // being the last one.
    if (_timer) {
        _timer->Dispose();
        _timer.reset();
    }
}

void GameEventLeaderboardScreenFooter::OnPremiumPurchased() {
    if (_premiumState) {
        Engine::UI::UiTweens::Fade(*_premiumState, 1, kColorSeconds)
            .SetId(Engine::TweenId(this))
            .SetTimeMode(Engine::TimeMode::Unscaled);
    }
    if (_flareFx) {
        _flareFx->SceneObject()->SetActive(true);
        // A sweep of 0.5 s, for instance, switches the flare off 1.3 s after the purchase.
        Engine::Tweens::Sequence()
            .AppendInterval(_flareFx->Duration() + kFlareTailSeconds)
            .AppendCallback([flare = _flareFx] {
                // The callback runs later and holds its own reference, which may be empty by then.
                if (flare) {
                    flare->SceneObject()->SetActive(false);
                }
            })
            .SetId(Engine::TweenId(this))
            .SetTimeMode(Engine::TimeMode::Unscaled);
    }
    SetCounterColors(_premiumColor, true);
}

void GameEventLeaderboardScreenFooter::SetCounterColors(const Engine::Color& color,
                                                        bool isAnimated) {
    for (const Engine::Ref<Engine::UI::Graphic>& graphic : _counterGraphics) {
        // The list is filled from the scene's data, and an empty entry is passed over.
        if (!graphic) {
            continue;
        }
        if (isAnimated) {
            Engine::UI::UiTweens::ToColor(*graphic, color, kColorSeconds)
                .SetId(Engine::TweenId(this))
                .SetTimeMode(Engine::TimeMode::Unscaled);
        } else {
            graphic->SetColor(color);
        }
    }
}

bool GameEventLeaderboardScreenFooter::IsPremiumShown() const {
    // Already true early in the fade, not only at full alpha.
    return _premiumState && _premiumState->Alpha() > 0;
}

std::string GameEventLeaderboardScreenFooter::CountdownText() const {
    // Empty when the view or its text is missing.
    return _timerView && _timerView->TimerText() ? _timerView->TimerText()->Text() : std::string();
}

RUNTIME_RECORD_CONVERSIONS(GameEventLeaderboardScreenFooter)
ENGINE_COMPONENT_TYPE(GameEventLeaderboardScreenFooter)

}  // namespace Game
