#pragma once

// The burst of XP particles that flies from where XP was earned into the level bar: each particle
// puffs out from the start, waits its turn (0.06 s apart), flies to the target in 0.7 s and gives
// a light haptic pulse as it lands. Particles are pooled under the component. The returned
// sequence holds 0.1 s, so that a caller's sequence goes on while the particles fly.

#include <optional>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Game {

class LevelProgressVFX final : public Engine::Behaviour {
public:
    // Between the particles' departures.
    static constexpr float Delay = 0.06f;

    // Raised as each particle lands; the headless front end follows it.
    static Runtime::Event<const LevelProgressVFX&>& Landed();

    // `spawnPosition` is a world point, projected through the game camera into this object's
    // rectangle (taken as it is when it cannot be projected).
    Engine::Sequence Spawn(int count, const Engine::Vector3& spawnPosition,
                           const Engine::Vector3& targetPosition, Engine::Transform& parent,
                           const Engine::TweenId& tweenOwner);

    Engine::Ref<Engine::SceneObject> GetParticle(Engine::Transform& parent);

    void SetTemplate(Engine::Ref<Engine::SceneObject> particleTemplate) {
        _vfxParticleTemplate = std::move(particleTemplate);
    }

    template <class Self = LevelProgressVFX>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_vfxParticleTemplate", &Self::_vfxParticleTemplate)};
    }

private:
    // The start point in this object's rectangle, or none when it cannot be projected.
    std::optional<Engine::Vector3> Project(const Engine::Vector3& world) const;
    void Land(const Engine::Ref<Engine::SceneObject>& particle);

    // Uniform in [low, high], from the burst's own generator.
    float Draw(float low, float high);

    Engine::Ref<Engine::SceneObject> _vfxParticleTemplate;
    std::vector<Engine::Ref<Engine::SceneObject>> _pool;
    // The particles' looks draw from a generator of their own, so that a burst leaves the game's
    // shared draws (drops, catches, spawns) as they would have fallen without it.
    std::minstd_rand _random{0x5eedu};
};

RUNTIME_TYPE_NAME(LevelProgressVFX, "LevelProgressVFX")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LevelProgressVFX);
ENGINE_COMPONENT_TYPE_ELSEWHERE(LevelProgressVFX);

}  // namespace Game
