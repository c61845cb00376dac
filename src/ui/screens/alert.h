#pragma once

// One shown alert: a scene object copied from the controller's template. It is in the service's
// active alerts and in the back-button chain from Show to Close; a click, or the back button,
// closes it when its options allow, and otherwise the back button goes no further. CommonAlert
// is the framework's look: a panel that fades and slides in on unscaled time over an optional
// shade, with a text and a loading indicator, and that destroys its object once it has faded
// out after Close.

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/pointer_event_data.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/alerts_service.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Loomwork {

class Alert : public Engine::Behaviour, public IAlert, public IBackButtonHandler {
public:
    // Raised with each alert as it shows, so that a front end can show the player's messages.
    static Runtime::Event<Alert&>& Shown();

    const std::optional<std::string>& Tag() const override { return Options().tag; }

    void Close() override;

    // The player clicked or tapped the alert.
    virtual void OnPointerClick(const Engine::UI::PointerEventData& eventData);

    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    std::string ToString() const override;

    const AlertOptions& Options() const { return _context->Options(); }

    bool IsClosed() const { return _isClosed; }

    // Joins the active alerts and the back-button chain, then shows the alert.
    void Show(std::shared_ptr<IAlertImpressionContext> context);

protected:
    virtual void OnShow() = 0;
    virtual void OnClose() = 0;

    // An alert destroyed without Close leaves the chain and the active alerts.
    void OnDestroy() override;

private:
    void Leave();

    bool _isClosed = false;
    std::shared_ptr<IAlertImpressionContext> _context;
};

RUNTIME_TYPE_NAME(Alert, "Loomwork.Alert")

class CommonAlert : public Alert {
public:
    struct Parts {
        Engine::Ref<Engine::UI::RectTransform> content;
        Engine::Ref<Engine::UI::CanvasGroup> contentCanvasGroup;
        Engine::Ref<Engine::UI::Image> shade;
        Engine::Ref<Engine::UI::UIText> textView;
        Engine::Ref<Localization::LocalizedTextModule> localizedText;
        Engine::Ref<Engine::SceneObject> loadingIndicator;
    };

    // What the template sets.
    void SetParts(Parts parts);

    template <class Self = CommonAlert>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_content", &Self::_content),
            Field("_contentCanvasGroup", &Self::_contentCanvasGroup),
            Field("_shade", &Self::_shade),
            Field("_textView", &Self::_textView),
            Field("_localizedText", &Self::_localizedText),
            Field("_loadingIndicator", &Self::_loadingIndicator),
        };
    }

protected:
    void OnShow() override;
    void OnClose() override;

private:
    void ShowText();

    Engine::Ref<Engine::UI::RectTransform> _content;
    Engine::Ref<Engine::UI::CanvasGroup> _contentCanvasGroup;
    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::UIText> _textView;
    Engine::Ref<Localization::LocalizedTextModule> _localizedText;
    Engine::Ref<Engine::SceneObject> _loadingIndicator;
    Engine::Vector3 _visiblePosition;
    Engine::Vector3 _invisiblePosition;
    Engine::Color _shadeColor;
};

RUNTIME_TYPE_NAME(CommonAlert, "Loomwork.CommonAlert")

// The conversions of CommonAlert's fields compile once, in alert.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CommonAlert);

}  // namespace Loomwork
