#pragma once

// The two console windows of the services that sort players into tiers, on the framework's page:
// "Payer Prediction Service" and "User Segregation Service". Each shows whether its service is on
// ("Enabled"/"Disabled"; a disabled service's window takes no input) and the current tier, forces
// a tier while "User Tier Override" is on (the field, "+" and "-", which stops at 0; all inert
// while it is off), syncs the service's user data and resets the service. Switched off, the payer
// prediction's override goes; the user segregation's becomes the one stored in the save.
//
// The payer prediction's reset resets the service first and drops the save's prediction record
// only when that succeeded, so a failing reset loses nothing. Its window also makes the current
// tier's no-ads offer active for the settings' lifetime, or removes the active one.

#include <functional>
#include <optional>
#include <string>

#include "devconsole/console_contracts.h"
#include "devconsole/custom_console_window.h"
#include "platform/runtime/task.h"

namespace Halden::DevConsole {
class ConsoleButton;
class ConsoleText;
class ConsoleToggle;
class IntInputField;
}  // namespace Halden::DevConsole

namespace Game {

class UserTierConsoleWindow : public Halden::DevConsole::CustomConsoleWindow,
                              public Halden::DevConsole::IConsoleOpeningHandler {
public:
    // What the window uses of its service.
    struct Service {
        std::function<bool()> isEnabled;
        std::function<int()> userTier;
        std::function<void(std::optional<int>)> setUserTierOverride;
        // The override the service gets when the switch goes off.
        std::function<std::optional<int>()> switchedOffOverride;
        std::function<Runtime::Task<>()> sync;
        // The reset of the service with its part of the save.
        std::function<void()> reset;
        // After a sync the field shows the tier only while the switch is off.
        bool showTierAfterSyncOnlyWhenOff = false;
    };

    UserTierConsoleWindow(const std::string& caption, Service service);

    void OnConsoleOpening() override;

private:
    void OnOverrideToggleChanged(bool on);
    void OnUserTierChanged(int tier);
    void OnPlusButtonClicked();
    void OnMinusButtonClicked();
    void OnSyncButtonClicked();
    void OnResetButtonClicked();
    void ShowUserTier();

    Service _service;
    std::shared_ptr<Halden::DevConsole::ConsoleText> _enabledText;
    std::shared_ptr<Halden::DevConsole::IntInputField> _userTierField;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _plusButton;
    std::shared_ptr<Halden::DevConsole::ConsoleButton> _minusButton;
    std::shared_ptr<Halden::DevConsole::ConsoleToggle> _overrideToggle;
};

class PayerPredictionConsoleWindow final : public UserTierConsoleWindow {
public:
    PayerPredictionConsoleWindow();
};

class UserSegregationConsoleWindow final : public UserTierConsoleWindow {
public:
    UserSegregationConsoleWindow();
};

}  // namespace Game
