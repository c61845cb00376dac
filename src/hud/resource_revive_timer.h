#pragma once

// The radial dial on a world object's canvas that fills while the object cannot be used yet
// (an emitter growing back, a berth's cooldown): shown and hidden by fading its canvas group.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class ResourceReviveTimer : public Engine::Behaviour {
public:
    float Progress() const { return _progress; }

    // Stores the progress; the dial shows it (or what is left of it when the fill is reversed),
    // between 0 and 1.
    void SetProgress(float value);

    // Switches the dial's object on and fades it in over 0.2 s.
    void ShowTimer();

    // Fades it out over 0.2 s; the object stays on.
    void HideTimer();

    void SetParts(Engine::Ref<Engine::UI::CanvasGroup> canvas, Engine::Ref<Engine::UI::Image> timer,
                  bool reversedFill) {
        _canvas = std::move(canvas);
        _timer = std::move(timer);
        _reversedFill = reversedFill;
    }

    template <class Self = ResourceReviveTimer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvas", &Self::_canvas), Field("_timer", &Self::_timer),
                          Field("_reversedFill", &Self::_reversedFill)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvas;
    Engine::Ref<Engine::UI::Image> _timer;
    bool _reversedFill = false;
    float _progress = 0;
};

RUNTIME_TYPE_NAME(ResourceReviveTimer, "Game.ResourceReviveTimer")

// The conversions of ResourceReviveTimer's fields compile once, in resource_revive_timer.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceReviveTimer);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourceReviveTimer);

}  // namespace Game
