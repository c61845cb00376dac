#pragma once

// What the repeatable missions ask of areas that are not built yet: the counting kinds of the
// mine mini-game and the mine pass, and the mine pass of the running live event. The base
// answers mean "not there": no mine kind, no event. Those areas (or a test) register an
// implementation.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/passes/daily_mission_logic.h"
#include "settings/ai_animal_type.h"

namespace Engine {
class Transform;

namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Game {

class DailyMissionServices {
public:
    virtual ~DailyMissionServices() = default;

    // The registered services, or the base answers when none is.
    static DailyMissionServices& Current();

    // Registers `services` (nothing: back to the base answers); outlives process resets, like
    // the test's other environment.
    static void SetCurrent(std::shared_ptr<DailyMissionServices> services);

    // The logic of a mine mission type (MineDestroyBlocks, MineDigDepth, MineOpenChests).
    virtual std::shared_ptr<DailyMissionLogic>
    CreateMineMissionLogic(DailyMission::MissionType type, const std::string& parameter,
                           MineCellType blockType, int progress) {
        (void)type;
        (void)parameter;
        (void)blockType;
        (void)progress;
        return nullptr;
    }

    // The mine pass of the running live event's settings; none without an event or a mine pass.
    virtual std::optional<std::string> ActiveEventMinePassId() { return std::nullopt; }

    // The nearest world place of a mission's work that the island's catalogue does not list
    // (farm houses of `animal`, the ad cart, teleports, animal points, focus points and golden
    // emitters of `resources`, the blacksmith, the patrol's raider, bosses, loot crates, cave
    // chests, enemies of `enemy`); none when there is none.
    virtual Engine::Transform* FindMissionTarget(DailyMission::MissionType type,
                                                 const std::vector<ResourceType>& resources,
                                                 AIAnimalType animal, AIEnemyType enemy) {
        (void)type;
        (void)resources;
        (void)animal;
        (void)enemy;
        return nullptr;
    }

    // The HUD's task card of the story mission, and the card of the current quest (the
    // additional card when it is a quest card, else the quest card of the open task card
    // screen, else the task list button); none without them.
    virtual Engine::UI::RectTransform* MissionTaskCardRect() { return nullptr; }

    virtual Engine::UI::RectTransform* QuestTaskCardRect() { return nullptr; }

    // Queues the available-quests list on the island (shown on exit, after 1 s); `done` runs
    // when it completes (at once without a session).
    virtual void QueueShowAvailableQuests(std::function<void()> done) { done(); }
};

}  // namespace Game
