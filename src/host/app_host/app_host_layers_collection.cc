#include "host/app_host/app_host_layers_collection.h"

#include <algorithm>
#include <functional>

namespace Halden::ApplicationHost {

void AppHostLayersCollection::Add(AppHostLayer layer) {
    if (std::find(_layers.begin(), _layers.end(), layer) == _layers.end()) {
        _layers.push_back(layer);
        _sorted = false;
    }
}

void AppHostLayersCollection::Sort() {
    if (_sorted) {
        return;
    }
    std::stable_sort(_layers.begin(), _layers.end(), std::greater<>());
    _sorted = true;
}

void AppHostLayersCollection::Clear() {
    _layers.clear();
    _sorted = true;
}

}  // namespace Halden::ApplicationHost
