/*
 * Finds or creates the scene's controller, has it show alerts, and tracks the ones still open.
 * ShowAlert wraps the options in a context that travels through the controller to the alert; the
 * alert then uses that context to enter the service's list when shown and to leave it when closed
 * or destroyed. The list is therefore changed only through the context, never by ShowAlert or
 * CloseAlert directly. The shortcuts in the second half all build their options in one local Show
 * function.
 */
#include "ui/screens/alerts_service.h"

#include <algorithm>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "host/app_host/app_host.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/missing_exceptions.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_object.h"
#include "ui/screens/alerts_controller.h"

namespace Loomwork {

// The alert's way back to the service. Being a nested class, it can reach the private list of
// active alerts without the service exposing a way to change it.
class CommonAlertsService::ImpressionContext final : public IAlertImpressionContext {
public:
    ImpressionContext(std::weak_ptr<CommonAlertsService> service, AlertOptions options)
        : _service(std::move(service))
        , _options(std::move(options)) {}

    const AlertOptions& Options() const override { return _options; }

    void AddActiveAlert(const std::shared_ptr<IAlert>& alert) override {
        // Once the service is gone the lock gives null and nothing is recorded, while the alert
        // can still read its options and close.
        if (const auto service = _service.lock()) {
            service->_activeAlerts.push_back(alert);
        }
    }

    void RemoveActiveAlert(const IAlert& alert) override {
        if (const auto service = _service.lock()) {
            // Matches by address, not by tag, since several alerts may share a tag. The others
            // keep their order, which CloseAlert(tag) relies on to find the oldest; an alert that
            // is not in the list changes nothing.
            std::erase_if(service->_activeAlerts,
                          [&alert](const auto& active) { return active.get() == &alert; });
        }
    }

private:
    // Weak: the service's active alerts hold the alerts, which hold their contexts.
    std::weak_ptr<CommonAlertsService> _service;
    // Owned here, so the reference from Options() stays good as long as the alert holds its
    // context.
    AlertOptions _options;
};

CommonAlertsService::CommonAlertsService() {
    // Room for the usual single alert; the list still grows when more are open together.
    _activeAlerts.reserve(1);
    // Done on construction, so the component types are known before GetController first searches
    // for a controller or copies the prefab.
    AlertsController::RegisterComponentTypes();
}

// Tries the remembered controller, then one in the scenes, then a copy of the built-in prefab, and
// throws when all three fail. A controller from the scenes thus takes precedence over the prefab.
Engine::Ref<AlertsController> CommonAlertsService::GetController() {
    if (!_alertsController) {
        // Inactive objects are searched too, so a controller that is switched off in its scene is
        // used instead of adding a second one.
        _alertsController =
            Engine::FindAnyObjectByType<AlertsController>(Engine::FindObjectsInactive::Include);
    }
    // The prefab is looked up before it is copied, so that its absence leads to the exception
    // below.
    if (!_alertsController && Engine::Prefab::Find(DefaultResourcePath)) {
        _alertsController =
            Tarn::Extensions::EngineClassesExtensions::Instantiate<AlertsController>(
                DefaultResourcePath);
    }
    if (!_alertsController) {
        throw Engine::MissingReferenceException("Failed to get or create alerts controller.");
    }
    // Runs on every call, also for a remembered controller, so one that was deactivated between
    // two alerts is switched on again.
    _alertsController->SceneObject()->SetActive(true);
    return _alertsController;
}

std::shared_ptr<IAlert> CommonAlertsService::ShowAlert(AlertOptions options) {
    const auto controller = GetController();
    // The context gets a weak pointer to this service, which works only while a shared_ptr owns
    // the service. Otherwise the pointer is empty and the alert would show without entering the
    // active list.
    return controller->Show(
        std::make_shared<ImpressionContext>(weak_from_this(), std::move(options)));
}

void CommonAlertsService::CloseAlert(const std::shared_ptr<IAlert>& alert) {
    if (alert) {
        alert->Close();
    }
}

void CommonAlertsService::CloseAlert(const std::optional<std::string>& tag) {
    // Compares optionals, so an absent tag equals only an absent tag and differs from an empty
    // string. With open alerts tagged "a", "b", "a", a call for "a" closes the first; as that one
    // leaves the list at once, a second call closes the third, even while the first is still
    // fading out.
    const auto found = std::ranges::find_if(
        _activeAlerts, [&tag](const auto& alert) { return alert->Tag() == tag; });
    if (found != _activeAlerts.end()) {
        // A copy: closing leaves the list.
        std::shared_ptr<IAlert> alert = *found;
        alert->Close();
    }
}

namespace {

using Extensions = AlertsServiceExtensions;

// Selects which defaults the local Show function overrides; a Message keeps them all apart from
// the duration passed in.
enum class Kind {
    Message,
    LoadingIndicator,
    Hint
};

// The default options with what a shortcut changes.
std::shared_ptr<IAlert> Show(IAlertsService& service, Kind kind, std::string message,
                             std::string key, std::optional<std::string> tag,
                             float duration = AlertOptions::DefaultDuration) {
    AlertOptions options;
    options.message = std::move(message);
    options.localizationKey = std::move(key);
    options.tag = std::move(tag);
    options.duration = duration;
    // Applied after the caller's values, so it wins over them. Turning off closing by click also
    // makes the alert suppress the back button, and the negative duration means CommonAlert adds
    // no closing timer.
    if (kind == Kind::LoadingIndicator) {
        options.showLoadingIndicator = true;
        options.allowCloseByClick = false;
        options.duration = -1;
    }
    // True for messages and loading indicators, false for hints.
    options.showShade = kind != Kind::Hint;
    return service.ShowAlert(std::move(options));
}

}  // namespace

// The full form, with an optional tag. An empty key means the message is shown as it stands.
std::shared_ptr<IAlert> Extensions::ShowMessage(IAlertsService& service, std::string message,
                                                std::string localizationKey,
                                                std::optional<std::string> tag, float duration) {
    return Show(service, Kind::Message, std::move(message), std::move(localizationKey),
                std::move(tag), duration);
}

void Extensions::TryShowLocalizedMessage(std::string localizationKey, float duration) {
    // The host is checked first, so the service is looked up only when a host is running. With no
    // host or no registered service the call does nothing, which lets code that may run without
    // either report a message.
    const std::shared_ptr<IAlertsService> alerts =
        Halden::AppHost::Instance() != nullptr
            ? Halden::Ioc::ServiceNullableSingleton<IAlertsService>::Instance()
            : nullptr;
    if (alerts) {
        // The text comes from the key alone, as the fallback message is empty. The returned alert
        // is dropped and has no tag, so the caller has no handle to close it with; a duration of 0
        // or less would leave it up until the player dismisses it.
        static_cast<void>(ShowMessage(*alerts, "", std::move(localizationKey), duration));
    }
}

// Looks up the service in the same way as TryShowLocalizedMessage, but also takes a message to
// fall back on under the key.
void Extensions::TryShowHint(std::string message, std::string localizationKey, float duration) {
    const std::shared_ptr<IAlertsService> alerts =
        Halden::AppHost::Instance() != nullptr
            ? Halden::Ioc::ServiceNullableSingleton<IAlertsService>::Instance()
            : nullptr;
    if (alerts) {
        static_cast<void>(
            ShowHint(*alerts, std::move(message), std::move(localizationKey), duration));
    }
}

std::shared_ptr<IAlert> Extensions::ShowMessage(IAlertsService& service, std::string message,
                                                float duration) {
    return Show(service, Kind::Message, std::move(message), {}, std::nullopt, duration);
}

std::shared_ptr<IAlert> Extensions::ShowMessage(IAlertsService& service, std::string message,
                                                std::string localizationKey, float duration) {
    return Show(service, Kind::Message, std::move(message), std::move(localizationKey),
                std::nullopt, duration);
}

// Needs a name of its own: its parameter types equal those of the ShowMessage overload that takes
// a message and a key, so the two could not be overloads. Here the second string is the tag.
std::shared_ptr<IAlert> Extensions::ShowMessageWithTag(IAlertsService& service, std::string message,
                                                       std::string tag, float duration) {
    return Show(service, Kind::Message, std::move(message), {}, std::move(tag), duration);
}

std::shared_ptr<IAlert> Extensions::ShowMessageWithTag(IAlertsService& service, std::string message,
                                                       std::string localizationKey, std::string tag,
                                                       float duration) {
    return Show(service, Kind::Message, std::move(message), std::move(localizationKey),
                std::move(tag), duration);
}

// Takes no duration, since the kind replaces it anyway. The caller should keep the returned alert
// or give a tag, as neither a click nor a timer will close the indicator.
std::shared_ptr<IAlert> Extensions::ShowLoadingIndicator(IAlertsService& service,
                                                         std::string message,
                                                         std::string localizationKey,
                                                         std::optional<std::string> tag) {
    return Show(service, Kind::LoadingIndicator, std::move(message), std::move(localizationKey),
                std::move(tag));
}

std::shared_ptr<IAlert> Extensions::ShowLoadingIndicator(IAlertsService& service,
                                                         std::string message,
                                                         std::string localizationKey) {
    return Show(service, Kind::LoadingIndicator, std::move(message), std::move(localizationKey),
                std::nullopt);
}

std::shared_ptr<IAlert> Extensions::ShowLoadingIndicator(IAlertsService& service,
                                                         std::string message) {
    return Show(service, Kind::LoadingIndicator, std::move(message), {}, std::nullopt);
}

// With neither message nor key the text is empty, and CommonAlert then shows the indicator alone.
std::shared_ptr<IAlert> Extensions::ShowLoadingIndicator(IAlertsService& service) {
    return Show(service, Kind::LoadingIndicator, {}, {}, std::nullopt);
}

std::shared_ptr<IAlert> Extensions::ShowLoadingIndicatorWithTag(IAlertsService& service,
                                                                std::string message,
                                                                std::string localizationKey,
                                                                std::string tag) {
    return Show(service, Kind::LoadingIndicator, std::move(message), std::move(localizationKey),
                std::move(tag));
}

// The second string is a tag here, while in ShowLoadingIndicator the same position holds a
// localization key.
std::shared_ptr<IAlert> Extensions::ShowLoadingIndicatorWithTag(IAlertsService& service,
                                                                std::string message,
                                                                std::string tag) {
    return Show(service, Kind::LoadingIndicator, std::move(message), {}, std::move(tag));
}

// The lone string is the tag, not a message: ShowLoadingIndicatorWithTag(service, "saving") shows
// no text and can be closed later with CloseAlert("saving").
std::shared_ptr<IAlert> Extensions::ShowLoadingIndicatorWithTag(IAlertsService& service,
                                                                std::string tag) {
    return Show(service, Kind::LoadingIndicator, {}, {}, std::move(tag));
}

// Only the shade is taken away. A hint still closes by a click, the back button or its timer; with
// a duration of 2.5 a CommonAlert starts closing after about 2.8 seconds, fade-in included.
std::shared_ptr<IAlert> Extensions::ShowHint(IAlertsService& service, std::string message,
                                             std::string localizationKey,
                                             std::optional<std::string> tag, float duration) {
    return Show(service, Kind::Hint, std::move(message), std::move(localizationKey), std::move(tag),
                duration);
}

std::shared_ptr<IAlert> Extensions::ShowHint(IAlertsService& service, std::string message,
                                             std::string localizationKey, float duration) {
    return Show(service, Kind::Hint, std::move(message), std::move(localizationKey), std::nullopt,
                duration);
}

// Without a key the message is shown untranslated.
std::shared_ptr<IAlert> Extensions::ShowHint(IAlertsService& service, std::string message,
                                             float duration) {
    return Show(service, Kind::Hint, std::move(message), {}, std::nullopt, duration);
}

std::shared_ptr<IAlert> Extensions::ShowHintWithTag(IAlertsService& service, std::string message,
                                                    std::string localizationKey, std::string tag,
                                                    float duration) {
    return Show(service, Kind::Hint, std::move(message), std::move(localizationKey), std::move(tag),
                duration);
}

// As with messages, the second string is a tag here and a localization key in ShowHint; mixing up
// the two names compiles but gives an untagged alert that looks up the tag as a key.
std::shared_ptr<IAlert> Extensions::ShowHintWithTag(IAlertsService& service, std::string message,
                                                    std::string tag, float duration) {
    return Show(service, Kind::Hint, std::move(message), {}, std::move(tag), duration);
}

}  // namespace Loomwork
