#pragma once

// Helpers of the save's tests: documents written as extended JSON, read back as canonical
// extended JSON (where every value shows its BSON type), and the round trip of a document
// through a save. Tests only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <bson/bson.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/framework/loom_game_settings.h"
#include "platform/engine/resources.h"
#include "platform/runtime/bson_codec.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "save/resource_receiver.h"
#include "settings/game_settings.h"
#include "settings/iap_settings.h"

namespace Game::Testing {

using Bytes = std::vector<std::uint8_t>;

// A BSON document from extended JSON text ({"$date": ...}, {"$numberLong": ...}; other
// integers become int32).
inline Bytes BsonFrom(const std::string& extendedJson) {
    bson_error_t error;
    bson_t* document =
        bson_new_from_json(reinterpret_cast<const std::uint8_t*>(extendedJson.data()),
                           static_cast<ssize_t>(extendedJson.size()), &error);
    if (document == nullptr) {
        throw std::runtime_error(error.message);
    }
    Bytes bytes(bson_get_data(document), bson_get_data(document) + document->len);
    bson_destroy(document);
    return bytes;
}

// The document as canonical extended JSON.
inline nlohmann::ordered_json CanonicalJson(const Bytes& bytes) {
    bson_t document;
    EXPECT_TRUE(bson_init_static(&document, bytes.data(), bytes.size()));
    char* text = bson_as_canonical_extended_json(&document, nullptr);
    auto json = nlohmann::ordered_json::parse(text);
    bson_free(text);
    return json;
}

inline std::vector<std::string> KeysOf(const nlohmann::ordered_json& json) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    return keys;
}

inline std::shared_ptr<GameSaveData> Read(const Bytes& bytes) {
    auto save = std::make_shared<GameSaveData>();
    Runtime::PopulateFromBson(bytes, save->AsRecord());
    return save;
}

// The save as canonical extended JSON.
inline nlohmann::ordered_json DocumentOf(const GameSaveData& save) {
    return CanonicalJson(Runtime::ToBson(save.AsRecord()));
}

// Every entry of `expected` (canonical extended JSON) is in `document` with that value.
inline void ExpectEntries(const nlohmann::ordered_json& document,
                          const nlohmann::ordered_json& expected) {
    for (const auto& [key, value] : expected.items()) {
        EXPECT_EQ(document.value(key, nlohmann::ordered_json()), value) << key;
    }
}

// Reads `extendedJson` into a new save and writes it again: every key of the document comes
// back with the same value and BSON type.
inline void ExpectRoundTrip(const std::string& extendedJson) {
    Bytes original = BsonFrom(extendedJson);
    ExpectEntries(DocumentOf(*Read(original)), CanonicalJson(original));
}

// Makes settings authored by `json` (members of the asset, every section inline) the
// "GameSettings" asset, read on the next access. The process reset forgets them.
inline void InstallSettings(std::string json) {
    Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName, [json] {
        auto settings = std::make_shared<GameSettings>();
        Runtime::PopulateFromJsonText(json, settings->AsRecord());
        return settings;
    });
}

// A provider held in memory: its writes are counted, announced through `onSave` and, with
// `fail`, fail.
class RecordingProvider : public Halden::Storage::IDataProviderMutable<GameSaveData> {
public:
    std::shared_ptr<GameSaveData> Data() const override { return _data; }

    void SetData(std::shared_ptr<GameSaveData> data) override { _data = std::move(data); }

    bool HasData() const override { return _data != nullptr; }

    void Save() override {
        ++saves;
        if (onSave) {
            onSave();
        }
        if (fail) {
            throw Runtime::IOException("Disk full.");
        }
    }

    void Delete() override {}

    void LoadOrCreate() override { _data = std::make_shared<GameSaveData>(); }

    void Clear() override { _data = nullptr; }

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
    Runtime::DateTime UtcNow() const override { return now; }

    Runtime::DateTime DeviceUtcNow() const override { return deviceNow; }

    void TrackItem(const std::string& id) override { Record("TrackItem " + id); }

    void TrackEnemyKill(const std::string& enemy) override { Record("TrackEnemyKill " + enemy); }

    void TrackEquipmentItem(const std::string& id, int count, int source,
                            const std::string& placement, const std::string& location) override {
        Record("TrackEquipmentItem " + id + " " + std::to_string(count) + " "
               + std::to_string(source) + " " + placement + " " + location);
    }

    void TrackEquipmentItemLoss(const std::string& id, int count, int source,
                                const std::string& placement,
                                const std::string& location) override {
        Record("TrackEquipmentItemLoss " + id + " " + std::to_string(count) + " "
               + std::to_string(source) + " " + placement + " " + location);
    }

    std::optional<float> AbilityChargeBonus() const override { return abilityChargeBonus; }

    std::optional<GameplayPowerValues> GameplayPower() const override { return gameplayPower; }

    bool IsIntroSceneLoaded() const override { return introSceneLoaded; }

    void ForceToolOffer() override { Record("ForceToolOffer"); }

    void TrackIslandEvent(const std::string& eventType) override {
        Record("TrackIslandEvent " + eventType);
    }

    void TrackTutorialQuest(const std::string& id) override { Record("TrackTutorialQuest " + id); }

    void TrackTutorialStep(const std::string& name, int stepNumber,
                           const std::string& stepName) override {
        Record("TrackTutorialStep " + name + " " + std::to_string(stepNumber) + " " + stepName);
    }

    void TrackSdkTutorialStep(const std::string& step, const std::string& value) override {
        Record("TrackSdkTutorialStep " + step + " " + value);
    }

    void TrackExtraLevelStarted(const std::string& tag) override {
        Record("TrackExtraLevelStarted " + tag);
    }

    void TrackExtraLevelCompleted(const std::string& tag) override {
        Record("TrackExtraLevelCompleted " + tag);
    }

    void TryTrackHomeTravelEvent(const std::string& location, TravelType travelType) override {
        Record("TryTrackHomeTravelEvent " + location + " " + Runtime::EnumName(travelType));
    }

    void TrackIslandInfoEvent() override { Record("TrackIslandInfoEvent"); }

    void TrackIslandInEvent(const std::string& targetLocation, TravelType travelType) override {
        Record("TrackIslandInEvent " + targetLocation + " " + Runtime::EnumName(travelType));
    }

    void TrackIslandQuestStepEvent() override { Record("TrackIslandQuestStepEvent"); }

    void TrackSpecialQuestStarted(const std::string& sequenceId) override {
        Record("TrackSpecialQuestStarted " + sequenceId);
    }

    void TrackSpecialQuestCompleted(const std::string& sequenceId) override {
        Record("TrackSpecialQuestCompleted " + sequenceId);
    }

    void TrackSpecialQuestStageStarted(const std::string& sequenceId, const std::string& questId,
                                       int stage) override {
        Record("TrackSpecialQuestStageStarted " + sequenceId + " " + questId + " "
               + std::to_string(stage));
    }

    void TrackSpecialQuestStageCompleted(const std::string& sequenceId, const std::string& questId,
                                         int stage) override {
        Record("TrackSpecialQuestStageCompleted " + sequenceId + " " + questId + " "
               + std::to_string(stage));
    }

    void TryAddNewBankProduct(const std::string& productId) override {
        Record("TryAddNewBankProduct " + productId);
    }

    void PrincessWasSaved() override { Record("PrincessWasSaved"); }

    void PortalStoneWasFount(ResourceType type) override {
        Record("PortalStoneWasFount " + Runtime::EnumName(type));
    }

    void LogGameEvent(GameEventType type, const std::string& id, const std::string& data) override {
        Record("LogGameEvent " + std::to_string(static_cast<int>(type)) + " " + id + " " + data);
    }

    bool IsVipActive() const override { return vipActive; }

    IResourceReceiver* GetIslandResourceReceiver(const std::string& receiverId) override {
        auto found = receivers.find(receiverId);
        return found == receivers.end() ? nullptr : found->second;
    }

    std::string MissionLevel() const override { return missionLevel; }

    bool HasActiveLeaderboardMission() const override { return leaderboardMission; }

    void SyncUserMetadata() override { Record("SyncUserMetadata"); }

    void SyncFlagData() override { Record("SyncFlagData"); }

    void UpdateMyClanFlag(const std::string& flagText) override {
        Record("UpdateMyClanFlag " + flagText);
    }

    bool HasClansManager() const override { return clansManager; }

    std::optional<std::string> GetReadyLocalizedString(const std::string& key) const override {
        if (!localizationReady) {
            return std::nullopt;
        }
        auto text = localizedTexts.find(key);
        return text == localizedTexts.end() ? "<" + key + ">" : text->second;
    }

    void ShowLevelUpScreen() override { Record("ShowLevelUpScreen"); }

    void UploadGameSave(CloudSaveTriggers trigger, float delay) override {
        Record("UploadGameSave " + Runtime::EnumName(trigger) + " " + std::to_string(delay));
    }

    void UnlockUpgrade(UpgradeType type) override {
        Record("UnlockUpgrade " + Runtime::EnumName(type));
    }

    bool IsPublisherSdkInitialized() const override { return publisherSdkInitialized; }

    // Kept apart from `calls`: the analytics events that the publisher SDK would send.
    void TrackEvent(const std::string& name, const std::string& value1,
                    const std::string& value2) override {
        events.push_back(name + " " + value1 + " " + value2);
    }

    void TryAddNewPacksOffer(const std::string& offerId) override {
        Record("TryAddNewPacksOffer " + offerId);
    }

    void TryAddNewPacksBundle(IAPStoreBundleType type) override {
        Record("TryAddNewPacksBundle " + Runtime::EnumName(type));
    }

    void TryAddNewDailyProduct(const std::string& resourceName) override {
        Record("TryAddNewDailyProduct " + resourceName);
    }

    void TryAddNewPass(const std::string& passId) override { Record("TryAddNewPass " + passId); }

    void MarkStartedProductsAsNew() override { Record("MarkStartedProductsAsNew"); }

    std::string IapProductIdByBundleType(IAPStoreBundleType type) const override {
        return "iap." + Runtime::EnumName(type);
    }

    std::vector<std::string> StoreRewardStepMissions() const override { return rewardStepMissions; }

    std::optional<int> OfferResourcesCooldownSec(const std::string& offerId) const override {
        auto found = offerCooldowns.find(offerId);
        return found == offerCooldowns.end() ? std::nullopt : std::optional<int>(found->second);
    }

    void UpdatePassSourceStates() override { Record("UpdatePassSourceStates"); }

    bool IsLevelLoaded() const override { return levelLoaded; }

    bool IsIslandLevelLoaded() const override { return islandLoaded; }

    void ShowVipScreen(const std::string& actionSource, ActionInitiator actionInitiator,
                       std::function<void()> done) override {
        Record("ShowVipScreen " + actionSource + " "
               + std::to_string(static_cast<int>(actionInitiator)));
        vipScreenDone = std::move(done);
    }

    void UpdateSeasonPassButtonView(const std::string& seasonId) override {
        Record("UpdateSeasonPassButtonView " + seasonId);
    }

    void SyncPassMissions(const std::string& passId, bool started) override {
        Record("SyncPassMissions " + passId + (started ? " started" : ""));
    }

    bool HasInterestingPassMissions() const override { return interestingPassMissions; }

    bool ShouldUseLocalTime() const override { return useLocalTime; }

    void TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> answer) override {
        answer(serverTime);
    }

    bool IsDevelopmentBuild() const override { return developmentBuild; }

    void ShowAlert(const std::string& key, float seconds) override {
        Record("ShowAlert " + key + " " + std::to_string(seconds));
    }

    void TrackPassEvent(const std::string& name, const std::vector<std::string>& values) override {
        std::string line = "TrackPassEvent " + name;
        for (const std::string& value : values) {
            line += " " + value;
        }
        Record(std::move(line));
    }

    bool IsNetworkReachable() const override { return networkReachable; }

    std::string CurrentLevelName() const override { return levelName; }

    bool IsLevelClosedToFreePaidOffers() const override { return levelClosedToFreePaidOffers; }

    std::string ActiveGameEventId() const override { return gameEventId; }

    double ActiveGameEventMinutesLeft() const override { return gameEventMinutesLeft; }

    void Record(std::string call) { calls.push_back(std::move(call)); }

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
    FakeReceiver(RecordingServices& services, std::string id, std::string productId)
        : _services(services)
        , _id(std::move(id))
        , _productId(std::move(productId)) {}

    const std::string& Id() const override { return _id; }

    const std::string& ProductId() const override { return _productId; }

    bool IsPriceVisible() const override { return priceVisible; }

    void ForcePurchase(bool permanently) override {
        _services.Record("ForcePurchase " + _id + (permanently ? " permanently" : ""));
    }

    void UnPurchase() override { _services.Record("UnPurchase " + _id); }

    bool priceVisible = false;

private:
    RecordingServices& _services;
    std::string _id;
    std::string _productId;
};

}  // namespace Game::Testing
