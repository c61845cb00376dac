#pragma once

// What the chunk editor shows: a view per chunk cell (its base, its content and the hidden
// flag, pressed to paint it), a depth mark every ten rows and the statistics popup. The cells
// and marks are pooled products of their factories.

#include <string>
#include <tuple>

#include "content/factories/base_factory_product.h"
#include "content/factories/factory.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/mine_mini_game_records.h"

namespace Engine::UI {
class Button;
class Image;
class UIText;
}  // namespace Engine::UI

namespace Game {

class MineMiniGameEditorSettings;

// A shown product of the editor factory's template under `parent` (the factory itself when
// null), last among its siblings; none, with `missing` logged, without the template.
template <class TFactory>
auto TakeEditorProduct(Engine::Transform* parent, const char* missing) {
    const auto& factory = TFactory::Instance();
    decltype(factory->Create(parent)) product;
    if (!factory || !factory->Template()) {
        Runtime::Console::LogWarning(missing);
        return product;
    }
    product = factory->Create(parent);
    product->SceneObject()->SetActive(true);
    product->Transform().SetAsLastSibling();
    return product;
}

class MineMiniGameEditorCell final : public FactoryProduct {
public:
    // A view from the cell factory under the factory, last among its siblings, showing `cell`;
    // none without the factory's template.
    static Engine::Ref<MineMiniGameEditorCell> Create(int x, int y, const MineMiniGame::Cell& cell,
                                                      const MineMiniGameEditorSettings* settings);

    int X() const { return _x; }

    int Y() const { return _y; }

    // The base: the room's picture for a room, else the cell type's; the content: the group's,
    // the chest's, the resource's icon, else the content type's; the hidden flag's picture.
    void SetData(int x, int y, const MineMiniGame::Cell& cell,
                 const MineMiniGameEditorSettings* settings);

    const Engine::Ref<Engine::UI::Image>& CellImage() const { return _cell; }

    const Engine::Ref<Engine::UI::Image>& ContentImage() const { return _content; }

    const Engine::Ref<Engine::UI::Image>& VisibilityImage() const { return _visibility; }

    Runtime::Event<MineMiniGameEditorCell&> Pressed;

    template <class Self = MineMiniGameEditorCell>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_cell", &Self::_cell), Field("_content", &Self::_content),
                          Field("_visibility", &Self::_visibility),
                          Field("_button", &Self::_button)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::Image> _cell;
    Engine::Ref<Engine::UI::Image> _content;
    Engine::Ref<Engine::UI::Image> _visibility;
    Engine::Ref<Engine::UI::Button> _button;
    Runtime::ScopedSubscription _click;
    int _x = 0;
    int _y = 0;
};

RUNTIME_TYPE_NAME(MineMiniGameEditorCell, "Game.MineMiniGameEditorCell");

class MineMiniGameEditorCellFactory final
    : public Factory<MineMiniGameEditorCellFactory, MineMiniGameEditorCell> {
public:
    template <class Self = MineMiniGameEditorCellFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(MineMiniGameEditorCellFactory, "Game.MineMiniGameEditorCellFactory");

class MineMiniGameEditorDepthLine final : public FactoryProduct {
public:
    // A mark from its factory reading "{depth} m", `step` units down per row of depth.
    static Engine::Ref<MineMiniGameEditorDepthLine> Create(int depth);

    const Engine::Ref<Engine::UI::UIText>& Text() const { return _text; }

    template <class Self = MineMiniGameEditorDepthLine>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_text", &Self::_text), Field("_step", &Self::_step)};
    }

private:
    Engine::Ref<Engine::UI::UIText> _text;
    float _step = 150;
};

RUNTIME_TYPE_NAME(MineMiniGameEditorDepthLine, "Game.MineMiniGameEditorDepthLine");

class MineMiniGameEditorDepthLineFactory final
    : public Factory<MineMiniGameEditorDepthLineFactory, MineMiniGameEditorDepthLine> {
public:
    template <class Self = MineMiniGameEditorDepthLineFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(MineMiniGameEditorDepthLineFactory, "Game.MineMiniGameEditorDepthLineFactory");

class MineMiniGameEditorStatisticsPopup final : public Engine::Behaviour {
public:
    // Shown with the chunk's counts.
    void Show(const std::string& statistics);
    void Hide();

    const Engine::Ref<Engine::UI::UIText>& Text() const { return _text; }

    template <class Self = MineMiniGameEditorStatisticsPopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_text", &Self::_text), Field("_closeButton", &Self::_closeButton)};
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::UIText> _text;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Runtime::ScopedSubscription _close;
};

RUNTIME_TYPE_NAME(MineMiniGameEditorStatisticsPopup, "Game.MineMiniGameEditorStatisticsPopup");

RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameEditorCell);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameEditorCellFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameEditorDepthLine);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameEditorDepthLineFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MineMiniGameEditorStatisticsPopup);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameEditorCell);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameEditorCellFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameEditorDepthLine);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameEditorDepthLineFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MineMiniGameEditorStatisticsPopup);

}  // namespace Game
