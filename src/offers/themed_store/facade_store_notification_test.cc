/*
 * Checks when a themed store's tab badge shows, driving the real service over recording save
 * doubles. The fixture builds a two-store configuration and hands it to the service. Tests then
 * change the held currency and raise the tabs' selection events, as the screen would. Visibility
 * follows from three things together: whether the store was opened before, whether its products
 * are payable, and whether the notify amount was already seen in this run.
 */
#include "offers/themed_store/facade_store_notification.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "hud/notification_badge.h"
#include "offers/themed_store/facade_store_service.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/timers_and_offers_area.h"
#include "settings/resource_exchanger_settings.h"

namespace Game {
namespace {

// Members with initializers are built before the constructor body runs, so the body can install
// the save services and the provider before it asks for any save area.
class FacadeStoreNotificationTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    FacadeStoreNotificationTest() {
        GameSaveServices::SetCurrent(_time);
        _provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(_provider);
        // With 100 Money held, "fair" can sell its product for 10 but lies below its notify amount
        // of 500, while "dear" asks 99999 and can sell nothing.
        EXPECT_TRUE(Runtime::PopulateFromJsonText(R"({"_storeDescriptors": [
            {"_id": "fair", "_mainStoreResource": "Money", "_notifyResourceCount": 500,
             "_productsSettings": [{"_id": "a", "_prices": [{"_type": "Money", "_amount": 10}]}]},
            {"_id": "dear", "_mainStoreResource": "Money",
             "_productsSettings": [{"_id": "b", "_prices": [{"_type": "Money", "_amount": 99999}]}]}
        ]})",
                                                  Runtime::RecordRef(_settings)));
        _service =
            Engine::SceneObject::Create("FacadeStoreService")->AddComponent<FacadeStoreService>();
        _service->Init(CurrentSaveArea<TimersAndOffersArea>(),
                       CurrentSaveArea<ResourceStorageArea>(), _settings);
        Hold(100);
    }

    ~FacadeStoreNotificationTest() override {
        // The service lets go of its notification and save areas while the save services are still
        // installed.
        _service->Deinit();
        GameSaveServices::SetCurrent(nullptr);
    }

    // Sets the balance outright instead of adding to it, so each number in a test is the amount
    // held from then on.
    static void Hold(int amount) {
        CurrentSaveArea<ResourceStorageArea>()->SetResourceAmount(
            FacadeStoreService::kPlayerStorage, ResourceType::Money, amount, "test");
    }

    // A tab's badge, enabled: it subscribes to the service's controller.
    static Engine::Ref<StoreNotification> Tab(const std::string& storeId) {
        const auto object = Engine::SceneObject::Create("Tab_" + storeId);
        // The object stays inactive until the component has its store id and badge, so the tab is
        // not enabled half set up.
        object->SetActive(false);
        const auto badgeObject = Engine::SceneObject::Create("Badge");
        const auto group = badgeObject->AddComponent<Engine::UI::CanvasGroup>();
        const auto badge = badgeObject->AddComponent<NotificationBadge>();
        badge->SetParts(group, false);
        badge->SetActive(true, false);
        const auto tab = object->AddComponent<StoreNotification>();
        tab->SetParts(storeId, badge, nullptr);
        object->SetActive(true);
        return tab;
    }

    std::shared_ptr<Testing::RecordingServices> _time =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    // The service keeps a pointer to these settings, so they must live until Deinit, which the
    // destructor calls before members go.
    FacadeStoreSettings _settings;
    Engine::Ref<FacadeStoreService> _service;
};

TEST_F(FacadeStoreNotificationTest, ABadgeAsksForAFirstLookThenForTheNotifyAmountOncePerRun) {
    const auto tab = Tab("fair");
    const auto dear = Tab("dear");
    // Never opened: shown with little of the currency; nothing payable: never.
    EXPECT_TRUE(tab->Badge()->IsVisible());
    EXPECT_FALSE(dear->Badge()->IsVisible());

    // Opened below the threshold: no badge, until a change reaches it.
    tab->Selected.Raise(*tab);
    EXPECT_FALSE(tab->Badge()->IsVisible());
    tab->Deselected.Raise(*tab);
    EXPECT_FALSE(tab->Badge()->IsVisible());
    // 499 and 500 bracket the threshold: reaching the amount is enough, exceeding it is not
    // required.
    Hold(499);
    EXPECT_FALSE(tab->Badge()->IsVisible());
    Hold(500);
    EXPECT_TRUE(tab->Badge()->IsVisible());

    // Selected with enough: hidden for the rest of the run, even as the currency grows.
    tab->Selected.Raise(*tab);
    Hold(900);
    EXPECT_FALSE(tab->Badge()->IsVisible());
    tab->Deselected.Raise(*tab);
    Hold(1000);
    EXPECT_FALSE(tab->Badge()->IsVisible());

    // A cleared store counts as never opened.
    _service->ClearStoreSaveData("fair");
    // 10 is exactly the price of product "a", so the store is still payable although the amount is
    // far below 500.
    Hold(10);
    EXPECT_TRUE(tab->Badge()->IsVisible());
}

TEST_F(FacadeStoreNotificationTest, TwoTabsOfOneStoreHideApartAndAreReevaluatedTogether) {
    const auto first = Tab("fair");
    const auto second = Tab("fair");
    // 600 is above the notify amount, so selecting a tab here uses up the store's badge for the
    // run as well as its first look.
    Hold(600);
    first->Selected.Raise(*first);
    EXPECT_FALSE(first->Badge()->IsVisible());
    EXPECT_TRUE(second->Badge()->IsVisible());
    // Selection hides only the selected tab's own badge; deselection makes the whole store be
    // judged again, which takes the second badge down too.
    first->Deselected.Raise(*first);
    EXPECT_FALSE(first->Badge()->IsVisible());
    EXPECT_FALSE(second->Badge()->IsVisible());

    // A disabled tab lets go: its badge hides and changes no longer reach it.
    _service->ClearStoreSaveData("fair");
    second->SceneObject()->SetActive(false);
    Hold(700);
    EXPECT_FALSE(second->Badge()->IsVisible());
    EXPECT_TRUE(first->Badge()->IsVisible());
}

}  // namespace
}  // namespace Game
