#pragma once

// The medal collection's services of the island game: a grant is presented only while no
// screen is open, an island level that is neither an arena nor a battle zone is loaded and the
// island session has no queued action (the markers over the island are no such screen); a
// grant is presented on the medal grant screen; its reports go through the analytics catalogue.
// A change of the featured medals is published by the profile's sync. The achievements hear
// the world's statistics and the production's exhausted resources and finished multi-stage
// buildings (island_medals_services.cc).

#include <functional>
#include <memory>
#include <string>

#include "social/medals_services.h"

namespace Game {

class IslandMedalsServices : public MedalsServices {
public:
    bool IsGrantingPossible() override;

    bool ShowGrantScreen(const std::shared_ptr<Medal>& medal,
                         std::function<void()> closed) override;

    void ShowCollectionScreen() override;

    void TrackMedalEvent(const std::string& event, const std::string& parameters) override;
    void TrackMedalWindowOpen(const std::string& event, int openCount,
                              const std::string& shown) override;

    // The public profile's sync (island_profile_sync.cc).
    void SyncProfile() override;
};

}  // namespace Game
