#pragma once

// Buttons that change their look while held; down and up are ignored entirely, the base button's
// handling included, while the button is not interactable.
// - ClickableLoomButton: its rectangle takes the pressed height while held, and the height it
//   had when loaded otherwise. The editor's reset sets the pressed height 15 below the height.
// - ClickableLoomButton2: a plain LoomButton under its own type name.

#include "platform/engine/ref.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button.h"

namespace Loomwork::UI {

class ClickableLoomButton : public LoomButton {
public:
    void Reset() override;

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

    float PressedHeight() const { return _pressedHeight; }

    void SetPressedHeight(float height) { _pressedHeight = height; }

protected:
    void Awake() override;

private:
    void SetHeight(float height);

    float _pressedHeight = 0;
    Engine::Ref<Engine::UI::RectTransform> _transform;
    float _initHeight = 0;
};

RUNTIME_TYPE_NAME(ClickableLoomButton, "Loomwork.UI.ClickableLoomButton")

class ClickableLoomButton2 : public LoomButton {};

RUNTIME_TYPE_NAME(ClickableLoomButton2, "Loomwork.UI.ClickableLoomButton2")

}  // namespace Loomwork::UI
