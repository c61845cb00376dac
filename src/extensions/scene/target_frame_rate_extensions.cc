/*
 * Each overload wraps its argument in a callback and adds it to the builder as a run action, so
 * the engine is not touched until the host runs that action and TargetFrameRateUtils does the
 * work. A rate or mode is captured by value; a function is checked at once, moved into the
 * callback and called when the action executes.
 */
#include "extensions/scene/target_frame_rate_extensions.h"

#include <string>
#include <utility>

#include "extensions/scene/target_frame_rate_utils.h"
#include "host/app_host/app_host_action_extensions.h"
#include "platform/runtime/exception.h"

namespace Loomwork {
namespace {

using Halden::AppHostActionExtensions;
using Callback = Halden::AppHostAction::Callback;

constexpr const char* kActionName = "Loomwork.TargetFrameRateExtensions.SetTargetFrameRate";

// The lambda wrapped around the function is never empty itself, so without this check an empty
// function would surface only when the host runs, as std::bad_function_call.
template <class Function>
void RequireAction(const Function& action) {
    if (!action) {
        throw Runtime::ArgumentNullException("action");
    }
}

}  // namespace

Halden::IAppHostBuilder&
TargetFrameRateExtensions::SetTargetFrameRate(Halden::IAppHostBuilder& builder,
                                              int targetFrameRate) {
    return AppHostActionExtensions::AddRunAction(
        builder, Callback(kActionName, [targetFrameRate](Halden::IAppHost&) {
            TargetFrameRateUtils::SetTargetFrameRate(targetFrameRate);
        }));
}

Halden::IAppHostBuilder&
TargetFrameRateExtensions::SetTargetFrameRate(Halden::IAppHostBuilder& builder,
                                              TargetFrameRateMode mode) {
    return AppHostActionExtensions::AddRunAction(builder,
                                                 Callback(kActionName, [mode](Halden::IAppHost&) {
                                                     // The mode becomes a rate here, at run time, so the
                                                     // choice rests on the resolutions the screen reports
                                                     // then, not on those at registration.
                                                     TargetFrameRateUtils::SetTargetFrameRate(mode);
                                                 }));
}

Halden::IAppHostBuilder&
TargetFrameRateExtensions::SetTargetFrameRate(Halden::IAppHostBuilder& builder,
                                              std::function<int()> action) {
    RequireAction(action);
    return AppHostActionExtensions::AddRunAction(
        builder, Callback(kActionName, [action = std::move(action)](Halden::IAppHost&) {
            TargetFrameRateUtils::SetTargetFrameRate(action());
        }));
}

Halden::IAppHostBuilder&
TargetFrameRateExtensions::SetTargetFrameRate(Halden::IAppHostBuilder& builder,
                                              std::function<TargetFrameRateMode()> action) {
    RequireAction(action);
    return AppHostActionExtensions::AddRunAction(
        builder, "TargetFrameRate",
        Callback(kActionName, [action = std::move(action)](Halden::IAppHost&) {
            // action() gives a mode, so this picks the overload that first resolves it to a rate.
            TargetFrameRateUtils::SetTargetFrameRate(action());
        }));
}

}  // namespace Loomwork
