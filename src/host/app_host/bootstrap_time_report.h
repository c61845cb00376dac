#pragma once

// The host's start-up time report: the total time from application start-up to the end of the
// host's run, and the summed time of each named service's actions. Its totals are valid after
// Stop.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/stopwatch.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"

namespace Halden::ApplicationHost {

// Service name to time, in the order the services first ran.
using ServiceTimes = std::vector<std::pair<std::string, Runtime::TimeSpan>>;

class BootstrapTimeReport {
public:
    // Starts the total timer and clears the service timers; the total counts from the engine's
    // real time since start-up at this moment.
    void Start();

    // The timer of a service, created stopped on first request; null for an empty name. The
    // caller starts and stops it around each action of the service.
    std::shared_ptr<Runtime::Stopwatch> GetServiceTimer(std::string_view serviceName);

    // Stops the total timer and sets TotalTime; when any service timer exists, stops them all,
    // sets Services from them and clears the timers.
    void Stop();

    Runtime::TimeSpan TotalTime() const { return _totalTime; }

    // Absent when no named service ran.
    const std::optional<ServiceTimes>& Services() const { return _services; }

private:
    Runtime::Stopwatch _totalTimer;
    float _totalTimeOffset = 0;  // seconds of real time since start-up when the report started
    std::vector<std::pair<std::string, std::shared_ptr<Runtime::Stopwatch>>> _serviceTimers;
    Runtime::TimeSpan _totalTime;
    std::optional<ServiceTimes> _services;
};

RUNTIME_TYPE_NAME(BootstrapTimeReport, "Halden.ApplicationHost.BootstrapTimeReport")

}  // namespace Halden::ApplicationHost
