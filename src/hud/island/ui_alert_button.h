#pragma once

// The enemy alert on the HUD: its icon shows exactly while an enemy is active on the level. It
// follows the enemies' count on every level but the distant islands, whose enemies the alert
// leaves to their own markers.

#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class UIAlertButton final : public Engine::Behaviour {
public:
    // Asks whether an enemy is active and shows the icon when that changed.
    void OnEnemyCountChanged();
    void ShowIcon();

    bool EnemiesSpawned() const { return _enemiesSpawned; }

    // Raised as the icon shows or goes with the enemies; the headless front end follows it.
    static Runtime::Event<const UIAlertButton&>& Changed();

    void SetIcon(Engine::Ref<Engine::SceneObject> icon) { _icon = std::move(icon); }

    template <class Self = UIAlertButton>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_icon", &Self::_icon)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::SceneObject> _icon;
    bool _enemiesSpawned = false;
    Runtime::ScopedSubscription _countChanged;
};

RUNTIME_TYPE_NAME(UIAlertButton, "UIAlertButton")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIAlertButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UIAlertButton);

}  // namespace Game
