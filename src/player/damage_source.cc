/*
 * Supplies the name a damage source is reported under as a killer, looked up on first need and
 * then kept, and tests ids against masks.
 */
#include "player/damage_source.h"

#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"
#include "player/player_services.h"

namespace Game {

const std::string& DamageSource::AttackerId() {
    FillAttackerId();
    return _attackerId;
}

void DamageSource::SetAttackerId(std::string attackerId) {
    _attackerId = std::move(attackerId);
    FillAttackerId();
}

void DamageSource::FillAttackerId() {
    if (!_attackerId.empty()) {
        return;
    }
    // Runs while the id is empty, so setting an empty id asks for the enemy type again.
    std::optional<std::string> enemyType = PlayerServices::Current().EnemyTypeName(*SceneObject());
    _attackerId = enemyType ? std::move(*enemyType) : std::string(UnknownKiller);
}

bool IdMaskAdmits(std::string_view mask, std::string_view id) {
    // A case-sensitive substring test: the mask "Player,Enemy" admits "Enemy", but also "Ene".
    return !id.empty() && mask.find(id) != std::string_view::npos;
}

RUNTIME_ENUM_MEMBERS(DamageSourceType, None, Melee, Ranged, Other, All)

RUNTIME_RECORD_CONVERSIONS(DamageSource)

void RegisterDamageSourceComponentTypes() {
    Engine::ComponentTypes::Register<DamageSource>();
}

}  // namespace Game
