// The live events' notification badges on the controller: the tests behind the HUD button's
// overall badge and each event-screen tab's, and the three "seen" flags of the record that
// switch the store's, offers' and missions' badges off once the player visits the section.

#include <algorithm>
#include <memory>
#include <span>

#include "events/game_event_mini_games.h"
#include "events/game_events_controller.h"
#include "platform/runtime/saturating_math.h"
#include "resources/resource_price.h"
#include "save/current_save.h"
#include "save/game_event_active_mission.h"
#include "save/game_event_leaderboard_challenge_data.h"
#include "save/game_events_data.h"
#include "save/live_features_area.h"
#include "save/mine_pass_container.h"
#include "save/resource_storage_area.h"
#include "settings/game_event_settings.h"
#include "settings/mine_pass_settings.h"
#include "store/vip/vip_chest_notifications_handler.h"

namespace Game {
namespace {

// An event without this tab in its section list, or with an empty list, gives false. The lottery,
// mine and mine pass tests use this as a gate, so a key or pickaxe the player holds raises no
// badge during an event that has no place to spend it.
bool BadgeEventHasSection(const GameEventSettings& settings, GameEventScreenSectionType type) {
    return std::ranges::any_of(
        settings.SectionConfigs(),
        [type](const GameEventScreenSectionConfig& config) { return config.sectionType == type; });
}

}  // namespace

// The tests run left to right and stop at the first that holds. The method can't be const because
// the mine pass test may create the pass container; that happens only when the five tests before
// it were all false. The challenge mission test counts here alone, as no tab asks for it.
bool GameEventsController::IsActiveEventNotificationActive() {
    // The shared pointer keeps the record alive while the tests below work on plain references to
    // it.
    const std::shared_ptr<GameEvent> record = GetEventData(ActiveEventId());
    const GameEventSettings* settings = GetActiveGameEventSettings();
    if (record == nullptr || settings == nullptr) {
        return false;
    }
    // The mine's own tab badge is not the button's.
    return IsActiveEventNotificationActiveForProducts(*record, *settings)
           || IsActiveEventNotificationActiveForOffers(*record, *settings)
           || IsActiveEventNotificationActiveForMissions(*record, *settings)
           || IsActiveEventNotificationActiveForPass(*settings)
           || IsActiveEventNotificationActiveForLottery(*settings)
           || IsActiveEventNotificationActiveForMinePass(*settings)
           || IsActiveEventNotificationActiveForBigOffer(*settings)
           || IsActiveEventNotificationActiveForChallengeMissison();
}

// Asks one test for one tab, with the same preconditions as the button. The mine's test is reached
// only from here, so a player with a pickaxe and nothing else to do sees the tab's badge but not
// the button's.
bool GameEventsController::IsActiveEventNotificationActiveForSection(
    GameEventScreenSectionType sectionType) {
    const std::shared_ptr<GameEvent> record = GetEventData(ActiveEventId());
    const GameEventSettings* settings = GetActiveGameEventSettings();
    if (record == nullptr || settings == nullptr) {
        return false;
    }
    using Section = GameEventScreenSectionType;
    switch (sectionType) {
    case Section::Products:
        return IsActiveEventNotificationActiveForProducts(*record, *settings);
    case Section::Offers:
        return IsActiveEventNotificationActiveForOffers(*record, *settings);
    // Both pass tabs share one test and so light up and go dark together.
    case Section::Pass:
    case Section::MegaPass:
        return IsActiveEventNotificationActiveForPass(*settings);
    case Section::Quests:
        return IsActiveEventNotificationActiveForMissions(*record, *settings);
    case Section::Lottery:
        return IsActiveEventNotificationActiveForLottery(*settings);
    case Section::Mine:
        return IsActiveEventNotificationActiveForMine(*settings);
    case Section::MinePass:
        return IsActiveEventNotificationActiveForMinePass(*settings);
    case Section::BigOffer:
        return IsActiveEventNotificationActiveForBigOffer(*settings);
    // A section without a badge test never shows one, and a newly added section stays dark until
    // it gets its own case.
    default:
        return false;
    }
}

bool GameEventsController::IsActiveEventNotificationActiveForProducts(
    const GameEvent& record, const GameEventSettings& settings) const {
    // Sold-out products count too: the flag switches the badge off once the store is seen.
    return !settings.EventProducts().empty() && record.IsProductNotificationAvailable
           && std::ranges::any_of(settings.EventProducts(), [this](const GameEventProduct& p) {
                  // Both conditions must hold for the same product: a disabled product the player
                  // can afford and an enabled one that is too dear give no badge between them.
                  return p.IsEnabled() && IsEnoughResourcesForPurchaseProduct(p);
              });
}

bool GameEventsController::IsActiveEventNotificationActiveForOffers(
    const GameEvent& record, const GameEventSettings& settings) const {
    // The seen flag is a hard switch here: once it is cleared, no bundle can raise the badge until
    // something sets it again.
    if (settings.Bundles().empty() || !record.IsOfferNotificationAvailable) {
        return false;
    }
    // Every bundle is read from the event-long counts, daily ones too: the badge is a hint,
    // and the visit switches it off.
    auto& counts = const_cast<GameEvent&>(record);
    // Only bundles offered for a video count. A negative limit means no limit and skips the count
    // lookup. With a limit of 3, two recorded purchases keep the badge up and the third ends it; a
    // limit of 0 never raises it.
    return std::ranges::any_of(settings.Bundles(), [&counts](const GameEventBundleSettings& b) {
        return b._availableForVideo
               && (b._purchasesCount < 0
                   || counts.GetEventBundleData(b._id).PurchasesCount < b._purchasesCount);
    });
}

// Unlike products and offers, the seen flag is only one of two reasons here. After a visit clears
// it, the badge still shows while HaveInterestingMissions holds. An event without mission settings
// or sequences shows none in either case.
bool GameEventsController::IsActiveEventNotificationActiveForMissions(
    const GameEvent& record, const GameEventSettings& settings) const {
    const auto& missions = settings.MissionsSettings();
    return missions && !missions->MissionsSequences().empty()
           && (record.IsMissionsNotificationAvailable || Missions().HaveInterestingMissions());
}

// The pass has no seen flag: visiting the tab does not clear its badge, which lasts as long as an
// unclaimed reward does.
bool GameEventsController::IsActiveEventNotificationActiveForPass(
    const GameEventSettings& settings) const {
    const auto& pass = settings.PassSettings();
    return pass && !pass->_productsSets.empty() && IsAnyUnclaimedEventPassRewards();
}

// Needs the tab, at least one key and at least one step left to take. Three keys with no steps
// left give no badge, and neither do open steps without a key.
bool GameEventsController::IsActiveEventNotificationActiveForLottery(
    const GameEventSettings& settings) const {
    const ResourceType key = settings.LotterySettings()._lotteryResource;
    return BadgeEventHasSection(settings, GameEventScreenSectionType::Lottery)
           && CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(key) >= 1
           && GameEventMiniGames::Current().AvailableLotterySteps(settings.LotteryId()) >= 1;
}

bool GameEventsController::IsActiveEventNotificationActiveForMine(
    const GameEventSettings& settings) const {
    return BadgeEventHasSection(settings, GameEventScreenSectionType::Mine)
           && CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(
                  ResourceType::MineMiniGameToolPickaxe)
                  >= 1;
}

// Shows the badge when the player can fill the current level with the points resource in hand, or
// when there is a prize to collect. May create the pass container as a side effect.
bool GameEventsController::IsActiveEventNotificationActiveForMinePass(
    const GameEventSettings& settings) {
    if (!BadgeEventHasSection(settings, GameEventScreenSectionType::MinePass)) {
        return false;
    }
    // Creation has to come before the lookup below, which reads the container from the save by the
    // config's id and not through this member.
    if (_minePassContainer == nullptr) {
        TryCreateMinePassContainer();
    }
    const MinePassConfig* config = settings.GetMinePassConfig();
    const auto features = CurrentSaveArea<LiveFeaturesArea>();
    if (config == nullptr || features == nullptr) {
        return false;
    }
    const std::shared_ptr<MinePassContainer> container =
        features->GetMinePassContainer(config->Id());
    if (container == nullptr) {
        return false;
    }
    // The target belongs to the container's current level, so it must be read again after a level
    // change.
    const int target = config->GetPointsAmountTarget(container->Level());
    const int left = Runtime::SafeMinus(target, container->Points());
    const int load = CurrentSaveArea<ResourceStorageArea>()->GetResourceForPlayer(
        config->PassPointsLoadResources());
    // With a target of 100 and 70 points, 30 are left: a load of 30 is enough, 29 is not. At 100
    // points nothing is left, so this test is false and the full level is caught by the next one.
    const bool enoughLoad = load >= 1 && load >= left && left > 0;
    const bool full = container->Points() == target;
    // The whole "or" is the condition of the choice. Premium rewards count only for a player who
    // bought premium and has not yet received them; for others only a full level counts.
    const bool prizes = !IsActiveEventPremiumPurchased() || container->IsPremiumRewardsReceived()
                            ? full
                            : full || container->HasAnyPremiumReward();
    return enoughLoad || prizes;
}

bool GameEventsController::IsActiveEventNotificationActiveForBigOffer(
    const GameEventSettings& settings) const {
    // An event without a VIP id has no chest, so the handler is not asked.
    const std::string& vipId = settings.Offers()._vipId;
    return !vipId.empty() && VipChestNotificationsHandler::IsChestReadyNow(vipId);
}

// Fetches the record itself, as it takes no arguments, and gives false for an event that carries
// no challenge data.
bool GameEventsController::IsActiveEventNotificationActiveForChallengeMissison() const {
    const std::shared_ptr<GameEvent> record = GetEventData(ActiveEventId());
    if (record == nullptr || record->LeaderboardChallengeData == nullptr) {
        return false;
    }
    const GameEventLeaderboardChallengeData& challenge = *record->LeaderboardChallengeData;
    if (const auto active =
            challenge.HasActiveMission() ? challenge.ActiveMissionSlot() : nullptr) {
        // A chosen mission decides alone: the badge shows only between its completion and the
        // taking of its reward, and unlocked slots are not looked at meanwhile.
        const auto& mission = active->ActiveSlotMission();
        return mission != nullptr && mission->IsCompleted() && !mission->RewardWasTaken();
    }
    // With no chosen mission, one unlocked slot is enough to invite the player to pick; empty
    // slots are skipped.
    return std::ranges::any_of(challenge.CurrentActiveMissions(), [](const auto& slot) {
        return slot != nullptr && !slot->IsLocked();
    });
}

void GameEventsController::TryDisableActiveEventOfferNotification(
    GameEventScreenSectionType sectionType) {
    const std::shared_ptr<GameEvent> record = GetEventData(ActiveEventId());
    if (record == nullptr) {
        return;
    }
    // Points into the record held above, so the cases only pick a flag and the check, the write
    // and the event are shared. It stays null for sections without a flag.
    bool* flag = nullptr;
    switch (sectionType) {
    case GameEventScreenSectionType::Quests:
        flag = &record->IsMissionsNotificationAvailable;
        break;
    case GameEventScreenSectionType::Offers:
        flag = &record->IsOfferNotificationAvailable;
        break;
    case GameEventScreenSectionType::Products:
        // A visit while the badge is off leaves the flag for a later rise of resources.
        if (IsActiveEventNotificationActiveForSection(sectionType)) {
            flag = &record->IsProductNotificationAvailable;
        }
        break;
    default:
        break;
    }
    // Repeat visits stop here, so listeners hear only of a real change from on to off.
    if (flag == nullptr || !*flag) {
        return;
    }
    *flag = false;
    // Raised after the write, so a listener that asks for the badges again already gets the new
    // answer.
    EventNotificationsStateChanged.Raise(*this);
}

}  // namespace Game
