#pragma once

// What the timed offers ask of areas above them: the HUD's timer icons. The base answers mean
// "not there" (no icon is shown); the HUD (or a test) registers an implementation.

#include <functional>
#include <memory>

#include "offers/timer_icon_type.h"
#include "platform/engine/ref.h"

namespace Engine {
class Sprite;
}

namespace Game {

class OfferServices {
public:
    virtual ~OfferServices() = default;

    // The registered services, or the base answers when none is.
    static OfferServices& Current();

    static void SetCurrent(std::shared_ptr<OfferServices> services);

    // Seconds an offer has left, read afresh whenever the icon asks.
    using RemainingTime = std::function<float()>;

    // A HUD timer icon of the kind with the offer's icon over a span of `time` seconds, showing
    // what `remaining` tells.
    virtual void CreateTimerIcon(TimerIconType type, const Engine::Ref<Engine::Sprite>& icon,
                                 float time, RemainingTime remaining) {
        (void)type;
        (void)icon;
        (void)time;
        (void)remaining;
    }
};

}  // namespace Game
