/*
 * Shows and hides the single boat of a spawn point through its active flag, so the boat is
 * instantiated once and reused.
 */
#include "player/player_boat.h"

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Game {

void PlayerBoat::ReturnToPool() {
    SceneObject()->SetActive(false);
}

Engine::Ref<PlayerBoat> PlayerBoatSpawnPoint::PlayerBoat() {
    if (!_boat && _boatTemplate) {
        _boat = Tarn::Extensions::EngineClassesExtensions::Instantiate(*_boatTemplate, nullptr);
        // The point's position and rotation are applied only when the boat is made; later requests
        // just activate it again.
        _boat->Transform().SetPosition(Transform().Position());
        _boat->Transform().SetRotation(Transform().Rotation());
    }
    if (_boat) {
        _boat->SceneObject()->SetActive(true);
    }
    return _boat;
}

}  // namespace Game
