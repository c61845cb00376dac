#pragma once

// The hero's ability attack on the HUD. `AbilityAttackButton` shows the saved ability's icon and a
// veil that shrinks as the saved charge fills, charges at the ability's speed when the settings
// charge automatically (no further once full, so a full charge writes nothing), and fires the
// ability once fully charged: the attack, the "ultimate_ability_use" report and AbilityAttackUsed
// (which the story's use condition counts), then the empty charge; an attack that could not be
// made spends nothing. It hides while the ability is None. Applying an ability, also at creation,
// empties the charge: a charge belongs to one stay. The development override fires its ability
// without any charge. `AbilityAttackChargeBar` fills with the same charge.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/player_character_types.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rounded_rect_fill_image.h"

namespace Game {

class AbilityAttackButton final : public Engine::Behaviour {
public:
    static AbilityAttackType DevelopmentAbilityAttackType();
    // A new value applies to the button at once (and so empties the charge).
    static void SetDevelopmentAbilityAttackType(AbilityAttackType type);

    static Runtime::Event<AbilityAttackType>& AbilityAttackUsed();

    // Makes the hero's attack, reports it and raises AbilityAttackUsed; false (and nothing
    // reported) when no attack was made.
    static bool CreateAbilityAttack(AbilityAttackType type);

    // The click.
    void UseAbilityAttack();

    // Charge units a second; 0 without automatic charging.
    float ChargeSpeed() const { return _abilityChargeSpeed; }

    // The veil over the icon, filled by the charge still missing.
    const Engine::Ref<Engine::UI::Image>& ChargeVeil() const { return _chargeScale; }

    void SetParts(Engine::Ref<Engine::UI::Image> icon, Engine::Ref<Engine::UI::Image> chargeScale,
                  Engine::Ref<Loomwork::UI::LoomButton> button) {
        _icon = std::move(icon);
        _chargeScale = std::move(chargeScale);
        _button = std::move(button);
    }

    template <class Self = AbilityAttackButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_chargeScale", &Self::_chargeScale),
                          Field("_button", &Self::_button)};
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyAbility(AbilityAttackType type);
    void ApplyCharge(float charge);

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _chargeScale;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    float _abilityChargeSpeed = 0;
    Runtime::ScopedSubscription _click;
    Runtime::ScopedSubscription _typeChanged;
    Runtime::ScopedSubscription _chargeChanged;
};

class AbilityAttackChargeBar final : public Engine::Behaviour {
public:
    void SetProgressBar(Engine::Ref<Loomwork::UI::RoundedRectFillImage> bar) {
        _progressBar = std::move(bar);
    }

    const Engine::Ref<Loomwork::UI::RoundedRectFillImage>& ProgressBar() const {
        return _progressBar;
    }

    template <class Self = AbilityAttackChargeBar>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_progressBar", &Self::_progressBar)};
    }

protected:
    void OnEnable() override;

    void OnDisable() override { _chargeChanged = {}; }

private:
    void ApplyCharge(float charge);

    Engine::Ref<Loomwork::UI::RoundedRectFillImage> _progressBar;
    Runtime::ScopedSubscription _chargeChanged;
};

RUNTIME_TYPE_NAME(AbilityAttackButton, "AbilityAttackButton")
RUNTIME_TYPE_NAME(AbilityAttackChargeBar, "AbilityAttackChargeBar")

// The conversions of the components' fields compile once, in their .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AbilityAttackButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(AbilityAttackButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AbilityAttackChargeBar);
ENGINE_COMPONENT_TYPE_ELSEWHERE(AbilityAttackChargeBar);

}  // namespace Game
