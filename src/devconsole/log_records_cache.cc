/*
 * Queues engine log entries for the console while somebody holds a reference, and keeps one
 * process-wide current cache through which holders find each other. The reference count drives the
 * subscription, while the shared pointer governs only the object's lifetime.
 */
#include "devconsole/log_records_cache.h"

#include "platform/runtime/log_message_received.h"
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

void LogRecordsCache::AddReference() {
    // Only the step from 0 to 1 subscribes, so further references do not queue entries twice.
    if (_references++ == 0) {
        _listening = Runtime::LogMessageReceived().Subscribe(this, &LogRecordsCache::OnLogMessage);
    }
}

void LogRecordsCache::ReleaseReference() {
    // The first test keeps an unmatched release from taking the count below zero.
    if (_references < 1 || --_references > 0) {
        return;
    }
    _listening.Reset();
    _records.clear();
    // Kept as the last step: the current pointer may be the last owner, and resetting it would
    // then destroy this object.
    if (CurrentCache().get() == this) {
        CurrentCache().reset();
    }
}

std::optional<LogRecord> LogRecordsCache::TryDequeue() {
    if (_records.empty()) {
        return std::nullopt;
    }
    // Moved out before the pop, which destroys the front element.
    LogRecord record = std::move(_records.front());
    _records.pop_front();
    return record;
}

void LogRecordsCache::OnLogMessage(const std::string& message, const std::string& stackTrace,
                                   Runtime::LogType type) {
    _records.push_back({type, Runtime::DateTime::Now(), message, stackTrace});
}

}  // namespace Halden::DevConsole
