// The downloads of the content service: the failing form (DownloadAsync and its group and label
// forms: the task fails with the download's error) and the trying form (TryDownloadAsync: true
// or false). Both refuse work before the service is ready, enabled and initialised.

#include <utility>

#include "content/service/addressable_utils.h"
#include "content/service/asset_not_available_exception.h"
#include "content/service/common_addressable_service.h"

namespace Loomwork::Addressable {

// Every download of the service ends up here; the public forms only choose the cache key, the
// factory call and whether a failure throws. It is a coroutine with by-value parameters, so they
// live on in its frame across the await, while the callers' references may be gone by then.
// throwExceptions covers the transfer only: the guards and createOperation run outside the try
// block, so their exceptions fail the task in the trying form too, instead of giving false.
Runtime::Task<bool> CommonAddressableService::DownloadAsync(
    Content::Key cacheKey, bool throwExceptions,
    std::function<std::shared_ptr<IOperation>()> createOperation,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken cancellationToken) {
    // The guards come first: the factory is set only at start-up.
    AssertServiceReady();
    AssertServiceEnabled();
    AssertAddressableInitialized();
    std::shared_ptr<IOperation> operation = createOperation();
    // A null policy means the service's default one, so DownloadInternalAsync is handed whatever
    // _defaultPolicy holds rather than the caller's null.
    if (policy == nullptr) {
        policy = _defaultPolicy;
    }
    // Stays null when the transfer returns without success and the operation names no cause; the
    // code after the try block relies on that to tell the two cases apart.
    std::exception_ptr error;
    try {
        co_await DownloadInternalAsync(operation, policy, &AddressableUtils::RunOperationAsync,
                                       cancellationToken);
        // DownloadInternalAsync returning normally is not proof of success, so the operation's own
        // status decides. Only this path records the key as downloaded and yields true.
        if (operation->Status() == OperationStatus::Succeeded) {
            _downloadedAssetsCache->Add(cacheKey);
            co_return true;
        }
        // A failure reported through the status rather than thrown: the operation's exception,
        // possibly null, becomes the error. The progress is not touched on this path.
        error = operation->Exception();
    } catch (...) {
        // Catches whatever the transfer throws, a cancellation included, so a trying download
        // cancelled in mid-transfer ends as false and not as a cancelled task.
        error = std::current_exception();
        // The transfer may have thrown before anything was reported, which would leave a watcher
        // of the progress with no outcome. Only gaps are filled: an exception already set stays,
        // and the status becomes Failed only from None. An operation without a progress skips
        // this.
        if (const std::shared_ptr<IOperationProgress>& progress = operation->Progress()) {
            if (progress->Exception() == nullptr) {
                progress->SetException(error);
            }
            if (progress->Status() == OperationStatus::None) {
                progress->SetStatus(OperationStatus::Failed);
            }
        }
    }
    // The trying form stops here. After a throw, the cause can still be read from the operation's
    // progress, if there is one.
    if (!throwExceptions) {
        co_return false;
    }
    // A download that failed without a cause is still a failure.
    if (error == nullptr) {
        // Rethrowing a null exception_ptr is undefined behaviour, so a cause that names the key is
        // made up first.
        error = std::make_exception_ptr(AssetNotAvailableException("Download failed.", cacheKey));
    }
    std::rethrow_exception(error);
}

// Common end of the group forms, for the keys the registry found; keys must not be null. A group
// of one string key, say {"Chest"}, is downloaded as the plain string and so enters the cache as
// "Chest". Two or more keys, none at all, or a single key that is not a string go on as a sequence
// merged by union and are cached under the sequence as a whole.
Runtime::Task<> CommonAddressableService::DownloadGroupInternalAsync(
    const Content::KeySequence& keys, const std::string& tag,
    std::shared_ptr<IOperationProgress> progress, std::shared_ptr<IOperationPolicy> policy,
    Runtime::CancellationToken cancellationToken) {
    // The size is tested first because front() on an empty sequence is undefined. AsString() gives
    // null for a key that holds no string, and the next line dereferences it.
    if (keys->size() == 1 && keys->front().AsString() != nullptr) {
        return DownloadAsync(*keys->front().AsString(), tag, std::move(progress), std::move(policy),
                             std::move(cancellationToken));
    }
    return DownloadAsync(keys, Content::MergeMode::Union, tag, std::move(progress),
                         std::move(policy), std::move(cancellationToken));
}

Runtime::Task<> CommonAddressableService::DownloadAsync(
    const Content::Key& key, const std::string& tag, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken cancellationToken) {
    // The bool in second place selects the private coroutine at the top of the file, not one of
    // the public overloads. Its Task<bool> is returned as a plain Task<>: with true passed, a
    // failure throws, so the value would carry nothing.
    return DownloadAsync(
        key, true,
        [factory = _operationsFactory, key, tag, progress] {
            return factory->CreateDownloadOperation(key, tag, progress);
        },
        std::move(policy), std::move(cancellationToken));
}

Runtime::Task<> CommonAddressableService::DownloadAsync(
    const std::string& key, const std::string& tag, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken cancellationToken) {
    // The string is wrapped as a Content::Key for the cache and the error text, while the factory
    // still gets the raw string and so its string overload.
    return DownloadAsync(
        Content::Key(key), true,
        [factory = _operationsFactory, key, tag, progress] {
            return factory->CreateDownloadOperation(key, tag, progress);
        },
        std::move(policy), std::move(cancellationToken));
}

Runtime::Task<> CommonAddressableService::DownloadAsync(
    const Content::KeySequence& keys, Content::MergeMode mergeMode, const std::string& tag,
    std::shared_ptr<IOperationProgress> progress, std::shared_ptr<IOperationPolicy> policy,
    Runtime::CancellationToken cancellationToken) {
    // The whole sequence forms one cache key, so a success is recorded for the set and not for its
    // members one by one.
    return DownloadAsync(
        Content::Key(keys), true,
        [factory = _operationsFactory, keys, mergeMode, tag, progress] {
            return factory->CreateDownloadOperation(keys, tag, mergeMode, progress);
        },
        std::move(policy), std::move(cancellationToken));
}

Runtime::Task<> CommonAddressableService::DownloadAsync(
    const std::shared_ptr<Content::AssetReference>& reference, const std::string& tag,
    std::shared_ptr<IOperationProgress> progress, std::shared_ptr<IOperationPolicy> policy,
    Runtime::CancellationToken cancellationToken) {
    return DownloadAsync(
        Content::Key(reference), true,
        [factory = _operationsFactory, reference, tag, progress] {
            return factory->CreateDownloadOperation(reference, tag, progress);
        },
        std::move(policy), std::move(cancellationToken));
}

// The trying forms differ from the failing ones by the false they pass: a failed transfer gives
// false. A service that is not ready, not enabled or not initialised still fails the task, so
// callers must be prepared for both.
Runtime::Task<bool> CommonAddressableService::TryDownloadAsync(
    const Content::Key& key, const std::string& tag, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken cancellationToken) {
    return DownloadAsync(
        key, false,
        [factory = _operationsFactory, key, tag, progress] {
            return factory->CreateDownloadOperation(key, tag, progress);
        },
        std::move(policy), std::move(cancellationToken));
}

Runtime::Task<bool> CommonAddressableService::TryDownloadAsync(
    const std::string& key, const std::string& tag, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken cancellationToken) {
    return DownloadAsync(
        Content::Key(key), false,
        [factory = _operationsFactory, key, tag, progress] {
            return factory->CreateDownloadOperation(key, tag, progress);
        },
        std::move(policy), std::move(cancellationToken));
}

Runtime::Task<bool>
CommonAddressableService::TryDownloadAsync(const Content::KeySequence& keys, const std::string& tag,
                                           std::shared_ptr<IOperationProgress> progress,
                                           std::shared_ptr<IOperationPolicy> policy,
                                           Runtime::CancellationToken cancellationToken) {
    // One answer for the whole set: false says that the set did not succeed, not which key was at
    // fault.
    return DownloadAsync(
        Content::Key(keys), false,
        [factory = _operationsFactory, keys, tag, progress] {
            return factory->CreateDownloadOperation(Content::Key(keys), tag, progress);
        },
        std::move(policy), std::move(cancellationToken));
}

Runtime::Task<bool> CommonAddressableService::TryDownloadAsync(
    const std::shared_ptr<Content::AssetReference>& reference, const std::string& tag,
    std::shared_ptr<IOperationProgress> progress, std::shared_ptr<IOperationPolicy> policy,
    Runtime::CancellationToken cancellationToken) {
    // The lambda shares ownership of the reference, which keeps it alive until the operation has
    // been created.
    return DownloadAsync(
        Content::Key(reference), false,
        [factory = _operationsFactory, reference, tag, progress] {
            return factory->CreateDownloadOperation(reference, tag, progress);
        },
        std::move(policy), std::move(cancellationToken));
}

Runtime::Task<> CommonAddressableService::DownloadGroupAsync(
    const std::string& group, const std::string& tag, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken cancellationToken) {
    // The registry is dereferenced on the next line, so this check has to come first. This is a
    // plain function and not a coroutine: an exception from here or from the key lookup leaves the
    // call itself, whereas the guards of the download end up in the returned task.
    AssertRegistryExists();
    return DownloadGroupInternalAsync(_registry->GetGroupAssetKeys(group), tag, std::move(progress),
                                      std::move(policy), std::move(cancellationToken));
}

// Mind the order of the strings: the second is the label here but the tag in the form without
// labels.
Runtime::Task<> CommonAddressableService::DownloadGroupAsync(
    const std::string& group, const std::string& label, const std::string& tag,
    std::shared_ptr<IOperationProgress> progress, std::shared_ptr<IOperationPolicy> policy,
    Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return DownloadGroupInternalAsync(_registry->GetGroupAssetKeys(group, label), tag,
                                      std::move(progress), std::move(policy),
                                      std::move(cancellationToken));
}

Runtime::Task<> CommonAddressableService::DownloadGroupAsync(
    const std::string& group, const std::vector<std::string>& labels, const std::string& tag,
    std::shared_ptr<IOperationProgress> progress, std::shared_ptr<IOperationPolicy> policy,
    Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return DownloadGroupInternalAsync(_registry->GetGroupAssetKeys(group, labels), tag,
                                      std::move(progress), std::move(policy),
                                      std::move(cancellationToken));
}

// The lookup covers all the groups in one call, so their keys travel as one download with one
// progress and one result.
Runtime::Task<> CommonAddressableService::DownloadGroupAsync(
    const std::vector<std::string>& groups, const std::string& tag,
    std::shared_ptr<IOperationProgress> progress, std::shared_ptr<IOperationPolicy> policy,
    Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return DownloadGroupInternalAsync(_registry->GetGroupAssetKeys(groups), tag,
                                      std::move(progress), std::move(policy),
                                      std::move(cancellationToken));
}

Runtime::Task<> CommonAddressableService::DownloadGroupAsync(
    const std::vector<std::string>& groups, const std::string& label, const std::string& tag,
    std::shared_ptr<IOperationProgress> progress, std::shared_ptr<IOperationPolicy> policy,
    Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return DownloadGroupInternalAsync(_registry->GetGroupAssetKeys(groups, label), tag,
                                      std::move(progress), std::move(policy),
                                      std::move(cancellationToken));
}

Runtime::Task<> CommonAddressableService::DownloadGroupAsync(
    const std::vector<std::string>& groups, const std::vector<std::string>& labels,
    const std::string& tag, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return DownloadGroupInternalAsync(_registry->GetGroupAssetKeys(groups, labels), tag,
                                      std::move(progress), std::move(policy),
                                      std::move(cancellationToken));
}

Runtime::Task<> CommonAddressableService::DownloadLabelAsync(
    const std::string& label, const std::string& tag, std::shared_ptr<IOperationProgress> progress,
    std::shared_ptr<IOperationPolicy> policy, Runtime::CancellationToken cancellationToken) {
    // A label is handed over as an ordinary string key, so no registry is needed and the success
    // is cached under the label's text.
    return DownloadAsync(label, tag, std::move(progress), std::move(policy),
                         std::move(cancellationToken));
}

Runtime::Task<> CommonAddressableService::DownloadLabelAsync(
    const std::vector<std::string>& labels, const std::string& tag,
    std::shared_ptr<IOperationProgress> progress, std::shared_ptr<IOperationPolicy> policy,
    Runtime::CancellationToken cancellationToken) {
    // The labels become a single key that holds a sequence, which selects the Content::Key form.
    // No merge mode is passed along, unlike in the group forms, which ask for a union.
    return DownloadAsync(Content::Key(Content::MakeKeySequence(labels)), tag, std::move(progress),
                         std::move(policy), std::move(cancellationToken));
}

}  // namespace Loomwork::Addressable
