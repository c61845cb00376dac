/*
 * Passes each timed offer's icon request on to the HUD's timer icon factory and drops the icon it
 * returns, so callers get no handle to it.
 */
#include "bootstrap/island_offer_services.h"

#include <utility>

#include "hud/game/timer_icon.h"

namespace Game {

void IslandOfferServices::CreateTimerIcon(TimerIconType type,
                                          const Engine::Ref<Engine::Sprite>& icon, float time,
                                          RemainingTime remaining) {
    (void)TimerIcon::Create(type, icon, time, std::move(remaining));
}

}  // namespace Game
