#pragma once

// What buildings and upgrades ask of areas that are not built yet or sit above them: the
// analytics reports of upgrades and skipped time, the farm pass, whose upgrade missions a
// finished timed upgrade completes, the screens' neighbours (the not-enough flow, the store's
// skip-time section, the upgrade slot screen, the tutorial overlays), the interstitial adverts,
// the missions' targets and camera focus, the island's receivers by product, and the feedbacks.
// The base answers mean "not there": nothing is reported, no mission is completed, no other
// screen opens, no overlay shows, the island has no receivers and every continuation runs at
// once. Those areas (or a test) register an implementation.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "resources/resource_set.h"
#include "resources/resource_type.h"
#include "settings/iap_store_bundle_type.h"
#include "settings/upgrade_type.h"

namespace Engine {
class Sprite;
class Transform;

namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Game {

class LimitedResourceReceiverBase;

// The current story mission as the upgrade rows see it.
struct MissionUpgradeCondition {
    enum class Kind {
        NoMission,
        // A mission without a condition, or with a condition of another kind.
        Other,
        DedicatedUpgrade,
        DedicatedWorkerUpgrade,
    };

    Kind kind = Kind::NoMission;
    bool performed = false;
    UpgradeType upgradeType = UpgradeType::None;
    std::string id;
};

// The feedback library's records for the hero's equipment.
enum class ItemFeedback {
    Equip,
    Upgrade,
    Downgrade,
};

// What an exchange confirmation asks the player to confirm.
enum class ConfirmExchangeType {
    MarketSell = 0,
};

// What a resource seller opens the not-enough screen with; the screen reads the seller's
// exchange offers from the seller's settings record by `sellerId`.
struct SellerNotEnoughRequest {
    std::string sellerId;
    std::string placement;
    ResourceType resource = ResourceType::None;
    IAPStoreBundleType bundleType{};
    std::string sourceName;
    std::string rewardedAdPlacement;
    std::string ticketPlacement;
    std::string headerKey;
    std::string descriptionKey;
    bool differentSaveIdForEachExchange = false;
};

class BuildingsServices {
public:
    // What the player got on a not-enough screen (already credited), and where from.
    using NotEnoughClosedCallback =
        std::function<void(const std::vector<ResourceSet>& bought, const std::string& placement)>;

    // Told true when a flow that leads the player away starts and ends, false when nothing was
    // shown.
    using NotEnoughCallback = std::function<void(bool)>;

    virtual ~BuildingsServices() = default;

    // The registered services, or the base answers when none is.
    static BuildingsServices& Current();

    static void SetCurrent(std::shared_ptr<BuildingsServices> services);

    // "skill_upgrade": a tool or hero stat reached `level` (the level number shown).
    virtual void SkillUpgrade(UpgradeType type, int level) {
        (void)type;
        (void)level;
    }

    // "construction_upgrade": any other global upgrade reached `level`.
    virtual void ConstructionUpgrade(UpgradeType type, int level) {
        (void)type;
        (void)level;
    }

    // "worker_upgrade": a worker upgrade of the owner `id` reached `level`.
    virtual void TrackWorkerUpgrade(const std::string& id, UpgradeType type, int level) {
        (void)id;
        (void)type;
        (void)level;
    }

    // "skip_time_use": `amount` skip items of `type` spent with the action ("quick") on a timer
    // with `timeLeft` minutes left, for the owner `target`.
    virtual void TrackSkipTimeUse(ResourceType type, int amount, const std::string& actionType,
                                  int timeLeft, const std::string& target) {
        (void)type;
        (void)amount;
        (void)actionType;
        (void)timeLeft;
        (void)target;
    }

    // "skip_time_screen": the skip-time screen opened on a timer with `timeLeft` whole minutes
    // left, for the owner `target`.
    virtual void TrackSkipTimeScreen(int timeLeft, const std::string& target) {
        (void)timeLeft;
        (void)target;
    }

    // The not-enough flow for `missing` more of `type`, from `placement`: `shown` when it starts,
    // `hidden` when it ends (both false, at once, when it shows nothing).
    virtual void NotEnoughSomething(ResourceType type, int missing, const std::string& placement,
                                    const NotEnoughCallback& shown,
                                    const NotEnoughCallback& hidden) {
        (void)type;
        (void)missing;
        (void)placement;
        if (shown) {
            shown(false);
        }
        if (hidden) {
            hidden(false);
        }
    }

    // Whether a not-enough screen is open.
    virtual bool IsNotEnoughScreenOpen() { return false; }

    // The not-enough screen of a resource seller; `closed` hears what the player bought.
    virtual void ShowSellerNotEnoughScreen(const SellerNotEnoughRequest& request,
                                           NotEnoughClosedCallback closed) {
        (void)request;
        (void)closed;
    }

    // The live event's seller screen of the seller `sellerId`.
    virtual void ShowGameEventSellerScreen(const std::string& sellerId) { (void)sellerId; }

    // Pickups of `count` `type` at the hero that only fly to it: the save already holds them.
    virtual void FlyCreditedPickupsToHero(ResourceType type, int count,
                                          const std::string& placement) {
        (void)type;
        (void)count;
        (void)placement;
    }

    // The interstitial advert of `placement`; `finished` runs exactly once when the advert's
    // flow ends, whether one was shown or not, and at once when there is no ads service.
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> finished) {
        (void)placement;
        finished();
    }

    // The nearest upgrade control handler of (type, owner id) on the island; none without.
    virtual Engine::Transform* NearestUpgradeControlHandler(UpgradeType type,
                                                            const std::string& id) {
        (void)type;
        (void)id;
        return nullptr;
    }

    // The missions' default camera target of the current level; none without.
    virtual Engine::Transform* FallBackCameraTarget() { return nullptr; }

    // An exclusive camera focus on `target` for `focusTime` seconds, queued on the island's
    // action queue; `finished` when the camera is back (at once without a queue).
    virtual void QueueCameraFocus(Engine::Transform& target, float focusTime,
                                  std::function<void()> finished) {
        (void)target;
        (void)focusTime;
        finished();
    }

    // The current story mission and its condition.
    virtual MissionUpgradeCondition CurrentMissionUpgradeCondition() { return {}; }

    // The upgrade slot purchase screen.
    virtual void ShowPurchaseUpgradeSlotScreen() {}

    // The feedback of spent money and of a completed upgrade.
    virtual void PlayMoneySpendFeedback() {}

    virtual void PlayUpgradeCompletedFeedback() {}

    // The feedback of a resource spent, and of a plain button press.
    virtual void PlayResourceSpendFeedback(ResourceType type) { (void)type; }

    virtual void PlayButtonClickFeedback() {}

    // The feedback of an item put on or taken off, raised in level or rarity, or taken apart.
    virtual void PlayItemFeedback(ItemFeedback kind) { (void)kind; }

    // The exchange confirmation of `type`; `confirmed` runs when the player confirms, at once
    // when the player switched the confirmation off or there is none.
    virtual void ConfirmExchange(ConfirmExchangeType type, std::function<void()> confirmed) {
        (void)type;
        confirmed();
    }

    // A flying `text` at a world position, when the flying counters' factory exists.
    virtual void ShowFlyingCounter(const std::string& text, const Engine::Vector3& position) {
        (void)text;
        (void)position;
    }

    // The tutorial's click pointer, under `parent` (the pointer's own layer when none), bound
    // to `target` at `offset` after `delay` seconds.
    virtual void ShowClickPointer(Engine::UI::RectTransform& target, Engine::Transform* parent,
                                  const Engine::Vector3& offset, float delay) {
        (void)target;
        (void)parent;
        (void)offset;
        (void)delay;
    }

    // Opens the store at its skip-time items ("skip_time" in the special section), from
    // `placement`, as the player asked.
    virtual void ShowSkipTimeStore(const std::string& placement) { (void)placement; }

    // Hides every tutorial overlay.
    virtual void HideTutorial() {}

    // The tutorial shade and a click hint over `target`, the shade hidden when clicked.
    virtual void ShowClickTutorial(Engine::UI::RectTransform& target) { (void)target; }

    // A hint bubble with the text of `key` and the `icon` (none for a bubble without one) over
    // `anchor`, and its hiding.
    virtual void ShowMessageBubble(Engine::Transform& anchor, const std::string& key,
                                   const Engine::Ref<Engine::Sprite>& icon) {
        (void)anchor;
        (void)key;
        (void)icon;
    }

    virtual void HideMessageBubble(Engine::Transform& anchor) { (void)anchor; }

    // "water_worker_screen_open" with the current mission, and "use_water_worker": minutes
    // bought for a video (or a ticket) or for the price.
    virtual void TrackWaterWorkerScreenOpened() {}

    virtual void UseWaterWorker(bool video) { (void)video; }

    // Completes the first active farm-pass mission that asks for an upgrade of `type`.
    virtual void ForceCompletePassMission(UpgradeType type) { (void)type; }

    // The receivers of the island's missions set that sell one of `products`; none without the
    // set.
    virtual std::vector<Engine::Ref<LimitedResourceReceiverBase>>
    IslandReceiversSelling(const std::vector<std::string>& products) {
        (void)products;
        return {};
    }
};

}  // namespace Game
