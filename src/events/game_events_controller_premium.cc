// The live events' premium tiers on the controller: the tier flags of the running event's record,
// the immediate rewards a newly recorded tier gives, the grant of a paid premium product, and the
// repair of flags that do not fit the event's pass.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "events/game_events_controller.h"
#include "game/play/game_manager.h"
#include "liveops/predictions/user_segregation_service.h"
#include "platform/runtime/console.h"
#include "platform/runtime/flags.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/game_events_data.h"
#include "save/islands_area.h"
#include "save/live_features_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/wardrobe_data.h"
#include "settings/game_event_settings.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings.h"
#include "store/rewards/product.h"
#include "store/rewards/products_helper.h"

namespace Game {
namespace {

// Gives the event's immediate premium rewards without screens, each offered to the hero.
void GiveImmediateRewardsOf(const std::string& eventId, const GameEventPremiumSettings& premium) {
    for (const RewardSettings& reward : premium.ImmidiateRewards()) {
        if (const auto product =
                ProductsHelper::GetProduct(reward.RewardType(), reward.ResourceType(), reward.Id(),
                                           reward.Amount(), reward.Level())) {
            product->Give(nullptr, eventId + "_immediate_premium_reward", false);
            GameEventsController::TryEquipProductInternal(WardrobeCharacterType::Hero, product);
        }
    }
}

}  // namespace

int GameEventsController::PlayersUserTier() {
    return Loomwork::UserSegregation::UserSegregationService::Instance().UserTier();
}

bool GameEventsController::HasMegaPassSection(const GameEventSettings& settings) {
    return std::ranges::any_of(settings.SectionConfigs(), [](const auto& section) {
        return section.sectionType == GameEventScreenSectionType::MegaPass;
    });
}

bool GameEventsController::IsActiveEventPremiumPurchased() const {
    const std::shared_ptr<GameEvent> record = GetActiveGameEvent();
    return record != nullptr && record->IsPremiumPurchased;
}

IPremiumGameEvent* GameEventsController::ActiveEvent() {
    _activePremiumPass.record = GetActiveGameEvent();
    return _activePremiumPass.record != nullptr ? &_activePremiumPass : nullptr;
}

Runtime::Event<int>& GameEventsController::ActivePremiumPass::PremiumUpgraded() {
    return record->PremiumUpgraded;
}

bool GameEventsController::IsActiveEventMegaPremiumPurchased() const {
    const std::shared_ptr<GameEvent> record = GetActiveGameEvent();
    return record != nullptr && record->IsMegaPremiumPurchased;
}

bool GameEventsController::IsActiveEventSuperPremiumPurchased() const {
    const std::shared_ptr<GameEvent> record = GetActiveGameEvent();
    return record != nullptr && record->IsSuperPremiumPurchased;
}

int GameEventsController::GetActiveEventPremiumLevel() const {
    const std::shared_ptr<GameEvent> record = GetActiveGameEvent();
    return record != nullptr && record->IsPremiumPurchased ? record->PremiumUpgradeLevel() : -1;
}

const GameEventPremiumSettings* GameEventsController::GetActiveEventPremiumSettings() const {
    const GameEventSettings* settings = GetActiveGameEventSettings();
    return settings != nullptr && settings->PremiumSettings() ? &*settings->PremiumSettings()
                                                              : nullptr;
}

std::string GameEventsController::ActiveEventPremiumProductId() const {
    const GameEventPremiumSettings* premium = GetActiveEventPremiumSettings();
    return premium != nullptr ? premium->PremiumIapID(PlayersUserTier()) : std::string();
}

std::string GameEventsController::ActiveEventPremiumProductId(IAPPremiumPassType passType) const {
    const GameEventPremiumSettings* premium = GetActiveEventPremiumSettings();
    if (premium == nullptr) {
        return {};
    }
    switch (passType) {
    case IAPPremiumPassType::MegaPass:
        return premium->MegaPremiumIapID(PlayersUserTier());
    case IAPPremiumPassType::SuperPass:
        return premium->SuperPremiumIapID(PlayersUserTier());
    default:
        return premium->PremiumIapID(PlayersUserTier());
    }
}

bool GameEventsController::IsTriplePassEnabled() const {
    const GameEventSettings* settings = GetActiveGameEventSettings();
    return settings != nullptr && HasMegaPassSection(*settings);
}

bool GameEventsController::IsActiveEventPremiumAvailable() const {
    const GameEventPremiumSettings* premium = GetActiveEventPremiumSettings();
    if (premium == nullptr) {
        return false;
    }
    return IsTriplePassEnabled() ? !premium->SuperPremiumIapID(PlayersUserTier()).empty()
                                       && !premium->MegaPremiumIapID(PlayersUserTier()).empty()
                                 : !premium->PremiumIapID(PlayersUserTier()).empty();
}

bool GameEventsController::IsActivePremiumHasUpgrades() const {
    const GameEventPremiumSettings* premium = GetActiveEventPremiumSettings();
    return premium != nullptr && premium->MaxUpgrades() > 0;
}

bool GameEventsController::AllPremiumUpgradesPurchased() const {
    const GameEventPremiumSettings* premium = GetActiveEventPremiumSettings();
    const std::shared_ptr<GameEvent> record = GetActiveGameEvent();
    if (premium == nullptr || record == nullptr) {
        return false;
    }
    return premium->MaxUpgrades() < 1 || record->PremiumUpgradeLevel() >= premium->MaxUpgrades();
}

void GameEventsController::SetActiveEventPremiumTypePurchased(IAPPremiumPassType passType) {
    const std::shared_ptr<GameEvent> record = GetActiveGameEvent();
    if (record == nullptr) {
        return;
    }
    const std::string id = ActiveEventId();
    bool before = false;
    switch (passType) {
    case IAPPremiumPassType::SuperPass:
        before = record->IsSuperPremiumPurchased;
        SetEventSuperPremiumPurchased(id, passType);
        break;
    case IAPPremiumPassType::MegaPass:
        before = record->IsMegaPremiumPurchased;
        SetEventMegaPremiumPurchased(id, passType);
        break;
    case IAPPremiumPassType::SinglePass:
        before = record->IsPremiumPurchased;
        SetEventPremiumPurchased(id, passType);
        break;
    default:
        return;
    }
    if (!before) {
        GiveImmediatePremiumRewards();
    }
}

void GameEventsController::SetEventPremiumPurchased(const std::string& eventId,
                                                    IAPPremiumPassType passType) {
    const GameEventSettings* settings = GetGameEventSettings(eventId);
    const std::shared_ptr<GameEvent> record = GetEventData(eventId);
    if (settings == nullptr || !settings->PremiumSettings() || record == nullptr) {
        return;
    }
    record->IsPremiumPurchased = true;
    EventNotificationsStateChanged.Raise(*this);
    TryOpenEmblem(*record, *settings->PremiumSettings());
    if (eventId == ActiveEventId()) {
        AnalyticsHelper::TrackGameEventPremiumPurchased(
            eventId, settings->PremiumSettings()->PremiumIapID(PlayersUserTier()),
            GetActiveEventCurrentPassLevel(), static_cast<int>(passType));
    }
    PremiumPurchased.Raise();
}

void GameEventsController::SetEventMegaPremiumPurchased(const std::string& eventId,
                                                        IAPPremiumPassType passType) {
    RecordHigherTier(eventId, passType, &GameEvent::IsMegaPremiumPurchased,
                     &GameEventPremiumSettings::MegaPremiumIapID, MegaPremiumPurchased);
}

void GameEventsController::SetEventSuperPremiumPurchased(const std::string& eventId,
                                                         IAPPremiumPassType passType) {
    RecordHigherTier(eventId, passType, &GameEvent::IsSuperPremiumPurchased,
                     &GameEventPremiumSettings::SuperPremiumIapID, SuperPremiumPurchased);
}

// Mega and super premium are recorded also without premium settings, and open no emblem.
void GameEventsController::RecordHigherTier(
    const std::string& eventId, IAPPremiumPassType passType, bool GameEvent::*flag,
    const std::string& (GameEventPremiumSettings::*productId)(int) const,
    Runtime::Event<IGameEventsController&>& purchased) {
    const std::shared_ptr<GameEvent> record = GetEventData(eventId);
    if (record == nullptr) {
        return;
    }
    (*record).*flag = true;
    EventNotificationsStateChanged.Raise(*this);
    const GameEventSettings* settings = GetGameEventSettings(eventId);
    if (settings != nullptr && settings->PremiumSettings() && eventId == ActiveEventId()) {
        AnalyticsHelper::TrackGameEventPremiumPurchased(
            eventId, ((*settings->PremiumSettings()).*productId)(PlayersUserTier()),
            GetActiveEventCurrentPassLevel(), static_cast<int>(passType));
    }
    purchased.Raise(*this);
}

void GameEventsController::GiveImmediatePremiumRewards() {
    if (const GameEventPremiumSettings* premium = GetActiveEventPremiumSettings()) {
        GiveImmediateRewardsOf(ActiveEventId(), *premium);
    }
}

bool GameEventsController::CompletePurchasePremium(
    const std::string& eventId, const std::string& productId, GameEventPremiumType premiumTypes,
    std::optional<int> level, const std::string& /*placement*/, bool silently) {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    const GameEventSettings* settings =
        GameSettings::Get().GameEventsSettings().TryGetEventSettings(eventId);
    const std::shared_ptr<GameEvent> record =
        save != nullptr
            ? SaveArea<LiveFeaturesArea>(save)->GetGameEventsData().GetGameEvent(eventId)
            : nullptr;
    if (premiumTypes == GameEventPremiumType::None || settings == nullptr || record == nullptr) {
        return false;
    }
    // The controller records only the event it runs; any other (one waiting for completion, a
    // late delivery before the content has loaded) is recorded on its own record.
    std::shared_ptr<GameEventsController> controller;
    if (const auto manager = GameManager::Instance(); manager && !silently) {
        controller =
            std::dynamic_pointer_cast<GameEventsController>(manager->GameEventsController());
    }
    if (controller != nullptr
        && (controller->ActiveEventId() != eventId || !controller->IsEventActive())) {
        controller = nullptr;
    }

    struct Tier {
        GameEventPremiumType flag;
        IAPPremiumPassType passType;
        bool GameEvent::*recorded;
    };

    static constexpr Tier kTiers[] = {
        {GameEventPremiumType::Premium, IAPPremiumPassType::SinglePass,
         &GameEvent::IsPremiumPurchased},
        {GameEventPremiumType::MegaPremium, IAPPremiumPassType::MegaPass,
         &GameEvent::IsMegaPremiumPurchased},
        {GameEventPremiumType::SuperPremium, IAPPremiumPassType::SuperPass,
         &GameEvent::IsSuperPremiumPurchased},
    };
    for (const Tier& tier : kTiers) {
        if (!Runtime::HasFlag(premiumTypes, tier.flag)) {
            continue;
        }
        record->IsMissionsNotificationAvailable = true;
        if (controller != nullptr) {
            controller->SetActiveEventPremiumTypePurchased(tier.passType);
            continue;
        }
        // A tier already recorded (a delivery repeated) gives nothing a second time.
        if (!((*record).*tier.recorded) && settings->PremiumSettings()) {
            GiveImmediateRewardsOf(eventId, *settings->PremiumSettings());
            const int points = record->PassData != nullptr ? record->PassData->PassPoints : 0;
            const int passLevel =
                settings->PassSettings() ? GetEventPassLevel(*settings->PassSettings(), points) : 0;
            AnalyticsHelper::TrackGameEventPremiumPurchased(eventId, productId, passLevel,
                                                            static_cast<int>(tier.passType));
        }
        (*record).*tier.recorded = true;
    }
    if (level) {
        record->SetUpgradePremiumLevel(*level, false);
    }
    record->ReapplyUpgradePremiumLevel();
    if (settings->PremiumSettings()) {
        TryOpenEmblem(*record, *settings->PremiumSettings());
    }
    return true;
}

void GameEventsController::TryOpenEmblem(const GameEvent& gameEvent,
                                         const GameEventPremiumSettings& premiumSettings) {
    const auto islands = CurrentSaveArea<IslandsArea>();
    if (islands == nullptr || premiumSettings.EmblemType() == HavenloftEmblemType::None
        || gameEvent.PremiumUpgradeLevel() < premiumSettings.EmblemPremiumLevel()) {
        return;
    }
    islands->SetConditionalEmblemUnlocked(premiumSettings.EmblemType(),
                                          HavenloftSettingsDataType::Island);
}

void GameEventsController::ValidatePremiums(GameEvent& gameEvent,
                                            const GameEventSettings& eventSettings) {
    if (!gameEvent.IsActive) {
        return;
    }
    if (HasMegaPassSection(eventSettings)) {
        if (gameEvent.IsPremiumPurchased && !gameEvent.IsMegaPremiumPurchased) {
            ForceMegaPremiumEnable(gameEvent);
        }
    } else if ((gameEvent.IsMegaPremiumPurchased || gameEvent.IsSuperPremiumPurchased)
               && !gameEvent.IsPremiumPurchased) {
        ForcePremiumEnable(gameEvent);
    }
}

void GameEventsController::ForcePremiumEnable(GameEvent& gameEvent) {
    gameEvent.IsPremiumPurchased = true;
    EventNotificationsStateChanged.Raise(*this);
    PremiumPurchased.Raise();
}

void GameEventsController::ForceMegaPremiumEnable(GameEvent& gameEvent) {
    gameEvent.IsMegaPremiumPurchased = true;
    EventNotificationsStateChanged.Raise(*this);
    MegaPremiumPurchased.Raise(*this);
}

void GameEventsController::MarkRewardsSeen() const {
    const GameEventPremiumSettings* premium = GetActiveEventPremiumSettings();
    const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>();
    if (premium == nullptr || backpacks == nullptr) {
        return;
    }
    for (const RewardSettings& reward : premium->ImmidiateRewards()) {
        if (reward.RewardType() == RewardType::Bag) {
            backpacks->MarkBackpackSeen(reward.Id(), true);
        }
    }
}

}  // namespace Game
