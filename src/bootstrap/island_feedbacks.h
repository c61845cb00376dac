#pragma once

// The island's answer that the feedback library gives on its own: the drops' chest sound. The
// feedback hooks of the other island services (the world offers' chests among them) are defined
// beside it, in island_feedbacks.cc, so that every sound and pulse of the composition is read in
// one place.

#include "minigames/lottery/lottery_feedbacks.h"
#include "minigames/mine/mine_mini_game_feedbacks.h"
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
    // The mine's entrance and its key (island_mine_answers.cc).
    bool IsMineKeyWanted() override;
    void FocusMineEntrance() override;
};

// The mine's drill, blasts, field motion and the opening of its entrance.
class IslandMineMiniGameFeedbacks final : public MineMiniGameFeedbacks {
public:
    void PlayDrillUse() override;
    void StopDrillUse() override;
    void PlayExplosion() override;
    void PlayFieldMotion(float seconds) override;
    void PlayEntranceOpen() override;
};

// The lottery board's soft pulse, turned cell and completed line.
class IslandLotteryFeedbacks final : public Lottery::LotteryFeedbacks {
public:
    void PlaySoftImpact() override;
    void PlayFieldCellUnlocked() override;
    void PlayLineUnlocked() override;
};

}  // namespace Game
