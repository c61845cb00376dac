/*
 * Turns the arena settings into a setup for each stall and binds that setup to three purchase
 * controls. The setup functions collect quantities, prices and placement strings, plus closures
 * that look the save area up at each call instead of holding it. InitRaidShopControls passes these
 * to the controls and subscribes to their events: a success runs through GiveRaidShopGoods into
 * the save and then the stall's report, while a shortage leads to the store. Both OnLoaded
 * overrides follow this path and differ in the setup they pass and in the report of the opening.
 */
#include "hero_screens/raid_hub/raid_shop_screens.h"

#include <utility>

#include "hud/buy_something_control.h"
#include "missions/guidance/not_enough.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "publisher/analytics/analytics_helper.h"
#include "resources/resource_price.h"
#include "save/arena_hub_area.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "settings/arena_settings.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// Splits the settings' price into type and amount without judging it. An unpriced pack passes
// through here and is caught in InitRaidShopPack.
RaidShopSetup::Pack PackOf(int quantity, const GameSettings::ResourcePrice& price, std::string slot,
                           int cooldownSlot) {
    return {quantity, price.Type(), price.Amount(), std::move(slot), cooldownSlot};
}

// The goods of a success go into the player's storage whatever its room: the price is paid.
void GiveRaidShopGoods(const RaidShopSetup& setup, const std::string& slot, int count) {
    if (auto save = CurrentSaveArea<ResourceStorageArea>()) {
        // The final true forces the goods past the storage's limit. PurchasePlacement belongs to
        // the class template, so naming the heal shop's instantiation gives the same
        // "shop_purchase" for both stalls.
        save->AddResource(std::string(PlayerStorage::kPlayerStorageId), setup.sold, count,
                          RaidShopScreen<RaidHealShopScreen>::PurchasePlacement, true);
    }
    if (setup.bought) {
        setup.bought(slot, count);
    }
}

// Picks one of three paths for a pack: unavailable without a price, priced without a cooldown, or
// priced with a cooldown kept in the save.
void InitRaidShopPack(const RaidShopSetup& setup, const RaidShopSetup::Pack& pack,
                      BuySomethingControl& control) {
    // A pack without a price would be free: it stays unavailable instead.
    if (pack.priceType == ResourceType::None || pack.priceAmount <= 0) {
        Runtime::Console::LogError("The raid shop's pack '" + pack.slot + "' has no price.");
        // Only the quantity is set on this path; the return below skips the price setup, so the
        // control never receives a price of 0.
        control.SetQuantity(pack.quantity);
        if (const auto group = control.SceneObject()->GetComponent<Engine::UI::CanvasGroup>()) {
            group->SetInteractable(false);
        }
        return;
    }
    // A negative slot selects the overload without a cooldown, so the setup's time functions are
    // not used for this pack.
    if (pack.cooldownSlot < 0) {
        control.InitAsResourcePrice(pack.quantity, pack.priceType, pack.priceAmount,
                                    setup.pricePlacement, pack.slot);
        return;
    }
    // The closures copy the slot number and the time functions. They outlive this call, while the
    // setup they come from is a temporary of OnLoaded, so a captured reference would dangle.
    const int slot = pack.cooldownSlot;
    control.InitAsResourcePrice(
        pack.quantity, pack.priceType, pack.priceAmount, setup.pricePlacement, pack.slot,
        setup.cooldown, [read = setup.readTime, slot] { return read(slot); },
        [write = setup.writeTime, slot](Runtime::DateTime time) { write(slot, time); });
}

}  // namespace

// Both packs pass -1 as their cooldown slot, so the two time functions serve the rewarded offer
// alone and can ignore the slot they are given.
RaidShopSetup HealShopSetup() {
    const GameSettings::ArenaSettings& arena = GameSettings::Get().GetArenaSettings();
    RaidShopSetup setup;
    setup.sold = ResourceType::HealthPotion;
    setup.rewardQuantity = arena.PotionsForReward();
    setup.cooldown = arena.PotionRewardCooldown();
    setup.adPlacement = "ad_rewarded_health_potion_shop";
    setup.ticketPlacement = "ticket_health_potion_purchase";
    setup.rewardSlot = "health_potion_video_pack";
    setup.small = PackOf(arena.PotionsSmallPack(), arena.PotionsSmallPackPrice(),
                         "health_potion_small_pack", -1);
    setup.big =
        PackOf(arena.PotionsBigPack(), arena.PotionsBigPackPrice(), "health_potion_big_pack", -1);
    setup.pricePlacement = "health_potion_purchase";
    setup.shortageSource = "health_potion_shop";
    setup.readTime = [](int) {
        const auto hub = CurrentSaveArea<ArenaHubArea>();
        // Without a hub area the last reward counts as taken at the Unix epoch, far enough back
        // that a cooldown measured from it is over.
        return hub ? hub->LastHealthPotionsRewardedTime() : Runtime::DateTime::UnixEpoch();
    };
    setup.writeTime = [](int, Runtime::DateTime time) {
        if (const auto hub = CurrentSaveArea<ArenaHubArea>()) {
            hub->SetLastHealthPotionsRewardedTime(time);
        }
    };
    return setup;
}

// The cooldown slots must stay distinct: InitRaidShopControls uses 0 for the rewarded offer, and
// the packs take 1 and 2. If two offers shared a slot, taking one would start the other's cooldown
// as well.
RaidShopSetup OrbsShardsShopSetup() {
    const GameSettings::ArenaSettings& arena = GameSettings::Get().GetArenaSettings();
    RaidShopSetup setup;
    setup.sold = ResourceType::OrbsShards;
    setup.rewardQuantity = arena.OrbsShardsForReward();
    // One duration serves the rewarded offer and both packs; what differs between them is the
    // saved time it is measured from.
    setup.cooldown = arena.OrbsShardsRewardCooldown();
    setup.adPlacement = "ad_rewarded_orbs_shards_shop";
    setup.ticketPlacement = "ticket_orbs_shards_purchase";
    setup.rewardSlot = "shards_video_pack";
    setup.small = PackOf(arena.OrbsShardsSmallPack(), arena.OrbsShardsSmallPackPrice(),
                         "shards_small_pack", 1);
    setup.big =
        PackOf(arena.OrbsShardsBigPack(), arena.OrbsShardsBigPackPrice(), "shards_big_pack", 2);
    setup.pricePlacement = "orbs_shards_purchase";
    setup.shortageSource = "orbs_shards_shop";
    setup.readTime = [](int slot) {
        const auto hub = CurrentSaveArea<ArenaHubArea>();
        return hub ? hub->GetLastOrbsShardsRewardedTime(slot) : Runtime::DateTime::UnixEpoch();
    };
    setup.writeTime = [](int slot, Runtime::DateTime time) {
        if (const auto hub = CurrentSaveArea<ArenaHubArea>()) {
            hub->SetLastOrbsShardsRewardedTime(slot, time);
        }
    };
    // Runs for the rewarded offer too, since GiveRaidShopGoods handles all three controls; the
    // slot name tells the report which one it was.
    setup.bought = [](const std::string& slot, int count) {
        AnalyticsHelper::ShardsTradeBuy(slot, count);
    };
    return setup;
}

void InitRaidShopControls(const RaidShopSetup& setup, BuySomethingControl* rewarded,
                          BuySomethingControl* small, BuySomethingControl* big,
                          std::vector<Runtime::ScopedSubscription>& subscriptions) {
    // Dropping the earlier subscriptions first keeps a second setup of the same controls from
    // giving the goods twice for one purchase.
    subscriptions.clear();
    // The handlers run long after this call, so they share one copy of the setup that lives as
    // long as any of them.
    auto shared = std::make_shared<RaidShopSetup>(setup);
    if (rewarded != nullptr) {
        rewarded->InitAsRewardedVideo(
            setup.rewardQuantity, setup.cooldown, [read = setup.readTime] { return read(0); },
            [write = setup.writeTime](Runtime::DateTime time) { write(0, time); },
            setup.adPlacement, setup.ticketPlacement, setup.rewardSlot);
    }
    // The pairs point into the caller's setup and are used within this loop only; a control that
    // is null is skipped.
    for (const auto& [control, pack] :
         {std::pair{small, &setup.small}, std::pair{big, &setup.big}}) {
        if (control != nullptr) {
            InitRaidShopPack(setup, *pack, *control);
        }
    }
    for (BuySomethingControl* control : {rewarded, small, big}) {
        if (control == nullptr) {
            continue;
        }
        // The event delivers the count before the slot, while GiveRaidShopGoods takes the slot
        // first. The count given is the one the control reports, not one read again from the
        // setup.
        subscriptions.push_back(
            control->Bought.Subscribe([shared](int count, const std::string& slot) {
                GiveRaidShopGoods(*shared, slot, count);
            }));
        // The missing amount is ignored: the resource type alone picks the store's section, and
        // the source names the stall that sent the player there.
        subscriptions.push_back(control->NotEnoughResources.Subscribe(
            [source = setup.shortageSource](ResourceType type, int) {
                NotEnough::DisplayShopOnValidSection(type, source);
            }));
    }
}

void RaidHealShopScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    // The setup is read anew at each load, so changed settings apply the next time the screen
    // opens. The subscriptions land in _controls and so last no longer than the screen.
    InitRaidShopControls(HealShopSetup(), _buyRewarded.Get(), _buySmallPack.Get(),
                         _buyBigPack.Get(), _controls);
    CloseOnTouchBlocker(_touchBlocker);
    RaidShopScreen::OnLoaded(parameters);
    PopWindowIn();
}

void RaidOrbsShardsShopScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    InitRaidShopControls(OrbsShardsShopSetup(), _buyRewarded.Get(), _buySmallPack.Get(),
                         _buyBigPack.Get(), _controls);
    CloseOnTouchBlocker(_touchBlocker);
    RaidShopScreen::OnLoaded(parameters);
    // Reported once per load, after the base has loaded; the heal shop has no counterpart.
    AnalyticsHelper::ShardsTradeOpen();
    PopWindowIn();
}

RUNTIME_RECORD_CONVERSIONS(RaidHealShopScreen)
ENGINE_COMPONENT_TYPE(RaidHealShopScreen)
RUNTIME_RECORD_CONVERSIONS(RaidOrbsShardsShopScreen)
ENGINE_COMPONENT_TYPE(RaidOrbsShardsShopScreen)

}  // namespace Game
