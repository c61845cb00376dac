#pragma once

// The navigation state behind the components and Engine::NavMesh: the backend, the area costs,
// and a generation that changes with the backend, so that components can tell their data
// handles from another backend's. Only this folder includes this header.

#include "platform/engine/navigation/navigation_backend.h"

namespace Engine::Navigation {

// The backend in use (Recast and Detour unless a test installed another).
NavigationBackend& Backend();

// Changes whenever the backend is replaced (and with a process reset).
int Generation();

const NavigationAreaCosts& AreaCosts();

}  // namespace Engine::Navigation
