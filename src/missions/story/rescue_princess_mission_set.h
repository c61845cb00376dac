#pragma once

// The princess rescue's fight on the home island "Level": the set spawns an enemy at each of its
// points, and the fall of the last one records the rescue as the completed mission action
// "HUB_RescuePrincess" (which the rescue mission waits for). The island game makes the enemies
// through the missions' services (MissionServices::MakeRescuePrincessEnemy); they are counted as
// they are asked for, so a late enemy still holds the rescue back.
//
// A set without spawn points never completes by itself (an error names it when it starts); a
// set whose enemies the island cannot make at all records the rescue at once, since no fight can
// be staged.

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/ai_enemy_type.h"

namespace Game {

class RescuePrincessMissionSet final : public Engine::Behaviour {
public:
    static constexpr std::string_view kLevel = "Level";
    static constexpr float kCameraDelaySeconds = 0.5f;
    static constexpr float kCameraFocusSeconds = 1;

    // The scene's set, while one is enabled.
    static Engine::Ref<RescuePrincessMissionSet> Instance();

    // On "Level", the princess has escaped, the rescue mission has started and its action is
    // not recorded yet.
    static bool HasActiveMission();

    // When the scene has a set, the camera shows it.
    static void FocusCameraAction();

    void StartMission();

    void CameraShowAction();

    int EnemyCount() const { return _enemyCount; }

    void SetEnemies(std::vector<Engine::Ref<Engine::SceneObject>> spawnPoints,
                    std::vector<AIEnemyType> types) {
        _enemySpawnPoints = std::move(spawnPoints);
        _enemyTypes = std::move(types);
    }

    template <class Self = RescuePrincessMissionSet>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_enemySpawnPoints", &Self::_enemySpawnPoints),
                          Field("_enemyTypes", &Self::_enemyTypes)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEnemyKilled();
    static void RecordRescue();

    std::vector<Engine::Ref<Engine::SceneObject>> _enemySpawnPoints;
    std::vector<AIEnemyType> _enemyTypes;
    int _enemyCount = 0;
};

RUNTIME_TYPE_NAME(RescuePrincessMissionSet, "Game.RescuePrincessMissionSet")

// The conversions of RescuePrincessMissionSet's fields compile once, in
// rescue_princess_mission_set.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RescuePrincessMissionSet);

}  // namespace Game
