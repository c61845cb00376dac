#include "bootstrap/island_monument_services.h"

#include <string>

#include "missions/guidance/not_enough.h"

namespace Game {

namespace {

NotEnough::Callback Heard(const IMonumentServices::Callback& callback) {
    return [callback](bool) {
        if (callback) {
            callback();
        }
    };
}

}  // namespace

void IslandMonumentServices::NotEnoughSomething(ResourceType resource, int amount,
                                                const Callback& startHintCallback,
                                                const Callback& hintCallback,
                                                std::string_view source) {
    NotEnough::Something(resource, amount, Heard(startHintCallback), Heard(hintCallback),
                         std::string(source));
}

}  // namespace Game
