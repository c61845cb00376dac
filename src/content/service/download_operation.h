#pragma once

// The standard download operation and the factory that makes it. A run starts the content
// system's dependency download for the operation's key or keys, feeds the progress sink while it
// runs and ends Succeeded or Failed; a failed download, cancellation included, is a status, not
// an error. Only errors of the two hooks and of the sink escape a run. Each run starts afresh.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/service/operation_types.h"
#include "platform/content/async_operation_handle.h"
#include "platform/content/content_catalog.h"
#include "platform/content/content_key.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Loomwork::Addressable::Operations {

class DownloadOperation : public IOperation {
public:
    DownloadOperation(const Content::Key& key, std::string tag,
                      std::shared_ptr<IOperationProgress> progress);
    DownloadOperation(const std::string& key, std::string tag,
                      std::shared_ptr<IOperationProgress> progress);
    DownloadOperation(const Content::KeySequence& keys, std::string tag,
                      Content::MergeMode mergeMode, std::shared_ptr<IOperationProgress> progress);
    DownloadOperation(const std::shared_ptr<Content::AssetReference>& reference, std::string tag,
                      std::shared_ptr<IOperationProgress> progress);

    const std::string& Tag() const override { return _tag; }

    OperationStatus Status() const override { return _status; }

    const std::shared_ptr<IOperationProgress>& Progress() const override { return _progress; }

    std::exception_ptr Exception() const override { return _exception; }

    Runtime::Task<> RunAsync(Runtime::CancellationToken cancellationToken) override;

    // Bytes still missing for the operation's key or keys; the status is left alone.
    Runtime::Task<std::int64_t> GetDownloadSizeAsync(Runtime::CancellationToken cancellationToken);

protected:
    // Run before the download starts, and after it ended (status and exception final).
    virtual Runtime::Task<> OnStartAsync(Runtime::CancellationToken cancellationToken);
    virtual Runtime::Task<> OnCompleteAsync(Runtime::CancellationToken cancellationToken);

private:
    std::function<Content::AsyncOperationHandle()> _downloadDependenciesAsync;
    std::function<Runtime::Task<std::int64_t>(Runtime::CancellationToken)> _getDownloadSizeAsync;
    std::string _tag;
    OperationStatus _status = OperationStatus::None;
    std::shared_ptr<IOperationProgress> _progress;
    std::exception_ptr _exception;
};

// Makes a TOperation (a DownloadOperation or one derived from it) for each kind of key.
template <class TOperation>
class DownloadOperationsFactory : public IOperationsFactory {
public:
    std::shared_ptr<IOperation>
    CreateDownloadOperation(const Content::Key& key, const std::string& tag,
                            std::shared_ptr<IOperationProgress> progress) override {
        return std::make_shared<TOperation>(key, tag, std::move(progress));
    }

    std::shared_ptr<IOperation>
    CreateDownloadOperation(const std::string& key, const std::string& tag,
                            std::shared_ptr<IOperationProgress> progress) override {
        return std::make_shared<TOperation>(key, tag, std::move(progress));
    }

    std::shared_ptr<IOperation>
    CreateDownloadOperation(const Content::KeySequence& keys, const std::string& tag,
                            Content::MergeMode mergeMode,
                            std::shared_ptr<IOperationProgress> progress) override {
        return std::make_shared<TOperation>(keys, tag, mergeMode, std::move(progress));
    }

    std::shared_ptr<IOperation>
    CreateDownloadOperation(const std::shared_ptr<Content::AssetReference>& reference,
                            const std::string& tag,
                            std::shared_ptr<IOperationProgress> progress) override {
        return std::make_shared<TOperation>(reference, tag, std::move(progress));
    }
};

class DefaultOperationsFactory final : public DownloadOperationsFactory<DownloadOperation> {};

}  // namespace Loomwork::Addressable::Operations
