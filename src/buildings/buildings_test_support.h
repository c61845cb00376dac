#pragma once

// For the tests of buildings and upgrades: a fresh process in manual time with the scene layer,
// a save in memory over recording save services (whose game clock and device clock a test
// moves), settings authored as JSON, and buildings services that write every report into one
// trace.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_services.h"
#include "host/app_host/app_host.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/enum_traits.h"
#include "production/limited_resource_receiver_base.h"
#include "save/game_save_data.h"
#include "save/player_storage.h"
#include "save/save_test_support.h"
#include "ui/widgets/localization/in_memory_localization_provider.h"
#include "ui/widgets/localization/localization_service_config.h"
#include "ui/widgets/localization/localization_service_module_extensions.h"

namespace Game::Testing {

class RecordingBuildingsServices final : public BuildingsServices {
public:
    explicit RecordingBuildingsServices(std::shared_ptr<std::vector<std::string>> trace)
        : _trace(std::move(trace)) {}

    void SkillUpgrade(UpgradeType type, int level) override {
        Record("skill_upgrade " + Runtime::EnumName(type) + " " + std::to_string(level));
    }

    void ConstructionUpgrade(UpgradeType type, int level) override {
        Record("construction_upgrade " + Runtime::EnumName(type) + " " + std::to_string(level));
    }

    void TrackWorkerUpgrade(const std::string& id, UpgradeType type, int level) override {
        Record("worker_upgrade " + id + " " + Runtime::EnumName(type) + " "
               + std::to_string(level));
    }

    void TrackSkipTimeUse(ResourceType type, int amount, const std::string& actionType,
                          int timeLeft, const std::string& target) override {
        Record("skip_time_use " + Runtime::EnumName(type) + " " + std::to_string(amount) + " "
               + actionType + " " + std::to_string(timeLeft) + " " + target);
    }

    void TrackSkipTimeScreen(int timeLeft, const std::string& target) override {
        Record("skip_time_screen " + std::to_string(timeLeft) + " " + target);
    }

    void NotEnoughSomething(ResourceType type, int missing, const std::string& placement,
                            const NotEnoughCallback& shown,
                            const NotEnoughCallback& hidden) override {
        Record("not enough " + Runtime::EnumName(type) + " " + std::to_string(missing) + " "
               + placement);
        notEnoughShown = shown;
        notEnoughHidden = hidden;
    }

    void ShowInterstitial(const std::string& placement, std::function<void()> finished) override {
        Record("interstitial " + placement);
        if (holdInterstitials) {
            pendingInterstitials.push_back(std::move(finished));
        } else {
            finished();
        }
    }

    Engine::Transform* NearestUpgradeControlHandler(UpgradeType type,
                                                    const std::string& id) override {
        Record("nearest handler " + Runtime::EnumName(type) + " " + id);
        return nearestHandler;
    }

    Engine::Transform* FallBackCameraTarget() override { return fallBackTarget; }

    void QueueCameraFocus(Engine::Transform& target, float focusTime,
                          std::function<void()> finished) override {
        Record("focus " + target.SceneObject()->Name() + " " + std::to_string(focusTime));
        focusFinished = std::move(finished);
    }

    MissionUpgradeCondition CurrentMissionUpgradeCondition() override { return mission; }

    void ShowPurchaseUpgradeSlotScreen() override { Record("slot screen"); }

    void PlayMoneySpendFeedback() override { Record("money spend feedback"); }

    void PlayUpgradeCompletedFeedback() override { Record("upgrade completed feedback"); }

    void PlayResourceSpendFeedback(ResourceType type) override {
        Record("spend feedback " + Runtime::EnumName(type));
    }

    void PlayButtonClickFeedback() override { Record("click feedback"); }

    bool IsNotEnoughScreenOpen() override { return notEnoughScreenOpen; }

    void ShowSellerNotEnoughScreen(const SellerNotEnoughRequest& request,
                                   NotEnoughClosedCallback closed) override {
        Record("seller not enough " + request.sellerId + " " + request.placement + " "
               + Runtime::EnumName(request.resource) + " " + request.sourceName + " "
               + request.rewardedAdPlacement + " " + request.ticketPlacement + " "
               + request.headerKey + " " + request.descriptionKey);
        sellerNotEnoughClosed = std::move(closed);
    }

    void ShowGameEventSellerScreen(const std::string& sellerId) override {
        Record("seller screen " + sellerId);
    }

    void FlyCreditedPickupsToHero(ResourceType type, int count,
                                  const std::string& placement) override {
        Record("credited pickups " + Runtime::EnumName(type) + " " + std::to_string(count) + " "
               + placement);
    }

    // Held in `pendingConfirmation` unless `dontShowConfirmation`.
    void ConfirmExchange(ConfirmExchangeType, std::function<void()> confirmed) override {
        if (dontShowConfirmation) {
            confirmed();
            return;
        }
        Record("confirm exchange");
        pendingConfirmation = std::move(confirmed);
    }

    void ShowFlyingCounter(const std::string& text, const Engine::Vector3&) override {
        Record("flying counter " + text);
    }

    void ShowClickPointer(Engine::UI::RectTransform& target, Engine::Transform* parent,
                          const Engine::Vector3& offset, float delay) override {
        Record("click pointer " + target.SceneObject()->Name() + " under "
               + (parent != nullptr ? parent->SceneObject()->Name() : std::string("none")) + " "
               + std::to_string(static_cast<int>(offset.y)) + " " + std::to_string(delay));
    }

    void ShowSkipTimeStore(const std::string& placement) override {
        Record("store skip_time " + placement);
    }

    void HideTutorial() override { ++tutorialHides; }

    void ShowClickTutorial(Engine::UI::RectTransform& target) override {
        Record("tutorial hint " + target.SceneObject()->Name());
    }

    void ForceCompletePassMission(UpgradeType type) override {
        Record("pass mission " + Runtime::EnumName(type));
    }

    // Those of `islandReceivers` whose product is one of `products`, in list order.
    std::vector<Engine::Ref<LimitedResourceReceiverBase>>
    IslandReceiversSelling(const std::vector<std::string>& products) override {
        std::vector<Engine::Ref<LimitedResourceReceiverBase>> selling;
        for (const Engine::Ref<LimitedResourceReceiverBase>& receiver : islandReceivers) {
            if (std::ranges::find(products, receiver->ProductId()) != products.end()) {
                selling.push_back(receiver);
            }
        }
        return selling;
    }

    int tutorialHides = 0;
    bool dontShowConfirmation = false;
    bool notEnoughScreenOpen = false;
    NotEnoughClosedCallback sellerNotEnoughClosed;
    std::function<void()> pendingConfirmation;
    // Interstitials wait in `pendingInterstitials` while set.
    bool holdInterstitials = false;
    std::vector<std::function<void()>> pendingInterstitials;
    NotEnoughCallback notEnoughShown;
    NotEnoughCallback notEnoughHidden;
    Engine::Transform* nearestHandler = nullptr;
    Engine::Transform* fallBackTarget = nullptr;
    std::function<void()> focusFinished;
    MissionUpgradeCondition mission;
    std::vector<Engine::Ref<LimitedResourceReceiverBase>> islandReceivers;

private:
    void Record(std::string line) { _trace->push_back(std::move(line)); }

    std::shared_ptr<std::vector<std::string>> _trace;
};

class BuildingsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    ~BuildingsTest() override {
        BuildingsServices::SetCurrent(nullptr);
        GameSaveServices::SetCurrent(nullptr);
        Runtime::CultureInfo::SetEnvironmentCulture(nullptr);
    }

    // A localization service answering `strings` in English, on a host of its own that lives
    // until the next call or the end of the test.
    void StartEnglishTexts(Loomwork::Localization::InMemoryLocalizationProvider::Strings strings) {
        namespace Localization = Loomwork::Localization;
        _textsHost.reset();
        Runtime::CultureInfo::SetEnvironmentCulture(Runtime::CultureInfo::GetCulture("en-US"));
        auto provider = std::make_shared<Localization::InMemoryLocalizationProvider>();
        provider->SetLocalizedStrings("en-US", std::move(strings));
        auto config = std::make_shared<Localization::LocalizationServiceConfig>();
        config->SetLocalizationProvider(provider);
        auto builder = Halden::AppHost::CreateDefault();
        Localization::LocalizationServiceModuleExtensions::AddLocalizationService(*builder, config);
        _textsHost = builder->Build();
        Runtime::Task<> run = _textsHost->RunAsync({});
        ASSERT_TRUE(run.IsCompletedSuccessfully());
    }

    // A UI object under `parent`.
    static Engine::Ref<Engine::SceneObject> Element(const std::string& name,
                                                    Engine::Transform& parent) {
        auto object = Engine::SceneObject::Create(name, parent);
        object->AddComponent<Engine::UI::RectTransform>();
        return object;
    }

    // A fresh process with `settingsJson` as the settings and `save` (a new one when null) as the
    // current save; the clocks keep their times.
    void Start(const std::string& settingsJson, std::shared_ptr<GameSaveData> saved = nullptr) {
        Restart();
        InstallSettings(settingsJson);
        auto next = std::make_shared<RecordingServices>();
        if (services) {
            next->now = services->now;
            next->deviceNow = services->deviceNow;
        }
        services = std::move(next);
        GameSaveServices::SetCurrent(services);
        trace = std::make_shared<std::vector<std::string>>();
        buildings = std::make_shared<RecordingBuildingsServices>(trace);
        BuildingsServices::SetCurrent(buildings);
        auto provider = std::make_shared<RecordingProvider>();
        if (saved) {
            provider->SetData(std::move(saved));
        } else {
            provider->LoadOrCreate();
        }
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
        save = provider->Data();
    }

    // Adds to the player's storage without a limit.
    void Give(ResourceType type, int count) {
        (void)save->AddResource(std::string(PlayerStorage::kPlayerStorageId), type, count, "test",
                                true);
    }

    int Held(ResourceType type) {
        return save->GetResource(std::string(PlayerStorage::kPlayerStorageId), type);
    }

    // The save written and read back, as the next run of the game finds it.
    std::shared_ptr<GameSaveData> Reloaded() const {
        return Read(Runtime::ToBson(save->AsRecord()));
    }

    std::shared_ptr<RecordingServices> services;
    std::shared_ptr<std::vector<std::string>> trace;
    std::shared_ptr<RecordingBuildingsServices> buildings;
    std::shared_ptr<GameSaveData> save;

private:
    std::shared_ptr<Halden::IAppHost> _textsHost;
};

}  // namespace Game::Testing
