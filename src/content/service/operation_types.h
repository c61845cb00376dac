#pragma once

// The content service's model of operations: what a download or load reports to the progress
// sink its caller supplies, the operation that a policy runs (again), the policy, and the factory
// that makes download operations.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/content_catalog.h"
#include "platform/content/content_key.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/task.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Addressable {

enum class OperationStatus : std::int32_t {
    None = 0,
    Running = 1,
    Succeeded = 2,
    Failed = 3,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(OperationStatus);

enum class OperationStage : std::int32_t {
    None = 0,
    Downloading = 1,
    Loading = 2,
    Unloading = 3,
};

RUNTIME_ENUM_MEMBERS_ELSEWHERE(OperationStage);

// A sink that the caller of a download or load creates and watches; the content code writes it
// (through AsyncOperationStateExtensions, which skips unchanged values).
class IOperationProgress {
public:
    virtual ~IOperationProgress() = default;

    virtual OperationStage Stage() const = 0;
    virtual void SetStage(OperationStage value) = 0;
    virtual OperationStatus Status() const = 0;
    virtual void SetStatus(OperationStatus value) = 0;
    virtual std::exception_ptr Exception() const = 0;
    virtual void SetException(std::exception_ptr value) = 0;
    virtual float Progress() const = 0;
    virtual void SetProgress(float value) = 0;
    virtual std::int64_t TotalSize() const = 0;
    virtual void SetTotalSize(std::int64_t value) = 0;
    virtual std::int64_t DownloadedSize() const = 0;
    virtual void SetDownloadedSize(std::int64_t value) = 0;
};

// Work that a policy runs; each run starts afresh.
class IOperation {
public:
    virtual ~IOperation() = default;

    virtual const std::string& Tag() const = 0;
    virtual OperationStatus Status() const = 0;
    virtual const std::shared_ptr<IOperationProgress>& Progress() const = 0;
    virtual std::exception_ptr Exception() const = 0;
    virtual Runtime::Task<> RunAsync(Runtime::CancellationToken cancellationToken) = 0;
};

class IOperationsFactory {
public:
    virtual ~IOperationsFactory() = default;

    virtual std::shared_ptr<IOperation>
    CreateDownloadOperation(const Content::Key& key, const std::string& tag,
                            std::shared_ptr<IOperationProgress> progress) = 0;
    virtual std::shared_ptr<IOperation>
    CreateDownloadOperation(const std::string& key, const std::string& tag,
                            std::shared_ptr<IOperationProgress> progress) = 0;
    virtual std::shared_ptr<IOperation>
    CreateDownloadOperation(const Content::KeySequence& keys, const std::string& tag,
                            Content::MergeMode mergeMode,
                            std::shared_ptr<IOperationProgress> progress) = 0;
    virtual std::shared_ptr<IOperation>
    CreateDownloadOperation(const std::shared_ptr<Content::AssetReference>& reference,
                            const std::string& tag,
                            std::shared_ptr<IOperationProgress> progress) = 0;
};

// Decides how often and when an operation runs; the outcome is read from the operation.
class IOperationPolicy {
public:
    virtual ~IOperationPolicy() = default;

    virtual Runtime::Task<> RunOperationAsync(std::shared_ptr<IOperation> operation,
                                              Runtime::CancellationToken cancellationToken) = 0;
};

// Writers of a progress sink. Each field is written only when its value changes, in the order
// listed, so observers see one change per real change.
class AsyncOperationStateExtensions {
public:
    AsyncOperationStateExtensions() = delete;

    static void SetProgress(IOperationProgress& op, float progress);
    static void SetDownloadedSize(IOperationProgress& op, std::int64_t size);
    static void SetTotalSize(IOperationProgress& op, std::int64_t size);
    // Progress 0, both sizes 0, no exception, stage Downloading, status Running.
    static void StartDownloading(IOperationProgress& op);
    // Exception, stage Downloading, status.
    static void CompleteDownloading(IOperationProgress& op, OperationStatus status,
                                    std::exception_ptr exception);
    // Progress 0, no exception, stage Loading, status Running.
    static void StartLoading(IOperationProgress& op);
    static void CompleteLoading(IOperationProgress& op, OperationStatus status,
                                std::exception_ptr exception);
    static void StartUnloading(IOperationProgress& op);
    static void CompleteUnloading(IOperationProgress& op, OperationStatus status,
                                  std::exception_ptr exception);
};

RUNTIME_TYPE_NAME(IOperationProgress, "Loomwork.Addressable.IOperationProgress")
RUNTIME_TYPE_NAME(IOperationsFactory, "Loomwork.Addressable.IOperationsFactory")
RUNTIME_TYPE_NAME(IOperationPolicy, "Loomwork.Addressable.IOperationPolicy")

}  // namespace Loomwork::Addressable
