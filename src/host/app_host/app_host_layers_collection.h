#pragma once

#include <vector>

#include "host/app_host/app_host_layer.h"

namespace Halden::ApplicationHost {

// The distinct layers that received actions, read highest first.
class AppHostLayersCollection {
public:
    // Adds a layer that is not present yet.
    void Add(AppHostLayer layer);

    // Orders the layers by descending value, unless they are in order already.
    void Sort();

    // The layers, highest first.
    const std::vector<AppHostLayer>& Layers() {
        Sort();
        return _layers;
    }

    void Clear();

private:
    std::vector<AppHostLayer> _layers;
    bool _sorted = true;
};

}  // namespace Halden::ApplicationHost
