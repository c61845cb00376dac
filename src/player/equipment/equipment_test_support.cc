/*
 * Records what the equipment code asks of its services as plain texts, and sets up the save and
 * services that the tests share. Opening a screen or the collection only stores its callback; the
 * test later plays the user by calling AnswerScreen or AnswerCollection, which hands a result to
 * that callback. The fixture registers the recorder on construction and removes it on destruction.
 */
#include "player/equipment/equipment_test_support.h"

#include <utility>

#include "platform/content/addressables.h"
#include "player/equipment/equipment_component_types.h"
#include "resources/equipment_item.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/save_test_support.h"

namespace Game::Testing {

RecordingEquipmentServices::RecordingEquipmentServices() = default;

RecordingEquipmentServices::~RecordingEquipmentServices() = default;

void RecordingEquipmentServices::TrackEquipmentUpgraded(const EquipmentItem& item) {
    reports.push_back("item_upgraded " + item.Id() + " " + std::to_string(item.StoredLevel()));
}

void RecordingEquipmentServices::TrackBackpackChange(const std::string& oldId,
                                                     const std::string& newId, bool wasAutoEquip) {
    // A change from a to b made automatically reads "backpack_was_changed a > b auto"; a manual
    // one ends after the new id.
    reports.push_back("backpack_was_changed " + oldId + " > " + newId
                      + (wasAutoEquip ? " auto" : ""));
}

bool RecordingEquipmentServices::IsBackpackScreenOpen() {
    // The held callback doubles as the open flag, so no separate state has to be kept in step with
    // it.
    return static_cast<bool>(screenClosed);
}

bool RecordingEquipmentServices::OpenBackpackScreen(
    const std::string& id, int places, std::function<void(PurchaseScreenResult)> closed) {
    screens.push_back(id + " places " + std::to_string(places));
    screenClosed = std::move(closed);
    return true;
}

void RecordingEquipmentServices::CloseBackpackScreen() {
    // Drops the callback without calling it: a closed screen gives no answer.
    screenClosed = nullptr;
}

void RecordingEquipmentServices::AnswerScreen(PurchaseScreenResult result) {
    // Emptied before the call, so the screen already counts as closed while the callback runs, and
    // a callback that opens another screen keeps its new one.
    auto closed = std::exchange(screenClosed, nullptr);
    // Fails the test and returns when no screen is open, before an empty function could be called.
    ASSERT_TRUE(closed);
    closed(result);
}

bool RecordingEquipmentServices::OpenBackpacksCollection(
    std::function<void(const BackpacksCollectionResult&)> closed) {
    reports.emplace_back("open collection");
    collectionClosed = std::move(closed);
    return true;
}

void RecordingEquipmentServices::AnswerCollection(const BackpacksCollectionResult& result) {
    // Taken out first for the same reason as in AnswerScreen: the callback may open the collection
    // again.
    auto closed = std::exchange(collectionClosed, nullptr);
    ASSERT_TRUE(closed);
    closed(result);
}

EquipmentFixture::EquipmentFixture() {
    auto provider = std::make_shared<RecordingProvider>();
    // The data is fetched from the provider only after this call, so `save` is the loaded or newly
    // created save.
    provider->LoadOrCreate();
    Testing::InstallSaveProvider(provider);
    save = provider->Data();
    services = std::make_shared<RecordingEquipmentServices>();
    EquipmentServices::SetCurrent(services);
    RegisterEquipmentComponentTypes();
}

EquipmentFixture::~EquipmentFixture() {
    // The registration is static and would otherwise keep this test's recorder alive for the next
    // one.
    EquipmentServices::SetCurrent(nullptr);
}

std::shared_ptr<EquipmentItem> EquipmentFixture::Own(const std::string& id, ItemRarity rarity,
                                                     int level) {
    auto item = std::make_shared<EquipmentItem>(id, rarity, level);
    SaveArea<EquipmentArea>(save)->CollectItem(item, "test", true);
    return item;
}

EquipmentTest::EquipmentTest() = default;

EquipmentTest::~EquipmentTest() = default;

EquipmentContentTest::EquipmentContentTest() = default;

EquipmentContentTest::~EquipmentContentTest() = default;

void EquipmentContentTest::ServeContent(const std::string& catalogJson,
                                        const std::string& smallGroupJson,
                                        const std::string& bigGroupJson,
                                        const std::string& settingsJson) {
    Content::Testing::WriteContent(
        Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"), catalogJson,
        {{"small", smallGroupJson}, {"big", bigGroupJson}});
    // At 500 bytes a step the 1000-byte group takes 2 steps and the 10000-byte group 20, which is
    // where the gap of eighteen comes from.
    Content::AddressablesTesting::SetDownloadBytesPerStep(500);
    InstallSettings(settingsJson);
    // Started last, with the content, the download rate and the settings already in place.
    StartHost();
}

void RecordingEquipmentServices::RefreshBackpackNotifications() {
    reports.emplace_back("backpack_notifications");
}

}  // namespace Game::Testing
