#include "bootstrap/island_offer_services.h"

#include "hud/game/timer_icon.h"

namespace Game {

void IslandOfferServices::CreateTimerIcon(TimerIconType type,
                                          const Engine::Ref<Engine::Sprite>& icon, float seconds) {
    (void)TimerIcon::Create(type, icon, seconds, seconds);
}

}  // namespace Game
