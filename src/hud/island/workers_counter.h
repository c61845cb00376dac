#pragma once

// The settlement-workers label: "{0}" with the settlement's employed workers of level "Level"
// times three, followed while `_autoUpdate` is on.

#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class WorkersCounter final : public Engine::Behaviour {
public:
    void UpdateWorkersCountText(int workersCount);

    const std::string& Text() const { return _text; }

    // Raised after each change of the text.
    static Runtime::Event<const WorkersCounter&>& Changed();

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::UIText> text, bool autoUpdate) {
        _workersCountText = std::move(text);
        _autoUpdate = autoUpdate;
    }

    template <class Self = WorkersCounter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_workersCountText", &Self::_workersCountText),
                          Field("_autoUpdate", &Self::_autoUpdate)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::UIText> _workersCountText;
    bool _autoUpdate = true;
    std::string _text;
    Runtime::ScopedSubscription _countChanged;
};

RUNTIME_TYPE_NAME(WorkersCounter, "WorkersCounter")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WorkersCounter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(WorkersCounter);

}  // namespace Game
