#include "platform/engine/ui/scroll_rect.h"

#include "platform/engine/scene_object.h"

namespace Engine::UI {

Ref<RectTransform> ScrollRect::Viewport() const {
    return _viewport.IsSet() ? _viewport : SceneObject()->GetComponent<RectTransform>();
}

}  // namespace Engine::UI
