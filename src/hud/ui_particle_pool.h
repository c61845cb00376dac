#pragma once

// The particle objects of the UI's particle effects (the resource poof, the fly-to-point): each
// a copy of the effect's template, reused rather than destroyed. A particle comes from the front
// of the pool or is made (inactive, under the effect), lives its lifetime of game time, and then
// is hidden and goes to the back of the pool, so that repeated bursts allocate nothing once warm.

#include <deque>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/rigidbody_2d.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/image.h"

namespace Game {

struct UIEffectParticle {
    float Lifetime = 0;
    Engine::Ref<Engine::SceneObject> Object;
    Engine::Ref<Engine::UI::Image> Image;
    // Only the particles thrown under gravity have a body.
    Engine::Ref<Engine::Rigidbody2D> Rigidbody;
    Engine::Tween MoveTween;
};

class UIParticlePool {
public:
    // A particle from the front of the pool, or a new inactive copy of `particleTemplate` under
    // `parent` with its image (and, `withBody`, its 2D body) found or added. The particle's
    // transform is reset (local position (0, 0, z), scale 1, no rotation) and its body at rest.
    [[nodiscard]] UIEffectParticle Take(const Engine::SceneObject& particleTemplate,
                                        Engine::Transform& parent, bool withBody);

    // Shows the particle and counts it live.
    void Launch(UIEffectParticle particle);

    // Takes `seconds` off every live particle's lifetime; the ones at 0 or below are hidden,
    // their move tween killed, and go back to the pool. Returns how many stay live.
    int Advance(float seconds);

    // Once a frame from the next on: advances the live particles by the frame's game time, and
    // ends when none is live. The effect that owns the pool runs it.
    Engine::Routine CleanUpRoutine();

    const std::vector<UIEffectParticle>& Live() const { return _live; }

    int PooledCount() const { return static_cast<int>(_pool.size()); }

    // Every particle launched so far (saturating), so that a front end can tell each burst apart
    // while an earlier one still flies.
    int LaunchedCount() const { return _launched; }

private:
    std::deque<UIEffectParticle> _pool;
    std::vector<UIEffectParticle> _live;
    std::vector<UIEffectParticle> _toDestroy;
    int _launched = 0;
};

}  // namespace Game
