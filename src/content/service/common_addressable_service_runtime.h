#pragma once

// The content service of release builds: it does exactly what the caller asks.

#include "content/service/common_addressable_service.h"

namespace Loomwork::Addressable {

class CommonAddressableService_Runtime : public CommonAddressableService {
public:
    CommonAddressableService_Runtime() = default;

protected:
    Runtime::Task<> DownloadInternalAsync(std::shared_ptr<IOperation> operation,
                                          std::shared_ptr<IOperationPolicy> policy,
                                          RunDownloadOperation runDownloadOperation,
                                          Runtime::CancellationToken cancellationToken) override;
};

RUNTIME_TYPE_NAME(CommonAddressableService_Runtime,
                  "Loomwork.Addressable.CommonAddressableService_Runtime")

}  // namespace Loomwork::Addressable
