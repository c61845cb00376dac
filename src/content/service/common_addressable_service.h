/*
 * Answers whether content is downloaded or reachable and how much is left to fetch, and downloads,
 * loads and unloads it, for keys, strings, key lists, asset references, groups and labels. The
 * wide public surface narrows to private core methods that take the differing part of a request as
 * a function object. Those cores share one status number, two flags, the registry and the cache of
 * downloaded keys. A variant changes behaviour through a few virtual hooks, while nearly all
 * interface methods are sealed here. Configure has to come before RunAsync, and content requests
 * come after both.
 */
#pragma once

// The content service: configured by its module's configure action, started by its run action
// (the content system initialised, catalogue updates applied when configured), then ready. Its
// operations test their conditions one at a time, each with its own message: "Service is not
// ready.", "Service is not enabled.", "Addressable is not initialized." and, for the group forms,
// "AddressableRegistry not exists.". Keys found downloaded are remembered (32 at most).
//
// The concrete classes (runtime, development) decide how a key counts as downloaded and how a
// download operation runs. Main thread only.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/service/addressable_registry.h"
#include "content/service/addressable_service_config.h"
#include "content/service/downloaded_assets_cache.h"
#include "content/service/i_addressable_service.h"
#include "host/framework/logger.h"
#include "platform/content/async_operation_handle.h"

namespace Loomwork::Addressable {

// Abstract, because DownloadInternalAsync has no body, so a concrete variant has to supply at
// least that. The interface methods are marked final except IsInternetReachable, which a variant
// may replace; other differences go through the protected virtual methods, so that the guards and
// the cache cannot be bypassed by overriding a public call.
class CommonAddressableService : public IAddressableService {
public:
    using RunDownloadOperation = std::function<Runtime::Task<>(std::shared_ptr<IOperation>,
                                                               std::shared_ptr<IOperationPolicy>,
                                                               Runtime::CancellationToken)>;

    // Takes the switch, the registry and the loggers; the service is configured after it. A
    // registry that cannot be read fails here.
    void Configure(const AddressableServiceConfig& config);

    // Initialises the content system (when enabled), applies catalogue updates (when asked) and
    // makes the service ready. A failed operation of the content system is logged, not thrown.
    Runtime::Task<> RunAsync(const AddressableServiceConfig& config,
                             Runtime::CancellationToken cancellationToken);

    // Tests for above zero and not for one exact value, so it stays true once the service is
    // ready. Status 0 gives false, 1 gives true with IsReady still false, and 2 gives true for
    // both.
    bool IsConfigured() const { return _serviceStatus > 0; }

    // Says nothing about the switch: a service that is turned off can be ready too, and then this
    // is true while IsEnabled is false.
    bool IsReady() const final { return _serviceStatus == 2; }

    // All three parts are needed. During start-up the switch and the initialised flag may already
    // be set while the status is still 1, and this stays false until the status reaches 2.
    // Start-up code that needs the bare switch therefore asks IsEnabledInternal.
    bool IsEnabled() const final { return _enabled && _initialized && _serviceStatus == 2; }

    // True unless the device reports no network route.
    bool IsInternetReachable() override;

    // Gives no result, so the caller learns only that the wait has ended. The network can drop
    // again straight afterwards, so an operation started after this wait must still handle a
    // failure.
    Runtime::Task<>
    WaitForInternetReachableAsync(Runtime::CancellationToken cancellationToken = {}) final;

    bool IsAssetExists(const Content::Key& key) final;
    bool IsAssetExists(const std::string& key) final;

    // These forms return the answer itself and take no token, so the caller is held until the
    // answer is known and cannot cancel the question. Code that must not hold up the main thread
    // should use IsDownloadedAsync.
    bool IsDownloaded(const Content::Key& key) final;
    bool IsDownloaded(const std::string& key) final;
    bool IsDownloaded(const Content::KeySequence& keys) final;
    bool IsDownloaded(const std::shared_ptr<Content::AssetReference>& reference) final;

    // A token left at its default stands for "none given", and EffectiveToken exists to replace it
    // with the process-wide one. Leaving it out therefore does not have to mean that the query
    // cannot be cancelled.
    Runtime::Task<bool> IsDownloadedAsync(const Content::Key& key,
                                          Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool> IsDownloadedAsync(const std::string& key,
                                          Runtime::CancellationToken cancellationToken = {}) final;
    // One answer for the whole sequence: the result does not tell which key is still to be
    // downloaded. A caller that needs to know has to ask key by key.
    Runtime::Task<bool> IsDownloadedAsync(const Content::KeySequence& keys,
                                          Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool> IsDownloadedAsync(const std::shared_ptr<Content::AssetReference>& reference,
                                          Runtime::CancellationToken cancellationToken = {}) final;

    // The six group forms are a grid: one group or several, times no label, one label or several,
    // so 2 x 3 = 6. The same grid returns in the blocking form and for reachability, size and
    // download. A new way to select content needs a form in each of these sets, or callers can ask
    // about it but not fetch it, or the reverse.
    Runtime::Task<bool>
    IsGroupDownloadedAsync(const std::string& group,
                           Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool>
    IsGroupDownloadedAsync(const std::string& group, const std::string& label,
                           Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool>
    IsGroupDownloadedAsync(const std::string& group, const std::vector<std::string>& labels,
                           Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool>
    IsGroupDownloadedAsync(const std::vector<std::string>& groups,
                           Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool>
    IsGroupDownloadedAsync(const std::vector<std::string>& groups, const std::string& label,
                           Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool>
    IsGroupDownloadedAsync(const std::vector<std::string>& groups,
                           const std::vector<std::string>& labels,
                           Runtime::CancellationToken cancellationToken = {}) final;

    // The same grid without a token. Keep each form in step with its task counterpart above, since
    // callers may use either for the same selection.
    bool IsGroupDownloaded(const std::string& group) final;
    bool IsGroupDownloaded(const std::string& group, const std::string& label) final;
    bool IsGroupDownloaded(const std::string& group, const std::vector<std::string>& labels) final;
    bool IsGroupDownloaded(const std::vector<std::string>& groups) final;
    bool IsGroupDownloaded(const std::vector<std::string>& groups, const std::string& label) final;
    bool IsGroupDownloaded(const std::vector<std::string>& groups,
                           const std::vector<std::string>& labels) final;

    // Labels have two forms only, one or several. They stand apart from the group forms because
    // the registry condition belongs to groups, so a label question does not depend on a registry
    // being present.
    Runtime::Task<bool>
    IsLabelDownloadedAsync(const std::string& label,
                           Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool>
    IsLabelDownloadedAsync(const std::vector<std::string>& labels,
                           Runtime::CancellationToken cancellationToken = {}) final;

    bool IsLabelDownloaded(const std::string& label) final;
    bool IsLabelDownloaded(const std::vector<std::string>& labels) final;

    // Reachable is a wider question than downloaded. The task forms have a core,
    // IsReachableCoreAsync, which is handed a downloaded query as its one input, so a change to
    // how downloads are counted can change these answers as well.
    bool IsReachable(const Content::Key& key) final;
    bool IsReachable(const std::string& key) final;
    bool IsReachable(const Content::KeySequence& keys) final;
    bool IsReachable(const std::shared_ptr<Content::AssetReference>& reference) final;

    // The answer holds for the moment it is given. When it rests on the network, a load started
    // later can still fail, so a true result does not replace error handling.
    Runtime::Task<bool> IsReachableAsync(const Content::Key& key,
                                         Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool> IsReachableAsync(const std::string& key,
                                         Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool> IsReachableAsync(const Content::KeySequence& keys,
                                         Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool> IsReachableAsync(const std::shared_ptr<Content::AssetReference>& reference,
                                         Runtime::CancellationToken cancellationToken = {}) final;

    Runtime::Task<bool>
    IsGroupReachableAsync(const std::string& group,
                          Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool>
    IsGroupReachableAsync(const std::string& group, const std::string& label,
                          Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool>
    IsGroupReachableAsync(const std::string& group, const std::vector<std::string>& labels,
                          Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool>
    IsGroupReachableAsync(const std::vector<std::string>& groups,
                          Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool>
    IsGroupReachableAsync(const std::vector<std::string>& groups, const std::string& label,
                          Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool>
    IsGroupReachableAsync(const std::vector<std::string>& groups,
                          const std::vector<std::string>& labels,
                          Runtime::CancellationToken cancellationToken = {}) final;

    bool IsGroupReachable(const std::string& group) final;
    bool IsGroupReachable(const std::string& group, const std::string& label) final;
    bool IsGroupReachable(const std::string& group, const std::vector<std::string>& labels) final;
    bool IsGroupReachable(const std::vector<std::string>& groups) final;
    bool IsGroupReachable(const std::vector<std::string>& groups, const std::string& label) final;
    bool IsGroupReachable(const std::vector<std::string>& groups,
                          const std::vector<std::string>& labels) final;

    Runtime::Task<bool>
    IsLabelReachableAsync(const std::string& label,
                          Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool>
    IsLabelReachableAsync(const std::vector<std::string>& labels,
                          Runtime::CancellationToken cancellationToken = {}) final;

    bool IsLabelReachable(const std::string& label) final;
    bool IsLabelReachable(const std::vector<std::string>& labels) final;

    // The size is 64 bits wide because totals outgrow 32 bits: a signed 32-bit number ends at
    // 2147483647, and three items of 1073741824 each already add up to 3221225472. Keep the wide
    // type when storing or adding results.
    Runtime::Task<std::int64_t>
    GetDownloadSizeAsync(const Content::Key& key,
                         Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<std::int64_t>
    GetDownloadSizeAsync(const std::string& key,
                         Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<std::int64_t>
    GetDownloadSizeAsync(const Content::KeySequence& keys,
                         Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<std::int64_t>
    GetDownloadSizeAsync(const std::shared_ptr<Content::AssetReference>& reference,
                         Runtime::CancellationToken cancellationToken = {}) final;

    // Blocks like the other forms without a task. Callers that narrow the result to int lose large
    // totals without any error.
    std::int64_t GetDownloadSize(const Content::Key& key) final;
    std::int64_t GetDownloadSize(const std::string& key) final;
    std::int64_t GetDownloadSize(const Content::KeySequence& keys) final;
    std::int64_t GetDownloadSize(const std::shared_ptr<Content::AssetReference>& reference) final;

    // The group grid once more, with one total for the whole selection. Adding up separate calls
    // for overlapping groups or labels may count shared content more than once, so pass the full
    // selection in one call.
    Runtime::Task<std::int64_t>
    GetGroupDownloadSizeAsync(const std::string& group,
                              Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<std::int64_t>
    GetGroupDownloadSizeAsync(const std::string& group, const std::string& label,
                              Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<std::int64_t>
    GetGroupDownloadSizeAsync(const std::string& group, const std::vector<std::string>& labels,
                              Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<std::int64_t>
    GetGroupDownloadSizeAsync(const std::vector<std::string>& groups,
                              Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<std::int64_t>
    GetGroupDownloadSizeAsync(const std::vector<std::string>& groups, const std::string& label,
                              Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<std::int64_t>
    GetGroupDownloadSizeAsync(const std::vector<std::string>& groups,
                              const std::vector<std::string>& labels,
                              Runtime::CancellationToken cancellationToken = {}) final;

    std::int64_t GetGroupDownloadSize(const std::string& group) final;
    std::int64_t GetGroupDownloadSize(const std::string& group, const std::string& label) final;
    std::int64_t GetGroupDownloadSize(const std::string& group,
                                      const std::vector<std::string>& labels) final;
    std::int64_t GetGroupDownloadSize(const std::vector<std::string>& groups) final;
    std::int64_t GetGroupDownloadSize(const std::vector<std::string>& groups,
                                      const std::string& label) final;
    std::int64_t GetGroupDownloadSize(const std::vector<std::string>& groups,
                                      const std::vector<std::string>& labels) final;

    Runtime::Task<std::int64_t>
    GetLabelDownloadSizeAsync(const std::string& label,
                              Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<std::int64_t>
    GetLabelDownloadSizeAsync(const std::vector<std::string>& labels,
                              Runtime::CancellationToken cancellationToken = {}) final;

    std::int64_t GetLabelDownloadSize(const std::string& label) final;
    std::int64_t GetLabelDownloadSize(const std::vector<std::string>& labels) final;

    // The task carries no value, so an exception is the one way a failure can reach the caller;
    // TryDownloadAsync has a bool for that. Progress and policy may both be null: a null progress
    // means that nobody listens, a null policy selects the default one. Default arguments follow
    // the static type of the call, so a call through the interface uses the defaults written there
    // and not these.
    Runtime::Task<> DownloadAsync(const Content::Key& key, const std::string& tag = "",
                                  std::shared_ptr<IOperationProgress> progress = nullptr,
                                  std::shared_ptr<IOperationPolicy> policy = nullptr,
                                  Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<> DownloadAsync(const std::string& key, const std::string& tag = "",
                                  std::shared_ptr<IOperationProgress> progress = nullptr,
                                  std::shared_ptr<IOperationPolicy> policy = nullptr,
                                  Runtime::CancellationToken cancellationToken = {}) final;
    // The merge mode has no default here, so the caller must decide how the content found for the
    // separate keys is combined. It sits before the tag, unlike in the other forms.
    Runtime::Task<> DownloadAsync(const Content::KeySequence& keys, Content::MergeMode mergeMode,
                                  const std::string& tag = "",
                                  std::shared_ptr<IOperationProgress> progress = nullptr,
                                  std::shared_ptr<IOperationPolicy> policy = nullptr,
                                  Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<> DownloadAsync(const std::shared_ptr<Content::AssetReference>& reference,
                                  const std::string& tag = "",
                                  std::shared_ptr<IOperationProgress> progress = nullptr,
                                  std::shared_ptr<IOperationPolicy> policy = nullptr,
                                  Runtime::CancellationToken cancellationToken = {}) final;

    // Reports the outcome as a bool, so the result has to be looked at: a caller that drops it
    // cannot tell a finished download from a failed one.
    Runtime::Task<bool> TryDownloadAsync(const Content::Key& key, const std::string& tag = "",
                                         std::shared_ptr<IOperationProgress> progress = nullptr,
                                         std::shared_ptr<IOperationPolicy> policy = nullptr,
                                         Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool> TryDownloadAsync(const std::string& key, const std::string& tag = "",
                                         std::shared_ptr<IOperationProgress> progress = nullptr,
                                         std::shared_ptr<IOperationPolicy> policy = nullptr,
                                         Runtime::CancellationToken cancellationToken = {}) final;
    // Takes no merge mode, in contrast to the DownloadAsync form for a sequence. A caller that
    // must choose how the keys combine has to use that one and handle its exceptions.
    Runtime::Task<bool> TryDownloadAsync(const Content::KeySequence& keys,
                                         const std::string& tag = "",
                                         std::shared_ptr<IOperationProgress> progress = nullptr,
                                         std::shared_ptr<IOperationPolicy> policy = nullptr,
                                         Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<bool> TryDownloadAsync(const std::shared_ptr<Content::AssetReference>& reference,
                                         const std::string& tag = "",
                                         std::shared_ptr<IOperationProgress> progress = nullptr,
                                         std::shared_ptr<IOperationPolicy> policy = nullptr,
                                         Runtime::CancellationToken cancellationToken = {}) final;

    // The second string here is the tag, not a label. To narrow the group by a label, use the form
    // below and pass the tag as well.
    Runtime::Task<> DownloadGroupAsync(const std::string& group, const std::string& tag = "",
                                       std::shared_ptr<IOperationProgress> progress = nullptr,
                                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                                       Runtime::CancellationToken cancellationToken = {}) final;
    // With three strings only this form fits, since the form without a label takes a progress
    // pointer in third place. A call such as (group, label, tag) is therefore clear, so pass the
    // tag even when it is empty.
    Runtime::Task<> DownloadGroupAsync(const std::string& group, const std::string& label,
                                       const std::string& tag = "",
                                       std::shared_ptr<IOperationProgress> progress = nullptr,
                                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                                       Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<> DownloadGroupAsync(const std::string& group,
                                       const std::vector<std::string>& labels,
                                       const std::string& tag = "",
                                       std::shared_ptr<IOperationProgress> progress = nullptr,
                                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                                       Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<> DownloadGroupAsync(const std::vector<std::string>& groups,
                                       const std::string& tag = "",
                                       std::shared_ptr<IOperationProgress> progress = nullptr,
                                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                                       Runtime::CancellationToken cancellationToken = {}) final;
    // As with a single group, give both label and tag: the third string is what separates this
    // form from the one that takes only groups and a tag.
    Runtime::Task<> DownloadGroupAsync(const std::vector<std::string>& groups,
                                       const std::string& label, const std::string& tag = "",
                                       std::shared_ptr<IOperationProgress> progress = nullptr,
                                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                                       Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<> DownloadGroupAsync(const std::vector<std::string>& groups,
                                       const std::vector<std::string>& labels,
                                       const std::string& tag = "",
                                       std::shared_ptr<IOperationProgress> progress = nullptr,
                                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                                       Runtime::CancellationToken cancellationToken = {}) final;

    // The second string is the tag. Several labels go in as a vector, never as further strings.
    Runtime::Task<> DownloadLabelAsync(const std::string& label, const std::string& tag = "",
                                       std::shared_ptr<IOperationProgress> progress = nullptr,
                                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                                       Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<> DownloadLabelAsync(const std::vector<std::string>& labels,
                                       const std::string& tag = "",
                                       std::shared_ptr<IOperationProgress> progress = nullptr,
                                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                                       Runtime::CancellationToken cancellationToken = {}) final;

    using IAddressableService::LoadAssetAsync;

    // Declaring any overload here hides the interface's overloads of the same name, and the
    // using-declaration above brings them back. Without it, a call on this class would see just
    // the three forms below. Where a signature matches, the one declared here wins.
    Runtime::Task<Content::AsyncOperationHandle>
    LoadAssetAsync(const Content::Key& key, const std::string& tag = "",
                   bool allowDownloading = true,
                   std::shared_ptr<IOperationProgress> progress = nullptr,
                   std::shared_ptr<IOperationPolicy> policy = nullptr,
                   Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<Content::AsyncOperationHandle>
    LoadAssetAsync(const std::string& key, const std::string& tag = "",
                   bool allowDownloading = true,
                   std::shared_ptr<IOperationProgress> progress = nullptr,
                   std::shared_ptr<IOperationPolicy> policy = nullptr,
                   Runtime::CancellationToken cancellationToken = {}) final;
    // Returns the loaded object and not a handle, unlike the two forms above. The caller gets
    // nothing from this call that could be passed to ReleaseOperationHandle, so use a key form
    // when the handle is needed.
    Runtime::Task<Engine::Ref<Engine::Object>>
    LoadAssetAsync(const std::shared_ptr<Content::AssetReference>& reference,
                   const std::string& tag = "", bool allowDownloading = true,
                   std::shared_ptr<IOperationProgress> progress = nullptr,
                   std::shared_ptr<IOperationPolicy> policy = nullptr,
                   Runtime::CancellationToken cancellationToken = {}) final;

    // Mind the order of activateOnLoad, priority and allowDownloading: bool and int convert to
    // each other silently. Passing false, false after the physics mode sets activateOnLoad to
    // false and priority to 0, and leaves allowDownloading at true. To forbid downloading, the
    // priority has to be written out first. The default mode adds the scene to those already open.
    Runtime::Task<Content::SceneOperationHandle>
    LoadSceneAsync(const Content::Key& key, const std::string& tag = "",
                   Engine::LoadSceneMode loadSceneMode = Engine::LoadSceneMode::Additive,
                   Engine::LocalPhysicsMode localPhysicsMode = Engine::LocalPhysicsMode::None,
                   bool activateOnLoad = true, int priority = 100, bool allowDownloading = true,
                   std::shared_ptr<IOperationProgress> progress = nullptr,
                   std::shared_ptr<IOperationPolicy> policy = nullptr,
                   Runtime::CancellationToken cancellationToken = {}) final;
    Runtime::Task<Content::SceneOperationHandle>
    LoadSceneAsync(const std::string& key, const std::string& tag = "",
                   Engine::LoadSceneMode loadSceneMode = Engine::LoadSceneMode::Additive,
                   Engine::LocalPhysicsMode localPhysicsMode = Engine::LocalPhysicsMode::None,
                   bool activateOnLoad = true, int priority = 100, bool allowDownloading = true,
                   std::shared_ptr<IOperationProgress> progress = nullptr,
                   std::shared_ptr<IOperationPolicy> policy = nullptr,
                   Runtime::CancellationToken cancellationToken = {}) final;
    // The same argument order and the same trap with the neighbouring bool and int values as in
    // the key forms. It returns a scene handle, whereas the reference form of LoadAssetAsync
    // returns the object.
    Runtime::Task<Content::SceneOperationHandle>
    LoadSceneAsync(const std::shared_ptr<Content::AssetReference>& reference,
                   const std::string& tag = "",
                   Engine::LoadSceneMode loadSceneMode = Engine::LoadSceneMode::Additive,
                   Engine::LocalPhysicsMode localPhysicsMode = Engine::LocalPhysicsMode::None,
                   bool activateOnLoad = true, int priority = 100, bool allowDownloading = true,
                   std::shared_ptr<IOperationProgress> progress = nullptr,
                   std::shared_ptr<IOperationPolicy> policy = nullptr,
                   Runtime::CancellationToken cancellationToken = {}) final;

    // Takes neither a token nor a policy, so the caller cannot cancel an unload once it has begun.
    // With autoReleaseHandle left on, do not count on the returned handle after the task ends;
    // pass false to keep using it, and release it afterwards.
    Runtime::Task<Content::SceneOperationHandle>
    UnloadSceneAsync(const Content::SceneInstance& scene, bool autoReleaseHandle = true,
                     std::shared_ptr<IOperationProgress> progress = nullptr) final;
    Runtime::Task<Content::SceneOperationHandle>
    UnloadSceneAsync(const Content::AsyncOperationHandle& handle, bool autoReleaseHandle = true,
                     std::shared_ptr<IOperationProgress> progress = nullptr) final;

    // With the flag left on, releasing the handle of a failed operation may throw. Pass false in
    // clean-up code, where a second exception would replace the one being handled.
    void ReleaseOperationHandle(const Content::AsyncOperationHandle& handle,
                                bool throwIfHasException = true) final;

protected:
    // Leaves the object inert: status 0, both flags false and the pointers null. IsConfigured,
    // IsReady and IsEnabled are all false at this point, so construction alone does not make the
    // service usable.
    CommonAddressableService() = default;

    // The switch alone, for variants. RunInternalAsync runs before the service becomes ready, so
    // IsEnabled is still false there whatever the switch says, and a variant testing it would skip
    // its own start-up work.
    bool IsEnabledInternal() const { return _enabled; }

    // The variant's own start-up step, last before the service becomes ready.
    virtual Runtime::Task<> RunInternalAsync(const AddressableServiceConfig& config,
                                             Runtime::CancellationToken cancellationToken);

    // How a key counts as downloaded: both variants ask the content system (with the caller's
    // token, or the process-wide one).
    virtual Runtime::Task<bool> IsDownloadedInternalAsync(
        const Content::Key& key,
        std::function<Runtime::Task<bool>(Runtime::CancellationToken)> isDownloadedAsync,
        Runtime::CancellationToken cancellationToken);
    // Takes the query by reference, which suffices because it is used before the call returns; the
    // task form above takes its function by value, so that it lives on across a wait. A variant
    // that overrides one of the two should override the other, or the blocking and the task forms
    // may disagree on the same key.
    virtual bool IsDownloadedInternal(const Content::Key& key,
                                      const std::function<bool()>& isDownloaded);
    // The one hook without a default. The variant is handed the means to run the operation as a
    // function, so it can do its own work before or after the run, or decide on the policy and
    // token passed on. If it never calls that function, nothing is run through it.
    virtual Runtime::Task<> DownloadInternalAsync(std::shared_ptr<IOperation> operation,
                                                  std::shared_ptr<IOperationPolicy> policy,
                                                  RunDownloadOperation runDownloadOperation,
                                                  Runtime::CancellationToken cancellationToken) = 0;

    // The weakest of these checks, in line with IsConfigured: it suits steps that come before the
    // service is ready, where AssertServiceReady would be too strict.
    void AssertServiceConfigured() const;
    void AssertServiceReady() const;
    // None of the checks returns a value, so a caller cannot branch on the outcome. Code that
    // wants to choose between two paths should use the public queries instead.
    void AssertAddressableInitialized() const;
    void AssertServiceEnabled() const;
    // Needed just where groups have to be turned into keys. Putting it before key or label
    // operations would make them depend on a registry they do not use.
    void AssertRegistryExists() const;

    // The caller's token, or the process-wide one when the caller gave none.
    static Runtime::CancellationToken EffectiveToken(const Runtime::CancellationToken& token);

private:
    // Reports success as a bool, which lets start-up carry on after a failure without an exception
    // passing through RunAsync.
    Runtime::Task<bool> InitializeAddressablesAsync(Runtime::CancellationToken cancellationToken);
    // Only finds out which catalogues have updates; its list has the type that UpdateCatalogsAsync
    // takes, so checking comes before updating.
    Runtime::Task<std::vector<std::string>>
    CheckForCatalogUpdatesAsync(Runtime::CancellationToken cancellationToken);
    // Owns its list, so the caller may move the result of the check into it and need not keep it
    // alive while the update runs.
    Runtime::Task<> UpdateCatalogsAsync(std::vector<std::string> catalogs,
                                        Runtime::CancellationToken cancellationToken);
    // Hands back the status for the caller to judge, so a normal return does not by itself mean
    // that the operation succeeded. The handle is taken by value, so the wait does not depend on
    // the caller's variable.
    Runtime::Task<Content::AsyncOperationStatus>
    WaitForOperationComplete(Content::AsyncOperationHandle handle,
                             Runtime::CancellationToken cancellationToken);

    void LogInfo(const std::string& message) const;
    // Takes an exception_ptr, so a catch block can pass on std::current_exception() without
    // knowing the type. The pointer may be null when there is no exception to report.
    void LogError(const std::string& message, const std::exception_ptr& error) const;

    // Key and query are separate arguments, so one body can serve keys, strings, sequences and
    // references: the caller packs what differs into the function.
    bool IsDownloadedCore(const Content::Key& key, const std::function<bool()>& isDownloaded);
    // Key, function and token are held by value, because the task can outlast the caller's
    // temporaries. Changing them to references could leave the task reading dead objects after its
    // first wait.
    Runtime::Task<bool> IsDownloadedCoreAsync(
        Content::Key key,
        std::function<Runtime::Task<bool>(Runtime::CancellationToken)> isDownloadedAsync,
        Runtime::CancellationToken cancellationToken);
    // The query takes no token here, unlike the one for IsDownloadedCoreAsync, so whoever builds
    // it has to capture the token inside the function. Forgetting that leaves the query deaf to
    // the caller's cancellation.
    Runtime::Task<bool>
    IsReachableCoreAsync(std::function<Runtime::Task<bool>()> isDownloadedAsync);
    std::int64_t GetDownloadSizeCore(const std::function<std::int64_t()>& getDownloadSize);
    // Borrows both arguments, unlike IsDownloadedCoreAsync. Await the task while the function and
    // the token are still alive, and do not store it for later.
    Runtime::Task<std::int64_t> GetDownloadSizeCoreAsync(
        const std::function<Runtime::Task<std::int64_t>(Runtime::CancellationToken)>& size,
        const Runtime::CancellationToken& cancellationToken);

    // Guards, then the operation from `createOperation`, run by the variant under the policy
    // (or the default one); a success adds `cacheKey` to the downloaded keys.
    Runtime::Task<bool> DownloadAsync(Content::Key cacheKey, bool throwExceptions,
                                      std::function<std::shared_ptr<IOperation>()> createOperation,
                                      std::shared_ptr<IOperationPolicy> policy,
                                      Runtime::CancellationToken cancellationToken);
    // Works on finished keys: the choice by group and label has to be made before the call, so
    // that the six public group forms can share it. The keys and the tag are references and have
    // to stay valid until the task ends.
    Runtime::Task<> DownloadGroupInternalAsync(const Content::KeySequence& keys,
                                               const std::string& tag,
                                               std::shared_ptr<IOperationProgress> progress,
                                               std::shared_ptr<IOperationPolicy> policy,
                                               Runtime::CancellationToken cancellationToken);

    // One load: the guards, the availability query, the download when allowed, then `load` as
    // the loading stage of the progress object.
    template <class TResult>
    Runtime::Task<TResult>
    LoadCoreAsync(Content::Key key, bool isScene,
                  std::function<Runtime::Task<bool>(Runtime::CancellationToken)> isDownloaded,
                  std::function<Runtime::Task<>(Runtime::CancellationToken)> download,
                  std::function<Runtime::Task<TResult>(Runtime::CancellationToken)> load,
                  bool allowDownloading, std::shared_ptr<IOperationProgress> progress,
                  Runtime::CancellationToken cancellationToken);
    // One body for the different key types, with the scene mode and physics mode already packed
    // into a single parameter object. TKey is taken by value so that the task keeps its own copy.
    // Being private, the template can be used by this class only, and its definition must be
    // visible where it is instantiated.
    template <class TKey>
    Runtime::Task<Content::SceneOperationHandle> LoadSceneCoreAsync(
        TKey key, std::string tag, Engine::LoadSceneParameters parameters, bool activateOnLoad,
        int priority, bool allowDownloading, std::shared_ptr<IOperationProgress> progress,
        std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken cancellationToken);
    // The asset counterpart, which yields a handle for each key type. The reference form of the
    // public LoadAssetAsync has another result type, so it cannot simply pass this result on.
    template <class TKey>
    Runtime::Task<Content::AsyncOperationHandle>
    LoadAssetCoreAsync(TKey key, std::string tag, bool allowDownloading,
                       std::shared_ptr<IOperationProgress> progress,
                       std::shared_ptr<IOperationPolicy> policy,
                       Runtime::CancellationToken cancellationToken);
    // The guards, then `unload` as the unloading stage.
    Runtime::Task<Content::SceneOperationHandle>
    UnloadCoreAsync(std::function<Runtime::Task<Content::SceneOperationHandle>()> unload,
                    std::shared_ptr<IOperationProgress> progress);

    // The configured switch alone. It says whether the service should work, not whether it can;
    // IsEnabled joins it with the other two conditions.
    bool _enabled = false;
    // Kept apart from the status because start-up can go on after the content system has failed to
    // initialise: the service may then be ready with this still false, and IsEnabled stays false.
    bool _initialized = false;
    // 0 is not configured, above 0 is configured, 2 is ready. The queries compare against these
    // numbers directly, so a new stage must not be given a value above 2 without changing them: at
    // 3 IsConfigured would be true, but IsReady and IsEnabled false.
    std::int32_t _serviceStatus = 0;
    std::shared_ptr<Loggers::ILogger> _logger;
    // Stands in when a caller passes a null policy, so it has to be set before the first download
    // that relies on it.
    std::shared_ptr<IOperationPolicy> _defaultPolicy;
    std::shared_ptr<IOperationsFactory> _operationsFactory;
    // Sole ownership, which also makes the service impossible to copy. Null in a new object, so it
    // has to be created before a key is looked up or added.
    std::unique_ptr<DownloadedAssetsCache> _downloadedAssetsCache;
    // May be null, which is why the group operations have a check of their own.
    std::shared_ptr<AddressableRegistry> _registry;
    // Null means that no exception is held. The pointer keeps a caught exception alive beyond its
    // catch block, so the cause can still be reported by a later call.
    std::exception_ptr _initializeAddressablesException;
};

}  // namespace Loomwork::Addressable
