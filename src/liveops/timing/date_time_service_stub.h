/*
 * Answers every call on the spot, so callers need no branch for a disabled service: its tasks come
 * back already finished, and its events exist to give subscribers something to attach to.
 */
#pragma once

// The date-time service when the configuration disables it: the device's UTC time, never
// synchronized, ready at once; it keeps subscriptions and never raises them.

#include "liveops/timing/date_time_service.h"

namespace Loomwork {

class DateTimeService_Stub final : public IDateTimeService {
public:
    using IDateTimeService::GetVerifiedDateTimeAsync;

    bool IsEnabled() const override { return false; }

    bool IsReady() const override { return true; }

    bool IsSynchronized() const override { return false; }

    Runtime::Event<>& SyncStarted() override { return _syncStarted; }

    Runtime::Event<bool>& SyncCompleted() override { return _syncCompleted; }

    DateTimeEvent& DateTimeChanged() override { return _dateTimeChanged; }

    DateTimeEvent& SyncStateChanged() override { return _syncStateChanged; }

    // Finishes successfully without raising SyncStarted or SyncCompleted, so a caller must not
    // wait for either event after it.
    Runtime::Task<> SynchronizeAsync(Runtime::CancellationToken) override {
        return Runtime::Task<>::CompletedTask();
    }

    // The result is empty even when a synchronization is forced; a caller that needs some time
    // regardless has to use UtcNow.
    Runtime::Task<std::optional<Runtime::DateTime>>
    GetVerifiedDateTimeAsync(bool, Runtime::CancellationToken) override {
        return Runtime::Task<std::optional<Runtime::DateTime>>::FromResult(std::nullopt);
    }

    Runtime::DateTime UtcNow() const override { return Runtime::DateTime::UtcNow(); }

private:
    Runtime::Event<> _syncStarted;
    Runtime::Event<bool> _syncCompleted;
    DateTimeEvent _dateTimeChanged;
    DateTimeEvent _syncStateChanged;
};

RUNTIME_TYPE_NAME(DateTimeService_Stub, "Loomwork.DateTimeService_Stub")

}  // namespace Loomwork
