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
#include "platform/content/content_catalog.h"
#include "platform/content/content_key.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Addressable {

class IAddressableService {
public:
    virtual ~IAddressableService() = default;

    virtual bool IsEnabled() const = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsInternetReachable() = 0;
    virtual Runtime::Task<>
    WaitForInternetReachableAsync(Runtime::CancellationToken cancellationToken = {}) = 0;

    virtual bool IsAssetExists(const Content::Key& key) = 0;
    virtual bool IsAssetExists(const std::string& key) = 0;

    virtual bool IsDownloaded(const Content::Key& key) = 0;
    virtual bool IsDownloaded(const std::string& key) = 0;
    virtual bool IsDownloaded(const Content::KeySequence& keys) = 0;
    virtual bool IsDownloaded(const std::shared_ptr<Content::AssetReference>& reference) = 0;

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

    virtual Runtime::Task<bool>
    IsGroupDownloadedAsync(const std::string& group,
                           Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsGroupDownloadedAsync(const std::string& group, const std::string& label,
                           Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsGroupDownloadedAsync(const std::string& group, const std::vector<std::string>& labels,
                           Runtime::CancellationToken cancellationToken = {}) = 0;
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

    virtual bool IsGroupDownloaded(const std::string& group) = 0;
    virtual bool IsGroupDownloaded(const std::string& group, const std::string& label) = 0;
    virtual bool IsGroupDownloaded(const std::string& group,
                                   const std::vector<std::string>& labels) = 0;
    virtual bool IsGroupDownloaded(const std::vector<std::string>& groups) = 0;
    virtual bool IsGroupDownloaded(const std::vector<std::string>& groups,
                                   const std::string& label) = 0;
    virtual bool IsGroupDownloaded(const std::vector<std::string>& groups,
                                   const std::vector<std::string>& labels) = 0;

    virtual Runtime::Task<bool>
    IsLabelDownloadedAsync(const std::string& label,
                           Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<bool>
    IsLabelDownloadedAsync(const std::vector<std::string>& labels,
                           Runtime::CancellationToken cancellationToken = {}) = 0;

    virtual bool IsLabelDownloaded(const std::string& label) = 0;
    virtual bool IsLabelDownloaded(const std::vector<std::string>& labels) = 0;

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
    virtual Runtime::Task<std::int64_t>
    GetLabelDownloadSizeAsync(const std::vector<std::string>& labels,
                              Runtime::CancellationToken cancellationToken = {}) = 0;

    virtual std::int64_t GetLabelDownloadSize(const std::string& label) = 0;
    virtual std::int64_t GetLabelDownloadSize(const std::vector<std::string>& labels) = 0;

    virtual Runtime::Task<> DownloadAsync(const Content::Key& key, const std::string& tag = "",
                                          std::shared_ptr<IOperationProgress> progress = nullptr,
                                          std::shared_ptr<IOperationPolicy> policy = nullptr,
                                          Runtime::CancellationToken cancellationToken = {}) = 0;
    virtual Runtime::Task<> DownloadAsync(const std::string& key, const std::string& tag = "",
                                          std::shared_ptr<IOperationProgress> progress = nullptr,
                                          std::shared_ptr<IOperationPolicy> policy = nullptr,
                                          Runtime::CancellationToken cancellationToken = {}) = 0;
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
};

// The switches of the development service.
class IAddressableServiceDebug {
public:
    virtual ~IAddressableServiceDebug() = default;

    virtual bool AllowInternetAccess() const = 0;
    virtual void SetAllowInternetAccess(bool value) = 0;
    virtual bool ForceFailDownloading() const = 0;
    virtual void SetForceFailDownloading(bool value) = 0;
    virtual void CancelDownloading() = 0;
};

RUNTIME_TYPE_NAME(IAddressableService, "Loomwork.Addressable.IAddressableService")
RUNTIME_TYPE_NAME(IAddressableServiceDebug, "Loomwork.Addressable.IAddressableServiceDebug")

}  // namespace Loomwork::Addressable
