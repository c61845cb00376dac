#pragma once

// Enables its targets while a renderer of its object is in a camera's view and disables them
// when it leaves every view, telling listeners of each change.

#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/behaviour_type_name.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class VisibilityTrigger final : public Engine::Behaviour,
                                public Engine::IRendererVisibilityReceiver {
public:
    Runtime::Event<bool> VisibilityChanged;

    bool Visible() const { return _visible; }

    const std::vector<Engine::Ref<Engine::Behaviour>>& Targets() const { return _targets; }

    void SetTargets(std::vector<Engine::Ref<Engine::Behaviour>> targets) {
        _targets = std::move(targets);
    }

    void OnBecameVisible() override { SetVisible(true); }

    void OnBecameInvisible() override { SetVisible(false); }

    template <class Self = VisibilityTrigger>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_targets", &Self::_targets)};
    }

private:
    void SetVisible(bool visible);

    std::vector<Engine::Ref<Engine::Behaviour>> _targets;
    bool _visible = false;
};

RUNTIME_TYPE_NAME(VisibilityTrigger, "VisibilityTrigger")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(VisibilityTrigger);
ENGINE_COMPONENT_TYPE_ELSEWHERE(VisibilityTrigger);

}  // namespace Game
