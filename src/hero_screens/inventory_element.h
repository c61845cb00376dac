#pragma once

// One cell of a storage grid: a resource icon with its amount, or the lock look of an empty
// cell. A press of a selectable cell chooses it, asking its handler first, which may refuse with
// the toast "not_enough_storage_key"; a cell without a handler flips by itself. A press of a hint
// cell raises HintPressed with its resource: the screen that owns the grid opens the hint.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/widgets/loom_button.h"

namespace Game {

// Decides which cells may be chosen and keeps the choice; the cells only ask.
class InventoryElementHandler {
public:
    virtual void ElementWasChosen(ResourceType resourceType, bool chosen) = 0;
    [[nodiscard]] virtual bool ElementCanBeChosen(ResourceType resourceType) = 0;

protected:
    ~InventoryElementHandler() = default;
};

class InventoryElement final : public Engine::Behaviour {
public:
    enum class ClickAction : std::int32_t {
        None = -1,
        Select = 0,
        ShowHint = 1
    };

    Runtime::Event<ResourceType> HintPressed;

    static constexpr const char* RefusedKey = "not_enough_storage_key";
    static constexpr float RefusedSeconds = 0.8f;
    // The button's object takes the shown resource's name, or this one while locked.
    static constexpr const char* LockedName = "Locked";

    // `handler` must outlive the cell's presses, or be none.
    void UpdateElement(bool isLocked, ClickAction clickAction, ResourceType resourceType, int count,
                       InventoryElementHandler* handler);

    ResourceType GetResourceType() const { return _resourceType; }

    ClickAction GetClickAction() const { return _clickAction; }

    bool IsChosen() const { return _isChosen; }

    void SetIsChosen(bool value);

    // What the cell shows: its amount text (empty without a number) and whether it is locked.
    std::string CounterText() const { return _counter ? _counter->Text() : std::string(); }

    bool IsLocked() const { return _lock && _lock->ActiveSelf(); }

    const Engine::Ref<Loomwork::UI::LoomButton>& Button() const { return _button; }

    // The press, as the cell's button gives it.
    void Click();

    struct Parts {
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<Engine::UI::Image> selection;
        Engine::Ref<Engine::UI::UIText> counter;
        Engine::Ref<Engine::SceneObject> lock;
        Engine::Ref<Loomwork::UI::LoomButton> button;
    };

    // For cells built in code.
    void SetParts(Parts parts);

    template <class Self = InventoryElement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_selection", &Self::_selection),
                          Field("_counter", &Self::_counter), Field("_lock", &Self::_lock),
                          Field("_button", &Self::_button)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateSelection();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _selection;
    Engine::Ref<Engine::UI::UIText> _counter;
    Engine::Ref<Engine::SceneObject> _lock;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    InventoryElementHandler* _handler = nullptr;
    ResourceType _resourceType = ResourceType::None;
    ClickAction _clickAction = ClickAction::None;
    bool _isChosen = false;
    Runtime::ScopedSubscription _pressed;
};

RUNTIME_TYPE_NAME(InventoryElement, "Game.InventoryElement");

// The conversions of InventoryElement's fields compile once, in inventory_element.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(InventoryElement);

}  // namespace Game
