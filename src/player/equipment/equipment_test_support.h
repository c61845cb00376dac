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
#include "platform/engine/scene_test_support.h"
#include "player/equipment/equipment_services.h"
#include "resources/equipment_types.h"

namespace Game {
class EquipmentItem;
class GameSaveData;
}  // namespace Game

namespace Game::Testing {

class RecordingEquipmentServices final : public EquipmentServices {
public:
    RecordingEquipmentServices();
    ~RecordingEquipmentServices() override;

    void TrackEquipmentUpgraded(const EquipmentItem& item) override;
    void TrackBackpackChange(const std::string& oldId, const std::string& newId,
                             bool wasAutoEquip) override;
    bool IsBackpackScreenOpen() override;
    bool OpenBackpackScreen(const std::string& id, int places,
                            std::function<void(PurchaseScreenResult)> closed) override;
    void CloseBackpackScreen() override;
    // Reported as "backpack_notifications".
    void RefreshBackpackNotifications() override;

    // Reported as "open collection".
    bool
    OpenBackpacksCollection(std::function<void(const BackpacksCollectionResult&)> closed) override;

    // The open screen answers `result` and closes.
    void AnswerScreen(PurchaseScreenResult result);

    // The open collection answers `result` and closes.
    void AnswerCollection(const BackpacksCollectionResult& result);

    std::vector<std::string> reports;
    std::vector<std::string> screens;
    std::function<void(PurchaseScreenResult)> screenClosed;
    std::function<void(const BackpacksCollectionResult&)> collectionClosed;
};

// A player save held in memory, and recording equipment services.
class EquipmentFixture {
protected:
    EquipmentFixture();
    ~EquipmentFixture();

    // An owned item added to the inventory without the collect steps.
    std::shared_ptr<EquipmentItem> Own(const std::string& id,
                                       ItemRarity rarity = ItemRarity::Common, int level = 1);

    std::shared_ptr<GameSaveData> save;
    std::shared_ptr<RecordingEquipmentServices> services;
};

class EquipmentTest : public ::testing::Test,
                      public Engine::Testing::SceneTest,
                      protected EquipmentFixture {
protected:
    EquipmentTest();
    ~EquipmentTest() override;
};

// Downloadable content served by the content stand-in, a download slice of 500 bytes a frame:
// the templates of `smallGroupJson` (1000 bytes) arrive about eighteen frames before those of
// `bigGroupJson` (10000 bytes). Each is a bundle text of the catalogue keys in its group.
class EquipmentContentTest : public ::testing::Test,
                             protected Loomwork::Addressable::Testing::ContentHostTest,
                             protected EquipmentFixture {
protected:
    EquipmentContentTest();
    ~EquipmentContentTest() override;

    // With the settings `settingsJson` (equipment_test_support's InstallSettings).
    void ServeContent(const std::string& catalogJson, const std::string& smallGroupJson,
                      const std::string& bigGroupJson, const std::string& settingsJson = "{}");
};

}  // namespace Game::Testing
