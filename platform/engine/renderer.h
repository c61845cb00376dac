#pragma once

// What draws an object (a mesh, a sprite, particles). The stand-in keeps the draw order: the
// sorting layer and the order within it.

#include "platform/engine/component.h"
#include "platform/runtime/type_info.h"

namespace Engine {

class Renderer : public Component {
public:
    bool Enabled() const { return _enabled; }

    void SetEnabled(bool enabled) { _enabled = enabled; }

    int SortingLayerId() const { return _sortingLayerId; }

    void SetSortingLayerId(int id) { _sortingLayerId = id; }

    int SortingOrder() const { return _sortingOrder; }

    void SetSortingOrder(int order) { _sortingOrder = order; }

private:
    bool _enabled = true;
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
};

RUNTIME_TYPE_NAME(Renderer, "Engine.Renderer")

}  // namespace Engine
