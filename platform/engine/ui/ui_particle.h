#pragma once

// Particles drawn inside a canvas: the particle systems it draws are those found under its
// object at the last refresh, and it plays and stops them together.

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {

class UIParticle final : public Behaviour {
public:
    // Takes the particle systems of this object and its active children, in hierarchy order.
    void RefreshParticles() {
        _particles = SceneObject()->GetComponentsInChildren<ParticleSystem>();
    }

    const std::vector<Ref<ParticleSystem>>& Particles() const { return _particles; }

    void Play() {
        for (const auto& particle : _particles) {
            if (particle) {
                particle->Play(false);
            }
        }
    }

private:
    std::vector<Ref<ParticleSystem>> _particles;
};

RUNTIME_TYPE_NAME(UIParticle, "Engine.UI.UIParticle")

}  // namespace Engine::UI
