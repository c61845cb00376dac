#pragma once

// Helpers of the save's tests: documents written as extended JSON, read back as canonical
// extended JSON (where every value shows its BSON type), and the round trip of a document
// through a save. Tests only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "host/storage/data_provider.h"
#include "platform/runtime/bson_codec.h"
#include "platform/runtime/date_time.h"
#include "save/game_save_services.h"
#include "save/resource_receiver.h"

namespace Game {
class GameSaveData;
}

namespace Game::Testing {

using Bytes = std::vector<std::uint8_t>;

// A BSON document from extended JSON text ({"$date": ...}, {"$numberLong": ...}; other
// integers become int32).
Bytes BsonFrom(const std::string& extendedJson);

// The document as canonical extended JSON.
nlohmann::ordered_json CanonicalJson(const Bytes& bytes);

std::vector<std::string> KeysOf(const nlohmann::ordered_json& json);

std::shared_ptr<GameSaveData> Read(const Bytes& bytes);

// `save` written as its BSON document and read into a new save: what the next run finds.
std::shared_ptr<GameSaveData> Reread(const GameSaveData& save);

// A new save with every field at its first-launch value.
std::shared_ptr<GameSaveData> NewSave();

// The save as canonical extended JSON.
nlohmann::ordered_json DocumentOf(const GameSaveData& save);

// Every entry of `expected` (canonical extended JSON) is in `document` with that value.
void ExpectEntries(const nlohmann::ordered_json& document, const nlohmann::ordered_json& expected);

// Reads `extendedJson` into a new save and writes it again: every key of the document comes
// back with the same value and BSON type.
void ExpectRoundTrip(const std::string& extendedJson);

// Makes settings authored by `json` (members of the asset, every section inline) the
// "GameSettings" asset, read on the next access. The process reset forgets them.
void InstallSettings(std::string json);

// Makes `provider` the current save provider: GameSaveData::Instance() answers its data. A test
// installs its save through this, so that it needs no more of the save than the areas it uses.
void InstallSaveProvider(std::shared_ptr<Halden::Storage::IDataProvider<GameSaveData>> provider);

// Makes the game's own provider of "gamesave.json" in the persistent data folder the current one.
void InstallFileSaveProvider();

// A provider held in memory: its writes are counted, announced through `onSave` and, with
// `fail`, fail.
class RecordingProvider : public Halden::Storage::IDataProviderMutable<GameSaveData> {
public:
    RecordingProvider();
    ~RecordingProvider() override;

    std::shared_ptr<GameSaveData> Data() const override;

    void SetData(std::shared_ptr<GameSaveData> data) override;

    bool HasData() const override;

    void Save() override;

    void Delete() override;

    void LoadOrCreate() override;

    void Clear() override;

    int saves = 0;
    bool fail = false;
    std::function<void()> onSave;

private:
    std::shared_ptr<GameSaveData> _data;
};

// The services the save calls, answering what a test sets and writing every call it receives
// into `calls` as one line of text ("TrackItem Tree1Blueprint").
class RecordingServices : public GameSaveServices {
public:
    RecordingServices();
    ~RecordingServices() override;

    Runtime::DateTime UtcNow() const override;

    Runtime::DateTime DeviceUtcNow() const override;

    void TrackItem(const std::string& id) override;

    void TrackEnemyKill(const std::string& enemy) override;

    void TrackEquipmentItem(const std::string& id, int count, int source,
                            const std::string& placement, const std::string& location) override;

    void TrackEquipmentItemLoss(const std::string& id, int count, int source,
                                const std::string& placement, const std::string& location) override;

    std::optional<float> AbilityChargeBonus() const override;

    std::optional<GameplayPowerValues> GameplayPower() const override;

    bool IsIntroSceneLoaded() const override;

    void ForceToolOffer() override;

    void TrackIslandEvent(const std::string& eventType) override;

    void TrackTutorialQuest(const std::string& id) override;

    void TrackTutorialStep(const std::string& name, int stepNumber,
                           const std::string& stepName) override;

    void TrackSdkTutorialStep(const std::string& step, const std::string& value) override;

    void TrackExtraLevelStarted(const std::string& tag) override;

    void TrackExtraLevelCompleted(const std::string& tag) override;

    void TryTrackHomeTravelEvent(const std::string& location, TravelType travelType) override;

    void TrackIslandInfoEvent() override;

    void TrackIslandInEvent(const std::string& targetLocation, TravelType travelType) override;

    void TrackIslandQuestStepEvent() override;

    void TrackSpecialQuestStarted(const std::string& sequenceId) override;

    void TrackSpecialQuestCompleted(const std::string& sequenceId) override;

    void TrackSpecialQuestStageStarted(const std::string& sequenceId, const std::string& questId,
                                       int stage) override;

    void TrackSpecialQuestStageCompleted(const std::string& sequenceId, const std::string& questId,
                                         int stage) override;

    void TryAddNewBankProduct(const std::string& productId) override;

    void PrincessWasSaved() override;

    void PortalStoneWasFount(ResourceType type) override;

    void LogGameEvent(GameEventType type, const std::string& id, const std::string& data) override;

    bool IsVipActive() const override;

    IResourceReceiver* GetIslandResourceReceiver(const std::string& receiverId) override;

    std::string MissionLevel() const override;

    bool HasActiveLeaderboardMission() const override;

    void SyncUserMetadata() override;

    void SyncFlagData() override;

    void UpdateMyClanFlag(const std::string& flagText) override;

    bool HasClansManager() const override;

    std::optional<std::string> GetReadyLocalizedString(const std::string& key) const override;

    void ShowLevelUpScreen() override;

    void UploadGameSave(CloudSaveTriggers trigger, float delay) override;

    void UnlockUpgrade(UpgradeType type) override;

    bool IsPublisherSdkInitialized() const override;

    // Kept apart from `calls`: the analytics events that the publisher SDK would send.
    void TrackEvent(const std::string& name, const std::string& value1,
                    const std::string& value2) override;

    void TryAddNewPacksOffer(const std::string& offerId) override;

    void TryAddNewPacksBundle(IAPStoreBundleType type) override;

    void TryAddNewDailyProduct(const std::string& resourceName) override;

    void TryAddNewPass(const std::string& passId) override;

    void MarkStartedProductsAsNew() override;

    std::string IapProductIdByBundleType(IAPStoreBundleType type) const override;

    std::vector<std::string> StoreRewardStepMissions() const override;

    std::optional<int> OfferResourcesCooldownSec(const std::string& offerId) const override;

    void UpdatePassSourceStates() override;

    bool IsLevelLoaded() const override;

    bool IsIslandLevelLoaded() const override;

    void ShowVipScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                       std::function<void()> done) override;

    void UpdateSeasonPassButtonView(const std::string& seasonId) override;

    void SyncPassMissions(const std::string& passId, bool started) override;

    bool HasInterestingPassMissions() const override;

    bool ShouldUseLocalTime() const override;

    void TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> answer) override;

    bool IsDevelopmentBuild() const override;

    void ShowAlert(const std::string& key, float seconds) override;

    // The pass events, each recorded as its member's name and its arguments in order.
    void TrackSeasonOpen(const std::string& seasonId) override;
    void TrackSeasonStarted(const std::string& seasonId) override;
    void TrackSeasonPremiumPaid(const std::string& seasonId, const std::string& productId,
                                int passIdx) override;
    void TrackSeasonUnlockDay(const std::string& seasonId, int unlockedDay) override;
    void TrackSeasonGetRewards(const std::string& seasonId, int day, int passIdx,
                               const std::string& placement) override;
    void TrackFarmPassOpen(const std::string& seasonId) override;
    void TrackFarmPassStarted(const std::string& seasonId) override;
    void TrackFarmPassMissionOpen(const std::string& seasonId) override;
    void TrackFarmPassPremiumPaid(const std::string& seasonId, const std::string& productId,
                                  int passIdx, int placement) override;
    void TrackFarmPassMissionRefresh(const std::string& seasonId,
                                     const std::string& missionsJson) override;
    void TrackFarmPassMissionCompleted(const std::string& seasonId, const std::string& missionId,
                                       int totalCompletedToday, bool isPremium) override;
    void TrackFarmPassMissionRewardClaimed(const std::string& seasonId,
                                           const std::string& missionId, int totalCompletedToday,
                                           bool isPremium, bool isManual) override;
    void TrackFarmPassNewRank(const std::string& seasonId, int rank) override;

    bool IsNetworkReachable() const override;

    std::string CurrentLevelName() const override;

    bool IsLevelClosedToFreePaidOffers() const override;

    std::string ActiveGameEventId() const override;

    double ActiveGameEventMinutesLeft() const override;

    void Record(std::string call);

    Runtime::DateTime now{2026, 1, 1, 12, 0, 0, Runtime::DateTimeKind::Utc};
    Runtime::DateTime deviceNow{2026, 1, 1, 12, 0, 0, Runtime::DateTimeKind::Utc};
    bool vipActive = false;
    bool clansManager = false;
    bool localizationReady = false;
    std::map<std::string, std::string> localizedTexts;
    bool leaderboardMission = false;
    std::optional<float> abilityChargeBonus;
    std::optional<GameplayPowerValues> gameplayPower;
    bool introSceneLoaded = false;
    std::string missionLevel;
    std::map<std::string, IResourceReceiver*> receivers;
    std::vector<std::string> rewardStepMissions;
    std::map<std::string, int> offerCooldowns;
    bool levelLoaded = false;
    bool islandLoaded = false;
    std::function<void()> vipScreenDone;
    bool interestingPassMissions = false;
    bool useLocalTime = false;
    std::optional<Runtime::DateTime> serverTime;
    bool developmentBuild = false;
    bool networkReachable = true;
    std::string levelName = "Level";
    bool levelClosedToFreePaidOffers = false;
    std::string gameEventId;
    double gameEventMinutesLeft = 0;
    std::vector<std::string> calls;
    bool publisherSdkInitialized = false;
    std::vector<std::string> events;
};

// A receiver placed on the island, writing what the save asks of it into the services' calls.
class FakeReceiver : public IResourceReceiver {
public:
    FakeReceiver(RecordingServices& services, std::string id, std::string productId);
    ~FakeReceiver() override;

    const std::string& Id() const override;

    const std::string& ProductId() const override;

    bool IsPriceVisible() const override;

    void ForcePurchase(bool permanently) override;

    void UnPurchase() override;

    bool priceVisible = false;

private:
    RecordingServices& _services;
    std::string _id;
    std::string _productId;
};

}  // namespace Game::Testing
