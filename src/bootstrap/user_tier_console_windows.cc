/*
 * Builds both tier windows on one base that owns the controls and reaches its service only through
 * the callbacks of a Service value, which the derived constructors fill in. A press, a typed value
 * or a switch flip runs a handler that passes the change to the service, and ShowUserTier reads
 * the service's tier back into the field where it may differ from what is shown. The override
 * switch decides whether an edit reaches the service at all. Construction asks the service
 * nothing, so the label and the tier are filled in by OnConsoleOpening.
 */
#include "bootstrap/user_tier_console_windows.h"

#include <any>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "devconsole/console_controls.h"
#include "devconsole/console_input_fields.h"
#include "devconsole/console_layouts.h"
#include "devconsole/console_toggle.h"
#include "host/app_host/task_extensions.h"
#include "liveops/predictions/payer_prediction_service.h"
#include "liveops/predictions/user_segregation_service.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/saturating_math.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "settings/game_settings.h"
#include "settings/payer_prediction_settings.h"
#include "store/helpers/no_ads_offer_helper.h"

namespace Game {

namespace {

namespace Console = Halden::DevConsole;
using Loomwork::PayerPrediction::PayerPredictionService;
using Loomwork::UserSegregation::UserSegregationService;

// The service's sync, its refusals and failures logged as errors.
Runtime::Task<> SyncLogged(std::function<Runtime::Task<>()> sync) {
    // The callable is a by-value parameter, so the coroutine frame keeps it alive while the sync
    // is suspended. Calling it inside the try also catches a throw raised before there is a task
    // to await.
    try {
        co_await sync();
    } catch (...) {
        // The exception ends here, so the awaiting code goes on as after a success;
        // OnSyncButtonClicked relies on that to enable the window again.
        Runtime::Console::LogError("[Dev Console]: sync failed: "
                                   + Runtime::ExceptionMessage(std::current_exception()));
    }
}

}  // namespace

UserTierConsoleWindow::UserTierConsoleWindow(const std::string& caption, Service service)
    : _service(std::move(service)) {
    SetCaption(caption);
    _enabledText = Console::ConsoleTextExtensions::AddLabelProperty(*this, "Service", "N/A");
    _userTierField = Console::IntInputFieldExtensions::AddIntProperty(*this, "User Tier");
    _userTierField->SetInteractable(false);
    // The handler reads _overrideToggle, which stays null until the toggle is added below, so the
    // field must not raise a value change before then.
    _userTierField->AddValueChangedHandler(
        [this](Console::IntInputField& field) { OnUserTierChanged(field.Value()); });
    auto overrideRow =
        Console::ConsolePropertyLayoutExtensions::AddPropertyLayout(*this, "User Tier Override");
    _plusButton = Console::ConsoleButtonExtensions::AddButton(*overrideRow, "+",
                                                              [this] { OnPlusButtonClicked(); });
    _minusButton = Console::ConsoleButtonExtensions::AddButton(*overrideRow, "-",
                                                               [this] { OnMinusButtonClicked(); });
    _plusButton->SetInteractable(false);
    _minusButton->SetInteractable(false);
    _overrideToggle = Console::ConsoleToggleExtensions::AddToggle(*overrideRow);
    _overrideToggle->ValueChanged().Add(
        [this](Console::ConsoleToggle& toggle) { OnOverrideToggleChanged(toggle.Value()); });
    auto actions = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::ConsoleButtonExtensions::AddButton(*actions, "Sync",
                                                [this] { OnSyncButtonClicked(); });
    Console::ConsoleButtonExtensions::AddButton(*actions, "Reset",
                                                [this] { OnResetButtonClicked(); });
}

void UserTierConsoleWindow::OnConsoleOpening() {
    const bool enabled = _service.isEnabled();
    SetInteractable(enabled);
    _enabledText->SetText(enabled ? "Enabled" : "Disabled");
    ShowUserTier();
}

void UserTierConsoleWindow::ShowUserTier() {
    _userTierField->SetValue(_service.userTier());
}

void UserTierConsoleWindow::OnOverrideToggleChanged(bool on) {
    _userTierField->SetInteractable(on);
    _plusButton->SetInteractable(on);
    _minusButton->SetInteractable(on);
    if (on) {
        // The tier on display becomes the override at once: with 2 in the field, switching on
        // forces 2 before anything is typed.
        _service.setUserTierOverride(_userTierField->Value());
        return;
    }
    // Replaced before the tier is read back; in the other order the field could still show the
    // forced tier.
    _service.setUserTierOverride(_service.switchedOffOverride());
    ShowUserTier();
}

void UserTierConsoleWindow::OnUserTierChanged(int tier) {
    if (_overrideToggle->Value()) {
        _service.setUserTierOverride(tier);
    }
}

void UserTierConsoleWindow::OnPlusButtonClicked() {
    if (!_overrideToggle->Value()) {
        return;
    }
    const int tier = Runtime::SafePlus(_userTierField->Value(), 1);
    _userTierField->SetValue(tier);
    _service.setUserTierOverride(tier);
}

void UserTierConsoleWindow::OnMinusButtonClicked() {
    // Computed ahead of the checks so that the result itself is tested: 1 gives 0 and is accepted,
    // 0 gives -1 and is refused, leaving field and override as they were.
    const int tier = Runtime::SafeMinus(_userTierField->Value(), 1);
    if (!_overrideToggle->Value() || tier < 0) {
        return;
    }
    _userTierField->SetValue(tier);
    _service.setUserTierOverride(tier);
}

void UserTierConsoleWindow::OnSyncButtonClicked() {
    // Disabled before the sync starts, so the window takes no further press while one is running.
    SetInteractable(false);
    // The window is passed as a parameter, not captured: parameters are copied into the coroutine
    // frame, while captures live in the closure, a temporary that is gone once this statement
    // ends.
    Halden::Threading::TaskExtensions::Forget([](UserTierConsoleWindow* window) -> Runtime::Task<> {
        co_await SyncLogged(window->_service.sync);
        // With the flag set and the switch on, the field keeps the forced tier; in the other three
        // combinations it is refreshed from the service.
        if (!window->_service.showTierAfterSyncOnlyWhenOff || !window->_overrideToggle->Value()) {
            window->ShowUserTier();
        }
        window->SetInteractable(true);
    }(this));
}

void UserTierConsoleWindow::OnResetButtonClicked() {
    // A throw from the reset leaves the handler here, with the field and the switch unchanged.
    _service.reset();
    ShowUserTier();
    // This raises no event, so OnOverrideToggleChanged does not run and no override call follows
    // the reset. The field, "+" and "-" keep their interactable state, and their handlers' own
    // checks of the switch make them do nothing.
    _overrideToggle->SetValue(false);
}

PayerPredictionConsoleWindow::PayerPredictionConsoleWindow()
    : UserTierConsoleWindow(
        "Payer Prediction Service",
        Service{.isEnabled = [] { return PayerPredictionService::Instance().IsEnabled(); },
                .userTier = [] { return PayerPredictionService::Instance().UserTier(); },
                .setUserTierOverride =
                    [](std::optional<int> tier) {
                        PayerPredictionService::Instance().SetUserTierOverride(tier);
                    },
                .switchedOffOverride = [] { return std::optional<int>(); },
                .sync =
                    [] {
                        // Wrapped as a std::string because a bare literal would be stored in the
                        // std::any as a const char*, which an any_cast to std::string does not
                        // match.
                        return PayerPredictionService::Instance().SyncUserDataAsync(
                            std::any(std::string("DevConsole")));
                    },
                // The service first: a reset it refuses keeps the save's record.
                .reset =
                    [] {
                        PayerPredictionService::Instance().Reset();
                        if (const auto core = CurrentSaveArea<CoreSaveArea>()) {
                            core->ResetPayerPrediction();
                        }
                    },
                .showTierAfterSyncOnlyWhenOff = true}) {
    auto offers = Console::ConsoleHorizontalLayoutExtensions::AddHorizontalLayout(*this);
    Console::ConsoleButtonExtensions::AddButton(*offers, "Make NoAds Offer", [] {
        // Settings and tier are looked up at the press, so the offer matches the tier of that
        // moment, not the one at construction.
        const PayerPredictionSettings& settings = GameSettings::Get().PayerPrediction();
        const std::optional<std::string> offerId =
            settings.GetNoAdsOfferId(PayerPredictionService::Instance().UserTier());
        // A tier with no offer id, or an empty one, leaves the active offer as it is.
        if (offerId && !offerId->empty()) {
            NoAdsOfferHelper::SetActiveOffer(*offerId, settings.NoAdsOfferLifetime());
        }
    });
    Console::ConsoleButtonExtensions::AddButton(*offers, "Remove NoAds Offer",
                                                &NoAdsOfferHelper::RemoveActiveOffer);
}

UserSegregationConsoleWindow::UserSegregationConsoleWindow()
    : UserTierConsoleWindow(
        "User Segregation Service",
        Service{.isEnabled = [] { return UserSegregationService::Instance().IsEnabled(); },
                .userTier = [] { return UserSegregationService::Instance().UserTier(); },
                .setUserTierOverride =
                    [](std::optional<int> tier) {
                        UserSegregationService::Instance().SetUserTierOverride(tier);
                    },
                .switchedOffOverride =
                    [] {
                        // Without a save area there is nothing stored to return to, and the
                        // service gets an empty override.
                        const auto core = CurrentSaveArea<CoreSaveArea>();
                        return core ? std::optional<int>(core->UserTierOverride())
                                    : std::optional<int>();
                    },
                .sync = [] { return UserSegregationService::Instance().SyncUserDataAsync(); },
                .reset =
                    [] {
                        // The reverse of the payer prediction's order: the stored override is
                        // cleared first, so it is gone even if the service's reset throws. Without
                        // a save area the service is still reset.
                        if (const auto core = CurrentSaveArea<CoreSaveArea>()) {
                            core->SetUserTierOverride(std::nullopt);
                        }
                        UserSegregationService::Instance().Reset();
                    },
                .showTierAfterSyncOnlyWhenOff = false}) {}

}  // namespace Game
