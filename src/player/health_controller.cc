/*
 * Keeps a character's health, its listeners and its bar in step. SetHealth stores the clamped
 * value first and only then raises the event and writes the bar, so listeners already read the new
 * health.
 */
#include "player/health_controller.h"

#include "player/player_services.h"

namespace Game {

void HealthController::SetHealth(float value) {
    const float old = _health;
    if (value < 0) {
        _health = 0;
    } else if (value > _initialHealth) {
        _health = _initialHealth;
    } else {
        _health = value;
    }
    OnHealthChanged(value < old);
    if (_healthBar) {
        _healthBar->UpdateHealthValue(_health, _initialHealth);
    }
}

float HealthController::NormalizedHealth() const {
    return _initialHealth > 0 ? _health / _initialHealth : 0.0f;
}

void HealthController::Initialize(float initialHealth, bool showHealthBar) {
    _health = initialHealth;
    _initialHealth = initialHealth;
    if (showHealthBar) {
        // ShowHealthBar raises the event itself through SetHealth, so listeners hear it twice when
        // the bar is asked for.
        ShowHealthBar();
    }
    OnHealthChanged(false);
}

void HealthController::ShowHealthBar() {
    if (_healthBarRoot && !_healthBar) {
        _healthBar = BaseHealthBar::Create(_healthBarType, _healthBarRoot, {}, _ownerName);
        if (_healthBar) {
            _healthBar->UpdateHealthValue(_health, _initialHealth);
            if (_healthBar->Type() == HealthBarType::Boss) {
                PlayerServices::Current().SetTaskCardsVisible(false);
            }
        }
    }
    // Writing the health back refreshes a bar that was already up and clamps to an initial health
    // lowered since.
    SetHealth(_health);
}

void HealthController::GrowHealthBar() {
    if (_healthBar) {
        _healthBar->GrowHealth();
    }
}

void HealthController::ShowHealthGrow() {
    if (_healthBar) {
        _healthBar->ShowHealthGrow();
    }
}

void HealthController::Deinitialize() {
    if (_healthBar) {
        _healthBar->Destroy();
        PlayerServices::Current().SetTaskCardsVisible(true);
        // Without this reset the next ShowHealthBar would keep the returned bar instead of
        // creating one.
        _healthBar = {};
    }
}

}  // namespace Game
