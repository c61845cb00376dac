/*
 * Turns a request into a visible alert by copying the template under the controller's own
 * transform and handing the copy its context.
 */
#include "ui/screens/alerts_controller.h"

#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"

namespace Loomwork {

void AlertsController::RegisterComponentTypes() {
    Engine::ComponentTypes::Register<AlertsController>();
    Engine::ComponentTypes::Register<CommonAlert>();
    // CommonAlert refers to this module in one of its fields, so it is registered along with the
    // alert.
    Engine::ComponentTypes::Register<Localization::LocalizedTextModule>();
}

void AlertsController::Awake() {
    if (_canvas) {
        _canvas->SetEnabled(true);
    }
}

std::shared_ptr<IAlert> AlertsController::Show(std::shared_ptr<IAlertImpressionContext> context) {
    Engine::Ref<Alert> alert =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*_alertTemplate, &Transform());
    // Activated before Show, so the alert appears even when the template itself is kept inactive.
    alert->SceneObject()->SetActive(true);
    alert->Show(std::move(context));
    return alert.Shared();
}

RUNTIME_RECORD_CONVERSIONS(AlertsController)

}  // namespace Loomwork
