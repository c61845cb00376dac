// The availability queries of the content service: whether content is known, on the device, can
// be had now, and how many bytes it still needs.

#include <algorithm>
#include <utility>

#include "content/service/addressable_utils.h"
#include "content/service/common_addressable_service.h"
#include "platform/content/addressables.h"

namespace Loomwork::Addressable {

namespace {

// Routes the on-device and size questions through a few Core methods that hold the common checks,
// while the public overloads differ in key type and in the AddressableUtils call they hand over as
// a lambda. Positive on-device answers go into _downloadedAssetsCache and are later given without
// a new query. Reachability builds on the on-device answer and falls back to the network. Group
// forms first turn names into keys through _registry, label forms use the labels themselves as
// keys, and both then join the ordinary overloads. Existence questions search the key lists of the
// resource locators directly and bypass both cache and registry.
bool Listed(const std::string& key) {
    for (const Content::ResourceLocator& locator : Content::Addressables::ResourceLocators()) {
        if (std::find(locator.Keys.begin(), locator.Keys.end(), key) != locator.Keys.end()) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Only a key that holds a string can be found. When AsString() gives null, the answer is false
// without a search. _enabled is not consulted, so a disabled service that is ready still searches
// the locators.
bool CommonAddressableService::IsAssetExists(const Content::Key& key) {
    AssertServiceReady();
    const std::string* text = key.AsString();
    return text != nullptr && Listed(*text);
}

// A name that no locator lists gives false and no error. This differs from IsDownloaded, which the
// tests show throwing InvalidKeyException for the unknown key Level9, so this is the question to
// ask first about an uncertain name.
bool CommonAddressableService::IsAssetExists(const std::string& key) {
    AssertServiceReady();
    return Listed(key);
}

// Shared path of the synchronous IsDownloaded overloads. key names the cache entry, and
// isDownloaded asks the content system when the cache has no answer. Both must describe the same
// content, because a true answer to the query is stored under key and given to later callers who
// ask for that key.
bool CommonAddressableService::IsDownloadedCore(const Content::Key& key,
                                                const std::function<bool()>& isDownloaded) {
    AssertServiceReady();
    // A disabled service answers false even for content that is on the device, and it neither
    // reads nor fills the cache.
    if (!_enabled) {
        return false;
    }
    // A hit is answered without looking at the device again, so content removed after it was
    // recorded is still reported as downloaded.
    if (_downloadedAssetsCache->Contains(key)) {
        return true;
    }
    if (!IsDownloadedInternal(key, isDownloaded)) {
        return false;
    }
    // Only true is remembered. A false answer can change as soon as a download ends, and storing
    // it would hide the new content from later calls. If the query throws, this line is not
    // reached and nothing is added.
    _downloadedAssetsCache->Add(key);
    return true;
}

// The same steps as IsDownloadedCore, written as a coroutine. key, the query and the token are
// taken by value so that they live in the coroutine frame and remain valid across the co_await,
// when the caller's own objects may be gone.
Runtime::Task<bool> CommonAddressableService::IsDownloadedCoreAsync(
    Content::Key key,
    std::function<Runtime::Task<bool>(Runtime::CancellationToken)> isDownloadedAsync,
    Runtime::CancellationToken cancellationToken) {
    // Raised inside the coroutine, so the error is kept in the returned task and appears when that
    // task is awaited, not at the call.
    AssertServiceReady();
    if (!_enabled) {
        co_return false;
    }
    // A hit finishes without looking at the cancellation token, so even a token that is already
    // cancelled still gets true.
    if (_downloadedAssetsCache->Contains(key)) {
        co_return true;
    }
    // The query is moved because it is not used again, while key is passed without a move because
    // the cache needs it after the await.
    const bool downloaded =
        co_await IsDownloadedInternalAsync(key, std::move(isDownloadedAsync), cancellationToken);
    // Reached only when the query ended normally. A fault or a cancellation leaves through the
    // co_await and records nothing.
    if (downloaded) {
        _downloadedAssetsCache->Add(key);
    }
    co_return downloaded;
}

// Receives the on-device query already bound to its key and token, so one coroutine serves every
// key type. It makes no readiness check of its own: for an enabled service that is not ready, the
// error comes from the IsDownloadedAsync call behind isDownloadedAsync and ends up in this task.
Runtime::Task<bool> CommonAddressableService::IsReachableCoreAsync(
    std::function<Runtime::Task<bool>()> isDownloadedAsync) {
    // Disabled means unreachable, and this is settled before a query starts or the connection is
    // looked at.
    if (!_enabled) {
        co_return false;
    }
    // A named task: awaiting a temporary in the condition lost its error (g++ 12).
    Runtime::Task<bool> downloaded = isDownloadedAsync();
    // Content on the device counts as reachable even with no connection. An error from the query
    // goes on to whoever awaits this task and is not turned into false.
    if (co_await downloaded) {
        co_return true;
    }
    // The connection is looked at only now, after the query has ended, so the answer reflects the
    // network at this moment and not at the time of the call.
    co_return IsInternetReachable();
}

// Uses -1 to mark a disabled service, which is not the same as 0, the answer when there is nothing
// to fetch. For Level2 the tests see 3500 from an enabled service and -1 from a disabled one. Code
// that adds up sizes has to look for the negative value first, since 3500 + (-1) would pass for a
// plausible 3499.
std::int64_t CommonAddressableService::GetDownloadSizeCore(
    const std::function<std::int64_t()>& getDownloadSize) {
    AssertServiceReady();
    return _enabled ? getDownloadSize() : -1;
}

// Deliberately different in kind from IsDownloadedCoreAsync: this is a plain function, so the
// readiness error is thrown at the call and size is invoked before the return. The lambdas passed
// in capture their key by reference and depend on that. Turning this into a coroutine would
// require those captures, and the two reference parameters, to become copies.
Runtime::Task<std::int64_t> CommonAddressableService::GetDownloadSizeCoreAsync(
    const std::function<Runtime::Task<std::int64_t>(Runtime::CancellationToken)>& size,
    const Runtime::CancellationToken& cancellationToken) {
    AssertServiceReady();
    if (!_enabled) {
        // The task is complete from the start, so its result can be read without stepping a frame.
        return Runtime::Task<std::int64_t>::FromResult(-1);
    }
    // The query receives the token that EffectiveToken returns for the caller's token, not the
    // caller's token directly.
    return size(EffectiveToken(cancellationToken));
}

// The lambda borrows key because the answer is needed before this call returns. The separate
// Content::Key copy is the one offered to the cache.
bool CommonAddressableService::IsDownloaded(const Content::Key& key) {
    return IsDownloadedCore(Content::Key(key),
                            [&key] { return AddressableUtils::IsDownloaded(key); });
}

// The string is wrapped in a Content::Key for the cache, while the query gets the plain string.
// IsLabelDownloaded with one label ends here too, so equal texts share one cache entry whichever
// method asked.
bool CommonAddressableService::IsDownloaded(const std::string& key) {
    return IsDownloadedCore(Content::Key(key),
                            [&key] { return AddressableUtils::IsDownloaded(key); });
}

// The whole list is one cache entry, matched by the identity of the sequence and not by its
// contents. A hit needs the same KeySequence as before; an equal list that was built anew is
// queried again.
bool CommonAddressableService::IsDownloaded(const Content::KeySequence& keys) {
    return IsDownloadedCore(Content::Key(keys),
                            [&keys] { return AddressableUtils::IsDownloaded(keys); });
}

bool CommonAddressableService::IsDownloaded(
    const std::shared_ptr<Content::AssetReference>& reference) {
    return IsDownloadedCore(Content::Key(reference),
                            [&reference] { return AddressableUtils::IsDownloaded(reference); });
}

// The query may still be running after this method has returned, so the lambda owns a copy of key.
// The token is not captured: IsDownloadedCoreAsync carries it and the lambda receives one as its
// argument.
Runtime::Task<bool>
CommonAddressableService::IsDownloadedAsync(const Content::Key& key,
                                            Runtime::CancellationToken cancellationToken) {
    return IsDownloadedCoreAsync(
        Content::Key(key),
        [key](Runtime::CancellationToken token) {
            return AddressableUtils::IsDownloadedAsync(key, std::move(token));
        },
        std::move(cancellationToken));
}

// The text is copied twice, into the cache key and into the lambda, because the two have different
// lifetimes: the query uses one, and the other is needed again once the query has ended.
Runtime::Task<bool>
CommonAddressableService::IsDownloadedAsync(const std::string& key,
                                            Runtime::CancellationToken cancellationToken) {
    return IsDownloadedCoreAsync(
        Content::Key(key),
        [key](Runtime::CancellationToken token) {
            return AddressableUtils::IsDownloadedAsync(key, std::move(token));
        },
        std::move(cancellationToken));
}

// The lambda's own copy of the list lets callers pass a temporary, as the several-label form does
// with the result of MakeKeySequence.
Runtime::Task<bool>
CommonAddressableService::IsDownloadedAsync(const Content::KeySequence& keys,
                                            Runtime::CancellationToken cancellationToken) {
    return IsDownloadedCoreAsync(
        Content::Key(keys),
        [keys](Runtime::CancellationToken token) {
            return AddressableUtils::IsDownloadedAsync(keys, std::move(token));
        },
        std::move(cancellationToken));
}

// The captured shared_ptr shares ownership, so the reference object stays alive for the query even
// if the caller drops its own pointer meanwhile.
Runtime::Task<bool> CommonAddressableService::IsDownloadedAsync(
    const std::shared_ptr<Content::AssetReference>& reference,
    Runtime::CancellationToken cancellationToken) {
    return IsDownloadedCoreAsync(
        Content::Key(reference),
        [reference](Runtime::CancellationToken token) {
            return AddressableUtils::IsDownloadedAsync(reference, std::move(token));
        },
        std::move(cancellationToken));
}

// The order of the tests matters. _enabled comes first, so a disabled service answers false
// without the readiness check inside IsDownloaded. The network is asked only when the content is
// not on the device. An exception from IsDownloaded reaches the caller even when there is a
// connection.
bool CommonAddressableService::IsReachable(const Content::Key& key) {
    return _enabled && (IsDownloaded(key) || IsInternetReachable());
}

// While Level2 is not downloaded the answer follows the connection: the tests get false with no
// network and true over carrier data. After the download the connection no longer counts.
bool CommonAddressableService::IsReachable(const std::string& key) {
    return _enabled && (IsDownloaded(key) || IsInternetReachable());
}

bool CommonAddressableService::IsReachable(const Content::KeySequence& keys) {
    return _enabled && (IsDownloaded(keys) || IsInternetReachable());
}

bool CommonAddressableService::IsReachable(
    const std::shared_ptr<Content::AssetReference>& reference) {
    return _enabled && (IsDownloaded(reference) || IsInternetReachable());
}

// The lambda holds its own key and token because IsReachableCoreAsync keeps it in the coroutine
// frame after this method has returned. The service is captured as a plain this, which does not
// extend its life, so the service has to outlive the task.
Runtime::Task<bool>
CommonAddressableService::IsReachableAsync(const Content::Key& key,
                                           Runtime::CancellationToken cancellationToken) {
    return IsReachableCoreAsync(
        [this, key, cancellationToken] { return IsDownloadedAsync(key, cancellationToken); });
}

// A service that is not ready reports its error in the returned task, because the check sits
// inside a coroutine. GetDownloadSizeAsync throws the same error at the call, and the tests check
// both.
Runtime::Task<bool>
CommonAddressableService::IsReachableAsync(const std::string& key,
                                           Runtime::CancellationToken cancellationToken) {
    return IsReachableCoreAsync(
        [this, key, cancellationToken] { return IsDownloadedAsync(key, cancellationToken); });
}

// The captured list is handed down as the same sequence, so a list already recorded as downloaded
// can be answered from the cache.
Runtime::Task<bool>
CommonAddressableService::IsReachableAsync(const Content::KeySequence& keys,
                                           Runtime::CancellationToken cancellationToken) {
    return IsReachableCoreAsync(
        [this, keys, cancellationToken] { return IsDownloadedAsync(keys, cancellationToken); });
}

// Asks through IsDownloadedAsync and not AddressableUtils directly, so that a positive answer is
// also recorded in the cache.
Runtime::Task<bool> CommonAddressableService::IsReachableAsync(
    const std::shared_ptr<Content::AssetReference>& reference,
    Runtime::CancellationToken cancellationToken) {
    return IsReachableCoreAsync([this, reference, cancellationToken] {
        return IsDownloadedAsync(reference, cancellationToken);
    });
}

// Sizes are not cached here. An enabled service runs the query at each call, because the number of
// missing bytes changes as downloads finish.
std::int64_t CommonAddressableService::GetDownloadSize(const Content::Key& key) {
    return GetDownloadSizeCore([&key] { return AddressableUtils::GetDownloadSize(key); });
}

std::int64_t CommonAddressableService::GetDownloadSize(const std::string& key) {
    return GetDownloadSizeCore([&key] { return AddressableUtils::GetDownloadSize(key); });
}

// The list is measured as one request because keys can share data. In the tests Level2 needs 3500
// bytes at first and 3000 once Level3 is downloaded, so 500 of its bytes came with Level3. Adding
// up single sizes would count such bytes twice.
std::int64_t CommonAddressableService::GetDownloadSize(const Content::KeySequence& keys) {
    return GetDownloadSizeCore([&keys] { return AddressableUtils::GetDownloadSize(keys); });
}

std::int64_t CommonAddressableService::GetDownloadSize(
    const std::shared_ptr<Content::AssetReference>& reference) {
    return GetDownloadSizeCore(
        [&reference] { return AddressableUtils::GetDownloadSize(reference); });
}

// key is captured by reference, unlike in IsDownloadedAsync, because GetDownloadSizeCoreAsync
// calls the lambda before it returns and does not store it.
Runtime::Task<std::int64_t>
CommonAddressableService::GetDownloadSizeAsync(const Content::Key& key,
                                               Runtime::CancellationToken cancellationToken) {
    return GetDownloadSizeCoreAsync(
        [&key](Runtime::CancellationToken token) {
            return AddressableUtils::GetDownloadSizeAsync(key, std::move(token));
        },
        cancellationToken);
}

Runtime::Task<std::int64_t>
CommonAddressableService::GetDownloadSizeAsync(const std::string& key,
                                               Runtime::CancellationToken cancellationToken) {
    return GetDownloadSizeCoreAsync(
        [&key](Runtime::CancellationToken token) {
            return AddressableUtils::GetDownloadSizeAsync(key, std::move(token));
        },
        cancellationToken);
}

Runtime::Task<std::int64_t>
CommonAddressableService::GetDownloadSizeAsync(const Content::KeySequence& keys,
                                               Runtime::CancellationToken cancellationToken) {
    return GetDownloadSizeCoreAsync(
        [&keys](Runtime::CancellationToken token) {
            return AddressableUtils::GetDownloadSizeAsync(keys, std::move(token));
        },
        cancellationToken);
}

Runtime::Task<std::int64_t> CommonAddressableService::GetDownloadSizeAsync(
    const std::shared_ptr<Content::AssetReference>& reference,
    Runtime::CancellationToken cancellationToken) {
    return GetDownloadSizeCoreAsync(
        [&reference](Runtime::CancellationToken token) {
            return AddressableUtils::GetDownloadSizeAsync(reference, std::move(token));
        },
        cancellationToken);
}

// The registry is checked before the line that dereferences it, and also before the readiness and
// enabled checks inside IsDownloaded. A missing registry is therefore reported first, whatever
// state the service is in.
bool CommonAddressableService::IsGroupDownloaded(const std::string& group) {
    AssertRegistryExists();
    return IsDownloaded(_registry->GetGroupAssetKeys(group));
}

// The registry alone applies the label. IsDownloaded receives the chosen keys and knows nothing of
// the group or label they came from.
bool CommonAddressableService::IsGroupDownloaded(const std::string& group,
                                                 const std::string& label) {
    AssertRegistryExists();
    return IsDownloaded(_registry->GetGroupAssetKeys(group, label));
}

bool CommonAddressableService::IsGroupDownloaded(const std::string& group,
                                                 const std::vector<std::string>& labels) {
    AssertRegistryExists();
    return IsDownloaded(_registry->GetGroupAssetKeys(group, labels));
}

// All the groups are turned into keys by one registry call, so there is one answer for them
// together and not one per group.
bool CommonAddressableService::IsGroupDownloaded(const std::vector<std::string>& groups) {
    AssertRegistryExists();
    return IsDownloaded(_registry->GetGroupAssetKeys(groups));
}

bool CommonAddressableService::IsGroupDownloaded(const std::vector<std::string>& groups,
                                                 const std::string& label) {
    AssertRegistryExists();
    return IsDownloaded(_registry->GetGroupAssetKeys(groups, label));
}

bool CommonAddressableService::IsGroupDownloaded(const std::vector<std::string>& groups,
                                                 const std::vector<std::string>& labels) {
    AssertRegistryExists();
    return IsDownloaded(_registry->GetGroupAssetKeys(groups, labels));
}

// Not a coroutine, so errors arrive in two places: a missing registry is thrown at the call, while
// a service that is not ready is reported by the returned task.
Runtime::Task<bool>
CommonAddressableService::IsGroupDownloadedAsync(const std::string& group,
                                                 Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return IsDownloadedAsync(_registry->GetGroupAssetKeys(group), std::move(cancellationToken));
}

Runtime::Task<bool>
CommonAddressableService::IsGroupDownloadedAsync(const std::string& group, const std::string& label,
                                                 Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return IsDownloadedAsync(_registry->GetGroupAssetKeys(group, label),
                             std::move(cancellationToken));
}

// The keys are looked up before the task is made, so the group and label strings are not needed
// while it runs.
Runtime::Task<bool>
CommonAddressableService::IsGroupDownloadedAsync(const std::string& group,
                                                 const std::vector<std::string>& labels,
                                                 Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return IsDownloadedAsync(_registry->GetGroupAssetKeys(group, labels),
                             std::move(cancellationToken));
}

Runtime::Task<bool>
CommonAddressableService::IsGroupDownloadedAsync(const std::vector<std::string>& groups,
                                                 Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return IsDownloadedAsync(_registry->GetGroupAssetKeys(groups), std::move(cancellationToken));
}

Runtime::Task<bool>
CommonAddressableService::IsGroupDownloadedAsync(const std::vector<std::string>& groups,
                                                 const std::string& label,
                                                 Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return IsDownloadedAsync(_registry->GetGroupAssetKeys(groups, label),
                             std::move(cancellationToken));
}

Runtime::Task<bool>
CommonAddressableService::IsGroupDownloadedAsync(const std::vector<std::string>& groups,
                                                 const std::vector<std::string>& labels,
                                                 Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return IsDownloadedAsync(_registry->GetGroupAssetKeys(groups, labels),
                             std::move(cancellationToken));
}

// Here _enabled is tested before the registry, the opposite of IsGroupDownloaded. A disabled
// service can thus answer false even where no registry exists, and the tests ask for Islands in
// exactly that state.
bool CommonAddressableService::IsGroupReachable(const std::string& group) {
    if (!_enabled) {
        return false;
    }
    AssertRegistryExists();
    return IsReachable(_registry->GetGroupAssetKeys(group));
}

bool CommonAddressableService::IsGroupReachable(const std::string& group,
                                                const std::string& label) {
    if (!_enabled) {
        return false;
    }
    AssertRegistryExists();
    return IsReachable(_registry->GetGroupAssetKeys(group, label));
}

bool CommonAddressableService::IsGroupReachable(const std::string& group,
                                                const std::vector<std::string>& labels) {
    if (!_enabled) {
        return false;
    }
    AssertRegistryExists();
    return IsReachable(_registry->GetGroupAssetKeys(group, labels));
}

bool CommonAddressableService::IsGroupReachable(const std::vector<std::string>& groups) {
    if (!_enabled) {
        return false;
    }
    AssertRegistryExists();
    return IsReachable(_registry->GetGroupAssetKeys(groups));
}

bool CommonAddressableService::IsGroupReachable(const std::vector<std::string>& groups,
                                                const std::string& label) {
    if (!_enabled) {
        return false;
    }
    AssertRegistryExists();
    return IsReachable(_registry->GetGroupAssetKeys(groups, label));
}

bool CommonAddressableService::IsGroupReachable(const std::vector<std::string>& groups,
                                                const std::vector<std::string>& labels) {
    if (!_enabled) {
        return false;
    }
    AssertRegistryExists();
    return IsReachable(_registry->GetGroupAssetKeys(groups, labels));
}

// The disabled answer is a completed task and needs no registry. With the service enabled, a
// missing registry is thrown at the call and not stored in the task.
Runtime::Task<bool>
CommonAddressableService::IsGroupReachableAsync(const std::string& group,
                                                Runtime::CancellationToken cancellationToken) {
    if (!_enabled) {
        return Runtime::Task<bool>::FromResult(false);
    }
    AssertRegistryExists();
    return IsReachableAsync(_registry->GetGroupAssetKeys(group), std::move(cancellationToken));
}

Runtime::Task<bool>
CommonAddressableService::IsGroupReachableAsync(const std::string& group, const std::string& label,
                                                Runtime::CancellationToken cancellationToken) {
    if (!_enabled) {
        return Runtime::Task<bool>::FromResult(false);
    }
    AssertRegistryExists();
    return IsReachableAsync(_registry->GetGroupAssetKeys(group, label),
                            std::move(cancellationToken));
}

Runtime::Task<bool>
CommonAddressableService::IsGroupReachableAsync(const std::string& group,
                                                const std::vector<std::string>& labels,
                                                Runtime::CancellationToken cancellationToken) {
    if (!_enabled) {
        return Runtime::Task<bool>::FromResult(false);
    }
    AssertRegistryExists();
    return IsReachableAsync(_registry->GetGroupAssetKeys(group, labels),
                            std::move(cancellationToken));
}

Runtime::Task<bool>
CommonAddressableService::IsGroupReachableAsync(const std::vector<std::string>& groups,
                                                Runtime::CancellationToken cancellationToken) {
    if (!_enabled) {
        return Runtime::Task<bool>::FromResult(false);
    }
    AssertRegistryExists();
    return IsReachableAsync(_registry->GetGroupAssetKeys(groups), std::move(cancellationToken));
}

Runtime::Task<bool>
CommonAddressableService::IsGroupReachableAsync(const std::vector<std::string>& groups,
                                                const std::string& label,
                                                Runtime::CancellationToken cancellationToken) {
    if (!_enabled) {
        return Runtime::Task<bool>::FromResult(false);
    }
    AssertRegistryExists();
    return IsReachableAsync(_registry->GetGroupAssetKeys(groups, label),
                            std::move(cancellationToken));
}

Runtime::Task<bool>
CommonAddressableService::IsGroupReachableAsync(const std::vector<std::string>& groups,
                                                const std::vector<std::string>& labels,
                                                Runtime::CancellationToken cancellationToken) {
    if (!_enabled) {
        return Runtime::Task<bool>::FromResult(false);
    }
    AssertRegistryExists();
    return IsReachableAsync(_registry->GetGroupAssetKeys(groups, labels),
                            std::move(cancellationToken));
}

// An unknown group is not an error: the tests get 0 for the name Nowhere. A disabled service gives
// -1, but only if the registry exists, since that check comes first.
std::int64_t CommonAddressableService::GetGroupDownloadSize(const std::string& group) {
    AssertRegistryExists();
    return GetDownloadSize(_registry->GetGroupAssetKeys(group));
}

std::int64_t CommonAddressableService::GetGroupDownloadSize(const std::string& group,
                                                            const std::string& label) {
    AssertRegistryExists();
    return GetDownloadSize(_registry->GetGroupAssetKeys(group, label));
}

std::int64_t
CommonAddressableService::GetGroupDownloadSize(const std::string& group,
                                               const std::vector<std::string>& labels) {
    AssertRegistryExists();
    return GetDownloadSize(_registry->GetGroupAssetKeys(group, labels));
}

std::int64_t
CommonAddressableService::GetGroupDownloadSize(const std::vector<std::string>& groups) {
    AssertRegistryExists();
    return GetDownloadSize(_registry->GetGroupAssetKeys(groups));
}

std::int64_t CommonAddressableService::GetGroupDownloadSize(const std::vector<std::string>& groups,
                                                            const std::string& label) {
    AssertRegistryExists();
    return GetDownloadSize(_registry->GetGroupAssetKeys(groups, label));
}

std::int64_t
CommonAddressableService::GetGroupDownloadSize(const std::vector<std::string>& groups,
                                               const std::vector<std::string>& labels) {
    AssertRegistryExists();
    return GetDownloadSize(_registry->GetGroupAssetKeys(groups, labels));
}

// Both a missing registry and a service that is not ready are thrown at the call, because no
// coroutine lies between this method and those checks. The on-device group forms report the second
// one through their task.
Runtime::Task<std::int64_t>
CommonAddressableService::GetGroupDownloadSizeAsync(const std::string& group,
                                                    Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return GetDownloadSizeAsync(_registry->GetGroupAssetKeys(group), std::move(cancellationToken));
}

Runtime::Task<std::int64_t>
CommonAddressableService::GetGroupDownloadSizeAsync(const std::string& group,
                                                    const std::string& label,
                                                    Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return GetDownloadSizeAsync(_registry->GetGroupAssetKeys(group, label),
                                std::move(cancellationToken));
}

Runtime::Task<std::int64_t>
CommonAddressableService::GetGroupDownloadSizeAsync(const std::string& group,
                                                    const std::vector<std::string>& labels,
                                                    Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return GetDownloadSizeAsync(_registry->GetGroupAssetKeys(group, labels),
                                std::move(cancellationToken));
}

Runtime::Task<std::int64_t>
CommonAddressableService::GetGroupDownloadSizeAsync(const std::vector<std::string>& groups,
                                                    Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return GetDownloadSizeAsync(_registry->GetGroupAssetKeys(groups), std::move(cancellationToken));
}

Runtime::Task<std::int64_t>
CommonAddressableService::GetGroupDownloadSizeAsync(const std::vector<std::string>& groups,
                                                    const std::string& label,
                                                    Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return GetDownloadSizeAsync(_registry->GetGroupAssetKeys(groups, label),
                                std::move(cancellationToken));
}

Runtime::Task<std::int64_t>
CommonAddressableService::GetGroupDownloadSizeAsync(const std::vector<std::string>& groups,
                                                    const std::vector<std::string>& labels,
                                                    Runtime::CancellationToken cancellationToken) {
    AssertRegistryExists();
    return GetDownloadSizeAsync(_registry->GetGroupAssetKeys(groups, labels),
                                std::move(cancellationToken));
}

// A label is asked as an ordinary string key, so no registry is needed.
bool CommonAddressableService::IsLabelDownloaded(const std::string& label) {
    return IsDownloaded(label);
}

// MakeKeySequence builds a new list for each call, and the cache matches lists by identity. An
// enabled service therefore asks the content system again each time, while the form for one label
// can be answered from the cache.
bool CommonAddressableService::IsLabelDownloaded(const std::vector<std::string>& labels) {
    return IsDownloaded(Content::MakeKeySequence(labels));
}

Runtime::Task<bool>
CommonAddressableService::IsLabelDownloadedAsync(const std::string& label,
                                                 Runtime::CancellationToken cancellationToken) {
    return IsDownloadedAsync(label, std::move(cancellationToken));
}

// The new list is a temporary that ends with this statement. By then IsDownloadedAsync has put
// copies of it into the cache key and the lambda.
Runtime::Task<bool>
CommonAddressableService::IsLabelDownloadedAsync(const std::vector<std::string>& labels,
                                                 Runtime::CancellationToken cancellationToken) {
    return IsDownloadedAsync(Content::MakeKeySequence(labels), std::move(cancellationToken));
}

// Needs no registry check, unlike IsGroupReachable; a disabled service still gives false because
// IsReachable looks at _enabled itself.
bool CommonAddressableService::IsLabelReachable(const std::string& label) {
    return IsReachable(label);
}

bool CommonAddressableService::IsLabelReachable(const std::vector<std::string>& labels) {
    return IsReachable(Content::MakeKeySequence(labels));
}

Runtime::Task<bool>
CommonAddressableService::IsLabelReachableAsync(const std::string& label,
                                                Runtime::CancellationToken cancellationToken) {
    return IsReachableAsync(label, std::move(cancellationToken));
}

Runtime::Task<bool>
CommonAddressableService::IsLabelReachableAsync(const std::vector<std::string>& labels,
                                                Runtime::CancellationToken cancellationToken) {
    return IsReachableAsync(Content::MakeKeySequence(labels), std::move(cancellationToken));
}

// The special values keep their meaning from GetDownloadSizeCore: -1 for a disabled service, 0 for
// nothing to fetch.
std::int64_t CommonAddressableService::GetLabelDownloadSize(const std::string& label) {
    return GetDownloadSize(label);
}

std::int64_t
CommonAddressableService::GetLabelDownloadSize(const std::vector<std::string>& labels) {
    return GetDownloadSize(Content::MakeKeySequence(labels));
}

Runtime::Task<std::int64_t>
CommonAddressableService::GetLabelDownloadSizeAsync(const std::string& label,
                                                    Runtime::CancellationToken cancellationToken) {
    return GetDownloadSizeAsync(label, std::move(cancellationToken));
}

// The list made here is only referred to by the lambda in GetDownloadSizeAsync. That lambda is
// called before this statement ends and the temporary is destroyed.
Runtime::Task<std::int64_t>
CommonAddressableService::GetLabelDownloadSizeAsync(const std::vector<std::string>& labels,
                                                    Runtime::CancellationToken cancellationToken) {
    return GetDownloadSizeAsync(Content::MakeKeySequence(labels), std::move(cancellationToken));
}

}  // namespace Loomwork::Addressable
