#pragma once

// The chunk editor's brushes on screen: a tab per layer switches between the layers' toolbars;
// each toolbar shows a button per value its layer paints, and the pressed button (selected
// alone among its toolbar's) hands its brush to the editor screen.

#include <tuple>
#include <vector>

#include "content/factories/base_factory_product.h"
#include "content/factories/factory.h"
#include "minigames/mine_editor/mine_editor_brush.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
class Sprite;
class Transform;

namespace UI {
class Button;
class Image;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Game {

class MineMiniGameEditorScreen;
class MineMiniGameEditorSettings;

class MineMiniGameEditorLayerButton final : public FactoryProduct {
public:
    // A button from the button factory under `content`; none without the factory's template.
    static Engine::Ref<MineMiniGameEditorLayerButton> Create(Engine::Transform& content);

    void SetIcon(Engine::Ref<Engine::Sprite> sprite);

    // Shows or hides the selection; selecting raises Selected.
    void SetSelected(bool value);

    bool IsSelected() const;

    Runtime::Event<> Pressed;
    Runtime::Event<> Selected;

    template <class Self = MineMiniGameEditorLayerButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_button", &Self::_button), Field("_icon", &Self::_icon),
                          Field("_selected", &Self::_selected)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _selected;
    Runtime::ScopedSubscription _click;
};

RUNTIME_TYPE_NAME(MineMiniGameEditorLayerButton, "Game.MineMiniGameEditorLayerButton");

class MineMiniGameEditorLayerButtonFactory final
    : public Factory<MineMiniGameEditorLayerButtonFactory, MineMiniGameEditorLayerButton> {
public:
    template <class Self = MineMiniGameEditorLayerButtonFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(MineMiniGameEditorLayerButtonFactory,
                  "Game.MineMiniGameEditorLayerButtonFactory");

// One layer's buttons, made when the toolbar wakes, one per brush of the layer in toolbar order
// (the resource groups from the mine settings of the time).
class MineMiniGameEditorLayerToolbar final : public Engine::Behaviour {
public:
    MineMiniGameEditorLayerType Type() const { return _type; }

    // Active only for its own layer, which then selects its first button.
    void OnSelected(MineMiniGameEditorLayerType layer);

    const std::vector<Engine::Ref<MineMiniGameEditorLayerButton>>& Buttons() const {
        return _buttons;
    }

    Runtime::Event<const MineMiniGameEditorBrush&> BrushSelected;

    template <class Self = MineMiniGameEditorLayerToolbar>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type), Field("_content", &Self::_content)};
    }

protected:
    void Awake() override;

private:
    void UpdateButtonSelection(const MineMiniGameEditorLayerButton& pressed);

    MineMiniGameEditorLayerType _type = MineMiniGameEditorLayerType::Cell;
    Engine::Ref<Engine::SceneObject> _content;
    std::vector<Engine::Ref<MineMiniGameEditorLayerButton>> _buttons;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    bool _created = false;
};

RUNTIME_TYPE_NAME(MineMiniGameEditorLayerToolbar, "Game.MineMiniGameEditorLayerToolbar");

class MineMiniGameEditorTabButton final : public Engine::Behaviour {
public:
    MineMiniGameEditorLayerType Type() const { return _type; }

    Runtime::Event<MineMiniGameEditorLayerType> Pressed;

    template <class Self = MineMiniGameEditorTabButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_type", &Self::_type), Field("_button", &Self::_button),
                          Field("_text", &Self::_text)};
    }

protected:
    // Its label becomes its layer's name.
    void Awake() override;

private:
    MineMiniGameEditorLayerType _type = MineMiniGameEditorLayerType::Cell;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::UIText> _text;
    Runtime::ScopedSubscription _click;
};

RUNTIME_TYPE_NAME(MineMiniGameEditorTabButton, "Game.MineMiniGameEditorTabButton");

class MineMiniGameEditorToolbar final : public Engine::Behaviour {
public:
    // Every layer toolbar hears the layer; the chosen one's first button becomes the brush.
    void SelectToolbar(MineMiniGameEditorLayerType layer);

    template <class Self = MineMiniGameEditorToolbar>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_tabButtons", &Self::_tabButtons),
                          Field("_toolbars", &Self::_toolbars),
                          Field("_editorScreen", &Self::_editorScreen)};
    }

protected:
    // Wires the tabs and toolbars, then selects the Cell tab.
    void Start() override;

private:
    std::vector<Engine::Ref<MineMiniGameEditorTabButton>> _tabButtons;
    std::vector<Engine::Ref<MineMiniGameEditorLayerToolbar>> _toolbars;
    Engine::Ref<MineMiniGameEditorScreen> _editorScreen;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MineMiniGameEditorToolbar, "Game.MineMiniGameEditorToolbar");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameEditorLayerButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameEditorLayerButtonFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameEditorLayerToolbar);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameEditorTabButton);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameEditorToolbar);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameEditorLayerButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameEditorLayerButtonFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameEditorLayerToolbar);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameEditorTabButton);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameEditorToolbar);

}  // namespace Game
