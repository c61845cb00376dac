#include "host/app_host/engine_cancellation_token_source.h"

namespace Halden::Threading {

Runtime::CancellationToken EngineCancellationTokenSource::GlobalToken() {
    if (_global == nullptr) {
        _global = std::make_unique<EngineCancellationTokenSource>();
    }
    return _global->Token();
}

}  // namespace Halden::Threading
