#pragma once

// The content service of development builds, with switches a developer can pull: take the
// internet away from the service, make every download fail after a simulated transfer, cancel
// all running downloads. Every download observes the service's downloading source, which a
// cancel replaces.

#include <memory>

#include "content/service/common_addressable_service.h"
#include "host/app_host/engine_cancellation_token_source.h"

namespace Loomwork::Addressable {

class CommonAddressableService_Dev : public CommonAddressableService,
                                     public IAddressableServiceDebug {
public:
    CommonAddressableService_Dev() = default;

    bool AllowInternetAccess() const override { return _allowInternetAccess; }

    // Switching it off cancels running downloads.
    void SetAllowInternetAccess(bool value) override;

    bool ForceFailDownloading() const override { return _forceFailDownloading; }

    // Switching it on cancels running downloads.
    void SetForceFailDownloading(bool value) override;

    void CancelDownloading() override;

    // The switch and the device's network.
    bool IsInternetReachable() override;

protected:
    Runtime::Task<> RunInternalAsync(const AddressableServiceConfig& config,
                                     Runtime::CancellationToken cancellationToken) override;
    // Refuses without the internet ("[DEV] No internet connection."); simulates a failing
    // transfer while failure is forced.
    Runtime::Task<> DownloadInternalAsync(std::shared_ptr<IOperation> operation,
                                          std::shared_ptr<IOperationPolicy> policy,
                                          RunDownloadOperation runDownloadOperation,
                                          Runtime::CancellationToken cancellationToken) override;

private:
    // Reports about 50 % per second of game time, then fails at 99 % with "[DEV] Downloading
    // failed by service.", or with "[DEV] Downloading cancelled." once the token is cancelled.
    static Runtime::Task<> SimulateDownloading(std::shared_ptr<IOperationProgress> progress,
                                               Runtime::CancellationToken cancellationToken);

    bool _allowInternetAccess = true;
    bool _forceFailDownloading = false;
    std::shared_ptr<Halden::Threading::EngineCancellationTokenSource> _downloadingCts;
};

// The development class unchanged, for runs inside the editor.
class CommonAddressableService_Editor final : public CommonAddressableService_Dev {};

RUNTIME_TYPE_NAME(CommonAddressableService_Dev, "Loomwork.Addressable.CommonAddressableService_Dev")
RUNTIME_TYPE_NAME(CommonAddressableService_Editor,
                  "Loomwork.Addressable.CommonAddressableService_Editor")

}  // namespace Loomwork::Addressable
