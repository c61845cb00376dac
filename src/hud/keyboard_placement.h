#pragma once

// Keeps a screen's content above the on-screen keyboard: each frame the keyboard's height (in
// pixels, scaled to canvas units by the canvas's reference height over the screen's) becomes a
// spacer's preferred height, and the optional vertical group's top padding shrinks by as much
// from what it was at start. A change below 0.0001 pixels is no change. Disabled, the spacer
// goes back to 0 and the height is forgotten, so that the next enable places the content again
// (the padding keeps its last value).

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Sunmeadow {

class KeyboardPlacement final : public Engine::Behaviour {
public:
    float KeyboardHeight() const { return _keyboardHeight; }

    float ScreenRate() const { return _screenRate; }

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::CanvasScaler> canvasScaler,
                  Engine::Ref<Engine::UI::LayoutElement> layoutElement,
                  Engine::Ref<Engine::UI::VerticalLayoutGroup> layoutGroup) {
        _canvasScaler = std::move(canvasScaler);
        _layoutElement = std::move(layoutElement);
        _layoutGroup = std::move(layoutGroup);
    }

    template <class Self = KeyboardPlacement>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasScaler", &Self::_canvasScaler),
                          Field("_layoutElement", &Self::_layoutElement),
                          Field("_layoutGroup", &Self::_layoutGroup)};
    }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::CanvasScaler> _canvasScaler;
    Engine::Ref<Engine::UI::LayoutElement> _layoutElement;
    Engine::Ref<Engine::UI::VerticalLayoutGroup> _layoutGroup;
    float _keyboardHeight = 0;
    float _screenRate = 0;
    int _layoutGroupTopPadding = 0;
};

RUNTIME_TYPE_NAME(KeyboardPlacement, "Sunmeadow.KeyboardPlacement")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(KeyboardPlacement);
ENGINE_COMPONENT_TYPE_ELSEWHERE(KeyboardPlacement);

}  // namespace Sunmeadow
