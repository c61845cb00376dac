#include "player/equipment/player_chiken_backpack.h"

namespace Game {

void PlayerChikenBackpack::SetFillValue(float value) {
    if (!_animator) {
        return;
    }
    static const int valueId = Engine::Animator::StringToHash("Value");
    _animator->SetFloat(valueId, value);
    _animator->Update(0);
}

void PlayerChikenBackpack::SetRoot(Engine::Ref<Engine::SceneObject> root) {
    _activeRoot = root ? std::move(root) : _playerRoot;
}

void PlayerChikenBackpack::Update() {
    if (_activeRoot) {
        Transform().SetPosition(_activeRoot->Transform().Position());
    }
}

}  // namespace Game
