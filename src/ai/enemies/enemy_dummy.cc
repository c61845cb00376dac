/*
 * Ties a dummy's health to the hero's ability charge and to the list of active enemies for as long
 * as the dummy is enabled. Each hit reported by that health runs through ChargeHeroAbility, which
 * may raise the charge kept in the save's boosts area.
 */
#include "ai/enemies/enemy_dummy.h"

#include <algorithm>

#include "ai/enemies/active_enemies.h"
#include "platform/runtime/data_value.h"
#include "save/boosts_area.h"
#include "save/current_save.h"
#include "settings/game_settings.h"
#include "settings/player_character_settings.h"

namespace Game {

namespace {

// A blow or shot of the hero's that landed charges its ability by a step while the settings do
// not charge it over time.
void ChargeHeroAbility(const CharacterHealth::AttackerRef& attacker, DamageSourceType type,
                       bool blocked) {
    const PlayerCharacterSettings& settings = GameSettings::Get().GetPlayerCharacterSettings();
    const auto boosts = CurrentSaveArea<BoostsArea>();
    if (blocked || !attacker || attacker->Id() != DamageSource::Player
        || (type & (DamageSourceType::Melee | DamageSourceType::Ranged)) == DamageSourceType::None
        || settings.AutoChargeAbility() || !boosts
        || boosts->CurrentAbilityAttackType() == AbilityAttackType::None) {
        return;
    }
    const float full = settings.AbilityChargeValue();
    const float step = settings.AbilityChargeStep();
    // Written as negations, so a NaN also ends here; a step of zero or less, or a charge already
    // full, leaves the saved value untouched.
    if (!(step > 0) || !(boosts->AbilityCharge() < full)) {
        return;
    }
    // With a full charge of 10, a step of 4 and 8 stored, min(10, 12) stores 10.
    boosts->SetAbilityCharge(std::min(full, boosts->AbilityCharge() + step));
}

}  // namespace

void EnemyDummy::OnEnable() {
    if (_health) {
        _health->SetParameters(_maxHealth);
        _attacked = _health->Attacked.Subscribe(&ChargeHeroAbility);
    }
    ActiveEnemies::Add(*this);
}

void EnemyDummy::OnDisable() {
    _attacked = {};
    ActiveEnemies::Remove(*this);
}

RUNTIME_RECORD_CONVERSIONS(EnemyDummy)

}  // namespace Game
