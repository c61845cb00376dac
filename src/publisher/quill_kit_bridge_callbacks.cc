/*
 * Turns calls from the native side, which come as a method name and a list of loosely typed
 * values, into calls on the SDK's services and the game's hooks. Invoke looks the name up in a
 * fixed table and posts the handler to the main thread. The handler reads its arguments by
 * position and type, with defaults for those that do not fit.
 */
#include "publisher/quill_kit_bridge_callbacks.h"

#include <exception>
#include <functional>
#include <map>
#include <utility>

#include "platform/runtime/exception.h"
#include "platform/runtime/json_object_text.h"
#include "publisher/ads_manager.h"
#include "publisher/qk_localization_service.h"
#include "publisher/qk_thread_service.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_bridge.h"

namespace QuillKitInternal {

namespace {

using Args = std::vector<Engine::JavaValue>;

// Gives the argument at `index`, or T's default when the list is too short or holds another type.
// Nothing is converted: an int where a float is asked for gives 0.0, not the int's value.
template <class T>
T Arg(const Args& args, std::size_t index) {
    if (index < args.size()) {
        if (const T* value = std::get_if<T>(&args[index])) {
            return *value;
        }
    }
    return T{};
}

// An ad report as its hook takes it; a text that is no JSON object is reported instead.
void RaiseAdHook(const char* kind, const Args& args,
                 const std::function<void(const std::string&, const AdInfo&)>& hook) {
    const std::string json = Arg<std::string>(args, 1);
    try {
        // The check runs before the hook is looked at, so a malformed report is tracked even when
        // the game has set no hook.
        Runtime::CheckJsonObjectText(json);
    } catch (...) {
        QuillKit::TrackInternalException(std::string("Failed to parse ") + kind + " " + json
                                         + " with exception: "
                                         + Runtime::ExceptionMessage(std::current_exception()));
        return;
    }
    if (hook) {
        hook(Arg<std::string>(args, 0), AdInfo{json});
    }
}

// Calls a hook only when it is set, since calling an empty std::function throws.
template <class... A>
void Raise(const std::function<void(A...)>& hook, A... values) {
    if (hook) {
        hook(values...);
    }
}

using Handler = void (*)(const Args&);

// Built once, on first use. The entries with empty bodies are needed: without them those names
// would fall through to the base class in Invoke.
const std::map<std::string, Handler, std::less<>>& Handlers() {
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"onInitStateChanged",
         [](const Args& args) {
             QuillKit::UpdateInitState(Arg<int>(args, 0), Arg<float>(args, 1));
         }},
        {"onRemoteConfigUpdated",
         [](const Args& args) {
             QuillKit::OnRemoteConfigUpdated(Arg<std::string>(args, 0));
         }},
        {"onLocalizationsUpdated",
         [](const Args& args) {
             QKLocalizationService::OnLocalizationsUpdated(Arg<std::string>(args, 0));
         }},
        {"onInterstitialClosed",
         [](const Args&) {
             AdsManager::OnInterstitialClosed();
         }},
        {"onRewardedClosed",
         [](const Args& args) {
             AdsManager::OnRewardedClosed(Arg<bool>(args, 0));
         }},
        {"onLogInStateChanged",
         [](const Args& args) {
             // The configuration's hook runs before the listeners of the LogInStateChanged event.
             Raise(QuillKit::config().onLogInStateChanged, Arg<bool>(args, 0));
             QuillKit::LogInStateChanged().Raise(Arg<bool>(args, 0));
         }},
        {"onBannerShown",
         [](const Args&) {
             Raise(QuillKit::config().onBannerDisplayStarted);
         }},
        {"onDeepLinkReceived",
         [](const Args& args) {
             // The type is spelled out because deduction would find const std::string& from the
             // hook but std::string from the argument. The temporary lives until the call ends.
             Raise<const std::string&>(QuillKit::config().onDeepLinkReceived,
                                       Arg<std::string>(args, 0));
         }},
        {"onSupportResult",
         [](const Args& args) {
             Raise(QuillKit::config().onSupportRequestSubmitted, Arg<bool>(args, 0));
         }},
        {"onAdDisplayed",
         [](const Args& args) {
             // The label only goes into the failure text; the hook does not receive it.
             RaiseAdHook("AdInfo", args, QuillKit::config().adDisplayed);
         }},
        {"onAdRevenuePaid",
         [](const Args& args) {
             RaiseAdHook("AdRevenueInfo", args, QuillKit::config().adRevenuePaid);
         }},
        // Features the game does not use.
        {"onAdShown",
         [](const Args&) {
         }},
        {"onNotificationTokenReceived",
         [](const Args&) {
         }},
        {"onOfferwallRewardReceived",
         [](const Args&) {
         }},
        {"onQuillCatalogueShown",
         [](const Args&) {
         }},
        {"openEngineDebugMenu",
         [](const Args&) {
         }},
    };
    return handlers;
}

}  // namespace

Engine::JavaValue QuillKitBridgeCallbacks::Invoke(const std::string& methodName, const Args& args) {
    const auto found = Handlers().find(methodName);
    if (found == Handlers().end()) {
        // A name outside the table is left to the base class, on the calling thread.
        return AndroidJavaProxy::Invoke(methodName, args);
    }
    // The arguments are copied into the task, because the native caller's list may be gone by the
    // time it runs.
    QKThreadService::RunOnMainThread([handler = found->second, args] { handler(args); });
    // The native side gets an empty answer; a handler's outcome is not passed back.
    return {};
}

}  // namespace QuillKitInternal
