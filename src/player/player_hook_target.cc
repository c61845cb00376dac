/*
 * Holds, drags and frees a hooked hero. LockMovement starts the stun effect and blocks movement,
 * SetPosition shifts the hero, and UnlockMovement undoes the lock. The effect kept in `_vfx` links
 * the lock to its release.
 */
#include "player/player_hook_target.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/player_character.h"
#include "player/player_component_types.h"
#include "player/player_services.h"

namespace Game {

void PlayerHookTarget::Awake() {
    _playerCharacter = SceneObject()->GetComponent<PlayerCharacter>();
}

void PlayerHookTarget::LockMovement() {
    if (_hookStunVfx != CustomVfxType::None) {
        PlayerServices& services = PlayerServices::Current();
        // A second lock without an unlock between them gives the earlier effect back first, so at
        // most one is held.
        if (_vfx) {
            services.ReturnVfx(_vfx);
        }
        _vfx =
            services.CreateAttachedVfx(_hookStunVfx, Transform().Position() + _offset, Transform());
    }
    if (_playerCharacter) {
        _playerCharacter->BlockMovement(true);
    }
}

void PlayerHookTarget::SetPosition(const Engine::Vector3& position) {
    if (!_playerCharacter || !_playerCharacter->Agent() || !_playerCharacter->Agent()->Enabled()) {
        return;
    }
    const Engine::Vector3 here = _playerCharacter->Transform().Position();
    // Move takes a displacement, and the hero's own height is kept: from (2, 1, 5) towards (4, 3,
    // 9) it is (2, 0, 4).
    _playerCharacter->Agent()->Move(Engine::Vector3(position.x, here.y, position.z) - here);
}

void PlayerHookTarget::UnlockMovement() {
    if (_vfx) {
        PlayerServices::Current().ReturnVfx(_vfx);
        // Emptied so that a repeated unlock does not return the same effect twice.
        _vfx = {};
    }
    if (_playerCharacter) {
        _playerCharacter->BlockMovement(false);
    }
}

RUNTIME_RECORD_CONVERSIONS(PlayerHookTarget)

void RegisterPlayerHookTargetComponentTypes() {
    Engine::ComponentTypes::Register<PlayerHookTarget>();
}

}  // namespace Game
