#pragma once

// For the tests of the hero's equipment: a fresh process in manual time with the scene layer,
// a player save held in memory, settings authored per test, and equipment services that record
// what the components asked of the areas above them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/service/content_service_test_support.h"
#include "platform/content/addressables.h"
#include "platform/engine/scene_test_support.h"
#include "player/equipment/equipment_component_types.h"
#include "player/equipment/equipment_services.h"
#include "resources/equipment_item.h"
#include "save/game_save_data.h"
#include "save/save_test_support.h"

namespace Game::Testing {

class RecordingEquipmentServices final : public EquipmentServices {
public:
    void TrackEquipmentUpgraded(const EquipmentItem& item) override {
        reports.push_back("item_upgraded " + item.Id() + " " + std::to_string(item.StoredLevel()));
    }

    void TrackBackpackChange(const std::string& oldId, const std::string& newId,
                             bool wasAutoEquip) override {
        reports.push_back("backpack_was_changed " + oldId + " > " + newId
                          + (wasAutoEquip ? " auto" : ""));
    }

    bool IsBackpackScreenOpen() override { return static_cast<bool>(screenClosed); }

    bool OpenBackpackScreen(const std::string& id, int places,
                            std::function<void(PurchaseScreenResult)> closed) override {
        screens.push_back(id + " places " + std::to_string(places));
        screenClosed = std::move(closed);
        return true;
    }

    void CloseBackpackScreen() override { screenClosed = nullptr; }

    // The open screen answers `result` and closes.
    void AnswerScreen(PurchaseScreenResult result) {
        auto closed = std::exchange(screenClosed, nullptr);
        ASSERT_TRUE(closed);
        closed(result);
    }

    std::vector<std::string> reports;
    std::vector<std::string> screens;
    std::function<void(PurchaseScreenResult)> screenClosed;
};

// A player save held in memory, and recording equipment services.
class EquipmentFixture {
protected:
    EquipmentFixture() {
        auto provider = std::make_shared<RecordingProvider>();
        provider->LoadOrCreate();
        Loomwork::LoomGameSaveData::SetDataProvider<GameSaveData>(provider);
        save = provider->Data();
        services = std::make_shared<RecordingEquipmentServices>();
        EquipmentServices::SetCurrent(services);
        RegisterEquipmentComponentTypes();
    }

    ~EquipmentFixture() { EquipmentServices::SetCurrent(nullptr); }

    // An owned item added to the inventory without the collect steps.
    std::shared_ptr<EquipmentItem> Own(const std::string& id,
                                       ItemRarity rarity = ItemRarity::Common, int level = 1) {
        auto item = std::make_shared<EquipmentItem>(id, rarity, level);
        save->CollectItem(item, "test", true);
        return item;
    }

    std::shared_ptr<GameSaveData> save;
    std::shared_ptr<RecordingEquipmentServices> services;
};

class EquipmentTest : public ::testing::Test,
                      public Engine::Testing::SceneTest,
                      protected EquipmentFixture {};

// Downloadable content served by the content stand-in, a download slice of 500 bytes a frame:
// the templates of `smallGroupJson` (1000 bytes) arrive about eighteen frames before those of
// `bigGroupJson` (10000 bytes). Each is a bundle text of the catalogue keys in its group.
class EquipmentContentTest : public ::testing::Test,
                             protected Loomwork::Addressable::Testing::ContentHostTest,
                             protected EquipmentFixture {
protected:
    // With the settings `settingsJson` (equipment_test_support's InstallSettings).
    void ServeContent(const std::string& catalogJson, const std::string& smallGroupJson,
                      const std::string& bigGroupJson, const std::string& settingsJson = "{}") {
        Content::Testing::WriteContent(
            Engine::FileSystem::Combine(Engine::ApplicationPaths::DataPath(), "Server"),
            catalogJson, {{"small", smallGroupJson}, {"big", bigGroupJson}});
        Content::AddressablesTesting::SetDownloadBytesPerStep(500);
        InstallSettings(settingsJson);
        StartHost();
    }
};

}  // namespace Game::Testing
