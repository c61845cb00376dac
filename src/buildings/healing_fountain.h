#pragma once

// The healing fountain, one of the ways for the hero to regain health besides regeneration:
// - HealingFountain: a zone admitting the hero's health (its mask) that heals it to full once per
//   fountain. Standing in it charges a dial for the settings' HealingFountainTimer (the charge
//   waits while the hero is full; leaving starts it again from 0 next time; a timer of 0 heals at
//   once). When the settings ask for an ad (HealingFountainForVideo, and a fountain of this level
//   was used already or the first is not free) a floating button takes a ticket or a rewarded ad
//   instead, and only a use that counts as watched heals.
// - HealingFountainButton: that button, a pooled HUD product of the scene's
//   HealingFountainButtonFactory floating 2 units over the fountain; it pops in and out on
//   unscaled time.

#include <functional>
#include <tuple>

#include "buildings/world_control_button.h"
#include "content/factories/factory.h"
#include "extensions/components/vfx.h"
#include "hud/resource_revive_timer.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/damage_zones.h"

namespace Game {

class HealingFountainButton final : public WorldControlButton {
public:
    static constexpr const char* AdPlacement = "ad_rewarded_healing_fountain_button";
    static constexpr const char* TicketPlacement = "HealingFountain";

    // A button from the scene's factory over `anchor`, shown; `purchased` runs when a use counts
    // as watched. None without a factory.
    static Engine::Ref<HealingFountainButton> Create(Engine::Ref<Engine::SceneObject> anchor,
                                                     std::function<void()> purchased);

    void Initialize(Engine::Ref<Engine::SceneObject> anchor, std::function<void()> purchased);

    const Engine::Ref<TicketRewardedVideoButtonModule>& Module() const { return _module; }

    void SetModule(Engine::Ref<TicketRewardedVideoButtonModule> module) {
        _module = std::move(module);
    }

    template <class Self = HealingFountainButton>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<WorldControlButton, Self>(),
            std::tuple{Runtime::Field("_ticketRewardedVideoButtonModule", &Self::_module)});
    }

protected:
    void Awake() override;
    // Back in its pool or gone: the purchase, which holds the fountain, is dropped.
    void OnDisable() override;
    void OnDestroy() override;
    bool TryGetAnchorPosition(Engine::Vector3& position) const override;

    bool ShowsOnUnscaledTime() const override { return true; }

private:
    Engine::Ref<TicketRewardedVideoButtonModule> _module;
    Engine::Ref<Engine::SceneObject> _anchor;
    std::function<void()> _purchased;
    Runtime::ScopedSubscription _useCompleted;
};

RUNTIME_TYPE_NAME(HealingFountainButton, "Game.HealingFountainButton");

class HealingFountainButtonFactory final
    : public Factory<HealingFountainButtonFactory, HealingFountainButton> {};

RUNTIME_TYPE_NAME(HealingFountainButtonFactory, "Game.HealingFountainButtonFactory");

class HealingFountain final : public SimpleCharacterHealthTrigger {
public:
    // The settings' charge time, seconds.
    static float DelayTime();
    // Whether a fountain of the running level has healed; false in a newly loaded level.
    static bool HealingFountainUsedInLocation();
    static void SetHealingFountainUsedInLocation(bool used);
    // The fountains of the level take a ticket or an ad rather than a charge.
    static bool UseRewarderVideo();

    bool Used() const { return _used; }

    // Full health, the idle effect off, the activation effect, the button gone; used for good.
    void Heal(CharacterHealth& health);

    void ShowTimer();
    void HideTimer();

    void SetParts(Engine::Ref<Engine::SceneObject> idleVfx,
                  Engine::Ref<Loomwork::Vfx> activationVfx,
                  Engine::Ref<ResourceReviveTimer> timer) {
        _idleVfx = std::move(idleVfx);
        _activationVfx = std::move(activationVfx);
        _timer = std::move(timer);
    }

    template <class Self = HealingFountain>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<SimpleCharacterHealthTrigger, Self>(),
                              std::tuple{Field("_idleVfx", &Self::_idleVfx),
                                         Field("_activationVfx", &Self::_activationVfx),
                                         Field("_timer", &Self::_timer)});
    }

protected:
    void Awake() override;
    // A fountain switched off or unloaded takes its button away.
    void OnDisable() override;
    void OnBeginInteraction(CharacterHealth& health) override;
    void OnEndInteraction(CharacterHealth& health) override;

private:
    Engine::Routine ChargeRoutine(Engine::Ref<CharacterHealth> health);
    void ShowHealButton(CharacterHealth& health);
    void HideHealButton();

    Engine::Ref<Engine::SceneObject> _idleVfx;
    Engine::Ref<Loomwork::Vfx> _activationVfx;
    Engine::Ref<ResourceReviveTimer> _timer;
    Engine::Ref<HealingFountainButton> _button;
    bool _used = false;
    Engine::RoutineHandle _chargeRoutine;
};

RUNTIME_TYPE_NAME(HealingFountain, "Game.HealingFountain");

// The conversions of these components' fields compile once, in healing_fountain.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HealingFountain);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HealingFountainButton);

}  // namespace Game
