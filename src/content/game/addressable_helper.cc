/*
 * Puts the game's defaults and its exception for built-in screens in front of AddressableService.
 * Process-wide settings (the two policies, the endpoint, the prefix and the splash) sit in one
 * state object that a process reset renews. The background downloads of every key form run through
 * one coroutine template, where small overloads choose the downloaded check and the tag. The
 * foreground download instead checks readiness and connectivity itself and wraps the service's
 * download in the transition splash.
 */
#include "content/game/addressable_helper.h"

#include <utility>

#include "content/game/qk_operations_factory.h"
#include "content/game/transition_splash.h"
#include "content/service/addressable_service.h"
#include "content/service/repeat_policy.h"
#include "host/framework/built_in_assets_repository.h"
#include "host/framework/engine_console_logger.h"
#include "platform/content/async_operation_handle.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/process_resets.h"
#include "publisher/quill_kit.h"
#include "publisher/quill_kit_logger.h"

namespace {

using Loomwork::Addressable::AddressableService;

// The initialisers matter to the reset as well: a newly built state has both policies ready, while
// the endpoint, prefix and splash are empty.
struct HelperState {
    std::shared_ptr<AddressableHelper::IOperationPolicy> defaultPolicy =
        Loomwork::Addressable::Policies::RepeatPolicy::CreateDefaultPolicy();
    std::shared_ptr<AddressableHelper::IOperationPolicy> defaultInfinityPolicy =
        Loomwork::Addressable::Policies::RepeatPolicy::CreateDefaultInfinityPolicy();
    // The build's origin; none is set in the project's own builds.
    std::string endpoint;
    std::optional<std::string> urlPathPrefix;
    std::shared_ptr<ITransitionSplash> splash;
};

// A function-local static is built on first use, so callers do not depend on the initialisation
// order of globals in other source files.
HelperState& TheState() {
    static HelperState state;
    return state;
}

// Assigns into the same object, so references handed out by the getters stay valid but show the
// reset values afterwards. Whoever copied a policy pointer keeps the old policy.
RUNTIME_PROCESS_RESET(Host, [] { TheState() = HelperState(); });

// What the three key forms of the background downloads differ in: how "downloaded" is asked, and
// the tag the download gets.
Runtime::Task<bool> IsAlreadyDownloaded(const std::string& key, Runtime::CancellationToken token) {
    // Asks through the helper so that a built-in screen's key counts as downloaded. For a
    // std::string both overloads match equally well, and the language then prefers this
    // non-template one.
    return AddressableHelper::IsDownloadedAsync(key, std::move(token));
}

// Content::Key and asset references land here and go straight to the service, without the look at
// the built-in screens that text keys get.
template <class TKey>
Runtime::Task<bool> IsAlreadyDownloaded(const TKey& key, Runtime::CancellationToken token) {
    return AddressableService::Required()->IsDownloadedAsync(key, std::move(token));
}

// With key "ChestProp" and no tag the download is tagged "ChestProp"; with the tag "props" it is
// tagged "props".
std::string TagFor(const std::string& key, const std::string& tag) {
    return tag.empty() ? key : tag;
}

// These key forms offer no text to fall back on here, so an empty tag is passed on empty.
template <class TKey>
std::string TagFor(const TKey&, const std::string& tag) {
    return tag;
}

// The parameters are taken by value on purpose: they live in the coroutine's frame, whereas
// references could dangle once the caller's arguments are gone and the download is still
// suspended. `throwExceptions` selects how a failed download is reported.
template <class TKey>
Runtime::Task<bool>
DownloadInBackgroundCoreAsync(TKey key, std::string tag,
                              std::shared_ptr<AddressableHelper::IOperationProgress> progress,
                              std::shared_ptr<AddressableHelper::IOperationPolicy> policy,
                              Runtime::CancellationToken token, bool throwExceptions) {
    Runtime::Task<bool> downloaded = IsAlreadyDownloaded(key, token);
    // A built-in screen's text key ends here, before the service is needed.
    if (co_await downloaded) {
        co_return true;
    }
    const auto service = AddressableService::Required();
    if (policy == nullptr) {
        policy = AddressableHelper::DefaultPolicy();
    }
    if (throwExceptions) {
        Runtime::Task<> download =
            service->DownloadAsync(key, TagFor(key, tag), progress, policy, token);
        // This form reports failure by throwing, so getting past the await means the content has
        // been downloaded.
        co_await download;
        co_return true;
    }
    Runtime::Task<bool> download =
        service->TryDownloadAsync(key, TagFor(key, tag), progress, policy, token);
    co_return co_await download;
}

}  // namespace

std::shared_ptr<ITransitionSplash> ITransitionSplash::Current() {
    return TheState().splash;
}

// A null splash makes later downloads run without one. A download under way holds its own pointer,
// so replacing the splash here does not change which one it hides.
void ITransitionSplash::SetCurrent(std::shared_ptr<ITransitionSplash> splash) {
    TheState().splash = std::move(splash);
}

const std::shared_ptr<AddressableHelper::IOperationPolicy>& AddressableHelper::DefaultPolicy() {
    return TheState().defaultPolicy;
}

const std::shared_ptr<AddressableHelper::IOperationPolicy>&
AddressableHelper::DefaultInfinityPolicy() {
    return TheState().defaultInfinityPolicy;
}

const std::string& AddressableHelper::Endpoint() {
    return TheState().endpoint;
}

void AddressableHelper::SetEndpoint(std::string endpoint) {
    TheState().endpoint = std::move(endpoint);
}

const std::optional<std::string>& AddressableHelper::UrlPathPrefix() {
    return TheState().urlPathPrefix;
}

void AddressableHelper::SetUrlPathPrefix(std::optional<std::string> prefix) {
    TheState().urlPathPrefix = std::move(prefix);
}

// Plain settings are overwritten but loggers are appended, so running this twice on one config
// would add both loggers twice.
void AddressableHelper::Configure(Loomwork::Addressable::AddressableServiceConfig& config) {
    using Loomwork::Loggers::LogLevel;
    config.Enabled = true;
    config.PerformCatalogUpdates = true;
    config.DefaultPolicy = DefaultPolicy();
    config.OperationsFactory = std::make_shared<QKOperationsFactory>();
    config.Loggers().push_back(std::make_shared<Loomwork::Loggers::EngineConsoleLogger>(
        LogLevel::Error, Loomwork::Loggers::LogOption::NoStacktrace,
        Loomwork::Loggers::LogOption::None));
    config.Loggers().push_back(
        std::make_shared<QuillKitInternal::QuillKitLogger>("addressable_service", LogLevel::Error));
    const std::optional<std::string>& remote = QuillKitInternal::QuillKit::gameConfig().CdnEndpoint;
    // A missing or empty remote value leaves the endpoint as it was, rather than blanking one set
    // earlier.
    if (remote.has_value() && !remote->empty()) {
        SetEndpoint(*remote);
    }
}

Runtime::Task<bool> AddressableHelper::IsDownloadedAsync(const std::string& key,
                                                         Runtime::CancellationToken token) {
    // Answered with a finished task, so neither the service nor the token plays a part for
    // built-in screens.
    if (Loomwork::BuiltInAssetsRepository::ContainsScreenKey(key)) {
        return Runtime::Task<bool>::FromResult(true);
    }
    return AddressableService::Required()->IsDownloadedAsync(key, std::move(token));
}

bool AddressableHelper::IsDownloaded(const std::string& key) {
    // The short circuit matters: for a built-in screen the service is not even looked up.
    return Loomwork::BuiltInAssetsRepository::ContainsScreenKey(key)
           || AddressableService::Required()->IsDownloaded(key);
}

bool AddressableHelper::IsReachable(const std::string& key) {
    return Loomwork::BuiltInAssetsRepository::ContainsScreenKey(key)
           || AddressableService::Required()->IsReachable(key);
}

Runtime::Task<Engine::Ref<Engine::SceneObject>>
AddressableHelper::DownloadThenLoadRootAsync(std::string downloadKey, std::string assetKey) {
    // Resolves to the text-key overload, so a built-in screen's key skips the download and the tag
    // is the key itself. A failure throws here and the load is not started.
    co_await DownloadInBackgroundAsync(std::move(downloadKey));
    const auto service = AddressableService::Required();
    const Content::AsyncOperationHandle handle =
        co_await service->LoadAssetAsync(Content::Key(assetKey), "", true, nullptr, nullptr, {});
    // A failed load can be recorded in the handle instead of being thrown by the await, so it is
    // raised before the result is read.
    if (const std::exception_ptr error = handle.OperationException()) {
        std::rethrow_exception(error);
    }
    co_return handle.Result().As<Engine::SceneObject>();
}

Runtime::Task<bool>
AddressableHelper::TryDownloadAsync(std::string key, std::string tag, bool showLoadingSplash,
                                    std::shared_ptr<IOperationProgress> progress,
                                    std::shared_ptr<IOperationPolicy> policy,
                                    Runtime::CancellationToken token) {
    const auto service = AddressableService::Required();
    // Comes before the downloaded check, so even a built-in screen's key gives false while the
    // service is not ready.
    if (!service->IsReady()) {
        co_return false;
    }
    Runtime::Task<bool> downloaded = IsDownloadedAsync(key, token);
    if (co_await downloaded) {
        co_return true;
    }
    // Asked after the downloaded check, so content already present still gives true offline.
    // Missing content gives false at once instead of entering a policy that may wait for the
    // connection.
    if (!service->IsInternetReachable()) {
        co_return false;
    }
    // Read only when needed; a disabled service refuses the download, so it shows no splash.
    std::shared_ptr<ITransitionSplash> splash =
        showLoadingSplash && service->IsEnabled() ? ITransitionSplash::Current() : nullptr;
    // A splash already on screen was shown by someone else. Dropping the pointer keeps this call
    // from showing it again and, above all, from hiding it at the end.
    if (splash != nullptr && splash->TransitionSplashVisible()) {
        splash = nullptr;
    }
    bool result = false;
    // C++ does not allow co_await inside a catch handler, so the failure is stored here and the
    // hide is awaited after the try block.
    std::exception_ptr error;
    try {
        // A show cancelled or failing half way is hidden as well.
        if (splash != nullptr) {
            Runtime::Task<> show =
                splash->ShowTransitionSplashAsync(TransitionSplashStyle::Default, token);
            co_await show;
        }
        Runtime::Task<bool> download = service->TryDownloadAsync(
            key, TagFor(key, tag), std::move(progress),
            policy != nullptr ? std::move(policy) : DefaultPolicy(), token);
        result = co_await download;
    } catch (...) {
        error = std::current_exception();
    }
    if (splash != nullptr) {
        // After a failure (a cancellation among them) the token may be spent: hide regardless.
        Runtime::Task<> hide =
            splash->HideTransitionSplashAsync(error ? Runtime::CancellationToken() : token);
        co_await hide;
    }
    // Raised only once the hide has finished, so the caller gets the original failure with the
    // splash already gone.
    if (error) {
        std::rethrow_exception(error);
    }
    co_return result;
}

Runtime::Task<> AddressableHelper::DownloadInBackgroundAsync(
    Content::Key key, std::string tag, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken token) {
    Runtime::Task<bool> download =
        DownloadInBackgroundCoreAsync(std::move(key), std::move(tag), std::move(progress),
                                      std::move(policy), std::move(token), true);
    // The bool carries no news and is dropped: in the throwing form the core either returns true
    // or throws.
    co_await download;
}

Runtime::Task<> AddressableHelper::DownloadInBackgroundAsync(
    std::string key, std::string tag, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken token) {
    Runtime::Task<bool> download =
        DownloadInBackgroundCoreAsync(std::move(key), std::move(tag), std::move(progress),
                                      std::move(policy), std::move(token), true);
    co_await download;
}

Runtime::Task<> AddressableHelper::DownloadInBackgroundAsync(
    std::shared_ptr<Content::AssetReference> reference, std::string tag,
    std::shared_ptr<IOperationProgress> progress, std::shared_ptr<IOperationPolicy> policy,
    Runtime::CancellationToken token) {
    Runtime::Task<bool> download =
        DownloadInBackgroundCoreAsync(std::move(reference), std::move(tag), std::move(progress),
                                      std::move(policy), std::move(token), true);
    co_await download;
}

Runtime::Task<bool> AddressableHelper::TryDownloadInBackgroundAsync(
    Content::Key key, std::string tag, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken token) {
    // Not a coroutine itself: the arguments move into the core's frame and its task is handed
    // back. Nothing here catches, so an exception from the downloaded check still reaches whoever
    // awaits the task.
    return DownloadInBackgroundCoreAsync(std::move(key), std::move(tag), std::move(progress),
                                         std::move(policy), std::move(token), false);
}

Runtime::Task<bool> AddressableHelper::TryDownloadInBackgroundAsync(
    std::string key, std::string tag, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken token) {
    return DownloadInBackgroundCoreAsync(std::move(key), std::move(tag), std::move(progress),
                                         std::move(policy), std::move(token), false);
}

Runtime::Task<bool> AddressableHelper::TryDownloadInBackgroundAsync(
    std::shared_ptr<Content::AssetReference> reference, std::string tag,
    std::shared_ptr<IOperationProgress> progress, std::shared_ptr<IOperationPolicy> policy,
    Runtime::CancellationToken token) {
    return DownloadInBackgroundCoreAsync(std::move(reference), std::move(tag), std::move(progress),
                                         std::move(policy), std::move(token), false);
}

AddressableHelper::LocalizedMessage
AddressableHelper::GetLocalizedExceptionMessage(const std::exception_ptr& exception) {
    // Uses the lookup that may give null, so a message can be had before any service is
    // registered; the connection question is then skipped.
    const auto service = AddressableService::Registered();
    // Being offline outranks the exception: a download that threw while the connection was down
    // gives the connection message, not the general one.
    if (service != nullptr && !service->IsInternetReachable()) {
        return {"Internet connection required.", "no_internet_connection_key"};
    }
    if (exception != nullptr) {
        return {"Something went wrong.", "something_wrong_key"};
    }
    return {"Undefined error.", std::nullopt};
}
