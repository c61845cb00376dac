/*
 * Stateless adapter that passes a monument's requests straight on to the missions' guidance and
 * the game event log.
 */
#include "bootstrap/island_monument_services.h"

#include <string>

#include "devconsole/debug/game_event_log.h"
#include "missions/guidance/not_enough.h"

namespace Game {

void IslandMonumentServices::NotEnoughSomething(ResourceType resource, int amount,
                                                const Callback& startHintCallback,
                                                const Callback& hintCallback,
                                                std::string_view source) {
    // Neither callback is called here, so when they run is up to the guidance.
    NotEnough::Something(resource, amount, startHintCallback, hintCallback, std::string(source));
}

void IslandMonumentServices::LogDevEvent(std::string_view eventName, std::string_view value) {
    // The match is exact: a name differing only in case is dropped silently.
    if (eventName == "FossilBlueprintPurchase") {
        GameEventLog::Log(GameEventType::FossilBlueprintPurchase, std::string(value), "");
    }
}

}  // namespace Game
