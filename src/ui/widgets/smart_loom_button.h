#pragma once

// A button whose face sinks onto its side while held. With a layout group the group's bottom
// padding takes its top padding while held (and its own back after), laid out and rebuilt at
// once; without one the rectangles move: background and overlay lose `delta` at their top, the
// side's top comes down by `delta`, and the face sits from the side's bottom to the side's new
// top, back to `delta` above the side's bottom when released. Start takes the side's offsets,
// the face's height above the side (`delta`) and the group's bottom padding. Down and up are
// ignored while the button is not interactable.

#include <utility>

#include "platform/engine/ref.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button.h"

namespace Loomwork::UI {

class SmartLoomButton : public LoomButton {
public:
    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

    // Scene configuration.
    struct Parts {
        Engine::Ref<Engine::UI::RectTransform> background;
        Engine::Ref<Engine::UI::RectTransform> side;
        Engine::Ref<Engine::UI::RectTransform> top;
        Engine::Ref<Engine::UI::RectTransform> overlay;
        Engine::Ref<Engine::UI::LayoutGroup> layout;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }

protected:
    void Start() override;

private:
    // Held or released.
    void Show(bool pressed);

    Parts _parts;
    float _delta = 0;
    Engine::Vector2 _offsetMax;
    Engine::Vector2 _offsetMin;
    Engine::Ref<Engine::UI::RectTransform> _layoutTransform;
    int _originalPadding = 0;
};

RUNTIME_TYPE_NAME(SmartLoomButton, "Loomwork.UI.SmartLoomButton")

}  // namespace Loomwork::UI
