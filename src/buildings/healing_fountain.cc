/*
 * Heals a character at a fountain, once per fountain. OnBeginInteraction takes one of two paths,
 * chosen by the settings: a timed ChargeRoutine, or a world button that calls back once its ad was
 * watched. Both end in Heal, which marks the fountain used and records the current location in a
 * reference shared by all fountains. UseRewarderVideo reads that record, so using one fountain can
 * change the path of another in the same location.
 */
#include "buildings/healing_fountain.h"

#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/healing_and_animal_settings.h"
#include "world/location.h"

namespace Game {

namespace {

// The level whose fountain healed; a level loaded later is another root, so its flag reads false.
Engine::Ref<Location>& FountainUsedIn() {
    static Engine::Ref<Location> location;
    return location;
}

RUNTIME_PROCESS_RESET(Game, [] { FountainUsedIn() = {}; });

constexpr float kButtonHeight = 2;

}  // namespace

// Gives an empty reference when there is no factory or it makes no button, so callers must test
// the result.
Engine::Ref<HealingFountainButton>
HealingFountainButton::Create(Engine::Ref<Engine::SceneObject> anchor,
                              std::function<void()> purchased) {
    const Engine::Ref<HealingFountainButtonFactory>& factory =
        HealingFountainButtonFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<HealingFountainButton> button = factory->Create();
    if (button) {
        button->Initialize(std::move(anchor), std::move(purchased));
    }
    return button;
}

void HealingFountainButton::Awake() {
    WorldControlButton::Awake();
    if (_module) {
        _module->Initialize(AdPlacement, TicketPlacement);
        // Subscribed once, but _purchased is read when the event fires, so the callback set later
        // by Initialize is the one that runs. The lambda holds a bare this, which is why OnDestroy
        // resets the subscription.
        _useCompleted = _module->TicketAdUseCompleted.Subscribe([this](bool, bool watched) {
            if (watched && _purchased) {
                _purchased();
            }
        });
    }
}

void HealingFountainButton::OnDisable() {
    // With the callback gone, an ad that completes after the button is disabled heals nobody.
    _purchased = nullptr;
    _anchor = {};
    WorldControlButton::OnDisable();
}

void HealingFountainButton::OnDestroy() {
    _useCompleted.Reset();
    WorldControlButton::OnDestroy();
}

void HealingFountainButton::Initialize(Engine::Ref<Engine::SceneObject> anchor,
                                       std::function<void()> purchased) {
    // Copied rather than moved, because the base Initialize still needs the parameter below.
    _anchor = anchor;
    _purchased = std::move(purchased);
    if (_module) {
        _module->Initialize({}, {});
    }
    WorldControlButton::Initialize(std::move(anchor));
}

bool HealingFountainButton::TryGetAnchorPosition(Engine::Vector3& position) const {
    if (!_anchor) {
        return false;
    }
    // An anchor at height 1 puts the button at height 3.
    position = _anchor->Transform().Position() + Engine::Vector3::Up() * kButtonHeight;
    return true;
}

float HealingFountain::DelayTime() {
    return GameSettings::Get().HealingFountainTimer();
}

bool HealingFountain::HealingFountainUsedInLocation() {
    const Engine::Ref<Location>& current = Location::Instance();
    // Without the test of current, two empty references could match and report a used fountain
    // where no location is loaded.
    return current && FountainUsedIn() == current;
}

void HealingFountain::SetHealingFountainUsedInLocation(bool used) {
    // Passing false clears the record whichever location it named.
    FountainUsedIn() = used ? Location::Instance() : Engine::Ref<Location>();
}

bool HealingFountain::UseRewarderVideo() {
    return GameSettings::Get().GetHealingSettings().FountainNeedsAd(
        HealingFountainUsedInLocation());
}

void HealingFountain::Awake() {
    HideTimer();
}

void HealingFountain::OnDisable() {
    HideHealButton();
    SimpleCharacterHealthTrigger::OnDisable();
}

void HealingFountain::ShowTimer() {
    if (_timer) {
        _timer->ShowTimer();
    }
}

void HealingFountain::HideTimer() {
    if (_timer) {
        _timer->HideTimer();
    }
}

void HealingFountain::OnBeginInteraction(CharacterHealth& health) {
    if (_used) {
        return;
    }
    if (UseRewarderVideo()) {
        ShowHealButton(health);
    } else if (!_chargeRoutine.IsRunning()) {
        // The IsRunning test keeps a repeated begin from starting a second charge beside the
        // first.
        _chargeRoutine = StartRoutine(ChargeRoutine(Engine::Ref<CharacterHealth>::From(&health)));
    }
}

void HealingFountain::OnEndInteraction(CharacterHealth&) {
    if (_used) {
        return;
    }
    if (UseRewarderVideo()) {
        HideHealButton();
        return;
    }
    if (_chargeRoutine.IsRunning()) {
        StopRoutine(_chargeRoutine);
    }
    // A stopped routine never reaches its own cleanup, so the handle and timer are cleared here.
    // Progress is local to the routine, so coming back starts again from 0.
    _chargeRoutine = {};
    HideTimer();
}

Engine::Routine HealingFountain::ChargeRoutine(Engine::Ref<CharacterHealth> health) {
    // A hero at full health may stand here; the charge starts with its first damage.
    Engine::WaitWhile full{[health] {
        return health && health->IsHealthFull();
    }};
    // An empty health reference also ends this wait, hence the test right after it.
    co_yield std::move(full);
    if (!health) {
        _chargeRoutine = {};
        co_return;
    }
    ShowTimer();
    float progress = 0;
    if (_timer) {
        _timer->SetProgress(progress);
    }
    const float delay = DelayTime();
    // A delay of zero or less skips the loop, which avoids the division and heals at once. With a
    // delay of 2 seconds and frames of 0.5, progress grows by 0.25 and the loop ends after four
    // frames.
    while (delay > 0 && progress < 1) {
        co_yield nullptr;
        progress += Engine::Time::DeltaTime() / delay;
        if (_timer) {
            _timer->SetProgress(progress);
        }
    }
    HideTimer();
    _chargeRoutine = {};
    // Tested again because the character may have gone during the frames waited above.
    if (health) {
        Heal(*health);
    }
}

void HealingFountain::ShowHealButton(CharacterHealth& health) {
    if (_button) {
        return;
    }
    // The callback may run much later, so it holds references it can test instead of bare
    // pointers, and Used() stops a second heal. If Create returns nothing, _button stays empty and
    // the next begin tries again.
    _button = HealingFountainButton::Create(SceneObject(),
                                            [self = Engine::Ref<HealingFountain>::From(this),
                                             target = Engine::Ref<CharacterHealth>::From(&health)] {
                                                if (self && target && !self->Used()) {
                                                    self->Heal(*target);
                                                }
                                            });
}

void HealingFountain::HideHealButton() {
    if (_button) {
        _button->HideAndDestroy();
        _button = {};
    }
}

void HealingFountain::Heal(CharacterHealth& health) {
    if (_idleVfx) {
        _idleVfx->SetActive(false);
    }
    if (_activationVfx) {
        _activationVfx->Play();
    }
    health.Heal(1);
    HideHealButton();
    _used = true;
    // From here on UseRewarderVideo passes true to the settings for as long as this location is
    // current.
    SetHealingFountainUsedInLocation(true);
}

RUNTIME_RECORD_CONVERSIONS(HealingFountain)
RUNTIME_RECORD_CONVERSIONS(HealingFountainButton)

void RegisterHealingFountainComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<HealingFountain>();
    ComponentTypes::Register<HealingFountainButton>();
    ComponentTypes::Register<HealingFountainButtonFactory>();
}

}  // namespace Game
