#pragma once

// The user-input service: switches all player input off and on with one flag, and owns the
// back-button chain. Writing IsEnabled stores the flag and hands it to the touches controller
// and the back-button controller, each when there is one: the module's run step chooses them,
// so before it only the flag changes. Switching off is not counted: two callers that switch
// input off and one that switches it on leave it on, so callers keep the value they read and
// write it back when they finish. Main thread only.

#include <memory>
#include <utility>

#include "host/app_host/service_singleton.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/back_button_controller.h"

namespace Loomwork {

// What switching input off does (touches_controller.h).
class ITouchesController {
public:
    virtual ~ITouchesController() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
};

class IUserInputService {
public:
    virtual ~IUserInputService() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;

    // Null before the run step.
    virtual const std::shared_ptr<ITouchesController>& TouchesController() const = 0;
    virtual const std::shared_ptr<IBackButtonController>& BackButtonController() const = 0;
};

RUNTIME_TYPE_NAME(IUserInputService, "Loomwork.IUserInputService")

// The controllers a game chooses; a null one selects the default (the input package's touches
// controller, the back-button chain on the framework's back action).
class UserInputServiceConfig {
public:
    const std::shared_ptr<ITouchesController>& TouchesController() const {
        return _touchesController;
    }

    void SetTouchesController(std::shared_ptr<ITouchesController> controller) {
        _touchesController = std::move(controller);
    }

    const std::shared_ptr<IBackButtonController>& BackButtonController() const {
        return _backButtonController;
    }

    void SetBackButtonController(std::shared_ptr<IBackButtonController> controller) {
        _backButtonController = std::move(controller);
    }

private:
    std::shared_ptr<ITouchesController> _touchesController;
    std::shared_ptr<IBackButtonController> _backButtonController;
};

RUNTIME_TYPE_NAME(UserInputServiceConfig, "Loomwork.UserInputServiceConfig")

class CommonUserInputService final : public IUserInputService {
public:
    bool IsEnabled() const override { return _isEnabled; }

    void SetIsEnabled(bool enabled) override;

    const std::shared_ptr<ITouchesController>& TouchesController() const override {
        return _touchesController;
    }

    const std::shared_ptr<IBackButtonController>& BackButtonController() const override {
        return _backButtonController;
    }

    // The run step: the configuration's controllers, or new default ones. The flag is not
    // handed to them: all start enabled.
    void Run(const UserInputServiceConfig& config);

private:
    bool _isEnabled = true;
    std::shared_ptr<ITouchesController> _touchesController;
    std::shared_ptr<IBackButtonController> _backButtonController;
};

RUNTIME_TYPE_NAME(CommonUserInputService, "Loomwork.CommonUserInputService")

// The registered service, or null when the host has none.
class UserInputService : public Halden::Ioc::ServiceNullableSingleton<IUserInputService> {};

class UserInputServiceExtensions {
public:
    UserInputServiceExtensions() = delete;

    // Through the service's back-button controller; nothing before the run step chose one.
    static void AddBackButtonHandler(IUserInputService& service,
                                     const std::shared_ptr<IBackButtonHandler>& handler);
    static void RemoveBackButtonHandler(IUserInputService& service,
                                        const std::shared_ptr<IBackButtonHandler>& handler);
};

}  // namespace Loomwork
