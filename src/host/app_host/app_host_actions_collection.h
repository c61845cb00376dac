#pragma once

#include <map>
#include <memory>
#include <vector>

#include "host/app_host/app_host_layer.h"
#include "host/app_host/i_app_host_action.h"

namespace Halden::ApplicationHost {

// Actions by layer, each layer's in the order they were added.
class AppHostActionsCollection {
public:
    using Actions = std::vector<std::shared_ptr<IAppHostAction>>;

    void Add(std::shared_ptr<IAppHostAction> action);

    // The layer's actions, or null when the layer has none.
    const Actions* GetActions(AppHostLayer layer) const;

    // Actions added since the last Clear.
    int Count() const { return _count; }

    void Clear();

private:
    std::map<AppHostLayer, Actions> _actions;
    int _count = 0;
};

}  // namespace Halden::ApplicationHost
