#pragma once

// The engine-log records the console captures, shared by whoever holds a reference: the console's
// host module takes one from the start of the host until the console is built, a log page its
// own. The first reference makes a cache current (when none is), the last one clears it.

#include <memory>

namespace Halden::DevConsole {

class LogRecordsCache {
public:
    // The cache every taker shares, or null.
    static const std::shared_ptr<LogRecordsCache>& Current();
    // Makes `cache` current unless another one is.
    static void SetCurrentIfNone(std::shared_ptr<LogRecordsCache> cache);

    int References() const { return _references; }

    void AddReference() { ++_references; }

    // The last reference clears the current cache.
    void ReleaseReference();

private:
    int _references = 0;
};

}  // namespace Halden::DevConsole
