#include "devconsole/log_records_cache.h"

#include "platform/runtime/process_resets.h"

namespace Halden::DevConsole {

namespace {

std::shared_ptr<LogRecordsCache>& CurrentCache() {
    static std::shared_ptr<LogRecordsCache> cache;
    return cache;
}

RUNTIME_PROCESS_RESET(Game, [] { CurrentCache().reset(); });

}  // namespace

const std::shared_ptr<LogRecordsCache>& LogRecordsCache::Current() {
    return CurrentCache();
}

void LogRecordsCache::SetCurrentIfNone(std::shared_ptr<LogRecordsCache> cache) {
    if (CurrentCache() == nullptr) {
        CurrentCache() = std::move(cache);
    }
}

void LogRecordsCache::ReleaseReference() {
    if (_references > 0 && --_references == 0 && CurrentCache().get() == this) {
        CurrentCache().reset();
    }
}

}  // namespace Halden::DevConsole
