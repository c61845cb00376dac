#pragma once

// For the pass screens' tests: pass screen services that write every call into `calls` as one
// line of text ("ShowMessage complete_fp_missions_key"), hand out the reward views a test
// set up by reward id, and can hold the chest loot screen's loot back; and the texts the
// screens' countdowns write.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/app_host/app_host.h"
#include "missions/passes/pass_screen_services.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/enum_traits.h"
#include "ui/widgets/localization/in_memory_localization_provider.h"
#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"

namespace Game::Testing {

// A ready localization service in English that answers every key with the key itself, on a
// host of its own that runs while this lives: the countdowns' views write their texts with it.
class KeyTexts {
public:
    KeyTexts() {
        namespace Localization = Loomwork::Localization;
        Runtime::CultureInfo::SetEnvironmentCulture(Runtime::CultureInfo::GetCulture("en-US"));
        auto provider = std::make_shared<Localization::InMemoryLocalizationProvider>();
        provider->SetLocalizedStrings("en-US", {});
        auto config = std::make_shared<Localization::LocalizationServiceConfig>();
        config->SetLocalizationProvider(provider);
        auto builder = Halden::AppHost::CreateDefault();
        Localization::LocalizationServiceModuleExtensions::AddLocalizationService(*builder, config);
        _host = builder->Build();
        ready = _host->RunAsync({}).IsCompletedSuccessfully();
    }

    KeyTexts(const KeyTexts&) = delete;
    KeyTexts& operator=(const KeyTexts&) = delete;

    ~KeyTexts() { Runtime::CultureInfo::SetEnvironmentCulture(nullptr); }

    bool ready = false;

private:
    std::shared_ptr<Halden::IAppHost> _host;
};

// A reward view whose availability the test switches; every switch is reported.
class FakePassRewardView final : public PassRewardView {
public:
    explicit FakePassRewardView(bool available) : _available(available) {}

    bool IsAvailable() const override { return _available; }

    void SetAvailable(bool value) {
        _available = value;
        StateChanged.Raise();
    }

private:
    bool _available;
};

class RecordingPassScreenServices : public PassScreenServices {
public:
    void ShowMessage(const std::string& key, float /*seconds*/) override {
        calls.push_back("ShowMessage " + key);
    }

    bool TrySetPurchaseTrackingData(const std::string& source, ActionInitiator initiator) override {
        calls.push_back("TrySetPurchaseTrackingData " + source + " "
                        + (initiator == ActionInitiator::User ? "User" : "Game"));
        return trackingFree;
    }

    void ResetPurchaseTrackingData() override { calls.push_back("ResetPurchaseTrackingData"); }

    std::shared_ptr<PassRewardView> GetRewardView(const RewardSettings& reward) override {
        const auto found = views.find(reward.Id());
        return found != views.end() ? found->second : nullptr;
    }

    void GiveReward(const RewardSettings& reward, const std::string& placement) override {
        calls.push_back("GiveReward " + Runtime::EnumName(reward.RewardType()) + " "
                        + Runtime::EnumName(reward.ResourceType()) + " "
                        + std::to_string(reward.Amount()) + " " + placement);
        PassScreenServices::GiveReward(reward, placement);
    }

    void GiveRewardChest(const std::string& chestId, const std::string& placement) override {
        calls.push_back("GiveRewardChest " + chestId + " " + placement);
    }

    void ShowLootScreen(const RewardSettings& reward, const std::string& titleKey) override {
        calls.push_back("ShowLootScreen " + Runtime::EnumName(reward.RewardType()) + " "
                        + titleKey);
    }

    void ShowChestLootScreen(const std::string& chestId, const std::string& titleKey,
                             std::function<void()> lootShown) override {
        calls.push_back("ShowChestLootScreen " + chestId + " " + titleKey);
        if (holdLoot) {
            heldLoot = std::move(lootShown);
        } else if (lootShown) {
            lootShown();
        }
    }

    void ShowFarmPassPremiumScreen(IFarmPassStatusCellHandler& /*handler*/,
                                   const FarmPassSet& /*set*/) override {
        calls.push_back("ShowFarmPassPremiumScreen");
        premiumScreenOpen = true;
    }

    bool IsFarmPassPremiumScreenOpen() override { return premiumScreenOpen; }

    void CloseFarmPassPremiumScreen() override {
        calls.push_back("CloseFarmPassPremiumScreen");
        premiumScreenOpen = false;
    }

    void ShowGemsStore(const std::string& source) override {
        calls.push_back("ShowGemsStore " + source);
    }

    void ShowTutorialShade(const std::string& target) override {
        calls.push_back("ShowTutorialShade " + target);
    }

    void ShowTutorialHand(const std::string& target) override {
        calls.push_back("ShowTutorialHand " + target);
    }

    void HideAllTutorials() override { calls.push_back("HideAllTutorials"); }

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
