/*
 * Keeps the list of characters inside an attacker's reach and sizes the capsule that defines it.
 * Entries and exits arrive through OnBeginInteraction and OnEndInteraction, which edit `_targets`;
 * TargetsToAttack reads that list, and enabling or disabling empties it.
 */
#include "player/character_health_trigger.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "player/player_component_types.h"
#include "world/helpers.h"

namespace Game {

// Visibility is filtered first, so a hidden character with a lower priority number cannot displace
// the visible ones.
std::vector<Engine::Ref<CharacterHealth>> CharacterHealthTriggerTarget::TargetsToAttack() const {
    return Helpers::GetWithMinPriority(Helpers::GetVisible(Transform(), _targets));
}

void CharacterHealthTriggerTarget::OnBeginInteraction(CharacterHealth& target) {
    const bool listed = std::any_of(_targets.begin(), _targets.end(),
                                    [&](const auto& each) { return each.Get() == &target; });
    // A repeated entry neither duplicates the character nor calls OnTargetAdded again, so one exit
    // removes it.
    if (!listed) {
        _targets.push_back(Engine::Ref<CharacterHealth>::From(&target));
        OnTargetAdded(target);
    }
}

void CharacterHealthTriggerTarget::OnEndInteraction(CharacterHealth& target) {
    const auto found = std::find_if(_targets.begin(), _targets.end(),
                                    [&](const auto& each) { return each.Get() == &target; });
    if (found == _targets.end()) {
        return;
    }
    _targets.erase(found);
    if (_targets.empty()) {
        NoTargets();
    }
}

void CharacterHealthTriggerTarget::OnEnable() {
    BehaviourTriggerTarget<CharacterHealth>::OnEnable();
    _targets.clear();
}

void CharacterHealthTriggerTarget::OnDisable() {
    BehaviourTriggerTarget<CharacterHealth>::OnDisable();
    _targets.clear();
}

void CharacterHealthTrigger::SetRadius(float radius) {
    _trigger->SetRadius(radius);
    if (_keepHeight) {
        // The capsule's height is read before SetHeight overwrites it. With a first height of 2,
        // radius 0.5 gives max(2, 1) = 2 and radius 3 gives 6, while `_height` stays 2.
        if (_height <= 0) {
            _height = _trigger->Height();
        }
        _trigger->SetHeight(std::max(_height, 2 * radius));
    } else {
        _height = 2 * radius;
        _trigger->SetHeight(_height);
    }
}

RUNTIME_RECORD_CONVERSIONS(CharacterHealthTrigger)
RUNTIME_RECORD_CONVERSIONS(CharacterHealthTriggerTarget)

void RegisterCharacterHealthTriggerComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<CharacterHealthTrigger>();
    ComponentTypes::Register<CharacterHealthTriggerTarget>();
}

}  // namespace Game
