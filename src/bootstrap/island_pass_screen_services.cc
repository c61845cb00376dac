#include "bootstrap/island_pass_screen_services.h"

#include "bootstrap/island_service_helpers.h"

namespace Game {

void IslandPassScreenServices::ShowMessage(const std::string& key, float seconds) {
    ShowIslandAlert(key, seconds);
}

}  // namespace Game
