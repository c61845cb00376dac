#pragma once

// For the tests of buildings and upgrades: a fresh process in manual time with the scene layer,
// a save in memory over recording save services (whose game clock and device clock a test
// moves), settings authored as JSON, and buildings services that write every report into one
// trace.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_services.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_test_support.h"
#include "resources/resource_type.h"
#include "ui/widgets/localization/in_memory_localization_provider.h"

namespace Engine {
class SceneObject;
}

namespace Halden {
class IAppHost;
class IAppHostBuilder;
}  // namespace Halden

namespace Game {
class GameSaveData;
class ResourceCollector;
}  // namespace Game

namespace Game::Testing {

class RecordingServices;

class RecordingBuildingsServices final : public BuildingsServices {
public:
    explicit RecordingBuildingsServices(std::shared_ptr<std::vector<std::string>> trace);
    ~RecordingBuildingsServices() override;

    void SkillUpgrade(UpgradeType type, int level) override;

    void ConstructionUpgrade(UpgradeType type, int level) override;

    void TrackWorkerUpgrade(const std::string& id, UpgradeType type, int level) override;

    void TrackSkipTimeUse(ResourceType type, int amount, const std::string& actionType,
                          int timeLeft, const std::string& target) override;

    void TrackSkipTimeScreen(int timeLeft, const std::string& target) override;

    void NotEnoughSomething(ResourceType type, int missing, const std::string& placement,
                            const NotEnoughCallback& shown,
                            const NotEnoughCallback& hidden) override;

    void ShowInterstitial(const std::string& placement, std::function<void()> finished) override;

    Engine::Transform* NearestUpgradeControlHandler(UpgradeType type,
                                                    const std::string& id) override;

    Engine::Transform* FallBackCameraTarget() override;

    void QueueCameraFocus(Engine::Transform& target, float focusTime,
                          std::function<void()> finished) override;

    MissionUpgradeCondition CurrentMissionUpgradeCondition() override;

    void ShowPurchaseUpgradeSlotScreen() override;

    void PlayMoneySpendFeedback() override;

    void PlayUpgradeCompletedFeedback() override;

    void PlayResourceSpendFeedback(ResourceType type) override;

    void PlayButtonClickFeedback() override;

    // "item feedback Equip", "… Upgrade" or "… Downgrade".
    void PlayItemFeedback(ItemFeedback kind) override;

    bool IsNotEnoughScreenOpen() override;

    void ShowSellerNotEnoughScreen(const SellerNotEnoughRequest& request,
                                   NotEnoughClosedCallback closed) override;

    void ShowGameEventSellerScreen(const std::string& sellerId) override;

    void FlyCreditedPickupsToHero(ResourceType type, int count,
                                  const std::string& placement) override;

    // Held in `pendingConfirmation` unless `dontShowConfirmation`.
    void ConfirmExchange(ConfirmExchangeType, std::function<void()> confirmed) override;

    void ShowFlyingCounter(const std::string& text, const Engine::Vector3&) override;

    void ShowClickPointer(Engine::UI::RectTransform& target, Engine::Transform* parent,
                          const Engine::Vector3& offset, float delay) override;

    void ShowSkipTimeStore(const std::string& placement) override;

    void HideTutorial() override;

    void ShowClickTutorial(Engine::UI::RectTransform& target) override;

    void ForceCompletePassMission(UpgradeType type) override;

    // Those of `islandReceivers` whose product is one of `products`, in list order.
    std::vector<Engine::Ref<LimitedResourceReceiverBase>>
    IslandReceiversSelling(const std::vector<std::string>& products) override;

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
    void Record(std::string line);

    std::shared_ptr<std::vector<std::string>> _trace;
};

// The hero as the zones meet it: a kinematic body with a sphere of 0.5 at x = -10, collecting as
// "Player".
Engine::Ref<ResourceCollector> CreateZoneWalker();

class BuildingsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    BuildingsTest();

    ~BuildingsTest() override;

    // A localization service answering `strings` in English, on a host of its own that lives
    // until the next call or the end of the test; `configure` adds the test's own services to it.
    void StartEnglishTexts(Loomwork::Localization::InMemoryLocalizationProvider::Strings strings,
                           const std::function<void(Halden::IAppHostBuilder&)>& configure = {});

    // A UI object under `parent`.
    static Engine::Ref<Engine::SceneObject> Element(const std::string& name,
                                                    Engine::Transform& parent);

    // A fresh process with `settingsJson` as the settings and `save` (a new one when null) as the
    // current save; the clocks keep their times.
    void Start(const std::string& settingsJson, std::shared_ptr<GameSaveData> saved = nullptr);

    // Adds to the player's storage without a limit.
    void Give(ResourceType type, int count);

    int Held(ResourceType type);

    // The save written and read back, as the next run of the game finds it.
    std::shared_ptr<GameSaveData> Reloaded() const;

    std::shared_ptr<RecordingServices> services;
    std::shared_ptr<std::vector<std::string>> trace;
    std::shared_ptr<RecordingBuildingsServices> buildings;
    std::shared_ptr<GameSaveData> save;

private:
    std::shared_ptr<Halden::IAppHost> _textsHost;
};

}  // namespace Game::Testing
