#pragma once

// The alerts service: short messages shown over everything else, at once and side by side (they
// are not queued). A message has a shade behind it and closes by a click, the back button or its
// timer; a hint is a message without the shade; a loading indicator has the shade and the
// indicator, ignores clicks, swallows the back button and stays until it is closed. A tag names
// an alert so that CloseAlert(tag) can close it later.
//
// The alerts are made by the scene's AlertsController (alerts_controller.h) from its alert
// template, one scene object per alert. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/app_host/service_singleton.h"
#include "platform/engine/ref.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {

class AlertsController;

struct AlertOptions {
    static constexpr float DefaultDuration = 1.0f;

    // Shown when there is no localization key, and under a key while the localization service
    // is not ready.
    std::string message;
    std::string localizationKey;
    // The alert's name for CloseAlert(tag).
    std::optional<std::string> tag;
    // Seconds the alert stays fully shown before it closes itself; 0 or less: until closed.
    float duration = DefaultDuration;
    bool showShade = true;
    bool showLoadingIndicator = false;
    // A click on the alert or the back button closes it.
    bool allowCloseByClick = true;
};

class IAlert {
public:
    virtual ~IAlert() = default;

    virtual const std::optional<std::string>& Tag() const = 0;

    // Nothing for a closed alert.
    virtual void Close() = 0;
};

// Links one shown alert to its options and to the service's active alerts.
class IAlertImpressionContext {
public:
    virtual ~IAlertImpressionContext() = default;

    virtual const AlertOptions& Options() const = 0;
    virtual void AddActiveAlert(const std::shared_ptr<IAlert>& alert) = 0;
    virtual void RemoveActiveAlert(const IAlert& alert) = 0;
};

class IAlertsService {
public:
    virtual ~IAlertsService() = default;

    virtual std::shared_ptr<IAlert> ShowAlert(AlertOptions options) = 0;

    // Nothing for null.
    virtual void CloseAlert(const std::shared_ptr<IAlert>& alert) = 0;

    // Closes the first active alert, in the order shown, with that tag (no tag matches an alert
    // without one); nothing when none matches.
    virtual void CloseAlert(const std::optional<std::string>& tag) = 0;
};

RUNTIME_TYPE_NAME(IAlertsService, "Loomwork.IAlertsService")

class CommonAlertsService final : public IAlertsService,
                                  public std::enable_shared_from_this<CommonAlertsService> {
public:
    // The built-in prefab copied when the scenes hold no AlertsController.
    static constexpr const char* DefaultResourcePath = "DefaultAlertsController";

    CommonAlertsService();

    // Fails with "Failed to get or create alerts controller." when there is no controller in
    // the scenes and no built-in one.
    std::shared_ptr<IAlert> ShowAlert(AlertOptions options) override;

    void CloseAlert(const std::shared_ptr<IAlert>& alert) override;

    void CloseAlert(const std::optional<std::string>& tag) override;

    // The alerts shown and not closed, oldest first.
    const std::vector<std::shared_ptr<IAlert>>& ActiveAlerts() const { return _activeAlerts; }

private:
    class ImpressionContext;

    Engine::Ref<AlertsController> GetController();

    Engine::Ref<AlertsController> _alertsController;
    std::vector<std::shared_ptr<IAlert>> _activeAlerts;
};

RUNTIME_TYPE_NAME(CommonAlertsService, "Loomwork.CommonAlertsService")

// The registered service; fails when there is none.
class AlertsService : public Halden::Ioc::ServiceSingleton<IAlertsService> {};

// Shortcuts: each starts from the default options, changes what its arguments name, and shows.
class AlertsServiceExtensions {
public:
    AlertsServiceExtensions() = delete;

    static std::shared_ptr<IAlert> ShowMessage(IAlertsService& service, std::string message,
                                               std::string localizationKey,
                                               std::optional<std::string> tag, float duration);
    static std::shared_ptr<IAlert> ShowMessage(IAlertsService& service, std::string message,
                                               float duration);
    static std::shared_ptr<IAlert> ShowMessage(IAlertsService& service, std::string message,
                                               std::string localizationKey, float duration);
    // The message of `localizationKey` through the running host's service; nothing without one.
    static void TryShowLocalizedMessage(std::string localizationKey, float duration);
    static std::shared_ptr<IAlert> ShowMessageWithTag(IAlertsService& service, std::string message,
                                                      std::string tag, float duration);
    static std::shared_ptr<IAlert> ShowMessageWithTag(IAlertsService& service, std::string message,
                                                      std::string localizationKey, std::string tag,
                                                      float duration);

    // A shade and the indicator, no clicks, until closed.
    static std::shared_ptr<IAlert> ShowLoadingIndicator(IAlertsService& service,
                                                        std::string message,
                                                        std::string localizationKey,
                                                        std::optional<std::string> tag);
    static std::shared_ptr<IAlert>
    ShowLoadingIndicator(IAlertsService& service, std::string message, std::string localizationKey);
    static std::shared_ptr<IAlert> ShowLoadingIndicator(IAlertsService& service,
                                                        std::string message);
    static std::shared_ptr<IAlert> ShowLoadingIndicator(IAlertsService& service);
    static std::shared_ptr<IAlert> ShowLoadingIndicatorWithTag(IAlertsService& service,
                                                               std::string message,
                                                               std::string localizationKey,
                                                               std::string tag);
    static std::shared_ptr<IAlert>
    ShowLoadingIndicatorWithTag(IAlertsService& service, std::string message, std::string tag);
    static std::shared_ptr<IAlert> ShowLoadingIndicatorWithTag(IAlertsService& service,
                                                               std::string tag);

    // A message without the shade.
    static std::shared_ptr<IAlert> ShowHint(IAlertsService& service, std::string message,
                                            std::string localizationKey,
                                            std::optional<std::string> tag, float duration);
    // The hint through the running host's service; nothing without one.
    static void TryShowHint(std::string message, std::string localizationKey, float duration);
    static std::shared_ptr<IAlert> ShowHint(IAlertsService& service, std::string message,
                                            std::string localizationKey, float duration);
    static std::shared_ptr<IAlert> ShowHint(IAlertsService& service, std::string message,
                                            float duration);
    static std::shared_ptr<IAlert> ShowHintWithTag(IAlertsService& service, std::string message,
                                                   std::string localizationKey, std::string tag,
                                                   float duration);
    static std::shared_ptr<IAlert> ShowHintWithTag(IAlertsService& service, std::string message,
                                                   std::string tag, float duration);
};

}  // namespace Loomwork
