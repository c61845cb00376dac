#pragma once

// An event's looks may bring their own button for a screen's built-in one (the ended screen's
// claim): the built-in one hides and a copy of the looks' button takes its place, at its position
// and rotation under its parent.
//
//     _claimButton = ReplaceWithEventButton(*looks->EndScreenButtonTemplate(), _claimButton);

#include <string_view>

#include "platform/engine/ref.h"

namespace Engine {
class SceneObject;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

// The copy's button; the built-in one, still shown and no copy left, when the copy has no button
// (an error logged for `screen`).
[[nodiscard]] Engine::Ref<Loomwork::UI::LoomButton>
ReplaceWithEventButton(const Engine::SceneObject& look,
                       const Engine::Ref<Loomwork::UI::LoomButton>& builtIn,
                       std::string_view screen);

}  // namespace Game
