/*
 * Shows how full the sack is through an animator value and moves the sack along with a chosen
 * object each frame.
 */
#include "player/equipment/player_chiken_backpack.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "player/equipment/equipment_component_types.h"

namespace Game {

void PlayerChikenBackpack::SetFillValue(float value) {
    if (!_animator) {
        return;
    }
    static const int valueId = Engine::Animator::StringToHash("Value");
    _animator->SetFloat(valueId, value);
    // An update of zero seconds applies the value now without moving the animation on.
    _animator->Update(0);
}

void PlayerChikenBackpack::SetRoot(Engine::Ref<Engine::SceneObject> root) {
    // `_playerRoot` is copied here, so a later SetParts does not change what is followed.
    _activeRoot = root ? std::move(root) : _playerRoot;
}

void PlayerChikenBackpack::Update() {
    if (_activeRoot) {
        Transform().SetPosition(_activeRoot->Transform().Position());
    }
}

RUNTIME_RECORD_CONVERSIONS(PlayerChikenBackpack)

void RegisterPlayerChikenBackpackComponentTypes() {
    Engine::ComponentTypes::Register<PlayerChikenBackpack>();
}

}  // namespace Game
