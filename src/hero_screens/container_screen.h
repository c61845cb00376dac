#pragma once

// The screen of the hero's container chest, opened without parameters from the chest; its
// opener's result callback runs when it closes. It shows nothing of its own yet: the chest's
// contents are the save's "ContainerStorage".

#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Game {

class ContainerScreen final : public Loomwork::UI::UIScreen<ContainerScreen> {
public:
    using UIScreen::Close;
};

RUNTIME_TYPE_NAME(ContainerScreen, "Game.ContainerScreen")

}  // namespace Game
