#pragma once

// The spheres' where-to-get popup over one of the hub's item altars: while it is open the
// altar's window takes no press (one child screen at a time); a None answer gives the window its
// input back. `answered` hears every answer, the chosen hub place or None.

#include <functional>

#include "hero_screens/raid_hub/hub_resource_hint_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"

namespace Game {

void ShowSpheresHintOver(const Engine::Ref<Engine::UI::CanvasGroup>& window,
                         std::function<void(ResourceHintResult)> answered);

}  // namespace Game
