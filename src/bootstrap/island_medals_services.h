#pragma once

// The medal collection's services of the island game: a grant is presented only while no
// screen is open, an island level that is neither an arena nor a battle zone is loaded and the
// island session has no queued action; its reports go through the analytics catalogue. The
// grant screen and the public profile's publication keep the base's answers until they are
// built. The achievements hear the world's statistics and the production's exhausted
// resources and finished multi-stage buildings (island_medals_services.cc).

#include <string>

#include "social/medals_services.h"

namespace Game {

class IslandMedalsServices : public MedalsServices {
public:
    bool IsGrantingPossible() override;

    void TrackMedalEvent(const std::string& event, const std::string& parameters) override;
};

}  // namespace Game
