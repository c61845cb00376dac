#pragma once

// The repeatable missions' services of the island game: the world places their hints point at,
// found in the loaded scenes (inactive objects included, nearest to the hero, ties keeping scene
// order); the arrows to the HUD's task cards point at the task-card panel's cards; the live
// event's mine pass is the events controller's; the mine's kinds are the mine's. The
// available-quests tour keeps its base answer until the tour is built.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/passes/daily_mission_services.h"

namespace Game {

class IslandDailyMissionServices final : public DailyMissionServices {
public:
    // UseFastTravel: the nearest teleport; UseMountAnimal: the nearest active mount spawn point;
    // UpgradeTool: the nearest blacksmith; CollectGoldenEmitters: the nearest golden emitter
    // among the ready ones of `resources` (all emitters when none is named), else the nearest of
    // those. Every other kind waits for areas not built yet (farm houses, the ad cart, the
    // enemies and caves, the patrol) and finds none.
    Engine::Transform* FindMissionTarget(DailyMission::MissionType type,
                                         const std::vector<ResourceType>& resources,
                                         AIAnimalType animal, AIEnemyType enemy) override;
    std::optional<std::string> ActiveEventMinePassId() override;
    // The mine's logics (island_mine_answers.cc).
    std::shared_ptr<DailyMissionLogic> CreateMineMissionLogic(DailyMission::MissionType type,
                                                              const std::string& parameter,
                                                              MineCellType blockType,
                                                              int progress) override;
    Engine::UI::RectTransform* MissionTaskCardRect() override;
    Engine::UI::RectTransform* QuestTaskCardRect() override;
    void QueueShowAvailableQuests(std::function<void()> done) override;
};

}  // namespace Game
