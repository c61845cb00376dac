/*
 * Connects the ability and charge kept in BoostsArea with the HUD. The button listens to both
 * values: a change of ability sets its visibility, icon and charging speed, and a change of charge
 * redraws the veil. Update and a click write the charge back to the save area, which is how the
 * button and the separate charge bar show the same value without knowing each other. A development
 * type held in this file's globals takes the place of the saved ability while it isn't None.
 */
#include "hud/island/ability_attack_button.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "missions/conditions/event_counter_mission_conditions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"
#include "player/player_character.h"
#include "player/player_services.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/boosts_area.h"
#include "save/current_save.h"
#include "settings/game_settings.h"
#include "settings/player_character_settings.h"
#include "settings/sprite_reference.h"
#include "world/location.h"

namespace Game {

namespace {

// Shared by every button, and put back to None by the process reset below, together with the
// reference to the last button.
AbilityAttackType g_developmentType = AbilityAttackType::None;
// The last button created, which the development override applies to.
Engine::Ref<AbilityAttackButton> g_developmentInstance;

RUNTIME_PROCESS_RESET(Game, [] {
    g_developmentType = AbilityAttackType::None;
    g_developmentInstance = {};
});

const PlayerCharacterSettings& Settings() {
    return GameSettings::Get().GetPlayerCharacterSettings();
}

// The charge as a part of a full one, held within 0 and 1 (NaN as empty).
float ChargedPart(float charge) {
    const float full = Settings().AbilityChargeValue();
    // Written as a negation so that a NaN full charge is caught too. Without a usable full value,
    // any positive charge counts as full, and nothing is divided by zero.
    if (!(full > 0)) {
        return charge > 0 ? 1.0f : 0.0f;
    }
    const float part = charge / full;
    // NaN is tested first because clamp works by comparisons and can't bring it into range. A
    // charge of 30 out of 120 gives 0.25: the bar fills to 0.25 and the veil to 0.75.
    return std::isnan(part) ? 0.0f : std::clamp(part, 0.0f, 1.0f);
}

}  // namespace

AbilityAttackType AbilityAttackButton::DevelopmentAbilityAttackType() {
    return g_developmentType;
}

void AbilityAttackButton::SetDevelopmentAbilityAttackType(AbilityAttackType type) {
    if (type == g_developmentType) {
        return;
    }
    // Stored before ApplyAbility runs, since that method reads it.
    g_developmentType = type;
    const auto boosts = CurrentSaveArea<BoostsArea>();
    if (g_developmentInstance && boosts) {
        // The saved type is passed even when an override is set, as ApplyAbility swaps it. Going
        // back to None therefore restores the saved ability.
        g_developmentInstance->ApplyAbility(boosts->CurrentAbilityAttackType());
    }
}

Runtime::Event<AbilityAttackType>& AbilityAttackButton::AbilityAttackUsed() {
    // The event belongs to AbilityAttackUses and is only forwarded, so subscribers on either side
    // share one event.
    return AbilityAttackUses::AbilityAttackUsed();
}

void AbilityAttackButton::Awake() {
    if (_button) {
        _click = _button->OnClick.Subscribe([this] { UseAbilityAttack(); });
    }
    if (const auto boosts = CurrentSaveArea<BoostsArea>()) {
        _typeChanged = boosts->CurrentAbilityAttackTypeChanged.Subscribe(
            [this](AbilityAttackType type) { ApplyAbility(type); });
        // Runs before the charge subscription, so the emptying it does isn't heard by this button;
        // the ApplyCharge call below then draws the veil from the value left in the save.
        ApplyAbility(boosts->CurrentAbilityAttackType());
        _chargeChanged =
            boosts->AbilityChargeChanged.Subscribe([this](float charge) { ApplyCharge(charge); });
        ApplyCharge(boosts->AbilityCharge());
    }
    g_developmentInstance = Engine::Ref<AbilityAttackButton>::From(this);
}

void AbilityAttackButton::OnDestroy() {
    // The subscriptions last until destruction and not just until the button is disabled: a button
    // hidden for None must still hear the type change that shows it again.
    _click = {};
    _typeChanged = {};
    _chargeChanged = {};
}

void AbilityAttackButton::ApplyAbility(AbilityAttackType type) {
    if (g_developmentType != AbilityAttackType::None) {
        type = g_developmentType;
    }
    SceneObject()->SetActive(type != AbilityAttackType::None);
    // Cleared first, so None, a missing descriptor or switched-off automatic charging all leave 0,
    // which stops Update at its first check.
    _abilityChargeSpeed = 0;
    if (type != AbilityAttackType::None) {
        const AbilityAttackDescriptor* descriptor = Settings().GetAbilityDescriptor(type);
        if (Settings().AutoChargeAbility() && descriptor != nullptr) {
            _abilityChargeSpeed = descriptor->ChargeSpeed();
        }
        if (_icon) {
            const std::optional<SpriteReference> icon = Settings().GetAbilityIcon(type);
            // A type without an icon clears the sprite, so the previous ability's picture doesn't
            // stay.
            _icon->SetSprite(icon ? Engine::Ref<Engine::Sprite>(icon->Asset()) : nullptr);
        }
    }
    // A charge belongs to one stay: every application of the ability, the one at creation
    // (each island load) included, starts it empty.
    if (const auto boosts = CurrentSaveArea<BoostsArea>()) {
        boosts->SetAbilityCharge(0);
    }
}

void AbilityAttackButton::ApplyCharge(float charge) {
    if (_chargeScale) {
        _chargeScale->SetFillAmount(1 - ChargedPart(charge));
    }
}

void AbilityAttackButton::Update() {
    if (!(_abilityChargeSpeed > 0)) {
        return;
    }
    const auto boosts = CurrentSaveArea<BoostsArea>();
    const float full = Settings().AbilityChargeValue();
    if (!boosts || boosts->AbilityCharge() >= full) {
        return;
    }
    // The cap makes the last step land exactly on full, which the click's test accepts: with full
    // 100, charge 99 and a step of 3, the result is 100.
    boosts->SetAbilityCharge(
        std::min(full, boosts->AbilityCharge() + _abilityChargeSpeed * Engine::Time::DeltaTime()));
}

void AbilityAttackButton::UseAbilityAttack() {
    if (!Location::WasPlayerSpawned()) {
        return;
    }
    // The override leaves before the saved charge is read or spent.
    if (g_developmentType != AbilityAttackType::None) {
        (void)CreateAbilityAttack(g_developmentType);
        return;
    }
    const auto boosts = CurrentSaveArea<BoostsArea>();
    if (!boosts || boosts->CurrentAbilityAttackType() == AbilityAttackType::None
        || boosts->AbilityCharge() < Settings().AbilityChargeValue()) {
        return;
    }
    // The charge is emptied after the attack has raised its event, so handlers of
    // AbilityAttackUsed still find the charge as it was before the use.
    if (CreateAbilityAttack(boosts->CurrentAbilityAttackType())) {
        boosts->SetAbilityCharge(0);
    }
}

bool AbilityAttackButton::CreateAbilityAttack(AbilityAttackType type) {
    const Engine::Ref<Location>& location = Location::Instance();
    const auto hero = location ? location->PlayerCharacter().As<PlayerCharacter>() : nullptr;
    // Without a location or a hero the services aren't asked at all.
    if (!hero || !PlayerServices::Current().CreateAbilityAttack(type, *hero)) {
        return false;
    }
    AnalyticsHelper::TrackAbilityUse(location.Get());
    AbilityAttackUsed().Raise(type);
    return true;
}

void AbilityAttackChargeBar::OnEnable() {
    if (const auto boosts = CurrentSaveArea<BoostsArea>()) {
        _chargeChanged =
            boosts->AbilityChargeChanged.Subscribe([this](float charge) { ApplyCharge(charge); });
        // The bar doesn't listen while disabled, so it reads the current charge each time it is
        // enabled to catch up on what it missed.
        ApplyCharge(boosts->AbilityCharge());
    }
}

void AbilityAttackChargeBar::ApplyCharge(float charge) {
    if (_progressBar) {
        _progressBar->SetFillAmount(ChargedPart(charge));
    }
}

RUNTIME_RECORD_CONVERSIONS(AbilityAttackButton)
ENGINE_COMPONENT_TYPE(AbilityAttackButton)
RUNTIME_RECORD_CONVERSIONS(AbilityAttackChargeBar)
ENGINE_COMPONENT_TYPE(AbilityAttackChargeBar)

}  // namespace Game
