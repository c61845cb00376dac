#pragma once

// One button of the mine's tool bar: the count of its tool the player holds, whether its tool is
// the selected one, a tap that selects the tool or a drag of the tool's icon onto the field, and
// the report of a missing tool. In event mode the button counts and shows its similar types
// with its own. The field listens to its pointer and selection events, the mine to OnNotEnough.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine::UI {
class Image;
class LayoutElement;
class UIText;
}  // namespace Engine::UI

namespace Engine {
class SceneObject;
}

namespace Loomwork::UI {
class ButtonStateModule;
}

namespace Game {

class MineMiniGameToolButton final : public Engine::Behaviour,
                                     public Engine::UI::IPointerDownHandler,
                                     public Engine::UI::IPointerUpHandler,
                                     public Engine::UI::IBeginDragHandler,
                                     public Engine::UI::IDragHandler {
public:
    static constexpr float SelectedWidth = 210;
    static constexpr float UnselectedWidth = 158;
    static constexpr float WidthSeconds = 0.15f;

    Runtime::Event<const Engine::UI::PointerEventData&> PointerUp;
    Runtime::Event<const Engine::UI::PointerEventData&> PointerDown;
    Runtime::Event<const Engine::UI::PointerEventData&> Drag;
    Runtime::Event<ResourceType> Selected;
    // The tool and whether the button is held (between pointer down and up).
    Runtime::Event<ResourceType, bool> StateChanged;
    Runtime::Event<ResourceType> OnNotEnough;

    ResourceType Type() const { return _type; }

    const std::vector<ResourceType>& SimilarTypes() const { return _similarTypes; }

    // The player's amount of the tool; in event mode with the similar types' amounts.
    int GetToolCount() const;

    bool IsEnoughTools() const { return GetToolCount() > 0; }

    // Shows the count (in event mode the tool's and its similar types' sum); animated, a count
    // risen since the last one shown bounces the button.
    void SetCount(int count, bool animated);

    // The field's selection: the button's look follows whether it is its tool.
    void OnSelected(ResourceType type);

    void ShowNotEnoughScreen(ResourceType type) { OnNotEnough.Raise(type); }

    void ShowMovableIcon(bool shown);

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;
    void OnBeginDrag(const Engine::UI::PointerEventData& eventData) override;
    void OnDrag(const Engine::UI::PointerEventData& eventData) override;

    // Scene configuration.
    struct Parts {
        Engine::Ref<Engine::UI::UIText> counter;
        Engine::Ref<Engine::UI::Image> movableIcon;
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<Loomwork::UI::ButtonStateModule> buttonStateModule;
        Engine::Ref<Engine::SceneObject> innerRect;
        Engine::Ref<Engine::UI::LayoutElement> layoutElement;
    };

    void SetParts(Parts parts);

    void SetTool(ResourceType type, std::vector<ResourceType> similarTypes = {}) {
        _type = type;
        _similarTypes = std::move(similarTypes);
    }

    template <class Self = MineMiniGameToolButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type),
                          Field("_counter", &Self::_counter),
                          Field("_movableIcon", &Self::_movableIcon),
                          Field("_icon", &Self::_icon),
                          Field("_buttonStateModule", &Self::_buttonStateModule),
                          Field("_innerRect", &Self::_innerRect),
                          Field("_layoutElement", &Self::_layoutElement),
                          Field("_similarTypes", &Self::_similarTypes)};
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnMineMiniGameToolCountChanged(ResourceType type, int count, int previous,
                                        const std::string& placement);
    bool ResourceTypeIsValid(ResourceType type) const;

    ResourceType _type = ResourceType::None;
    Engine::Ref<Engine::UI::UIText> _counter;
    Engine::Ref<Engine::UI::Image> _movableIcon;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Loomwork::UI::ButtonStateModule> _buttonStateModule;
    Engine::Ref<Engine::SceneObject> _innerRect;
    Engine::Ref<Engine::UI::LayoutElement> _layoutElement;
    std::vector<ResourceType> _similarTypes;
    int _prevCount = 0;
    std::vector<Runtime::ScopedSubscription> _countUpdates;
};

RUNTIME_TYPE_NAME(MineMiniGameToolButton, "Game.MineMiniGameToolButton");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameToolButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameToolButton);

}  // namespace Game
