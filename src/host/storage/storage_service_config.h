#pragma once

#include "platform/runtime/type_info.h"

namespace Halden::Storage {

// The storage module's settings; none yet. It gives the module's configure callback something to
// receive.
class StorageServiceConfig {};

RUNTIME_TYPE_NAME(StorageServiceConfig, "Halden.Storage.StorageServiceConfig")

}  // namespace Halden::Storage
