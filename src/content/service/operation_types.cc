/*
 * Takes a progress object through the start and the end of a download, load or unload. The public
 * helpers choose the stage and share Start and Complete; each field is compared first, so its
 * setter runs only when the value changes.
 */
#include "content/service/operation_types.h"

namespace Loomwork::Addressable {

namespace {

// Clears what an earlier run left, such as its exception, before the status turns to Running;
// whoever reacts to the status then finds the other fields ready.
void Start(IOperationProgress& op, OperationStage stage) {
    AsyncOperationStateExtensions::SetProgress(op, 0);
    if (op.Exception() != nullptr) {
        op.SetException(nullptr);
    }
    if (op.Stage() != stage) {
        op.SetStage(stage);
    }
    if (op.Status() != OperationStatus::Running) {
        op.SetStatus(OperationStatus::Running);
    }
}

// Status again comes last, so the exception and stage are in place when it changes. Progress and
// sizes stay as the operation left them. Exceptions compare by identity: two pointers are equal
// when they refer to the same exception object.
void Complete(IOperationProgress& op, OperationStage stage, OperationStatus status,
              std::exception_ptr exception) {
    if (op.Exception() != exception) {
        op.SetException(std::move(exception));
    }
    if (op.Stage() != stage) {
        op.SetStage(stage);
    }
    if (op.Status() != status) {
        op.SetStatus(status);
    }
}

}  // namespace

void AsyncOperationStateExtensions::SetProgress(IOperationProgress& op, float progress) {
    if (op.Progress() != progress) {
        op.SetProgress(progress);
    }
}

void AsyncOperationStateExtensions::SetDownloadedSize(IOperationProgress& op, std::int64_t size) {
    if (op.DownloadedSize() != size) {
        op.SetDownloadedSize(size);
    }
}

void AsyncOperationStateExtensions::SetTotalSize(IOperationProgress& op, std::int64_t size) {
    if (op.TotalSize() != size) {
        op.SetTotalSize(size);
    }
}

// Only this start resets the sizes: a load that follows on the same object begins at progress 0
// but keeps the figures of its download.
void AsyncOperationStateExtensions::StartDownloading(IOperationProgress& op) {
    SetProgress(op, 0);
    SetDownloadedSize(op, 0);
    SetTotalSize(op, 0);
    Start(op, OperationStage::Downloading);
}

void AsyncOperationStateExtensions::CompleteDownloading(IOperationProgress& op,
                                                        OperationStatus status,
                                                        std::exception_ptr exception) {
    Complete(op, OperationStage::Downloading, status, std::move(exception));
}

void AsyncOperationStateExtensions::StartLoading(IOperationProgress& op) {
    Start(op, OperationStage::Loading);
}

void AsyncOperationStateExtensions::CompleteLoading(IOperationProgress& op, OperationStatus status,
                                                    std::exception_ptr exception) {
    Complete(op, OperationStage::Loading, status, std::move(exception));
}

void AsyncOperationStateExtensions::StartUnloading(IOperationProgress& op) {
    Start(op, OperationStage::Unloading);
}

void AsyncOperationStateExtensions::CompleteUnloading(IOperationProgress& op,
                                                      OperationStatus status,
                                                      std::exception_ptr exception) {
    Complete(op, OperationStage::Unloading, status, std::move(exception));
}

RUNTIME_ENUM_MEMBERS(OperationStatus, None, Running, Succeeded, Failed)

RUNTIME_ENUM_MEMBERS(OperationStage, None, Downloading, Loading, Unloading)

}  // namespace Loomwork::Addressable
