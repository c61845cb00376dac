/*
 * Turns a "Play" animation event into effects: ReceiveAnimationEventWithArgument passes the
 * argument to Play, which looks the group up by name, starts its effects and raises Played.
 */
#include "hud/play_particle_animator_event.h"

#include <algorithm>

#include "extensions/components/vfx.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Game {

void PlayParticleAnimatorEvent::Play(std::string_view name) {
    if (name.empty()) {
        return;
    }
    // Names are not checked for duplicates: the first group with the name wins.
    const auto info = std::find_if(_particlesInfos.begin(), _particlesInfos.end(),
                                   [name](const ParticlesInfo& each) { return each.name == name; });
    if (info == _particlesInfos.end()) {
        return;
    }
    for (const auto& particles : info->particles) {
        if (particles) {
            particles->Play();
        }
    }
    // Raised even when every effect reference in the group is empty.
    Played.Raise(info->name);
}

bool PlayParticleAnimatorEvent::ReceiveAnimationEventWithArgument(std::string_view function,
                                                                  std::string_view argument) {
    if (function != "Play") {
        return false;
    }
    Play(argument);
    // Tells that the function was known, even if no group has the name.
    return true;
}

void PlayParticleAnimatorEvent::StartAnimation() {
    if (!_animator) {
        // Looked up once, then kept.
        _animator = SceneObject()->GetComponent<Engine::Animator>();
    }
    if (_animator) {
        _animator->Play("Empty");
        _animator->Play(_debugStartAnimation);
    }
}

RUNTIME_RECORD_CONVERSIONS(ParticlesInfo)
RUNTIME_RECORD_CONVERSIONS(PlayParticleAnimatorEvent)
ENGINE_COMPONENT_TYPE(PlayParticleAnimatorEvent)

}  // namespace Game
