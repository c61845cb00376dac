// The live events' mine pass on the controller: the container of the running event's mine pass
// in the player save, whose level the event's pass then follows, and the premium rewards of the
// levels the player reached before buying the premium.

#include <memory>
#include <string>

#include "events/game_events_controller.h"
#include "game/play/game_manager.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/game_events_data.h"
#include "save/live_features_area.h"
#include "save/mine_pass_container.h"
#include "settings/game_event_settings.h"
#include "settings/mine_pass_settings.h"
#include "store/rewards/product.h"
#include "store/rewards/products_helper.h"

namespace Game {
namespace {

const MinePassConfig* ActiveMinePassConfig(const GameEventSettings* settings) {
    const MinePassConfig* config = settings != nullptr ? settings->GetMinePassConfig() : nullptr;
    return config != nullptr && !config->Id().empty() ? config : nullptr;
}

}  // namespace

void GameEventsController::TryCreateMinePassContainer() {
    const MinePassConfig* config =
        IsEventActive() ? ActiveMinePassConfig(GetActiveGameEventSettings()) : nullptr;
    const auto features = CurrentSaveArea<LiveFeaturesArea>();
    if (config == nullptr || features == nullptr) {
        return;
    }
    _minePassContainer = features->GetMinePassContainer(config->Id());
    if (_minePassContainer != nullptr) {
        return;
    }
    _minePassContainer = std::make_shared<MinePassContainer>();
    features->SetMinePassContainer(config->Id(), _minePassContainer);
    const MinePassRewards* first = config->GetReward(1);
    _minePassContainer->InitPassData(config->Id(), 1, config->GetPointsAmountTarget(1),
                                     first != nullptr ? *first : MinePassRewards());
    _minePassContainer->InitDistantRewardData(*config);
}

std::optional<std::string> GameEventsController::ActiveEventMinePassId() const {
    const MinePassConfig* config = ActiveMinePassConfig(GetActiveGameEventSettings());
    return config != nullptr ? std::optional<std::string>(config->Id()) : std::nullopt;
}

void GameEventsController::TryGiveMinePremiumRewards() {
    const MinePassConfig* config = ActiveMinePassConfig(GetActiveGameEventSettings());
    const auto features = CurrentSaveArea<LiveFeaturesArea>();
    const Engine::Ref<GameManager> manager = Manager();
    if (config == nullptr || features == nullptr || GetActiveGameEvent() == nullptr
        || !IsActiveEventPremiumPurchased() || !manager || !manager->IsLevelRunning()) {
        return;
    }
    const std::shared_ptr<MinePassContainer> container =
        features->GetMinePassContainer(config->Id());
    if (container == nullptr || container->IsPremiumRewardsReceived()) {
        return;
    }
    // Marked first: the storage's listeners may ask again while the rewards are given.
    container->SetPremiumReceived();
    for (const RewardSettings& reward : container->GetPremiumRewardsInHistory()) {
        try {
            if (const auto product =
                    ProductsHelper::GetProduct(reward.RewardType(), reward.ResourceType(),
                                               reward.Id(), reward.Amount(), reward.Level())) {
                product->Give(nullptr, "game_event_mine_pass", true);
            }
        } catch (const std::exception& error) {
            Runtime::Console::LogError(std::string("Mine pass premium reward not given: ")
                                       + error.what());
        }
    }
    EventNotificationsStateChanged.Raise(*this);
}

}  // namespace Game
