#include "ui/screens/overlay_loading_controller.h"

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/delay.h"

namespace Loomwork::UI {

void OverlayLoadingController::Activate() {
    _startedIn = Engine::Time::RealtimeSinceStartup();
    SceneObject()->SetActive(true);
}

Runtime::Task<> OverlayLoadingController::Deactivate(std::function<void()> callback) {
    // The wait may outlive the component: the handle keeps its memory and tells whether it lives.
    const auto self = Engine::Ref<OverlayLoadingController>::From(this);
    const auto elapsed =
        static_cast<int>((Engine::Time::RealtimeSinceStartup() - _startedIn) * 1000.0f);
    if (elapsed < _minimumTime) {
        co_await Runtime::Delay(_minimumTime - elapsed);
    }
    if (self) {
        self->SceneObject()->SetActive(false);
    }
    if (callback) {
        callback();
    }
}

}  // namespace Loomwork::UI
