#pragma once

// A callback of a start-up action together with its display name in log lines: the full name
// of the type that declares the function, a point, and the function's name
// ("Halden.Storage.StorageServiceModule.Run"). C++ callables carry no such name, so it is given
// where the callback is made:
//
//     ActionCallback<void(IAppHost&)>::Of(this, &StorageServiceModule::Run, "Run")
//     ActionCallback<void(IAppHost&)>("Game.Main.ConfigureWorld", [](IAppHost& host) { ... })
//
// Of() needs the owner's registered type name (RUNTIME_TYPE_NAME). The owner must outlive the
// callback; modules do, since the host keeps them.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/type_info.h"

namespace Halden {

template <class Signature>
class ActionCallback;

template <class R, class... Args>
class ActionCallback<R(Args...)> {
public:
    ActionCallback() = default;

    ActionCallback(std::nullptr_t) {}

    ActionCallback(std::string displayName, std::function<R(Args...)> function)
        : _displayName(std::move(displayName))
        , _function(std::move(function)) {}

    template <class Owner>
    static ActionCallback Of(Owner* owner, R (Owner::*method)(Args...),
                             std::string_view methodName) {
        std::string name = Runtime::TypeOf<Owner>()->FullName();
        name += '.';
        name += methodName;
        return ActionCallback(std::move(name), [owner, method](Args... args) -> R {
            return (owner->*method)(std::forward<Args>(args)...);
        });
    }

    explicit operator bool() const { return static_cast<bool>(_function); }

    // "null" when there is no callback.
    std::string DisplayName() const { return _function ? _displayName : "null"; }

    R operator()(Args... args) const { return _function(std::forward<Args>(args)...); }

private:
    std::string _displayName;
    std::function<R(Args...)> _function;
};

}  // namespace Halden
