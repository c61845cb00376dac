#pragma once

// The buildings' services of the island game: on top of the farm pass's missions, a missing
// resource starts the missions' not-enough guidance; the interstitials go to the ads service;
// the camera focuses of the upgrade rows, the exchanger and the monuments go to the island's
// action queue as exclusive focuses; the upgrade rows find their camera target among the
// island's upgrade places (the town hall's and the blacksmith's upgrades at their screens'
// zones), else at the missions' default target of the level, and read the current story
// mission's upgrade condition; the exchange confirmation is the hero screens'
// ConfirmExchangeScreen and the flying counters their ChangeFlyingCounter; and the receivers of
// a product come from the island's missions set; a seller opens the live events' seller screen
// or the island's not-enough screen; the upgrade rows' expand button opens the slot purchase
// screen. The store, the analytics, the feedbacks, the tutorial overlays and the message
// bubbles keep the base answers until their areas exist.

#include <functional>
#include <string>
#include <vector>

#include "missions/passes/pass_missions_services.h"

namespace Game {

class IslandBuildingsServices final : public MissionsBuildingsServices {
public:
    // The missions' not-enough guidance.
    void NotEnoughSomething(ResourceType type, int missing, const std::string& placement,
                            const NotEnoughCallback& shown,
                            const NotEnoughCallback& hidden) override;

    // The live events' seller screen of the seller.
    void ShowGameEventSellerScreen(const std::string& sellerId) override;

    // The island's not-enough screen (BaseNotEnoughResourcesScreen), with the seller record's
    // exchange offers; the store's pack is not offered.
    bool IsNotEnoughScreenOpen() override;
    void ShowSellerNotEnoughScreen(const SellerNotEnoughRequest& request,
                                   NotEnoughClosedCallback closed) override;

    // The island screens' PurchaseUpgradeSlotScreen.
    void ShowPurchaseUpgradeSlotScreen() override;

    // Through the ads service; `finished` at once without one.
    void ShowInterstitial(const std::string& placement, std::function<void()> finished) override;

    // The nearest of the island's upgrade places (Nearest::UpgradeControlHandler).
    Engine::Transform* NearestUpgradeControlHandler(UpgradeType type,
                                                    const std::string& id) override;

    // The missions' default camera target of the current level.
    Engine::Transform* FallBackCameraTarget() override;

    // An exclusive focus on the island's action queue; one the queue would drop, because another
    // waits there, finishes at once.
    void QueueCameraFocus(Engine::Transform& target, float focusTime,
                          std::function<void()> finished) override;

    // The condition of the missions manager's current mission.
    MissionUpgradeCondition CurrentMissionUpgradeCondition() override;

    // The hero screens' exchange confirmation; `confirmed` runs once the player confirmed (at
    // once while the confirmations are switched off).
    void ConfirmExchange(ConfirmExchangeType type, std::function<void()> confirmed) override;

    // The hero screens' change counter with the text as it is.
    void ShowFlyingCounter(const std::string& text, const Engine::Vector3& position) override;
    // Pickups at the hero that only fly to it, the save holding them already.
    void FlyCreditedPickupsToHero(ResourceType type, int count,
                                  const std::string& placement) override;

    // The store at its skip-time items in the special section (island_store_screen.cc).
    void ShowSkipTimeStore(const std::string& placement) override;

    // The production receivers behind the island missions set's receivers of the products.
    std::vector<Engine::Ref<LimitedResourceReceiverBase>>
    IslandReceiversSelling(const std::vector<std::string>& products) override;
    // Analytics, through the catalogue (island_analytics_answers.cc).
    void SkillUpgrade(UpgradeType type, int level) override;
    void ConstructionUpgrade(UpgradeType type, int level) override;
    void TrackWorkerUpgrade(const std::string& id, UpgradeType type, int level) override;
    void TrackSkipTimeUse(ResourceType type, int amount, const std::string& actionType,
                          int timeLeft, const std::string& target) override;
    void TrackSkipTimeScreen(int timeLeft, const std::string& target) override;
    void TrackWaterWorkerScreenOpened() override;
    void UseWaterWorker(bool video) override;

    // The feedback library's records (island_feedbacks.cc).
    void PlayMoneySpendFeedback() override;
    void PlayUpgradeCompletedFeedback() override;
    void PlayResourceSpendFeedback(ResourceType type) override;
    void PlayButtonClickFeedback() override;
    void PlayItemFeedback(ItemFeedback kind) override;

    // The tutorial layer's pointer and shade, and the info bubbles over the world.
    void ShowClickPointer(Engine::UI::RectTransform& target, Engine::Transform* parent,
                          const Engine::Vector3& offset, float delay) override;
    void HideTutorial() override;
    void ShowClickTutorial(Engine::UI::RectTransform& target) override;
    void ShowMessageBubble(Engine::Transform& anchor, const std::string& key,
                           const Engine::Ref<Engine::Sprite>& icon) override;
    void HideMessageBubble(Engine::Transform& anchor) override;
};

}  // namespace Game
