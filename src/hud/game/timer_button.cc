/*
 * Makes timer buttons from the factory's templates and turns a watched ad into the caller's
 * reward. Create picks the template and parent, then Initialize starts the countdown, stores the
 * callback and reports the offer. The ad subscription is made once in Awake, so a button that is
 * initialized again for another offer keeps a single handler, which reads whichever callback is
 * current.
 */
#include "hud/game/timer_button.h"

#include <utility>

#include "game/play/game_hud_manager.h"
#include "hud/hud_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"

namespace Game {

Engine::Ref<TimerButton> TimerButton::Create(TimerIconType type,
                                             const Engine::Ref<Engine::Sprite>& icon, float time,
                                             std::function<void()> callback,
                                             std::string placement) {
    const Engine::Ref<TimerButtonFactory>& factory = TimerButtonFactory::Instance();
    if (!factory || !factory->GetTemplate(type)) {
        Runtime::Console::LogWarning("TimerButton: no template for timer buttons of type "
                                     + Runtime::EnumName(type));
        return {};
    }
    const Engine::Ref<GameHudManager> hud = GameHudManager::Instance();
    // Without a HUD the button is still made, just with no parent given.
    Engine::Ref<TimerButton> button = factory->Create(type, hud ? hud->TimerIconsRoot() : nullptr);
    if (button) {
        button->Initialize(icon, time, std::move(callback), std::move(placement));
        // Done on each creation, so the new button moves behind those already in the row.
        button->Transform().SetAsLastSibling();
    }
    return button;
}

void TimerButton::Initialize(const Engine::Ref<Engine::Sprite>& icon, float time,
                             std::function<void()> callback, std::string placement) {
    TimerIcon::Initialize(icon, time, time);
    if (_button) {
        _button->SetAdsPlacement(placement);
    }
    _callback = std::move(callback);
    HudServices::ReportRewardedVideoOffer(placement);
}

void TimerButton::Awake() {
    TimerIcon::Awake();
    if (_button) {
        _adCompleted = _button->AdImpressionCompleted.Subscribe(
            [this](Loomwork::UI::RewardedVideoButtonModule&,
                   const Loomwork::AdsImpressionResult& result) {
                // An unwatched ad leaves the callback in place, so the same offer can still be
                // taken while the countdown runs.
                if (!result.IsWatched()) {
                    return;
                }
                if (_callback) {
                    // Moved out and cleared before the call, so a second result cannot grant the
                    // reward twice. The explicit null is needed because a moved-from std::function
                    // is in an unspecified state.
                    std::function<void()> callback = std::move(_callback);
                    _callback = nullptr;
                    callback();
                }
                Hide();
            });
    }
}

void TimerButton::OnDestroy() {
    // The handler captures this, so it is dropped before the base class tears down.
    _adCompleted.Reset();
    TimerIcon::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(TimerButton)
ENGINE_COMPONENT_TYPE(TimerButton)
RUNTIME_RECORD_CONVERSIONS(TimerButtonFactory)
ENGINE_COMPONENT_TYPE(TimerButtonFactory)

}  // namespace Game
