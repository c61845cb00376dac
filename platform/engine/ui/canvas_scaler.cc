/*
 * Sizes the object's rectangle to the screen at the moment the component is enabled. Settings
 * changed later are just stored until the next enabling.
 */
#include "platform/engine/ui/canvas_scaler.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"

namespace Engine::UI {

void CanvasScaler::OnEnable() {
    const Ref<RectTransform> rect = SceneObject()->GetComponent<RectTransform>();
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    if (!rect || !(width > 0) || !(height > 0)) {
        return;
    }
    // The width alone sets the scale. With a 1600x900 screen and a reference width of 800, scale
    // is 2 and the rectangle 800x450; a root is then centred at (800, 450) and scaled by 2,
    // covering 1600x900 again.
    const float scale = _uiScaleMode == ScaleMode::ScaleWithScreenSize && _referenceResolution.x > 0
                            ? width / _referenceResolution.x
                            : 1.0f;
    rect->SetSizeDelta({width / scale, height / scale});
    Engine::Transform& transform = Transform();
    if (transform.Parent() == nullptr) {
        transform.SetPosition({width * 0.5f, height * 0.5f, 0});
        transform.SetLocalScale({scale, scale, 1});
    }
}

}  // namespace Engine::UI
