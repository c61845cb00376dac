#pragma once

// The HUD header drawn above the open screens: screens that show the player's counters over
// themselves (the mine, for one) ask for it while they are open and give it back as they close.
// The header itself belongs to the HUD widgets, which implement HudHeaderOnTop.

#include "platform/engine/ref.h"

namespace Engine {
class Object;
}

namespace Game {

class HudHeaderOnTop {
public:
    // The sorting order the header takes while it is on top.
    [[nodiscard]] virtual int OnTopSorting() const = 0;
    // `locker` wants the header on top, or no longer; on top while any locker holds it.
    virtual void SetOnTop(bool onTop, const Engine::Ref<Engine::Object>& locker) = 0;

protected:
    ~HudHeaderOnTop() = default;
};

// Through the game HUD's header; nothing without a game HUD or a header in it.
void SetHudHeaderOnTop(bool onTop, const Engine::Ref<Engine::Object>& locker);

}  // namespace Game
