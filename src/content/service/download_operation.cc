/*
 * Wraps a dependency download as an operation that can be run repeatedly. The constructors turn
 * the different kinds of key into two closures, one that starts the download and one that asks for
 * its size, so the rest of the code no longer depends on the key type. A run goes through the
 * start hook, the download, the release of its handle and the completion hook, and reports the end
 * to the sink last.
 */
#include "content/service/download_operation.h"

#include <utility>

#include "content/service/addressable_utils.h"
#include "platform/content/addressables.h"

namespace Loomwork::Addressable::Operations {

namespace {

using Content::Addressables;

}  // namespace

DownloadOperation::DownloadOperation(const Content::Key& key, std::string tag,
                                     std::shared_ptr<IOperationProgress> progress)
    : _downloadDependenciesAsync(
        [key] { return Addressables::DownloadDependenciesAsync(key, false); })
    , _getDownloadSizeAsync([key](Runtime::CancellationToken token) {
        return AddressableUtils::GetDownloadSizeAsync(key, std::move(token));
    })
    , _tag(std::move(tag))
    , _progress(std::move(progress)) {}

DownloadOperation::DownloadOperation(const std::string& key, std::string tag,
                                     std::shared_ptr<IOperationProgress> progress)
    : _downloadDependenciesAsync(
        [key] { return Addressables::DownloadDependenciesAsync(Content::Key(key), false); })
    , _getDownloadSizeAsync([key](Runtime::CancellationToken token) {
        return AddressableUtils::GetDownloadSizeAsync(key, std::move(token));
    })
    , _tag(std::move(tag))
    , _progress(std::move(progress)) {}

DownloadOperation::DownloadOperation(const Content::KeySequence& keys, std::string tag,
                                     Content::MergeMode mergeMode,
                                     std::shared_ptr<IOperationProgress> progress)
    : _downloadDependenciesAsync([keys, mergeMode] {
        // A null sequence becomes an empty list here, when the run starts; the size query passes
        // the null on unchanged.
        return Addressables::DownloadDependenciesAsync(
            keys == nullptr ? std::vector<Content::Key>{} : *keys, mergeMode, false);
    })
    , _getDownloadSizeAsync([keys](Runtime::CancellationToken token) {
        return AddressableUtils::GetDownloadSizeAsync(keys, std::move(token));
    })
    , _tag(std::move(tag))
    , _progress(std::move(progress)) {}

DownloadOperation::DownloadOperation(const std::shared_ptr<Content::AssetReference>& reference,
                                     std::string tag, std::shared_ptr<IOperationProgress> progress)
    : _downloadDependenciesAsync([reference] {
        return Addressables::DownloadDependenciesAsync(Content::Key(reference), false);
    })
    , _getDownloadSizeAsync([reference](Runtime::CancellationToken token) {
        return AddressableUtils::GetDownloadSizeAsync(reference, std::move(token));
    })
    , _tag(std::move(tag))
    , _progress(std::move(progress)) {}

Runtime::Task<> DownloadOperation::RunAsync(Runtime::CancellationToken cancellationToken) {
    // Cleared because the success path sets only the status; an error from an earlier run would
    // otherwise remain beside Succeeded.
    _exception = nullptr;
    _status = OperationStatus::Running;
    if (_progress != nullptr) {
        AsyncOperationStateExtensions::StartDownloading(*_progress);
    }
    // Awaited outside the try, so an error from the hook leaves the run before any download is
    // started.
    co_await OnStartAsync(cancellationToken);
    // Declared outside the try so that the release below can reach it after a success, a failure
    // or a throw.
    Content::AsyncOperationHandle handle;
    try {
        handle = _downloadDependenciesAsync();
        co_await AddressableUtils::WaitForDownloadCompleteAsync(handle, _progress, false,
                                                                cancellationToken);
        // A download can fail without throwing. Its exception may be null, so callers should judge
        // by the status and not by the exception.
        if (handle.Status() == Content::AsyncOperationStatus::Failed) {
            _status = OperationStatus::Failed;
            _exception = handle.OperationException();
        } else {
            _status = OperationStatus::Succeeded;
        }
    } catch (...) {
        // A cancelled wait arrives here too. The handler only records the error, because C++ does
        // not allow co_await inside a catch block.
        _exception = std::current_exception();
        _status = OperationStatus::Failed;
    }
    // The handle is still the default one if starting the download threw, and then there is
    // nothing to release.
    if (handle.IsValid()) {
        AddressableUtils::ReleaseOperationHandle(handle, false);
    }
    co_await OnCompleteAsync(cancellationToken);
    if (_progress != nullptr) {
        // The sink hears of the end after the completion hook, so a derived class finishes its own
        // work before observers see the final status.
        AsyncOperationStateExtensions::CompleteDownloading(*_progress, _status, _exception);
    }
}

Runtime::Task<std::int64_t>
DownloadOperation::GetDownloadSizeAsync(Runtime::CancellationToken cancellationToken) {
    return _getDownloadSizeAsync(std::move(cancellationToken));
}

Runtime::Task<> DownloadOperation::OnStartAsync(Runtime::CancellationToken) {
    // The default hooks hand back a finished task, so they add no work to a run.
    return Runtime::Task<>::CompletedTask();
}

Runtime::Task<> DownloadOperation::OnCompleteAsync(Runtime::CancellationToken) {
    return Runtime::Task<>::CompletedTask();
}

}  // namespace Loomwork::Addressable::Operations
