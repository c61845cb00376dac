/*
 * Declares the abstract face of the content service, and beside it the switches of its development
 * variant. A question whose name ends in Async answers through a Runtime::Task that has to be
 * awaited; its twin without the suffix returns the value directly. Downloads and loads exist as
 * tasks only. A load hands out a handle, and the cycle ends when that handle goes back through
 * ReleaseOperationHandle or UnloadSceneAsync. The typed LoadAssetAsync is the one operation with a
 * body here, and it forwards to the virtual form for a string key.
 */
#pragma once

// The content service, as every caller reaches it (AddressableService::Instance()): its state,
// the availability queries and the downloads, each by key (a key object, a string, a list of
// keys, an asset reference), by content group (a group or groups, with a label or labels) and by
// label. A call given no cancellation token observes the process-wide token.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/service/operation_types.h"
#include "platform/content/addressables.h"
#include "platform/content/content_catalog.h"
#include "platform/content/content_key.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Addressable {

// An implementation must override each pure virtual member before it can be instantiated, so a
// member added here breaks it until it gets a body. A class that declares a LoadAssetAsync of its
// own also hides the inherited overloads of that name, the typed template among them; reach the
// template through a pointer or reference to this interface, or add a using-declaration.
class IAddressableService {
public:
    // Lets an implementation be destroyed through a pointer to this interface; without a virtual
    // destructor that delete would be undefined behaviour.
    virtual ~IAddressableService() = default;

    virtual bool IsEnabled() const = 0;
    virtual bool IsReady() const = 0;
    // Not const, unlike the two flags above, so an implementation may update its own state while
    // it answers.
    virtual bool IsInternetReachable() = 0;
    // The task carries no value: its completion is the answer. The parameters include no timeout,
    // so a caller that wants to bound the wait passes a token and cancels it.
    virtual Runtime::Task<>
    WaitForInternetReachableAsync(Runtime::CancellationToken cancellationToken = {}) = 0;

    // Has no task form, and takes neither key lists nor asset references, unlike IsDownloaded and
    // IsReachable.
    virtual bool IsAssetExists(const Content::Key& key) = 0;
    virtual bool IsAssetExists(const std::string& key) = 0;

    // Returns the answer without a task, so it can be called from code that is not a coroutine. It
    // takes no token, so the caller cannot cancel it.
    virtual bool IsDownloaded(const Content::Key& key) = 0;
    virtual bool IsDownloaded(const std::string& key) = 0;
    // No merge mode goes with the list here; only the DownloadAsync overload for a key sequence
    // takes one.
    virtual bool IsDownloaded(const Content::KeySequence& keys) = 0;
    virtual bool IsDownloaded(const std::shared_ptr<Content::AssetReference>& reference) = 0;

    // The key is taken by reference, and a coroutine that implements this keeps only that
    // reference in its frame. Awaiting the call in the same expression keeps a temporary key alive
    // until the task is done; a task that is stored and awaited later needs a named key that
    // outlives it.
    virtual Runtime::Task<bool>
    IsDownloadedAsync(const Content::Key& key,
                      Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsDownloadedAsync(const std::string& key,
                      Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsDownloadedAsync(const Content::KeySequence& keys,
                      Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsDownloadedAsync(const std::shared_ptr<Content::AssetReference>& reference,
                      Runtime::CancellationToken cancellationToken = {}) = 0;

    // Group, label and key text are all std::string, so overloads of a single name could not tell
    // them apart; the method name alone decides how the string is read. A group name passed to
    // IsDownloadedAsync compiles and is taken as a key.
    virtual Runtime::Task<bool>
    IsGroupDownloadedAsync(const std::string& group,
                           Runtime::CancellationToken cancellationToken = {}) = 0;
    // Group first, label second: both are strings, so swapped arguments still compile.
    virtual Runtime::Task<bool>
    IsGroupDownloadedAsync(const std::string& group, const std::string& label,
                           Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsGroupDownloadedAsync(const std::string& group, const std::vector<std::string>& labels,
                           Runtime::CancellationToken cancellationToken = {}) = 0;
    // Name the vector type when passing literals: a bare pair such as {"a", "b"} can also be read
    // as the two iterators that build one std::string, which competes with the single-group
    // overload.
    virtual Runtime::Task<bool>
    IsGroupDownloadedAsync(const std::vector<std::string>& groups,
                           Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsGroupDownloadedAsync(const std::vector<std::string>& groups, const std::string& label,
                           Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsGroupDownloadedAsync(const std::vector<std::string>& groups,
                           const std::vector<std::string>& labels,
                           Runtime::CancellationToken cancellationToken = {}) = 0;

    // Mirrors the six argument shapes of IsGroupDownloadedAsync, without the token.
    virtual bool IsGroupDownloaded(const std::string& group) = 0;
    virtual bool IsGroupDownloaded(const std::string& group, const std::string& label) = 0;
    virtual bool IsGroupDownloaded(const std::string& group,
                                   const std::vector<std::string>& labels) = 0;
    virtual bool IsGroupDownloaded(const std::vector<std::string>& groups) = 0;
    virtual bool IsGroupDownloaded(const std::vector<std::string>& groups,
                                   const std::string& label) = 0;
    virtual bool IsGroupDownloaded(const std::vector<std::string>& groups,
                                   const std::vector<std::string>& labels) = 0;

    // Takes labels alone; to combine a label with a group, use the group form, where the label is
    // the second argument.
    virtual Runtime::Task<bool>
    IsLabelDownloadedAsync(const std::string& label,
                           Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsLabelDownloadedAsync(const std::vector<std::string>& labels,
                           Runtime::CancellationToken cancellationToken = {}) = 0;

    virtual bool IsLabelDownloaded(const std::string& label) = 0;
    virtual bool IsLabelDownloaded(const std::vector<std::string>& labels) = 0;

    // Accepts the same four key forms as IsDownloaded, so both questions can be put with the same
    // argument.
    virtual bool IsReachable(const Content::Key& key) = 0;
    virtual bool IsReachable(const std::string& key) = 0;
    virtual bool IsReachable(const Content::KeySequence& keys) = 0;
    virtual bool IsReachable(const std::shared_ptr<Content::AssetReference>& reference) = 0;

    virtual Runtime::Task<bool>
    IsReachableAsync(const Content::Key& key,
                     Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsReachableAsync(const std::string& key, Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsReachableAsync(const Content::KeySequence& keys,
                     Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsReachableAsync(const std::shared_ptr<Content::AssetReference>& reference,
                     Runtime::CancellationToken cancellationToken = {}) = 0;

    // Arguments keep the order of IsGroupDownloadedAsync: groups, then labels, then the token.
    virtual Runtime::Task<bool>
    IsGroupReachableAsync(const std::string& group,
                          Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsGroupReachableAsync(const std::string& group, const std::string& label,
                          Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsGroupReachableAsync(const std::string& group, const std::vector<std::string>& labels,
                          Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsGroupReachableAsync(const std::vector<std::string>& groups,
                          Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsGroupReachableAsync(const std::vector<std::string>& groups, const std::string& label,
                          Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsGroupReachableAsync(const std::vector<std::string>& groups,
                          const std::vector<std::string>& labels,
                          Runtime::CancellationToken cancellationToken = {}) = 0;

    virtual bool IsGroupReachable(const std::string& group) = 0;
    virtual bool IsGroupReachable(const std::string& group, const std::string& label) = 0;
    virtual bool IsGroupReachable(const std::string& group,
                                  const std::vector<std::string>& labels) = 0;
    virtual bool IsGroupReachable(const std::vector<std::string>& groups) = 0;
    virtual bool IsGroupReachable(const std::vector<std::string>& groups,
                                  const std::string& label) = 0;
    virtual bool IsGroupReachable(const std::vector<std::string>& groups,
                                  const std::vector<std::string>& labels) = 0;

    virtual Runtime::Task<bool>
    IsLabelReachableAsync(const std::string& label,
                          Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsLabelReachableAsync(const std::vector<std::string>& labels,
                          Runtime::CancellationToken cancellationToken = {}) = 0;

    virtual bool IsLabelReachable(const std::string& label) = 0;
    virtual bool IsLabelReachable(const std::vector<std::string>& labels) = 0;

    // The result is 64 bits wide: a size of 3,000,000,000 is past the 2,147,483,647 that a 32-bit
    // int can hold, so do not narrow it. The progress object uses the same type for its downloaded
    // and total sizes.
    virtual Runtime::Task<std::int64_t>
    GetDownloadSizeAsync(const Content::Key& key,
                         Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<std::int64_t>
    GetDownloadSizeAsync(const std::string& key,
                         Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<std::int64_t>
    GetDownloadSizeAsync(const Content::KeySequence& keys,
                         Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<std::int64_t>
    GetDownloadSizeAsync(const std::shared_ptr<Content::AssetReference>& reference,
                         Runtime::CancellationToken cancellationToken = {}) = 0;

    virtual std::int64_t GetDownloadSize(const Content::Key& key) = 0;
    virtual std::int64_t GetDownloadSize(const std::string& key) = 0;
    virtual std::int64_t GetDownloadSize(const Content::KeySequence& keys) = 0;
    virtual std::int64_t
    GetDownloadSize(const std::shared_ptr<Content::AssetReference>& reference) = 0;

    virtual Runtime::Task<std::int64_t>
    GetGroupDownloadSizeAsync(const std::string& group,
                              Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<std::int64_t>
    GetGroupDownloadSizeAsync(const std::string& group, const std::string& label,
                              Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<std::int64_t>
    GetGroupDownloadSizeAsync(const std::string& group, const std::vector<std::string>& labels,
                              Runtime::CancellationToken cancellationToken = {}) = 0;
    // Yields one number for the whole list, not split by group; a caller that needs a figure for
    // each group has to ask for each one separately.
    virtual Runtime::Task<std::int64_t>
    GetGroupDownloadSizeAsync(const std::vector<std::string>& groups,
                              Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<std::int64_t>
    GetGroupDownloadSizeAsync(const std::vector<std::string>& groups, const std::string& label,
                              Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<std::int64_t>
    GetGroupDownloadSizeAsync(const std::vector<std::string>& groups,
                              const std::vector<std::string>& labels,
                              Runtime::CancellationToken cancellationToken = {}) = 0;

    virtual std::int64_t GetGroupDownloadSize(const std::string& group) = 0;
    virtual std::int64_t GetGroupDownloadSize(const std::string& group,
                                              const std::string& label) = 0;
    virtual std::int64_t GetGroupDownloadSize(const std::string& group,
                                              const std::vector<std::string>& labels) = 0;
    virtual std::int64_t GetGroupDownloadSize(const std::vector<std::string>& groups) = 0;
    virtual std::int64_t GetGroupDownloadSize(const std::vector<std::string>& groups,
                                              const std::string& label) = 0;
    virtual std::int64_t GetGroupDownloadSize(const std::vector<std::string>& groups,
                                              const std::vector<std::string>& labels) = 0;

    virtual Runtime::Task<std::int64_t>
    GetLabelDownloadSizeAsync(const std::string& label,
                              Runtime::CancellationToken cancellationToken = {}) = 0;
    // Here too a list gives a single figure, with no breakdown by label.
    virtual Runtime::Task<std::int64_t>
    GetLabelDownloadSizeAsync(const std::vector<std::string>& labels,
                              Runtime::CancellationToken cancellationToken = {}) = 0;

    virtual std::int64_t GetLabelDownloadSize(const std::string& label) = 0;
    virtual std::int64_t GetLabelDownloadSize(const std::vector<std::string>& labels) = 0;

    // Progress and policy are optional and passed as shared_ptr by value, so the task can keep
    // them alive after the caller has dropped its own copies. The key and the tag are only
    // referenced: the default tag is a temporary std::string that lasts to the end of the calling
    // expression, so await the call there, or pass a tag that outlives the task.
    virtual Runtime::Task<> DownloadAsync(const Content::Key& key, const std::string& tag = "",
                                          std::shared_ptr<IOperationProgress> progress = nullptr,
                                          std::shared_ptr<IOperationPolicy> policy = nullptr,
                                          Runtime::CancellationToken cancellationToken = {}) = 0;
    // Default arguments of a virtual function come from the type the call is made through, not
    // from the override that runs, so an implementation that repeats them must keep the same
    // values.
    virtual Runtime::Task<> DownloadAsync(const std::string& key, const std::string& tag = "",
                                          std::shared_ptr<IOperationProgress> progress = nullptr,
                                          std::shared_ptr<IOperationPolicy> policy = nullptr,
                                          Runtime::CancellationToken cancellationToken = {}) = 0;
    // The merge mode has no default, so a caller with several keys must state how they are
    // combined. It stands before the tag, which makes the tag the third argument.
    virtual Runtime::Task<> DownloadAsync(const Content::KeySequence& keys,
                                          Content::MergeMode mergeMode, const std::string& tag = "",
                                          std::shared_ptr<IOperationProgress> progress = nullptr,
                                          std::shared_ptr<IOperationPolicy> policy = nullptr,
                                          Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<> DownloadAsync(const std::shared_ptr<Content::AssetReference>& reference,
                                          const std::string& tag = "",
                                          std::shared_ptr<IOperationProgress> progress = nullptr,
                                          std::shared_ptr<IOperationPolicy> policy = nullptr,
                                          Runtime::CancellationToken cancellationToken = {}) = 0;

    // Yields a bool where DownloadAsync yields nothing, so the awaited value has to be looked at;
    // a call that drops it drops the outcome.
    virtual Runtime::Task<bool>
    TryDownloadAsync(const Content::Key& key, const std::string& tag = "",
                     std::shared_ptr<IOperationProgress> progress = nullptr,
                     std::shared_ptr<IOperationPolicy> policy = nullptr,
                     Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    TryDownloadAsync(const std::string& key, const std::string& tag = "",
                     std::shared_ptr<IOperationProgress> progress = nullptr,
                     std::shared_ptr<IOperationPolicy> policy = nullptr,
                     Runtime::CancellationToken cancellationToken = {}) = 0;
    // Takes no merge mode, so the tag is the second argument, not the third as in DownloadAsync
    // for a key sequence.
    virtual Runtime::Task<bool>
    TryDownloadAsync(const Content::KeySequence& keys, const std::string& tag = "",
                     std::shared_ptr<IOperationProgress> progress = nullptr,
                     std::shared_ptr<IOperationPolicy> policy = nullptr,
                     Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    TryDownloadAsync(const std::shared_ptr<Content::AssetReference>& reference,
                     const std::string& tag = "",
                     std::shared_ptr<IOperationProgress> progress = nullptr,
                     std::shared_ptr<IOperationPolicy> policy = nullptr,
                     Runtime::CancellationToken cancellationToken = {}) = 0;

    // The second string is the tag here but the label in the next overload, and what follows it
    // decides between them. With (group, "x", progress) the "x" is the tag; with (group, "x", "t",
    // progress) it is the label and "t" is the tag.
    virtual Runtime::Task<>
    DownloadGroupAsync(const std::string& group, const std::string& tag = "",
                       std::shared_ptr<IOperationProgress> progress = nullptr,
                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                       Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<>
    DownloadGroupAsync(const std::string& group, const std::string& label,
                       const std::string& tag = "",
                       std::shared_ptr<IOperationProgress> progress = nullptr,
                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                       Runtime::CancellationToken cancellationToken = {}) = 0;
    // A vector in second place cannot be taken for a tag, so here the tag may be left to its
    // default.
    virtual Runtime::Task<>
    DownloadGroupAsync(const std::string& group, const std::vector<std::string>& labels,
                       const std::string& tag = "",
                       std::shared_ptr<IOperationProgress> progress = nullptr,
                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                       Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<>
    DownloadGroupAsync(const std::vector<std::string>& groups, const std::string& tag = "",
                       std::shared_ptr<IOperationProgress> progress = nullptr,
                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                       Runtime::CancellationToken cancellationToken = {}) = 0;
    // As with a single group, a label is passed together with an explicit tag.
    virtual Runtime::Task<>
    DownloadGroupAsync(const std::vector<std::string>& groups, const std::string& label,
                       const std::string& tag = "",
                       std::shared_ptr<IOperationProgress> progress = nullptr,
                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                       Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<>
    DownloadGroupAsync(const std::vector<std::string>& groups,
                       const std::vector<std::string>& labels, const std::string& tag = "",
                       std::shared_ptr<IOperationProgress> progress = nullptr,
                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                       Runtime::CancellationToken cancellationToken = {}) = 0;

    // Neither overload of this name takes a further name beside the label, so the second argument
    // is always the tag.
    virtual Runtime::Task<>
    DownloadLabelAsync(const std::string& label, const std::string& tag = "",
                       std::shared_ptr<IOperationProgress> progress = nullptr,
                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                       Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<>
    DownloadLabelAsync(const std::vector<std::string>& labels, const std::string& tag = "",
                       std::shared_ptr<IOperationProgress> progress = nullptr,
                       std::shared_ptr<IOperationPolicy> policy = nullptr,
                       Runtime::CancellationToken cancellationToken = {}) = 0;

    // Loads: each makes sure the content is on the device first (downloading it under the policy,
    // or the default one, when `allowDownloading`; else "Asset not downloaded." or "Scene not
    // downloaded."), then loads it. A handle is the caller's, whatever its status: released with
    // ReleaseOperationHandle, a scene's by UnloadSceneAsync. The tag and policy serve the
    // download only; a load is never repeated.
    virtual Runtime::Task<Content::AsyncOperationHandle>
    LoadAssetAsync(const Content::Key& key, const std::string& tag = "",
                   bool allowDownloading = true,
                   std::shared_ptr<IOperationProgress> progress = nullptr,
                   std::shared_ptr<IOperationPolicy> policy = nullptr,
                   Runtime::CancellationToken cancellationToken = {}) = 0;
    // The typed LoadAssetAsync ends up here. Since allowDownloading stands before the progress
    // object, a caller that passes progress has to state it as well.
    virtual Runtime::Task<Content::AsyncOperationHandle>
    LoadAssetAsync(const std::string& key, const std::string& tag = "",
                   bool allowDownloading = true,
                   std::shared_ptr<IOperationProgress> progress = nullptr,
                   std::shared_ptr<IOperationPolicy> policy = nullptr,
                   Runtime::CancellationToken cancellationToken = {}) = 0;
    // The reference keeps its load's handle; the asset, none when the load failed.
    virtual Runtime::Task<Engine::Ref<Engine::Object>>
    LoadAssetAsync(const std::shared_ptr<Content::AssetReference>& reference,
                   const std::string& tag = "", bool allowDownloading = true,
                   std::shared_ptr<IOperationProgress> progress = nullptr,
                   std::shared_ptr<IOperationPolicy> policy = nullptr,
                   Runtime::CancellationToken cancellationToken = {}) = 0;

    // The typed forms: the handle gives its asset as a T.
    template <class T>
    Runtime::Task<Content::AssetOperationHandle<T>>
    LoadAssetAsync(std::string key, std::string tag = "", bool allowDownloading = true,
                   std::shared_ptr<IOperationProgress> progress = nullptr,
                   std::shared_ptr<IOperationPolicy> policy = nullptr,
                   Runtime::CancellationToken cancellationToken = {}) {
        // T occurs in the signature only in the return type and cannot be deduced from this call,
        // so overload resolution picks the virtual string-key form and there is no recursion. That
        // form takes key and tag by reference; here they are by-value parameters, which live in
        // this coroutine's frame until it finishes and so outlast the inner load. Turning them
        // into references would lose that.
        Runtime::Task<Content::AsyncOperationHandle> load =
            LoadAssetAsync(key, tag, allowDownloading, std::move(progress), std::move(policy),
                           std::move(cancellationToken));
        // The handle is wrapped without a look at its status, so a failed load comes back as a
        // typed handle too, and the caller still has to check and release it.
        co_return Content::AssetOperationHandle<T>(co_await load);
    }

    // Settings go by position: progress is the eighth argument, so a caller that passes it states
    // the seven before it. Activation, priority and the download permission are bool, int and
    // bool, which convert into one another silently: a false in fifth place turns off
    // activateOnLoad and leaves allowDownloading true.
    virtual Runtime::Task<Content::SceneOperationHandle>
    LoadSceneAsync(const Content::Key& key, const std::string& tag = "",
                   Engine::LoadSceneMode loadSceneMode = Engine::LoadSceneMode::Additive,
                   Engine::LocalPhysicsMode localPhysicsMode = Engine::LocalPhysicsMode::None,
                   bool activateOnLoad = true, int priority = 100, bool allowDownloading = true,
                   std::shared_ptr<IOperationProgress> progress = nullptr,
                   std::shared_ptr<IOperationPolicy> policy = nullptr,
                   Runtime::CancellationToken cancellationToken = {}) = 0;
    // The three overloads repeat the same defaults (additive, no local physics, activation on
    // load, priority 100, downloading allowed), so a change to one has to be made in all three.
    virtual Runtime::Task<Content::SceneOperationHandle>
    LoadSceneAsync(const std::string& key, const std::string& tag = "",
                   Engine::LoadSceneMode loadSceneMode = Engine::LoadSceneMode::Additive,
                   Engine::LocalPhysicsMode localPhysicsMode = Engine::LocalPhysicsMode::None,
                   bool activateOnLoad = true, int priority = 100, bool allowDownloading = true,
                   std::shared_ptr<IOperationProgress> progress = nullptr,
                   std::shared_ptr<IOperationPolicy> policy = nullptr,
                   Runtime::CancellationToken cancellationToken = {}) = 0;
    // Yields the scene handle, unlike LoadAssetAsync for a reference, which yields the asset
    // itself; the caller can pass this handle to UnloadSceneAsync.
    virtual Runtime::Task<Content::SceneOperationHandle>
    LoadSceneAsync(const std::shared_ptr<Content::AssetReference>& reference,
                   const std::string& tag = "",
                   Engine::LoadSceneMode loadSceneMode = Engine::LoadSceneMode::Additive,
                   Engine::LocalPhysicsMode localPhysicsMode = Engine::LocalPhysicsMode::None,
                   bool activateOnLoad = true, int priority = 100, bool allowDownloading = true,
                   std::shared_ptr<IOperationProgress> progress = nullptr,
                   std::shared_ptr<IOperationPolicy> policy = nullptr,
                   Runtime::CancellationToken cancellationToken = {}) = 0;

    // By the scene's record, or by its load handle (untyped or the scene handle itself). With
    // `autoReleaseHandle` the load handle is released once the scene is gone.
    virtual Runtime::Task<Content::SceneOperationHandle>
    UnloadSceneAsync(const Content::SceneInstance& scene, bool autoReleaseHandle = true,
                     std::shared_ptr<IOperationProgress> progress = nullptr) = 0;
    // Unloading takes no cancellation token, so the caller cannot call it off. With
    // autoReleaseHandle false, the load handle stays with the caller, who still has to release it.
    virtual Runtime::Task<Content::SceneOperationHandle>
    UnloadSceneAsync(const Content::AsyncOperationHandle& handle, bool autoReleaseHandle = true,
                     std::shared_ptr<IOperationProgress> progress = nullptr) = 0;

    // Works in every state of the service. An invalid handle is ignored; a failed operation's
    // error is thrown after the release when `throwIfHasException`.
    virtual void ReleaseOperationHandle(const Content::AsyncOperationHandle& handle,
                                        bool throwIfHasException = true) = 0;
};

// The switches of the development service.
class IAddressableServiceDebug {
public:
    // Neither interface derives from the other, so code that holds the service has to obtain this
    // one separately; the virtual destructor allows deletion through this type as well.
    virtual ~IAddressableServiceDebug() = default;

    // Each of the two switches can be read back, so a test can save the value, change it and
    // restore it afterwards.
    virtual bool AllowInternetAccess() const = 0;
    virtual void SetAllowInternetAccess(bool value) = 0;
    virtual bool ForceFailDownloading() const = 0;
    virtual void SetForceFailDownloading(bool value) = 0;
    // An action, not a switch: it has no getter, and with no argument it cannot be aimed at one
    // key or tag.
    virtual void CancelDownloading() = 0;
};

// The name is a string literal with dots where C++ has double colons. The compiler does not check
// it against the class, so renaming or moving the class leaves the string as it was.
RUNTIME_TYPE_NAME(IAddressableService, "Loomwork.Addressable.IAddressableService")
RUNTIME_TYPE_NAME(IAddressableServiceDebug, "Loomwork.Addressable.IAddressableServiceDebug")

}  // namespace Loomwork::Addressable
