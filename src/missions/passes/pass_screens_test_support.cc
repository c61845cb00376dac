#include "missions/passes/pass_screens_test_support.h"

#include "host/app_host/app_host.h"
#include "platform/engine/file_stream.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/enum_traits.h"
#include "platform/sdk/in_app_store.h"
#include "ui/widgets/localization/localization_test_support.h"

namespace Game::Testing {

FarmPremiumStore::FarmPremiumStore() {
    // The `folders` member is constructed before this body runs, so the catalogue path is resolved
    // with the test folders already in place. 4990000 micros is 4.99 units of the currency.
    Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(),
                            R"({"Products": [{"Id": "farm_premium", "PriceMicros": 4990000,
                                "CurrencyCode": "USD", "PriceText": "$4.99"}]})");
}

KeyTexts::KeyTexts() {
    auto builder = Halden::AppHost::CreateDefault();
    Loomwork::Localization::Testing::AddEnglishTexts(*builder);
    _host = builder->Build();
    // Nothing awaits the start: `ready` is true only if the returned task has already completed
    // successfully, so a test should check it before relying on the texts.
    ready = _host->RunAsync({}).IsCompletedSuccessfully();
}

KeyTexts::~KeyTexts() {
    // Runs before the `_host` member is released, and drops the culture override so that it does
    // not leak into the next test.
    Runtime::CultureInfo::SetEnvironmentCulture(nullptr);
}

FakePassRewardView::FakePassRewardView(bool available) : _available(available) {}

FakePassRewardView::~FakePassRewardView() = default;

bool FakePassRewardView::IsAvailable() const {
    return _available;
}

void FakePassRewardView::SetAvailable(bool value) {
    // The value changes before the event, so a listener that asks IsAvailable gets the new answer.
    // Setting the same value again still raises it.
    _available = value;
    StateChanged.Raise();
}

RecordingPassScreenServices::RecordingPassScreenServices() = default;

RecordingPassScreenServices::~RecordingPassScreenServices() = default;

void RecordingPassScreenServices::ShowMessage(const std::string& key, float /*seconds*/) {
    calls.push_back("ShowMessage " + key);
}

bool RecordingPassScreenServices::TrySetPurchaseTrackingData(const std::string& source,
                                                             ActionInitiator initiator) {
    calls.push_back("TrySetPurchaseTrackingData " + source + " "
                    + (initiator == ActionInitiator::User ? "User" : "Game"));
    // The answer comes from the field alone; a successful call does not change it, so a test
    // clears it to imitate a context that is already taken.
    return trackingFree;
}

void RecordingPassScreenServices::ResetPurchaseTrackingData() {
    calls.push_back("ResetPurchaseTrackingData");
}

std::shared_ptr<PassRewardView>
RecordingPassScreenServices::GetRewardView(const RewardSettings& reward) {
    const auto found = views.find(reward.Id());
    return found != views.end() ? found->second : nullptr;
}

void RecordingPassScreenServices::GiveReward(const RewardSettings& reward,
                                             const std::string& placement) {
    // For example, 50 of a resource is written as "GiveReward Resource", then the resource's name,
    // "50" and the placement.
    calls.push_back("GiveReward " + Runtime::EnumName(reward.RewardType()) + " "
                    + Runtime::EnumName(reward.ResourceType()) + " "
                    + std::to_string(reward.Amount()) + " " + placement);
    // The base still runs, so a resource reward really reaches the save's storages and a test can
    // check the balance as well as the log.
    PassScreenServices::GiveReward(reward, placement);
}

void RecordingPassScreenServices::GiveRewardChest(const std::string& chestId,
                                                  const std::string& placement) {
    // Unlike GiveReward, this records the call without running the base.
    calls.push_back("GiveRewardChest " + chestId + " " + placement);
}

void RecordingPassScreenServices::ShowLootScreen(const RewardSettings& reward,
                                                 const std::string& titleKey) {
    calls.push_back("ShowLootScreen " + Runtime::EnumName(reward.RewardType()) + " " + titleKey);
}

void RecordingPassScreenServices::ShowChestLootScreen(const std::string& chestId,
                                                      const std::string& titleKey,
                                                      std::function<void()> lootShown) {
    calls.push_back("ShowChestLootScreen " + chestId + " " + titleKey);
    if (holdLoot) {
        // The test runs `heldLoot` itself when the loot should appear; a second held call replaces
        // the first callback.
        heldLoot = std::move(lootShown);
    } else if (lootShown) {
        lootShown();
    }
}

void RecordingPassScreenServices::ShowFarmPassPremiumScreen(IFarmPassStatusCellHandler& /*handler*/,
                                                            const FarmPassSet& /*set*/) {
    calls.push_back("ShowFarmPassPremiumScreen");
    // This flag stands for the screen, so the open query follows the show and close calls; a test
    // may also set it directly.
    premiumScreenOpen = true;
}

bool RecordingPassScreenServices::IsFarmPassPremiumScreenOpen() {
    return premiumScreenOpen;
}

void RecordingPassScreenServices::CloseFarmPassPremiumScreen() {
    calls.push_back("CloseFarmPassPremiumScreen");
    premiumScreenOpen = false;
}

void RecordingPassScreenServices::ShowGemsStore(const std::string& source) {
    calls.push_back("ShowGemsStore " + source);
}

void RecordingPassScreenServices::ShowTutorialShade(const std::string& target) {
    calls.push_back("ShowTutorialShade " + target);
}

void RecordingPassScreenServices::ShowTutorialHand(const std::string& target) {
    calls.push_back("ShowTutorialHand " + target);
}

void RecordingPassScreenServices::HideAllTutorials() {
    calls.push_back("HideAllTutorials");
}

}  // namespace Game::Testing
