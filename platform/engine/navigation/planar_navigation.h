#pragma once

// A navigation backend for unit tests, with the behaviour of a real one at its simplest: the
// walkable surface is the upward-facing source triangles (those no steeper than the slope),
// sampling finds the nearest point on them, a path is the straight line when the ground under it
// is walkable all the way (partial up to where it stops otherwise), moves stop at the surface's
// edge, and obstacles cut their boxes out. Agent size and area costs play no part.
//
//     Engine::UseNavigationBackend(Engine::MakePlanarNavigation());

#include <memory>

#include "platform/engine/navigation/navigation_backend.h"

namespace Engine {

std::unique_ptr<NavigationBackend> MakePlanarNavigation();

}  // namespace Engine
