#pragma once

// The game's rules over the content service: its configuration at start-up, the two standard
// repeat policies, the content-delivery network's address, availability questions in which the
// scenes of built-in screens count as downloaded, downloads in the background or behind the
// transition splash, and the player's message for a content failure.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/service/addressable_service_config.h"
#include "content/service/operation_types.h"
#include "platform/content/content_key.h"
#include "platform/engine/ref.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

class AddressableHelper {
public:
    using IOperationPolicy = Loomwork::Addressable::IOperationPolicy;
    using IOperationProgress = Loomwork::Addressable::IOperationProgress;

    // A message for the player and its localization key (none: show the message itself).
    struct LocalizedMessage {
        std::string message;
        std::optional<std::string> key;

        bool operator==(const LocalizedMessage&) const = default;
    };

    AddressableHelper() = delete;

    // At most 3 attempts, 5 s apart, waiting for the internet while it is unreachable.
    static const std::shared_ptr<IOperationPolicy>& DefaultPolicy();
    // The same without an attempt limit.
    static const std::shared_ptr<IOperationPolicy>& DefaultInfinityPolicy();

    // The content-delivery network's origin (scheme and host); Configure takes the publisher's
    // remote value when it has one. Nothing forms addresses from it or from the prefix yet.
    static const std::string& Endpoint();
    static void SetEndpoint(std::string endpoint);
    static const std::optional<std::string>& UrlPathPrefix();
    static void SetUrlPathPrefix(std::optional<std::string> prefix);

    // The content module's configure function: enabled, catalogue updates, the default policy,
    // the analytics operations factory, the console and publisher loggers, the remote endpoint.
    static void Configure(Loomwork::Addressable::AddressableServiceConfig& config);

    // True at once for a built-in screen's key; otherwise the content service's answer.
    static Runtime::Task<bool> IsDownloadedAsync(const std::string& key,
                                                 Runtime::CancellationToken token = {});
    static bool IsDownloaded(const std::string& key);
    static bool IsReachable(const std::string& key);

    // False when the service is not ready or the internet unreachable (and the content missing);
    // true when the content is there; otherwise the service's trying download, behind the
    // transition splash when asked and not already shown. The splash this call showed is hidden
    // however the download ends; a disabled service shows none.
    static Runtime::Task<bool>
    TryDownloadAsync(std::string key, std::string tag = "", bool showLoadingSplash = false,
                     std::shared_ptr<IOperationProgress> progress = nullptr,
                     std::shared_ptr<IOperationPolicy> policy = nullptr,
                     Runtime::CancellationToken token = {});

    // Nothing to do when already downloaded; otherwise the service's download (failing form),
    // under the default policy when none is given. A text key's download is tagged with the key
    // when no tag is given.
    static Runtime::Task<>
    DownloadInBackgroundAsync(Content::Key key, std::string tag = "",
                              std::shared_ptr<IOperationProgress> progress = nullptr,
                              std::shared_ptr<IOperationPolicy> policy = nullptr,
                              Runtime::CancellationToken token = {});
    static Runtime::Task<>
    DownloadInBackgroundAsync(std::string key, std::string tag = "",
                              std::shared_ptr<IOperationProgress> progress = nullptr,
                              std::shared_ptr<IOperationPolicy> policy = nullptr,
                              Runtime::CancellationToken token = {});
    static Runtime::Task<> DownloadInBackgroundAsync(
        std::shared_ptr<Content::AssetReference> reference, std::string tag = "",
        std::shared_ptr<IOperationProgress> progress = nullptr,
        std::shared_ptr<IOperationPolicy> policy = nullptr, Runtime::CancellationToken token = {});

    // The same with the trying download: true when downloaded, else the service's answer.
    static Runtime::Task<bool>
    TryDownloadInBackgroundAsync(Content::Key key, std::string tag = "",
                                 std::shared_ptr<IOperationProgress> progress = nullptr,
                                 std::shared_ptr<IOperationPolicy> policy = nullptr,
                                 Runtime::CancellationToken token = {});
    static Runtime::Task<bool>
    TryDownloadInBackgroundAsync(std::string key, std::string tag = "",
                                 std::shared_ptr<IOperationProgress> progress = nullptr,
                                 std::shared_ptr<IOperationPolicy> policy = nullptr,
                                 Runtime::CancellationToken token = {});
    static Runtime::Task<bool> TryDownloadInBackgroundAsync(
        std::shared_ptr<Content::AssetReference> reference, std::string tag = "",
        std::shared_ptr<IOperationProgress> progress = nullptr,
        std::shared_ptr<IOperationPolicy> policy = nullptr, Runtime::CancellationToken token = {});

    // The bundle of `downloadKey` downloaded in the background, then the scene object asset of
    // `assetKey` loaded from the content service: a downloaded prefab's root, or none when the
    // asset is of another type. A failed download or load throws.
    static Runtime::Task<Engine::Ref<Engine::SceneObject>>
    DownloadThenLoadRootAsync(std::string downloadKey, std::string assetKey);

    // "Internet connection required." while offline, "Something went wrong." for an error,
    // "Undefined error." without one.
    static LocalizedMessage GetLocalizedExceptionMessage(const std::exception_ptr& exception);
};
