#pragma once

// A where-to-get popup of the hub (the scene `sceneName`) over one of its screens: while it is
// open the screen's window takes no press (one child screen at a time); a None answer gives the
// window its input back. `answered` hears every answer, the chosen hub place or None. The
// spheres' popup is the item altars' one.

#include <functional>

#include "hero_screens/raid_hub/hub_resource_hint_screen.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"

namespace Game {

void ShowHubHintOver(const char* sceneName, const Engine::Ref<Engine::UI::CanvasGroup>& window,
                     std::function<void(ResourceHintResult)> answered);

void ShowSpheresHintOver(const Engine::Ref<Engine::UI::CanvasGroup>& window,
                         std::function<void(ResourceHintResult)> answered);

}  // namespace Game
