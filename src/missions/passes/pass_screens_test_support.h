#pragma once

// For the pass screens' tests: pass screen services that write every call into `calls` as one
// line of text ("ShowMessage complete_fp_missions_key"), hand out the reward views a test
// set up by reward id, and can hold the chest loot screen's loot back; and the texts the
// screens' countdowns write; and a store that sells the test pass's premium.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "missions/passes/pass_screen_services.h"
#include "platform/engine/scoped_test_folders.h"

namespace Halden {
class IAppHost;
}

namespace Game::Testing {

// Test folders whose store catalogue sells "farm_premium" for $4.99; a fixture derives from it
// before the scene test, so that the store reads it.
struct FarmPremiumStore {
    FarmPremiumStore();

    Engine::ScopedTestFolders folders;
};

// A ready localization service in English that answers every key with the key itself, on a
// host of its own that runs while this lives: the countdowns' views write their texts with it.
class KeyTexts {
public:
    KeyTexts();

    KeyTexts(const KeyTexts&) = delete;
    KeyTexts& operator=(const KeyTexts&) = delete;

    ~KeyTexts();

    bool ready = false;

private:
    std::shared_ptr<Halden::IAppHost> _host;
};

// A reward view whose availability the test switches; every switch is reported.
class FakePassRewardView final : public PassRewardView {
public:
    explicit FakePassRewardView(bool available);
    ~FakePassRewardView() override;

    bool IsAvailable() const override;

    void SetAvailable(bool value);

private:
    bool _available;
};

class RecordingPassScreenServices : public PassScreenServices {
public:
    RecordingPassScreenServices();
    ~RecordingPassScreenServices() override;

    void ShowMessage(const std::string& key, float /*seconds*/) override;

    bool TrySetPurchaseTrackingData(const std::string& source, ActionInitiator initiator) override;

    void ResetPurchaseTrackingData() override;

    std::shared_ptr<PassRewardView> GetRewardView(const RewardSettings& reward) override;

    void GiveReward(const RewardSettings& reward, const std::string& placement) override;

    void GiveRewardChest(const std::string& chestId, const std::string& placement) override;

    void ShowLootScreen(const RewardSettings& reward, const std::string& titleKey) override;

    void ShowChestLootScreen(const std::string& chestId, const std::string& titleKey,
                             std::function<void()> lootShown) override;

    void ShowFarmPassPremiumScreen(IFarmPassStatusCellHandler& /*handler*/,
                                   const FarmPassSet& /*set*/) override;

    bool IsFarmPassPremiumScreenOpen() override;

    void CloseFarmPassPremiumScreen() override;

    void ShowGemsStore(const std::string& source) override;

    void ShowTutorialShade(const std::string& target) override;

    void ShowTutorialHand(const std::string& target) override;

    void HideAllTutorials() override;

    std::vector<std::string> calls;
    // The views of rewards by id; a reward without one is drawn at once.
    std::map<std::string, std::shared_ptr<PassRewardView>> views;
    // The chest loot screen keeps its loot callback in `heldLoot` instead of showing the loot.
    bool holdLoot = false;
    std::function<void()> heldLoot;
    bool premiumScreenOpen = false;
    // No other tracking context is set, so a screen can take it.
    bool trackingFree = true;
};

}  // namespace Game::Testing
