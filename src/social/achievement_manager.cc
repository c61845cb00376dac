/*
 * Turns game events into achievement progress and completed levels into medals. Init builds one
 * GameAchievement per usable description, subscribes GrantReward to it, then restores its saved
 * progress or derives a first value. Later each event handler picks the achievements whose type
 * and key match and passes them the progress together with the save area. A level completed on the
 * way raises LevelCompleted, which comes back here as GrantReward. Since Init itself can complete
 * levels, the medal collection must be ready before it runs.
 */
#include "social/achievement_manager.h"

#include <algorithm>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/runtime/console.h"
#include "resources/reward_settings.h"
#include "save/lottery_and_medals_area.h"
#include "save/missions_area.h"
#include "settings/achievement_settings.h"
#include "social/game_achievement.h"
#include "social/medals_manager.h"

namespace Game {

AchievementManager::AchievementManager() = default;

AchievementManager::~AchievementManager() = default;

Engine::Ref<AchievementManager> AchievementManager::Instance() {
    // Inactive objects are included, so the manager is found even while its scene object is
    // switched off.
    return Engine::FindAnyObjectByType<AchievementManager>(Engine::FindObjectsInactive::Include);
}

void AchievementManager::Init(std::shared_ptr<LotteryAndMedalsArea> save,
                              std::shared_ptr<MissionsArea> missions,
                              const AchievementSettings& settings,
                              Engine::Ref<MedalsManager> medals) {
    // Makes a repeated Init a clean restart: old subscriptions and achievements go first, so no
    // reward is delivered twice and no id looks duplicated because of the previous run.
    Deinit();
    _save = std::move(save);
    _missions = std::move(missions);
    // Kept as a weak pointer, so the manager does not prolong the collection's life.
    _medals = medals.Shared();
    for (const AchievementDescription& description : settings.Descriptions()) {
        // Two achievements of one id would write one save record: the first one counts.
        if (std::ranges::any_of(_achievements, [&](const auto& achievement) {
                return achievement->AchievementId() == description._id;
            })) {
            Runtime::Console::LogError("Achievement " + description._id + " is duplicated.");
            continue;
        }
        const auto* levels = settings.GetLevelsForId(description._id);
        std::shared_ptr<GameAchievement> achievement =
            levels != nullptr ? CreateGameAchievement(description, *levels) : nullptr;
        // Reached both when the settings have no levels for the id and when the creation refuses
        // them, for example over badly ordered targets. The other achievements are still built.
        if (!achievement) {
            Runtime::Console::LogError("Achievement " + description._id + " is not created.");
            continue;
        }
        _achievements.push_back(achievement);
        // Must come before the progress is set below: an initial value can complete levels at
        // once, and their rewards would be lost without a listener.
        _subscriptions.push_back(
            achievement->LevelCompleted.Subscribe(this, &AchievementManager::GrantReward));
        const AchievementSaveData* record =
            _save ? _save->GetAchievementSaveData(description._id) : nullptr;
        // A saved record wins over a derived value, so a mission finished long ago is rewarded at
        // the first start only and not at each one.
        if (record != nullptr) {
            achievement->LoadData(record->Level, record->TotalProgress);
        } else {
            TryFillInitialData(*achievement);
        }
    }
    if (_missions) {
        _subscriptions.push_back(
            _missions->MissionCompleted.Subscribe(this, &AchievementManager::OnMissionCompleted));
    }
}

// Subscriptions go first, so no event can reach the manager while the rest is taken down. Calling
// it again is harmless, which Init and OnDestroy rely on.
void AchievementManager::Deinit() {
    _subscriptions.clear();
    _achievements.clear();
    _missions.reset();
    _save.reset();
}

void AchievementManager::TryFillInitialData(GameAchievement& achievement) {
    const AchievementDescription& description = achievement.Description();
    switch (description._achievementType) {
    case AchievementType::Mission:
        // A mission achievement without an entity id counts as completed at once; one with an id
        // needs the missions area to confirm it. Otherwise it stays without a first value and
        // waits for the event.
        if (description._entityId.empty()
            || (_missions && _missions->IsMissionCompleted(description._entityId))) {
            achievement.SetInitialValue(1, _save.get());
        }
        return;
    case AchievementType::Statistic:
        if (description._statisticId == StatisticId::HelpingHand) {
            // The clan helpers' count is not kept yet: nothing to start from.
            return;
        }
        // No statistic gets a first value here; ids from 100 up are also reported in the log.
        if (static_cast<std::int32_t>(description._statisticId) >= 100) {
            Runtime::Console::LogError("Can't get initial data for statistic achievement with id "
                                       + achievement.AchievementId());
        }
        return;
    case AchievementType::ItemCollected:
        if (description._itemType != AchievementItemType::Backpack) {
            Runtime::Console::LogError(
                "Can't get initial data for item count achievement with item type "
                + Runtime::EnumName(description._itemType));
        }
        return;
    default:
        return;
    }
}

// Runs for each MissionCompleted event. Several achievements may name the same mission, and all of
// them progress.
void AchievementManager::OnMissionCompleted(const std::string& missionId) {
    for (const std::shared_ptr<GameAchievement>& achievement : _achievements) {
        if (achievement->Type() == AchievementType::Mission
            && achievement->Description()._entityId == missionId) {
            achievement->ProcessProgress(1, _save.get());
        }
    }
}

void AchievementManager::OnLeaderBoardCompleted(const std::string& leaderboardId,
                                                std::int32_t place) {
    // A smaller place is a better one, so 0 would outrank the winner; it is refused before any
    // achievement sees it.
    if (place < 1) {
        Runtime::Console::LogError("Place should be greater than 0.");
        return;
    }
    for (const std::shared_ptr<GameAchievement>& achievement : _achievements) {
        if (achievement->Type() == AchievementType::LeaderboardPlace
            && achievement->Description()._entityId == leaderboardId) {
            // Hands over the place itself rather than a step, to be compared with the level
            // targets.
            achievement->ProcessProgress(place, _save.get());
        }
    }
}

void AchievementManager::OnResourceExhausted(ResourceType resourceType) {
    for (const std::shared_ptr<GameAchievement>& achievement : _achievements) {
        if (achievement->Type() == AchievementType::ResourceExhausted
            && achievement->Description()._resourceType == resourceType) {
            achievement->ProcessProgress(1, _save.get());
        }
    }
}

// The count is what was added since the last call, not the running total: three calls with 1 bring
// the saved total to 3.
void AchievementManager::OnStatisticUpdated(StatisticId statisticId, std::int32_t count) {
    for (const std::shared_ptr<GameAchievement>& achievement : _achievements) {
        if (achievement->Type() == AchievementType::Statistic
            && achievement->Description()._statisticId == statisticId) {
            achievement->ProcessProgress(count, _save.get());
        }
    }
}

void AchievementManager::OnMultiStageBuildingCompleted(const std::string& productId) {
    for (const std::shared_ptr<GameAchievement>& achievement : _achievements) {
        if (achievement->Type() == AchievementType::MultiStageBuilding
            && achievement->Description()._entityId == productId) {
            achievement->ProcessProgress(1, _save.get());
            // Stops at the first match, unlike the other handlers, so a second achievement for the
            // same product would not progress.
            return;
        }
    }
}

void AchievementManager::GrantReward(const RewardSettings& reward) {
    if (reward.RewardType() != RewardType::Medal) {
        return;
    }
    // The pointer can still lock after the component was destroyed in the scene, so both checks
    // are needed. Without a live collection the reward is dropped, while the level stays
    // completed.
    if (const std::shared_ptr<MedalsManager> medals = _medals.lock();
        medals && !medals->IsDestroyed()) {
        medals->GrantMedal(reward.Id(), reward.Level());
    }
}

void RegisterAchievementManagerComponentTypes() {
    Engine::ComponentTypes::Register<AchievementManager>();
}

}  // namespace Game
