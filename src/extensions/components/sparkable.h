#pragma once

// Slides its object along the local X axis from a rest position to an end position with a tween:
// a glint or shine sweeping across a picture.

#include <functional>

#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class Sparkable final : public Engine::Behaviour {
public:
    Sparkable(float from, float to, float duration = 1,
              Engine::Ease ease = Engine::Ease::InOutCubic)
        : _from(from)
        , _to(to)
        , _duration(duration)
        , _ease(ease) {}

    // Moves to the end position in the duration, then calls `callback` when there is one.
    void Sparkle(std::function<void()> callback = {});

    // The editor's "Save FROM position" and "Save TO position".
    void SaveFromPosition() { _from = Transform().LocalPosition().x; }

    void SaveToPosition() { _to = Transform().LocalPosition().x; }

    // The editor's "Simulate Play": back at rest, then a sparkle.
    void SimulatePlay() {
        Awake();
        Sparkle();
    }

protected:
    void Awake() override;

private:
    void SetLocalX(float x);

    float _from;
    float _to;
    float _duration;
    Engine::Ease _ease;
};

RUNTIME_TYPE_NAME(Sparkable, "Loomwork.Sparkable")

}  // namespace Loomwork
