#pragma once

// The engine-log records the console captures, shared by whoever holds a reference: the console's
// host module takes one from the start of the host until the console is built, a log page its
// own. While referenced the cache hears every entry of the engine's log and queues it with the
// local time it arrived; the last reference stops the listening, empties the queue and clears
// the current cache. The queue has no upper bound: its reader drains it.

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/console.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"

namespace Halden::DevConsole {

struct LogRecord {
    Runtime::LogType LogType = Runtime::LogType::Log;
    Runtime::DateTime Time;
    std::string Message;
    std::string StackTrace;
};

class LogRecordsCache {
public:
    static constexpr int Capacity = 256;

    // The cache every taker shares, or null.
    static const std::shared_ptr<LogRecordsCache>& Current();
    // Makes `cache` current unless another one is.
    static void SetCurrentIfNone(std::shared_ptr<LogRecordsCache> cache);

    int References() const { return _references; }

    // The first reference starts the listening.
    void AddReference();
    // Nothing without references; the last one stops the listening, empties the queue and
    // clears the current cache when it is this one.
    void ReleaseReference();

    // The oldest record, removed.
    std::optional<LogRecord> TryDequeue();

    void Clear() { _records.clear(); }

    std::size_t Count() const { return _records.size(); }

private:
    void OnLogMessage(const std::string& message, const std::string& stackTrace,
                      Runtime::LogType type);

    std::deque<LogRecord> _records;
    int _references = 0;
    Runtime::ScopedSubscription _listening;
};

}  // namespace Halden::DevConsole
