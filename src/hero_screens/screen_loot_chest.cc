/*
 * Drives a chest's animator by named triggers, remembering the last one in _lastState, and
 * registers the chest and its factory as component types.
 */
#include "hero_screens/screen_loot_chest.h"

#include "hero_screens/hero_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

void ScreenLootChest::SetState(const char* trigger) {
    if (_animator) {
        if (!_lastState.empty()) {
            _animator->ResetTrigger(Engine::Animator::StringToHash(_lastState));
        }
        _animator->SetTrigger(trigger);
    }
    // Recorded even without an animator, so LastState still follows the calls.
    _lastState = trigger;
}

RUNTIME_RECORD_CONVERSIONS(ScreenLootChest)
RUNTIME_RECORD_CONVERSIONS(ScreenLootChestFactory)

void RegisterScreenLootChestComponentTypes() {
    Engine::ComponentTypes::Register<ScreenLootChest>();
    Engine::ComponentTypes::Register<ScreenLootChestFactory>();
}

}  // namespace Game
