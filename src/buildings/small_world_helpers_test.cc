#include "buildings/small_world_helpers.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "production/resource_collector.h"
#include "publisher/quill_kit_game_config.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "settings/game_settings.h"
#include "settings/game_settings_remote_config.h"
#include "settings/resource_factory_and_mine_settings.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BubbleServices final : public BuildingsServices {
public:
    void ShowMessageBubble(Engine::Transform& anchor, const std::string& key,
                           const Engine::Ref<Engine::Sprite>& icon) override {
        // The icon part is added only when an icon is passed, so a log line also proves that the
        // sprite reached the service.
        log.push_back("show " + key + (icon ? " with " + icon->Name() : std::string()) + " at "
                      + anchor.SceneObject()->Name());
    }

    void HideMessageBubble(Engine::Transform& anchor) override {
        log.push_back("hide at " + anchor.SceneObject()->Name());
    }

    std::vector<std::string> log;
};

// The bubble recorder has to be the current service before a test adds a hint, and the physics
// types are registered before a test adds a SphereCollider.
class SmallWorldHelpersTest : public BuildingsTest {
protected:
    SmallWorldHelpersTest() {
        Start("{}");
        Engine::Physics::RegisterComponentTypes();
        bubbles = std::make_shared<BubbleServices>();
        BuildingsServices::SetCurrent(bubbles);
        // A limit of 10 makes two calls of Fill(5) reach exactly full.
        SaveArea<ResourceStorageArea>(save)->SetResourcesLimit("IslandStorage", 10);
    }

    void Fill(int count) {
        (void)SaveArea<ResourceStorageArea>(save)->AddResource("IslandStorage", ResourceType::Wood,
                                                               count, "test", true);
    }

    std::shared_ptr<BubbleServices> bubbles;
};

TEST_F(SmallWorldHelpersTest, TheHintShowsInAFullStorageAndGoesWhenItHasRoomAgain) {
    auto random = Engine::Testing::ScriptedRandom::Install();
    // The draws pick the text by index: 1 gives storage_full_2 the first time, 0 gives
    // storage_full_1 the second time.
    random->Ints({1, 0});
    auto object = Engine::SceneObject::Create("StorageHint");
    // The object stays inactive until SetParts has run, so the hint becomes active with its texts,
    // icon and storage id in place.
    object->SetActive(false);
    auto hint = object->AddComponent<MultiStringRandomMessageHandler>();
    hint->SetParts({"storage_full_1", "storage_full_2"},
                   Engine::Sprite::Create("FullStorageIcon", {}), "IslandStorage", {});
    object->SetActive(true);
    auto hero = Engine::SceneObject::Create("Hero");
    auto collider = hero->AddComponent<Engine::SphereCollider>();
    hero->AddComponent<ResourceCollector>()->SetId("Player");
    // Enter and exit are called through the listener interface, so the test sets their order
    // without moving objects or stepping physics.
    auto& zone = static_cast<Engine::TriggerListener&>(*hint);

    // Room left: nothing, also when the storage fills while the player stands inside.
    Fill(5);
    zone.OnTriggerEnter(*collider);
    Fill(5);
    EXPECT_THAT(bubbles->log, IsEmpty());
    zone.OnTriggerExit(*collider);

    // The storage now holds 10 of 10 at the moment of entering, which is what brings the bubble
    // up. Removing one unit then hides it while the player is still inside.
    zone.OnTriggerEnter(*collider);
    EXPECT_THAT(bubbles->log,
                ElementsAre("show storage_full_2 with FullStorageIcon at StorageHint"));
    (void)SaveArea<ResourceStorageArea>(save)->RemoveResource("IslandStorage", ResourceType::Wood,
                                                              1, "test");
    EXPECT_THAT(bubbles->log, ElementsAre("show storage_full_2 with FullStorageIcon at StorageHint",
                                          "hide at StorageHint"));
    EXPECT_FALSE(hint->IsMessageShown());

    Fill(1);
    zone.OnTriggerExit(*collider);
    zone.OnTriggerEnter(*collider);
    EXPECT_EQ(bubbles->log.back(), "show storage_full_1 with FullStorageIcon at StorageHint");
    // Takes the scripted generator out, so that later tests do not draw from it.
    Engine::Random::SetGenerator(nullptr);
}

class RecordingCutScene final : public CutSceneHandlerBase {
public:
    // Keeps the callback instead of running it, which leaves the scene playing until the test
    // decides to end it.
    void ShowCutScene(std::function<void()> finished) override { pending = std::move(finished); }

    std::function<void()> pending;
};

TEST_F(SmallWorldHelpersTest, TheCutSceneActionCompletesWithTheSceneOrAtOnceWithoutItsHandler) {
    auto handler = Engine::SceneObject::Create("NewCharacter")->AddComponent<RecordingCutScene>();
    auto action = std::make_shared<NewCharacterAppearanceAction>(handler);
    EXPECT_EQ(action->Type(), GameSessionActionType::NewCharacterAppearAction);
    EXPECT_FALSE(action->AllowMultipleAction());
    action->Execute();
    EXPECT_FALSE(action->IsCompleted());
    ASSERT_TRUE(handler->pending);
    // The callback is moved into a local first, so the function that runs does not live in the
    // handler it may affect.
    const std::function<void()> finished = std::move(handler->pending);
    finished();
    EXPECT_TRUE(action->IsCompleted());

    // This action gets its handler while it is still alive. The handler is destroyed and a frame
    // passes before Execute, which then has no scene to wait for and completes at once.
    auto gone = std::make_shared<NewCharacterAppearanceAction>(handler);
    Engine::Object::Destroy(handler->SceneObject().Get());
    StepFrame(0);
    gone->Execute();
    EXPECT_TRUE(gone->IsCompleted());
}

TEST_F(SmallWorldHelpersTest, TheVipHandlerBuysTheVipFactoriesOnly) {
    QuillKitInternal::QuillKitGameConfig config;
    // Two entries carry isVip and one has no such key, so the plain sawmill shows that a missing
    // flag counts as not VIP.
    config.RemoteConfigJson = R"({"_resourceFactoryAndMineSettings": {"_dedicatedFactories": [
        {"_productId": "VipSawmill", "_recieverId": "VipSawmillReceiver", "isVip": true},
        {"_productId": "Sawmill", "_recieverId": "SawmillReceiver"},
        {"_productId": "VipMine", "_recieverId": "VipMineReceiver", "isVip": true}]}})";
    GameSettingsRemoteConfig::Apply(GameSettings::Get(), config);
    // Purchases are recorded under the receiver id, not the product id. With one VIP receiver
    // owned beforehand, the handler also meets an entry that needs no purchase.
    SaveArea<PurchasesArea>(save)->PurchaseProduct("VipMineReceiver", false);  // bought already
    // Adding the component is enough to trigger the purchases; no frame is stepped before the
    // checks.
    Engine::SceneObject::Create("Vip")->AddComponent<VipDedicatedFactoriesHandler>();
    EXPECT_TRUE(SaveArea<PurchasesArea>(save)->IsProductPurchased("VipSawmillReceiver"));
    EXPECT_TRUE(SaveArea<PurchasesArea>(save)->IsProductPurchased("VipMineReceiver"));
    EXPECT_FALSE(SaveArea<PurchasesArea>(save)->IsProductPurchased("SawmillReceiver"));
}

}  // namespace
}  // namespace Game::Testing
