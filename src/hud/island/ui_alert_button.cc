/*
 * Shows an icon while enemies are active. Awake applies the remembered state; OnEnable subscribes
 * to count changes and checks at once, for enemies that were there already. A check that flips the
 * answer updates the icon first and then raises Changed.
 */
#include "hud/island/ui_alert_button.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "world/location.h"

namespace Game {

Runtime::Event<const UIAlertButton&>& UIAlertButton::Changed() {
    static Runtime::Event<const UIAlertButton&> event;
    return event;
}

void UIAlertButton::Awake() {
    ShowIcon();
}

void UIAlertButton::OnEnable() {
    const Engine::Ref<Location>& location = Location::Instance();
    // Returning before the subscription leaves the icon as it was, which is hidden after a first
    // Awake.
    if (location && location->IsDistantIsland()) {
        return;
    }
    _countChanged =
        PlayerServices::EnemyCountChanged().Subscribe([this] { OnEnemyCountChanged(); });
    OnEnemyCountChanged();
}

void UIAlertButton::OnDisable() {
    _countChanged = {};
}

void UIAlertButton::OnEnemyCountChanged() {
    const bool spawned = PlayerServices::Current().AnyActiveEnemy();
    if (spawned != _enemiesSpawned) {
        _enemiesSpawned = spawned;
        ShowIcon();
        Changed().Raise(*this);
    }
}

void UIAlertButton::ShowIcon() {
    if (_icon) {
        _icon->SetActive(_enemiesSpawned);
    }
}

RUNTIME_RECORD_CONVERSIONS(UIAlertButton)
ENGINE_COMPONENT_TYPE(UIAlertButton)

}  // namespace Game
