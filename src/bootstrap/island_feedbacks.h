#pragma once

// The island's answer that the feedback library gives on its own: the drops' chest sound. The
// feedback hooks of the other island services (the world offers' chests among them) are defined
// beside it, in island_feedbacks.cc, so that every sound and pulse of the composition is read in
// one place.

#include "production/drop_services.h"

namespace Game {

class IslandDropServices final : public DropServices {
public:
    void PlayChestOpenedFeedback() override;
    // The research lab's celebration of the mine key (island_research_lab_answers.cc).
    void ShowMineKeyPreview(const std::string& descriptionKey,
                            std::function<void()> closed) override;
    // The live event's enemy and boss drops (island_game_events_controller.cc).
    std::vector<ResourceType> GetEnemyEventResources(AIEnemyClass enemyClass) override;
};

}  // namespace Game
