#include "hud/loot_chest.h"

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"

namespace Game {

void LootChest::Initialize() {
    if (_outline) {
        _outline->Init(_ui3DScene);
    }
}

void LootChest::Open() {
    // One subscription: a second Open must not reveal the loot twice.
    if (_animationEventInvoker && !_opening.IsValid()) {
        _opening =
            _animationEventInvoker->AnimationEventInvoked().Subscribe([this] { OnOpened(); });
    }
}

void LootChest::OnOpened() {
    if (_vfx) {
        _vfx->Play();
    }
    Opened.Raise();
}

RUNTIME_RECORD_CONVERSIONS(LootChest)
ENGINE_COMPONENT_TYPE(LootChest)

}  // namespace Game
