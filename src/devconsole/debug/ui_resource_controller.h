#pragma once

// The debug panel's resource cheat: its button adds the typed amount of the selected resource
// to the player's storage (a negative amount removes it), with the placement "chet". Clicks
// within 0.1 s of each other are collected into one batch per resource, applied once the
// clicks pause, one resource every 0.1 s. A batch is taken whole when it starts, so a click
// while it is applied starts the next batch and nothing is applied twice.

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine::UI {
class Button;
}

namespace Game {

class ResourceTypeSelector;
class UIIntInputField;

class UIResourceController final : public Engine::Behaviour {
public:
    static constexpr const char* Placement = "chet";
    static constexpr float BatchDelay = 0.1f;

    // The button's click: the field's amount of the selected type; nothing for 0.
    void Add();
    void AddResources(ResourceType type, std::int32_t count);

    template <class Self = UIResourceController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_typeSelector", &Self::_typeSelector),
                          Field("_amountInputField", &Self::_amountInputField),
                          Field("_setButton", &Self::_setButton)};
    }

protected:
    void Awake() override;

private:
    using Batch = std::vector<std::pair<ResourceType, std::int32_t>>;

    Engine::Routine CollectRoutine();
    static Engine::Routine ApplyRoutine(Batch batch);

    Engine::Ref<ResourceTypeSelector> _typeSelector;
    Engine::Ref<UIIntInputField> _amountInputField;
    Engine::Ref<Engine::UI::Button> _setButton;
    // Pending amounts in the order their types were first clicked.
    Batch _resources;
    Engine::RoutineHandle _collect;
    Runtime::ScopedSubscription _click;
};

RUNTIME_TYPE_NAME(UIResourceController, "Game.UIResourceController")

}  // namespace Game
