#pragma once

#include <string>

#include "host/app_host/app_host_layer.h"
#include "host/app_host/app_host_queue.h"
#include "host/app_host/i_bootstrap_progress_context.h"

namespace Halden::ApplicationHost {

// The progress of one run: the step totals, and the layer, queue and service of the action
// being run (written by the host before each step).
class BootstrapProgressContext final : public IBootstrapProgressContext {
public:
    explicit BootstrapProgressContext(int totalSteps) : _totalSteps(totalSteps) {}

    int TotalSteps() const override { return _totalSteps; }

    int CompletedSteps() const override { return _completedSteps; }

    void CompleteStep() { ++_completedSteps; }

    AppHostLayer Layer() const { return _layer; }

    void SetLayer(AppHostLayer layer) { _layer = layer; }

    AppHostQueue Queue() const { return _queue; }

    void SetQueue(AppHostQueue queue) { _queue = queue; }

    const std::string& ServiceName() const { return _serviceName; }

    void SetServiceName(std::string serviceName) { _serviceName = std::move(serviceName); }

private:
    int _totalSteps;
    int _completedSteps = 0;
    AppHostLayer _layer = AppHostLayer::Application;
    AppHostQueue _queue = AppHostQueue::Main;
    std::string _serviceName;
};

}  // namespace Halden::ApplicationHost
