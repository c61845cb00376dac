/*
 * Answers whether the miner VIP's perks apply now and picks the mine's limits to match. The
 * handler's presence and the notification services' VIP flag meet in one check that the other
 * queries build on; nothing is cached here, so an answer can change between calls.
 */
#include "game/play/miner_subscription_handler.h"

#include "game/play/local_notifications_helper.h"
#include "platform/engine/component_types.h"
#include "settings/game_settings.h"

namespace Game {

bool MinerSubscriptionHandler::IsMinerVipActive() {
    return IsReady() && LocalNotificationsServices::Current().IsMinerVip();
}

bool MinerSubscriptionHandler::HasBonus(MinerVipBonusType type) {
    // Readiness is tested first, so the settings are fetched only once they exist.
    return GameSettings::IsReady() && IsMinerVipActive()
           && GameSettings::Get().GetMineMiniGameSettings().IsVipBonusEnabled(type);
}

int MinerSubscriptionHandler::PickaxeToolCountLimit(
    const GameSettings::MineMiniGameSettings& mine) {
    return mine.GetPickaxeToolCountLimit(IsMinerVipActive());
}

float MinerSubscriptionHandler::PickaxeToolMineTimeInMinutes(
    const GameSettings::MineMiniGameSettings& mine) {
    return mine.GetPickaxeToolMineTimeInMinutes(IsMinerVipActive());
}

RUNTIME_RECORD_CONVERSIONS(MinerSubscriptionHandler)

void RegisterMinerSubscriptionHandlerComponentTypes() {
    Engine::ComponentTypes::Register<MinerSubscriptionHandler>();
}

}  // namespace Game
