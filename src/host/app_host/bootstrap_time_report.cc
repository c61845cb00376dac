/*
 * Measures start-up with one total stopwatch and one stopwatch per service name. Start resets
 * them, GetServiceTimer hands out shared timers while the run goes on, and Stop turns them into
 * the stored results.
 */
#include "host/app_host/bootstrap_time_report.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace Halden::ApplicationHost {

void BootstrapTimeReport::Start() {
    _totalTimer = Runtime::Stopwatch();
    _serviceTimers.clear();
    _totalTimeOffset = Engine::Time::RealtimeSinceStartup();
    _totalTimer.Start();
}

std::shared_ptr<Runtime::Stopwatch>
BootstrapTimeReport::GetServiceTimer(std::string_view serviceName) {
    if (serviceName.empty()) {
        return nullptr;
    }
    // A linear search over a vector keeps the services in the order of their first request, which
    // Stop carries into the results.
    auto found = std::find_if(_serviceTimers.begin(), _serviceTimers.end(),
                              [&](const auto& entry) { return entry.first == serviceName; });
    if (found != _serviceTimers.end()) {
        return found->second;
    }
    auto timer = std::make_shared<Runtime::Stopwatch>();
    _serviceTimers.emplace_back(std::string(serviceName), timer);
    return timer;
}

void BootstrapTimeReport::Stop() {
    _totalTimer.Stop();
    // With the engine up for 1 s at Start and 660 ms on the timer, the total is 1.66 s.
    _totalTime = _totalTimer.Elapsed() + Runtime::TimeSpan::FromSeconds(_totalTimeOffset);
    if (_serviceTimers.empty()) {
        return;
    }
    ServiceTimes services;
    services.reserve(_serviceTimers.size());
    for (auto& [name, timer] : _serviceTimers) {
        // A timer may still be running when its action failed; stopping it here counts the time up
        // to the failure.
        timer->Stop();
        services.emplace_back(name, timer->Elapsed());
    }
    _services = std::move(services);
    _serviceTimers.clear();
}

}  // namespace Halden::ApplicationHost
