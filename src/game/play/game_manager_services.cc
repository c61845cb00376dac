/*
 * Supplies the default answers that hold until a subsystem overrides them, and keeps the single
 * registered services object. Start, stop and reward calls carry a manager's name and pass through
 * one dispatcher that picks the handler, while the other defaults forward directly to a helper.
 * Current reads the slot that SetCurrent writes, so callers reach an override by virtual dispatch.
 */
#include "game/play/game_manager_services.h"

#include "content/game/addressable_scene_handle.h"
#include "game/play/daily_reward_handlers.h"
#include "game/play/local_notifications_helper.h"
#include "game/play/service_configuration_helpers.h"
#include "save/unlocked_premium_migration.h"

namespace Game {

namespace {

// Built on first use, so a registration made during another file's static initialisation still
// finds a constructed slot.
std::shared_ptr<GameManagerServices>& RegisteredGameManagerServices() {
    static std::shared_ptr<GameManagerServices> services;
    return services;
}

// Calls `action` with the daily-reward handler named `name` when the loaded scenes hold one.
template <class Action>
void WithDailyRewardHandler(std::string_view name, Action action) {
    // The match is exact, and any other name falls through: Initialize("StoreManager") does
    // nothing here.
    if (name == "VipDailyRewardHandler") {
        if (const auto handler = VipDailyRewardHandler::Instance()) {
            action(*handler);
        }
    } else if (name == "MinerDailyRewardHandler") {
        if (const auto handler = MinerDailyRewardHandler::Instance()) {
            action(*handler);
        }
    }
}

}  // namespace

void GameManagerServices::InitializeAudio() {
    AudioHelper::Initialize();
}

void GameManagerServices::ValidateReviewStatus() {
    AppReviewServiceHelper::ValidateReviewStatus();
}

void GameManagerServices::OnEnterBackground() {
    LocalNotificationsHelper::OnEnterBackground();
}

void GameManagerServices::Initialize(std::string_view manager) {
    WithDailyRewardHandler(manager, [](auto& handler) { handler.Init(); });
}

void GameManagerServices::Deinitialize(std::string_view manager) {
    WithDailyRewardHandler(manager, [](auto& handler) { handler.Deinit(); });
}

bool GameManagerServices::HasVipDailyRewardHandler() const {
    return VipDailyRewardHandler::IsReady();
}

void GameManagerServices::CheckDailyReward(std::string_view handler) {
    WithDailyRewardHandler(handler, [](auto& found) { found.CheckDailyReward(); });
}

std::shared_ptr<ISceneHandle> GameManagerServices::CreateLevelSceneHandle(const std::string& key) {
    return std::make_shared<AddressableSceneHandle>(key, std::nullopt);
}

void GameManagerServices::TrackMigrationIssues() {
    UnlockedPremiumMigration::TrackIssues();
}

// With an empty slot, one shared base object answers, so callers need no null check.
GameManagerServices& GameManagerServices::Current() {
    static GameManagerServices none;
    return RegisteredGameManagerServices() ? *RegisteredGameManagerServices() : none;
}

// Replacing the services drops the slot's ownership of the old object; a reference kept from
// Current may then dangle, so fetch it anew.
void GameManagerServices::SetCurrent(std::shared_ptr<GameManagerServices> services) {
    RegisteredGameManagerServices() = std::move(services);
}

}  // namespace Game
