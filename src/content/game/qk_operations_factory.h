#pragma once

// The content service's operations factory of this game: its download operations are the
// standard ones that also report each run to analytics through the publisher SDK, as the events
// "download_assets_started", then "download_assets_completed" or "download_assets_failed", with
// one JSON parameter: {"target": the tag, "download_size": the bytes measured before the start}
// and, at the end, "error_reason" (a failure's full text, when known) and "duration" (real
// seconds since the start). A size query that fails ends the run without either event.

#include <cstdint>

#include "content/service/download_operation.h"

class QKDownloadOperation final : public Loomwork::Addressable::Operations::DownloadOperation {
public:
    static constexpr const char* EventName = "download_assets";

    using DownloadOperation::DownloadOperation;

protected:
    Runtime::Task<> OnStartAsync(Runtime::CancellationToken cancellationToken) override;
    Runtime::Task<> OnCompleteAsync(Runtime::CancellationToken cancellationToken) override;

private:
    float _startedAt = 0;
    std::int64_t _size = 0;
};

class QKOperationsFactory final
    : public Loomwork::Addressable::Operations::DownloadOperationsFactory<QKDownloadOperation> {};
