#pragma once

// The achievements of the settings, built at start with their saved progress (a first value
// derived from the save for one it never recorded), fed the game's events and granting the
// medals of the levels they complete through the medal collection. A component of the first
// scene, started and stopped by the game manager after and before the medal collection.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class AchievementSettings;
class GameAchievement;
class LotteryAndMedalsArea;
class MedalsManager;
class MissionsArea;
class RewardSettings;
enum class StatisticId : std::int32_t;

class AchievementManager final : public Engine::Behaviour {
public:
    AchievementManager();
    ~AchievementManager() override;

    // The first manager among the loaded scene objects, or null.
    static Engine::Ref<AchievementManager> Instance();

    // Builds the achievements (the first of a duplicated id only) and follows the completed
    // missions of `missions`; medal rewards go to `medals`.
    void Init(std::shared_ptr<LotteryAndMedalsArea> save, std::shared_ptr<MissionsArea> missions,
              const AchievementSettings& settings, Engine::Ref<MedalsManager> medals);
    void Deinit();

    const std::vector<std::shared_ptr<GameAchievement>>& Achievements() const {
        return _achievements;
    }

    void OnMissionCompleted(const std::string& missionId);
    void OnLeaderBoardCompleted(const std::string& leaderboardId, std::int32_t place);
    void OnResourceExhausted(ResourceType resourceType);
    void OnStatisticUpdated(StatisticId statisticId, std::int32_t count);
    void OnMultiStageBuildingCompleted(const std::string& productId);

    // A medal reward goes to the collection; other kinds have no effect.
    void GrantReward(const RewardSettings& reward);

protected:
    void OnDestroy() override { Deinit(); }

private:
    void TryFillInitialData(GameAchievement& achievement);

    std::shared_ptr<LotteryAndMedalsArea> _save;
    std::shared_ptr<MissionsArea> _missions;
    std::weak_ptr<MedalsManager> _medals;
    std::vector<std::shared_ptr<GameAchievement>> _achievements;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(AchievementManager, "Game.AchievementManager");

void RegisterAchievementManagerComponentTypes();

}  // namespace Game
