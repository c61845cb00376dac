#pragma once

// A button whose content shrinks to the press scale while held: down and up each kill the
// running scale tween and start one to the press scale (z stays 1) or back to 1, over the press
// duration on unscaled time, before the base handling; both are ignored while the button is not
// interactable. Without a content transform it scales itself. Destroying it kills the tween.

#include "platform/engine/ref.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/loom_button.h"

namespace Loomwork::UI {

class ScalableLoomButton : public LoomButton {
public:
    void Reset() override;

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

    // Scene configuration.
    void SetContentTransform(Engine::Ref<Engine::UI::RectTransform> content) {
        _contentTransform = std::move(content);
    }

    void SetPressScale(const Engine::Vector2& scale) { _pressScale = scale; }

    void SetPressDuration(float seconds) { _pressDuration = seconds; }

protected:
    void OnEnable() override;

    void OnDestroy() override { _tween.Kill(); }

private:
    void ScaleTo(const Engine::Vector3& scale);

    Engine::Vector2 _pressScale{0.9f, 0.9f};
    float _pressDuration = 0.1f;
    Engine::Ref<Engine::UI::RectTransform> _contentTransform;
    Engine::Tween _tween;
};

RUNTIME_TYPE_NAME(ScalableLoomButton, "Loomwork.UI.ScalableLoomButton")

}  // namespace Loomwork::UI
