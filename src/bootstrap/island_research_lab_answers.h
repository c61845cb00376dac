#pragma once

// The research lab's screens as the island game opens them: the lab's screen over the blueprints
// the lab's request names by product id (each the first blueprint of the loaded scenes with that
// id; ids without one are left out), and the celebration of the mine key.

#include <string>
#include <vector>

#include "platform/engine/ref.h"

namespace Game {

class ResearchLabBlueprint;

// The scenes' blueprints of the space-separated product ids, in their order.
std::vector<Engine::Ref<ResearchLabBlueprint>> ResearchLabBlueprintsOf(const std::string& ids);

}  // namespace Game
