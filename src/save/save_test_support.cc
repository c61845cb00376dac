#include "save/save_test_support.h"

#include <stdexcept>
#include <utility>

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
#include "settings/game_settings.h"
#include "settings/iap_settings.h"

namespace Game::Testing {

// Lets a test write a document as text, including types plain JSON lacks, such as {"$numberLong":
// "5"}. Malformed text throws with libbson's message, so a mistake in the test's own input is not
// taken for a failure of the save code.
Bytes BsonFrom(const std::string& extendedJson) {
    bson_error_t error;
    bson_t* document =
        bson_new_from_json(reinterpret_cast<const std::uint8_t*>(extendedJson.data()),
                           static_cast<ssize_t>(extendedJson.size()), &error);
    if (document == nullptr) {
        throw std::runtime_error(error.message);
    }
    // The bytes are copied out before the destroy below, which frees the buffer they lie in.
    Bytes bytes(bson_get_data(document), bson_get_data(document) + document->len);
    bson_destroy(document);
    return bytes;
}

// Canonical form names the type of each number, so an int32 5 and an int64 5 compare as different.
// The relaxed form would show both as 5.
nlohmann::ordered_json CanonicalJson(const Bytes& bytes) {
    bson_t document;
    // The static init borrows the bytes without copying them, so they must stay alive until the
    // conversion to text is done.
    EXPECT_TRUE(bson_init_static(&document, bytes.data(), bytes.size()));
    char* text = bson_as_canonical_extended_json(&document, nullptr);
    auto json = nlohmann::ordered_json::parse(text);
    // The text was allocated by libbson and has to go back through its own free function.
    bson_free(text);
    return json;
}

// Keeps the document's order, because ordered_json does not sort its keys; tests can therefore
// check the order of the written fields.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& json) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    return keys;
}

// Reads into a newly built save, so a key absent from the bytes does not pick up a value from an
// earlier read.
std::shared_ptr<GameSaveData> Read(const Bytes& bytes) {
    auto save = std::make_shared<GameSaveData>();
    Runtime::PopulateFromBson(bytes, save->AsRecord());
    return save;
}

// Shows the record as it stands. OnBeforeSave is not called here, so a test that depends on its
// effects calls it first.
nlohmann::ordered_json DocumentOf(const GameSaveData& save) {
    return CanonicalJson(Runtime::ToBson(save.AsRecord()));
}

// Writes the save and reads it into a second, separate object, which shows what survives storage.
// The save passed in is left as it was.
std::shared_ptr<GameSaveData> Reread(const GameSaveData& save) {
    return Read(Runtime::ToBson(save.AsRecord()));
}

std::shared_ptr<GameSaveData> NewSave() {
    return std::make_shared<GameSaveData>();
}

// Compares only the top-level keys named in the expected document; others in the actual one are
// ignored. Below that level values are compared whole, so an extra key inside a nested object
// fails.
void ExpectEntries(const nlohmann::ordered_json& document, const nlohmann::ordered_json& expected) {
    for (const auto& [key, value] : expected.items()) {
        // A missing key is read as null, which gives a failure naming the key instead of an
        // exception. It also means that an expected null matches an absent key.
        EXPECT_EQ(document.value(key, nlohmann::ordered_json()), value) << key;
    }
}

// The save may add keys that the original lacks, but each top-level key of the original must come
// back with the same value and BSON type.
void ExpectRoundTrip(const std::string& extendedJson) {
    Bytes original = BsonFrom(extendedJson);
    ExpectEntries(DocumentOf(*Read(original)), CanonicalJson(original));
}

// Registers a factory in place of a settings asset. The text is parsed when the factory runs, so
// malformed JSON is reported then and not by this call.
void InstallSettings(std::string json) {
    // The lambda holds its own copy of the text because it can run after this function has
    // returned. Each run builds a new settings object.
    Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName, [json] {
        auto settings = std::make_shared<GameSettings>();
        Runtime::PopulateFromJsonText(json, settings->AsRecord());
        return settings;
    });
}

void InstallSaveProvider(std::shared_ptr<Halden::Storage::IDataProvider<GameSaveData>> provider) {
    Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(std::move(provider));
}

// This provider works on a real file in the persistent folder, so a test should set up scoped
// folders before it loads or saves.
void InstallFileSaveProvider() {
    InstallSaveProvider(GameSaveData::CreateDataProvider());
}

RecordingProvider::RecordingProvider() = default;

RecordingProvider::~RecordingProvider() = default;

std::shared_ptr<GameSaveData> RecordingProvider::Data() const {
    return _data;
}

// Replaces the data without counting as a save. Passing null has the same effect as Clear.
void RecordingProvider::SetData(std::shared_ptr<GameSaveData> data) {
    _data = std::move(data);
}

bool RecordingProvider::HasData() const {
    return _data != nullptr;
}

// The attempt is counted first, so one that fails is counted too, and onSave already sees the new
// number. The callback also runs before the failure is thrown.
void RecordingProvider::Save() {
    ++saves;
    if (onSave) {
        onSave();
    }
    if (fail) {
        throw Runtime::IOException("Disk full.");
    }
}

// Leaves the data in place, so HasData still answers true after a delete; Clear is what drops it.
void RecordingProvider::Delete() {}

// Creates an empty save each time and discards what was set before. A test that wants its own save
// has to call SetData after this.
void RecordingProvider::LoadOrCreate() {
    _data = std::make_shared<GameSaveData>();
}

void RecordingProvider::Clear() {
    _data = nullptr;
}

RecordingServices::RecordingServices() = default;

RecordingServices::~RecordingServices() = default;

// The clock stands still until the test assigns another value, so times derived from it can be
// compared exactly.
Runtime::DateTime RecordingServices::UtcNow() const {
    return now;
}

// A separate field from the one behind UtcNow, which lets a test set the device clock wrong on
// purpose.
Runtime::DateTime RecordingServices::DeviceUtcNow() const {
    return deviceNow;
}

void RecordingServices::TrackItem(const std::string& id) {
    Record("TrackItem " + id);
}

void RecordingServices::TrackEnemyKill(const std::string& enemy) {
    Record("TrackEnemyKill " + enemy);
}

// The arguments are joined with single spaces in parameter order. An empty one still gets its
// separators, so an empty placement leaves two spaces in a row, and the expected text must have
// them too.
void RecordingServices::TrackEquipmentItem(const std::string& id, int count, int source,
                                           const std::string& placement,
                                           const std::string& location) {
    Record("TrackEquipmentItem " + id + " " + std::to_string(count) + " " + std::to_string(source)
           + " " + placement + " " + location);
}

void RecordingServices::TrackEquipmentItemLoss(const std::string& id, int count, int source,
                                               const std::string& placement,
                                               const std::string& location) {
    Record("TrackEquipmentItemLoss " + id + " " + std::to_string(count) + " "
           + std::to_string(source) + " " + placement + " " + location);
}

// Passes the optional on unchanged, so a test can tell no bonus from a bonus of 0.
std::optional<float> RecordingServices::AbilityChargeBonus() const {
    return abilityChargeBonus;
}

std::optional<GameplayPowerValues> RecordingServices::GameplayPower() const {
    return gameplayPower;
}

bool RecordingServices::IsIntroSceneLoaded() const {
    return introSceneLoaded;
}

void RecordingServices::ForceToolOffer() {
    Record("ForceToolOffer");
}

void RecordingServices::TrackIslandEvent(const std::string& eventType) {
    Record("TrackIslandEvent " + eventType);
}

void RecordingServices::TrackTutorialQuest(const std::string& id) {
    Record("TrackTutorialQuest " + id);
}

void RecordingServices::TrackTutorialStep(const std::string& name, int stepNumber,
                                          const std::string& stepName) {
    Record("TrackTutorialStep " + name + " " + std::to_string(stepNumber) + " " + stepName);
}

void RecordingServices::TrackSdkTutorialStep(const std::string& step, const std::string& value) {
    Record("TrackSdkTutorialStep " + step + " " + value);
}

void RecordingServices::TrackExtraLevelStarted(const std::string& tag) {
    Record("TrackExtraLevelStarted " + tag);
}

void RecordingServices::TrackExtraLevelCompleted(const std::string& tag) {
    Record("TrackExtraLevelCompleted " + tag);
}

// The enum is recorded by name, so expected lines stay valid if the numeric values of TravelType
// change.
void RecordingServices::TryTrackHomeTravelEvent(const std::string& location,
                                                TravelType travelType) {
    Record("TryTrackHomeTravelEvent " + location + " " + Runtime::EnumName(travelType));
}

void RecordingServices::TrackIslandInfoEvent() {
    Record("TrackIslandInfoEvent");
}

void RecordingServices::TrackIslandInEvent(const std::string& targetLocation,
                                           TravelType travelType) {
    Record("TrackIslandInEvent " + targetLocation + " " + Runtime::EnumName(travelType));
}

void RecordingServices::TrackIslandQuestStepEvent() {
    Record("TrackIslandQuestStepEvent");
}

void RecordingServices::TrackSpecialQuestStarted(const std::string& sequenceId) {
    Record("TrackSpecialQuestStarted " + sequenceId);
}

void RecordingServices::TrackSpecialQuestCompleted(const std::string& sequenceId) {
    Record("TrackSpecialQuestCompleted " + sequenceId);
}

void RecordingServices::TrackSpecialQuestStageStarted(const std::string& sequenceId,
                                                      const std::string& questId, int stage) {
    Record("TrackSpecialQuestStageStarted " + sequenceId + " " + questId + " "
           + std::to_string(stage));
}

void RecordingServices::TrackSpecialQuestStageCompleted(const std::string& sequenceId,
                                                        const std::string& questId, int stage) {
    Record("TrackSpecialQuestStageCompleted " + sequenceId + " " + questId + " "
           + std::to_string(stage));
}

void RecordingServices::TryAddNewBankProduct(const std::string& productId) {
    Record("TryAddNewBankProduct " + productId);
}

void RecordingServices::PrincessWasSaved() {
    Record("PrincessWasSaved");
}

void RecordingServices::PortalStoneWasFount(ResourceType type) {
    Record("PortalStoneWasFount " + Runtime::EnumName(type));
}

// The type is recorded as its number here, unlike the enums that go through EnumName, so the
// expected text has to hold the number.
void RecordingServices::LogGameEvent(GameEventType type, const std::string& id,
                                     const std::string& data) {
    Record("LogGameEvent " + std::to_string(static_cast<int>(type)) + " " + id + " " + data);
}

bool RecordingServices::IsVipActive() const {
    return vipActive;
}

// An unknown id gives null and adds nothing to the map. The pointer does not pass ownership: the
// test must keep the receiver alive while the code under test can use it.
IResourceReceiver* RecordingServices::GetIslandResourceReceiver(const std::string& receiverId) {
    auto found = receivers.find(receiverId);
    return found == receivers.end() ? nullptr : found->second;
}

std::string RecordingServices::MissionLevel() const {
    return missionLevel;
}

bool RecordingServices::HasActiveLeaderboardMission() const {
    return leaderboardMission;
}

void RecordingServices::SyncUserMetadata() {
    Record("SyncUserMetadata");
}

void RecordingServices::SyncFlagData() {
    Record("SyncFlagData");
}

void RecordingServices::UpdateMyClanFlag(const std::string& flagText) {
    Record("UpdateMyClanFlag " + flagText);
}

bool RecordingServices::HasClansManager() const {
    return clansManager;
}

// Three outcomes: nothing while localization is not ready, even for a known key; the stored text
// for a known key; and the key in angle brackets otherwise, so "title" gives "<title>". The
// brackets make a missing text visible in an expected string.
std::optional<std::string>
RecordingServices::GetReadyLocalizedString(const std::string& key) const {
    if (!localizationReady) {
        return std::nullopt;
    }
    auto text = localizedTexts.find(key);
    return text == localizedTexts.end() ? "<" + key + ">" : text->second;
}

void RecordingServices::ShowLevelUpScreen() {
    Record("ShowLevelUpScreen");
}

// std::to_string writes a float with six decimals, so a delay of 2.5 is recorded as "2.500000".
void RecordingServices::UploadGameSave(CloudSaveTriggers trigger, float delay) {
    Record("UploadGameSave " + Runtime::EnumName(trigger) + " " + std::to_string(delay));
}

void RecordingServices::UnlockUpgrade(UpgradeType type) {
    Record("UnlockUpgrade " + Runtime::EnumName(type));
}

bool RecordingServices::IsPublisherSdkInitialized() const {
    return publisherSdkInitialized;
}

// Goes into events and not into calls, so the order between the two lists is not kept. An empty
// second value leaves a space at the end of the line.
void RecordingServices::TrackEvent(const std::string& name, const std::string& value1,
                                   const std::string& value2) {
    events.push_back(name + " " + value1 + " " + value2);
}

void RecordingServices::TryAddNewPacksOffer(const std::string& offerId) {
    Record("TryAddNewPacksOffer " + offerId);
}

void RecordingServices::TryAddNewPacksBundle(IAPStoreBundleType type) {
    Record("TryAddNewPacksBundle " + Runtime::EnumName(type));
}

void RecordingServices::TryAddNewDailyProduct(const std::string& resourceName) {
    Record("TryAddNewDailyProduct " + resourceName);
}

void RecordingServices::TryAddNewPass(const std::string& passId) {
    Record("TryAddNewPass " + passId);
}

void RecordingServices::MarkStartedProductsAsNew() {
    Record("MarkStartedProductsAsNew");
}

// Builds the id from the enum name with no lookup, so each named bundle type has a predictable id
// without any setup.
std::string RecordingServices::IapProductIdByBundleType(IAPStoreBundleType type) const {
    return "iap." + Runtime::EnumName(type);
}

std::vector<std::string> RecordingServices::StoreRewardStepMissions() const {
    return rewardStepMissions;
}

// No entry gives an empty optional, which differs from a cooldown of 0 seconds. The value is
// wrapped explicitly because nullopt and a plain int have no common type in a conditional
// expression.
std::optional<int> RecordingServices::OfferResourcesCooldownSec(const std::string& offerId) const {
    auto found = offerCooldowns.find(offerId);
    return found == offerCooldowns.end() ? std::nullopt : std::optional<int>(found->second);
}

void RecordingServices::UpdatePassSourceStates() {
    Record("UpdatePassSourceStates");
}

bool RecordingServices::IsLevelLoaded() const {
    return levelLoaded;
}

bool RecordingServices::IsIslandLevelLoaded() const {
    return islandLoaded;
}

// Showing the screen does not finish it: code waiting for it stays pending until the test calls
// vipScreenDone.
void RecordingServices::ShowVipScreen(const std::string& actionSource,
                                      ActionInitiator actionInitiator, std::function<void()> done) {
    Record("ShowVipScreen " + actionSource + " "
           + std::to_string(static_cast<int>(actionInitiator)));
    // Just the latest callback is kept; showing the screen again replaces one that has not run
    // yet.
    vipScreenDone = std::move(done);
}

void RecordingServices::UpdateSeasonPassButtonView(const std::string& seasonId) {
    Record("UpdateSeasonPassButtonView " + seasonId);
}

// The suffix appears only when started is true: "SyncPassMissions p1 started" against
// "SyncPassMissions p1".
void RecordingServices::SyncPassMissions(const std::string& passId, bool started) {
    Record("SyncPassMissions " + passId + (started ? " started" : ""));
}

bool RecordingServices::HasInterestingPassMissions() const {
    return interestingPassMissions;
}

bool RecordingServices::ShouldUseLocalTime() const {
    return useLocalTime;
}

// Answers before it returns, so the callback runs inside the caller's own call and a test needs no
// waiting. An empty serverTime is passed on as an empty answer.
void RecordingServices::TryGetServerTime(
    std::function<void(std::optional<Runtime::DateTime>)> answer) {
    answer(serverTime);
}

bool RecordingServices::IsDevelopmentBuild() const {
    return developmentBuild;
}

// The seconds get six decimals, so 3 is recorded as "3.000000".
void RecordingServices::ShowAlert(const std::string& key, float seconds) {
    Record("ShowAlert " + key + " " + std::to_string(seconds));
}

void RecordingServices::TrackSeasonOpen(const std::string& seasonId) {
    Record("TrackSeasonOpen " + seasonId);
}

void RecordingServices::TrackSeasonStarted(const std::string& seasonId) {
    Record("TrackSeasonStarted " + seasonId);
}

void RecordingServices::TrackSeasonPremiumPaid(const std::string& seasonId,
                                               const std::string& productId, int passIdx) {
    Record("TrackSeasonPremiumPaid " + seasonId + " " + productId + " " + std::to_string(passIdx));
}

void RecordingServices::TrackSeasonUnlockDay(const std::string& seasonId, int unlockedDay) {
    Record("TrackSeasonUnlockDay " + seasonId + " " + std::to_string(unlockedDay));
}

// The day comes before the pass index. Both are plain numbers in the line, so swapping them in an
// expected string is easy to miss.
void RecordingServices::TrackSeasonGetRewards(const std::string& seasonId, int day, int passIdx,
                                              const std::string& placement) {
    Record("TrackSeasonGetRewards " + seasonId + " " + std::to_string(day) + " "
           + std::to_string(passIdx) + " " + placement);
}

void RecordingServices::TrackFarmPassOpen(const std::string& seasonId) {
    Record("TrackFarmPassOpen " + seasonId);
}

void RecordingServices::TrackFarmPassStarted(const std::string& seasonId) {
    Record("TrackFarmPassStarted " + seasonId);
}

void RecordingServices::TrackFarmPassMissionOpen(const std::string& seasonId) {
    Record("TrackFarmPassMissionOpen " + seasonId);
}

void RecordingServices::TrackFarmPassPremiumPaid(const std::string& seasonId,
                                                 const std::string& productId, int passIdx,
                                                 int placement) {
    Record("TrackFarmPassPremiumPaid " + seasonId + " " + productId + " " + std::to_string(passIdx)
           + " " + std::to_string(placement));
}

// The JSON text is recorded as received, so an expected line must match its spacing and key order
// exactly.
void RecordingServices::TrackFarmPassMissionRefresh(const std::string& seasonId,
                                                    const std::string& missionsJson) {
    Record("TrackFarmPassMissionRefresh " + seasonId + " " + missionsJson);
}

// The premium flag is written as 1 or 0: season s1, mission m1, two completed today and premium
// gives "TrackFarmPassMissionCompleted s1 m1 2 1".
void RecordingServices::TrackFarmPassMissionCompleted(const std::string& seasonId,
                                                      const std::string& missionId,
                                                      int totalCompletedToday, bool isPremium) {
    Record("TrackFarmPassMissionCompleted " + seasonId + " " + missionId + " "
           + std::to_string(totalCompletedToday) + " " + (isPremium ? "1" : "0"));
}

// The two flags at the end are premium, then manual: "1 0" is a premium reward that was not
// claimed by hand.
void RecordingServices::TrackFarmPassMissionRewardClaimed(const std::string& seasonId,
                                                          const std::string& missionId,
                                                          int totalCompletedToday, bool isPremium,
                                                          bool isManual) {
    Record("TrackFarmPassMissionRewardClaimed " + seasonId + " " + missionId + " "
           + std::to_string(totalCompletedToday) + " " + (isPremium ? "1" : "0") + " "
           + (isManual ? "1" : "0"));
}

void RecordingServices::TrackFarmPassNewRank(const std::string& seasonId, int rank) {
    Record("TrackFarmPassNewRank " + seasonId + " " + std::to_string(rank));
}

bool RecordingServices::IsNetworkReachable() const {
    return networkReachable;
}

std::string RecordingServices::CurrentLevelName() const {
    return levelName;
}

bool RecordingServices::IsLevelClosedToFreePaidOffers() const {
    return levelClosedToFreePaidOffers;
}

std::string RecordingServices::ActiveGameEventId() const {
    return gameEventId;
}

double RecordingServices::ActiveGameEventMinutesLeft() const {
    return gameEventMinutesLeft;
}

// Appends in call order and never merges duplicates, so tests can check both the sequence and the
// number of calls. The texts are part of the tests' expectations: changing a format here breaks
// the strings they compare with.
void RecordingServices::Record(std::string call) {
    calls.push_back(std::move(call));
}

FakeReceiver::FakeReceiver(RecordingServices& services, std::string id, std::string productId)
    : _services(services)
    , _id(std::move(id))
    , _productId(std::move(productId)) {}

FakeReceiver::~FakeReceiver() = default;

const std::string& FakeReceiver::Id() const {
    return _id;
}

const std::string& FakeReceiver::ProductId() const {
    return _productId;
}

// Answers from the test's field alone; neither purchase method below changes it.
bool FakeReceiver::IsPriceVisible() const {
    return priceVisible;
}

// Only the request is recorded. No purchased state is kept, so a repeated call adds a second line,
// and a permanent one for id dock reads "ForcePurchase dock permanently".
void FakeReceiver::ForcePurchase(bool permanently) {
    _services.Record("ForcePurchase " + _id + (permanently ? " permanently" : ""));
}

void FakeReceiver::UnPurchase() {
    _services.Record("UnPurchase " + _id);
}

}  // namespace Game::Testing
