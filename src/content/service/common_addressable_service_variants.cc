/*
 * Runs the content service's downloads in two ways: the runtime class forwards straight to the
 * given download function, while the dev class adds switches that block, cancel or fail downloads.
 * Dev downloads share one cancellation source; moving a switch to its restrictive side cancels
 * that source and puts a new one in its place. A download observes the source that is current when
 * it starts, so RunInternalAsync, which makes sure one exists, comes before the downloads.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "content/service/common_addressable_service_dev.h"
#include "content/service/common_addressable_service_runtime.h"
#include "platform/engine/time.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/yield.h"

namespace Loomwork::Addressable {

Runtime::Task<> CommonAddressableService_Runtime::DownloadInternalAsync(
    std::shared_ptr<IOperation> operation, std::shared_ptr<IOperationPolicy> policy,
    RunDownloadOperation runDownloadOperation, Runtime::CancellationToken cancellationToken) {
    return runDownloadOperation(std::move(operation), std::move(policy),
                                EffectiveToken(cancellationToken));
}

void CommonAddressableService_Dev::SetAllowInternetAccess(bool value) {
    if (value == _allowInternetAccess) {
        return;
    }
    // Stored before the cancel, so code that reacts to the cancel already sees the device as
    // offline. Allowing access again cancels nothing.
    _allowInternetAccess = value;
    if (!value) {
        CancelDownloading();
    }
}

void CommonAddressableService_Dev::SetForceFailDownloading(bool value) {
    if (value == _forceFailDownloading) {
        return;
    }
    _forceFailDownloading = value;
    // Only switching on cancels, so that real downloads under way do not finish normally.
    // Switching off leaves a simulated download running to its failure.
    if (value) {
        CancelDownloading();
    }
}

void CommonAddressableService_Dev::CancelDownloading() {
    // The cancelled source is kept alive by the downloads that still observe it.
    if (_downloadingCts != nullptr) {
        _downloadingCts->Cancel();
    }
    // A cancelled source stays cancelled; without a new one, later downloads would start out
    // cancelled.
    _downloadingCts = std::make_shared<Halden::Threading::EngineCancellationTokenSource>();
}

bool CommonAddressableService_Dev::IsInternetReachable() {
    // The switch can only take a connection away: when it is on, the base class still decides.
    return _allowInternetAccess && CommonAddressableService::IsInternetReachable();
}

Runtime::Task<> CommonAddressableService_Dev::RunInternalAsync(const AddressableServiceConfig&,
                                                               Runtime::CancellationToken) {
    // A setter may already have created a source through CancelDownloading, and that one is kept.
    if (_downloadingCts == nullptr) {
        _downloadingCts = std::make_shared<Halden::Threading::EngineCancellationTokenSource>();
    }
    return Runtime::Task<>::CompletedTask();
}

Runtime::Task<> CommonAddressableService_Dev::DownloadInternalAsync(
    std::shared_ptr<IOperation> operation, std::shared_ptr<IOperationPolicy> policy,
    RunDownloadOperation runDownloadOperation, Runtime::CancellationToken cancellationToken) {
    if (!IsInternetReachable()) {
        throw Runtime::Exception("[DEV] No internet connection.");
    }
    // Hold the source this download observes, even once a cancel replaced it.
    std::shared_ptr<Halden::Threading::EngineCancellationTokenSource> downloading = _downloadingCts;
    // Declared outside the branch so that the linked source lives across the co_await below.
    Runtime::CancellationTokenSource linked;
    Runtime::CancellationToken token = downloading->Token();
    if (cancellationToken.CanBeCanceled()) {
        linked =
            Runtime::CancellationTokenSource::CreateLinkedTokenSource(cancellationToken, token);
        token = linked.Token();
    }
    if (_forceFailDownloading) {
        co_await SimulateDownloading(operation->Progress(), token);
    } else {
        co_await runDownloadOperation(std::move(operation), std::move(policy), token);
    }
}

Runtime::Task<>
CommonAddressableService_Dev::SimulateDownloading(std::shared_ptr<IOperationProgress> progress,
                                                  Runtime::CancellationToken cancellationToken) {
    constexpr std::int64_t kSimulatedSize = 1000000;
    constexpr float kLastFraction = 0.99f;
    if (progress != nullptr) {
        AsyncOperationStateExtensions::StartDownloading(*progress);
    }
    float elapsed = 0;
    std::exception_ptr failure;
    while (failure == nullptr) {
        co_await Runtime::Yield();
        // Checked after the yield and before the writes, so a cancelled download reports no
        // further bytes.
        if (cancellationToken.IsCancellationRequested()) {
            failure = std::make_exception_ptr(
                Runtime::OperationCanceledException("[DEV] Downloading cancelled."));
            break;
        }
        elapsed += Engine::Time::DeltaTime();
        // Half the elapsed seconds, capped at 0.99. With frames of 0.25 s the seventh gives 0.875
        // and 875000 bytes; the eighth, at 2 s, meets the cap and ends the loop.
        const float fraction = std::min(elapsed * 0.5f, kLastFraction);
        if (progress != nullptr) {
            AsyncOperationStateExtensions::SetTotalSize(*progress, kSimulatedSize);
            AsyncOperationStateExtensions::SetDownloadedSize(
                *progress, static_cast<std::int64_t>(fraction * kSimulatedSize));
            AsyncOperationStateExtensions::SetProgress(*progress, fraction);
        }
        if (fraction >= kLastFraction) {
            failure =
                std::make_exception_ptr(Runtime::Exception("[DEV] Downloading failed by service."));
        }
    }
    // Both ways out of the loop set the failure, so a cancel also reaches the sink as Failed, and
    // rethrow_exception gets the non-null pointer it requires.
    if (progress != nullptr) {
        AsyncOperationStateExtensions::CompleteDownloading(*progress, OperationStatus::Failed,
                                                           failure);
    }
    std::rethrow_exception(failure);
}

}  // namespace Loomwork::Addressable
