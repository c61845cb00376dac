#pragma once

// The scene component that makes the alerts: each alert is a copy of its template, placed as the
// last child of the controller's object, drawn on the controller's canvas.

#include <memory>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/canvas.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/alert.h"

namespace Loomwork {

class AlertsController : public Engine::Behaviour {
public:
    void SetAlertTemplate(Engine::Ref<Alert> alertTemplate) {
        _alertTemplate = std::move(alertTemplate);
    }

    void SetCanvas(Engine::Ref<Engine::UI::Canvas> canvas) { _canvas = std::move(canvas); }

    // A new, active copy of the template, shown with `context`.
    virtual std::shared_ptr<IAlert> Show(std::shared_ptr<IAlertImpressionContext> context);

    template <class Self = AlertsController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_alertTemplate", &Self::_alertTemplate),
            Field("_canvas", &Self::_canvas),
        };
    }

    // The alert types copies are made of (the framework's own), for scene files and copies.
    static void RegisterComponentTypes();

protected:
    // Switches the canvas on.
    void Awake() override;

private:
    Engine::Ref<Alert> _alertTemplate;
    Engine::Ref<Engine::UI::Canvas> _canvas;
};

RUNTIME_TYPE_NAME(AlertsController, "Loomwork.AlertsController")

// The conversions of AlertsController's fields compile once, in alerts_controller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(AlertsController);

}  // namespace Loomwork
