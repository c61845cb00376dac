/*
 * Tests the store button against a real save area, with fakes for the VIP chest and the live
 * events. The fixture builds the whole button inactive, each test arranges its services, and
 * Enable then runs the button's OnEnable. After that the tests change the store, the chest or the
 * event and check the badge, the flare and the styles. The order matters, since the button looks
 * up its chest and controller only when it is enabled.
 */
#include "hud/island/store_button.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/hud_services.h"
#include "hud/vip_chest_state.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "production/production_component_types.h"
#include "production/resource_indicator.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "save/store_area.h"
#include "save/store_screen_daily_product_descriptor.h"

namespace Game {
namespace {

// A chest that is always active, so the button keeps it on enable. SetReady stores the value
// before raising, because the button's handler ignores the event's argument and asks IsReady
// again.
class FakeVipChest final : public IVipChestState {
public:
    bool IsActive() const override { return true; }

    bool IsReady() const override { return ready; }

    void SetReady(bool value) {
        ready = value;
        StateChanged.Raise(value);
    }

    bool ready = false;
};

// Hands out the chest for one id and null for others, so the chest test also checks which id the
// button asks for.
class VipChestHud final : public HudServices {
public:
    explicit VipChestHud(std::shared_ptr<IVipChestState> chest) : _chest(std::move(chest)) {}

    std::shared_ptr<IVipChestState> FindVipChestContainer(const std::string& id) override {
        return id == "vip_chest" ? _chest : nullptr;
    }

private:
    std::shared_ptr<IVipChestState> _chest;
};

// A live event that may dress the store.
class FakeEvents final : public IGameEventsController {
public:
    void TryReleaseChallengeMissions() override {}

    void UpdateEvents() override {}

    void Dispose() override {}

    bool IsEventActive() const override { return active; }

    std::string ActiveEventId() const override { return id; }

    bool IsEventStoreOverrideActive() const override { return storeOverride; }

    // The fields are set before the event is raised, since the button asks for the store override
    // while it handles the start.
    void Start(std::string eventId, bool overridesStore) {
        id = std::move(eventId);
        active = true;
        storeOverride = overridesStore;
        EventStarted.Raise(*this, id);
    }

    // The id stays behind on purpose of the event's argument; with active already false, the
    // button's blank lookup does not pick it up again.
    void Complete() {
        active = false;
        storeOverride = false;
        EventCompleted.Raise(*this, id);
    }

    std::string id;
    bool active = false;
    bool storeOverride = false;
};

// Owns the button with its badge, flare and two styles: the default one and one for the event
// "race". An event with another id therefore has no style of its own here.
class StoreButtonTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    StoreButtonTest() {
        Engine::Tweens::Install();
        Testing::InstallSettings(R"({"_levelDailyMissionSet": {"_showResourcePopup": true}})");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        // Has to be in place before a test calls Store or enables the button, as both look up the
        // current save area.
        Game::Testing::InstallSaveProvider(provider);
        _buttonObject = Engine::SceneObject::Create("StoreButton");
        // Inactive while the parts are added, so that OnEnable does not run before SetParts has
        // filled the button's references.
        _buttonObject->SetActive(false);
        auto loom = _buttonObject->AddComponent<Loomwork::UI::LoomButton>();
        auto badgeObject = Engine::SceneObject::Create("Badge", _buttonObject->Transform());
        _badge = badgeObject->AddComponent<NotificationBadge>();
        _badge->SetParts(badgeObject->AddComponent<Engine::UI::CanvasGroup>(), false);
        auto withBadge = _buttonObject->AddComponent<ButtonWithBadgeExtended>();
        withBadge->SetParts(loom, _badge);
        auto target = _buttonObject->AddComponent<Engine::UI::RectTransform>();
        auto flareObject = Engine::SceneObject::Create("Flare", _buttonObject->Transform());
        _flare = flareObject->AddComponent<UIFlareFx>();
        _flare->SetParts(target, flareObject->AddComponent<Engine::UI::RectTransform>(),
                         flareObject->AddComponent<Engine::UI::Image>());
        _flare->SetAutoplay(false, 1);
        _defaultStyle = Engine::SceneObject::Create("Default", _buttonObject->Transform());
        _raceStyle = Engine::SceneObject::Create("Race", _buttonObject->Transform());
        _button = _buttonObject->AddComponent<StoreButton>();
        _button->SetParts(withBadge, _flare, {"", _defaultStyle}, {{"race", _raceStyle}});
    }

    // The current HUD services outlive a test, so they are reset here; otherwise the chest of one
    // test would be found by the next.
    ~StoreButtonTest() override { HudServices::SetCurrent(nullptr); }

    // Dereferences without a null check, relying on the save provider installed by the
    // constructor.
    static StoreArea& Store() { return *CurrentSaveArea<StoreArea>(); }

    // Call it before Enable: the button takes the controller from the manager in OnEnable and does
    // not look again while enabled.
    void WithEvents() {
        _manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        _manager->SetGameEventsController(_events);
    }

    void Enable() {
        _buttonObject->SetActive(true);
        StepFrame(0.02f);
    }

    // Asks the badge widget and its object, unlike IsBadgeActive, which gives only the state the
    // button remembers.
    bool BadgeShown() const { return _badge->IsVisible() && _badge->SceneObject()->ActiveSelf(); }

    Engine::Ref<Engine::SceneObject> _buttonObject;
    Engine::Ref<NotificationBadge> _badge;
    Engine::Ref<UIFlareFx> _flare;
    Engine::Ref<Engine::SceneObject> _defaultStyle;
    Engine::Ref<Engine::SceneObject> _raceStyle;
    Engine::Ref<StoreButton> _button;
    Engine::Ref<GameManager> _manager;
    std::shared_ptr<FakeEvents> _events = std::make_shared<FakeEvents>();
};

// The button's state and the flare change at once with the products, while the badge widget is
// given time to animate in.
TEST_F(StoreButtonTest, TheBadgeFollowsTheNewProductsWithTheFlare) {
    Enable();
    EXPECT_FALSE(_button->IsBadgeActive());  // true at creation, applied on the first enable
    EXPECT_FALSE(BadgeShown());
    EXPECT_FALSE(_flare->Running());
    Store().AddStoreNewProduct(StoreSectionType::Bank, "gems_1");
    EXPECT_TRUE(_button->IsBadgeActive());
    EXPECT_TRUE(_flare->Running());
    // Twenty frames of 0.05 s make one second for the animated badge to appear.
    StepFrames(20, 0.05f);
    EXPECT_TRUE(BadgeShown());
    Store().RemoveAllNewProducts(StoreSectionType::Bank);
    EXPECT_FALSE(_button->IsBadgeActive());
    EXPECT_FALSE(_flare->Running());
}

TEST_F(StoreButtonTest, ADailyRenewalPopsTheResourcesIconFromTheButton) {
    Engine::UI::RegisterComponentTypes();
    RegisterProductionComponentTypes();
    auto templates = Engine::SceneObject::Create("Templates");
    // The template sits under an inactive parent, so it is not itself a live popup in the scene.
    templates->SetActive(false);
    auto popupObject = Engine::SceneObject::Create("Popup", templates->Transform());
    auto popupTemplate = popupObject->AddComponent<ResourceIconPopup>();
    popupTemplate->SetImage(popupObject->AddComponent<Engine::UI::Image>());
    auto factory =
        Engine::SceneObject::Create("Factories")->AddComponent<ResourceIconPopupFactory>();
    factory->SetTemplate(popupTemplate);
    Enable();
    // One product is renewed, so exactly one icon is expected from the factory.
    Store().UpdateDailyProducts("m1", {StoreScreenDailyProductDescriptor::Create(
                                          ResourceType::Wood, 10, ResourceType::Money, 5, 0)});
    EXPECT_EQ(factory->ActiveProducts().size(), 1u);
}

// Walks through the badge's two causes: it stays lit while either one holds and goes out only when
// both are gone.
TEST_F(StoreButtonTest, AReadyVipChestAndNewProductsLightTheBadgeTogether) {
    auto chest = std::make_shared<FakeVipChest>();
    HudServices::SetCurrent(std::make_shared<VipChestHud>(chest));
    // A ready chest counts only once its offer has been shown, so without this line SetReady would
    // leave the badge dark.
    Store().VipOfferWasShown();
    Enable();
    chest->SetReady(true);
    EXPECT_TRUE(_button->IsBadgeActive());
    // New products' changes keep a ready chest's badge, and the chest going keeps theirs.
    Store().AddStoreNewProduct(StoreSectionType::Bank, "gems_1");
    // No new product is left here; the ready chest alone keeps the badge lit.
    Store().RemoveAllNewProducts(StoreSectionType::Bank);
    EXPECT_TRUE(_button->IsBadgeActive());
    Store().AddStoreNewProduct(StoreSectionType::Bank, "gems_1");
    chest->SetReady(false);
    EXPECT_TRUE(_button->IsBadgeActive());
    // The chest is no longer ready and the last product goes, so nothing holds the badge any more.
    Store().RemoveAllNewProducts(StoreSectionType::Bank);
    EXPECT_FALSE(_button->IsBadgeActive());
}

TEST_F(StoreButtonTest, AnEventThatDressesTheStoreShowsItsStyleWhenTheSceneHasOne) {
    struct Case {
        std::string eventId;
        bool overridesStore;
        std::string style;
    };

    // In order: an override with a matching style, the same event without the override, and an
    // override for which the scene has no style. Only the first leaves the default style.
    const Case cases[] = {{"race", true, "race"}, {"race", false, ""}, {"harvest", true, ""}};
    WithEvents();
    Enable();
    for (const Case& c : cases) {
        _events->Start(c.eventId, c.overridesStore);
        EXPECT_EQ(_button->StyleEventId(), c.style) << c.eventId << c.overridesStore;
        EXPECT_EQ(_raceStyle->ActiveSelf(), c.style == "race") << c.eventId;
        EXPECT_EQ(_defaultStyle->ActiveSelf(), c.style.empty()) << c.eventId;
        _events->Complete();
        EXPECT_EQ(_button->StyleEventId(), "");
        EXPECT_TRUE(_defaultStyle->ActiveSelf());
    }
    // A running event found on enable dresses the button at once.
    _buttonObject->SetActive(false);
    // Raised while the button is disabled and holds no subscriptions, so the style checked below
    // can come only from the blank SetEventStyle call at the end of OnEnable.
    _events->Start("race", true);
    Enable();
    EXPECT_EQ(_button->StyleEventId(), "race");
}

TEST_F(StoreButtonTest, WithoutControllerOrChestTheDefaultStyleAndNoVipBadge) {
    // The shown offer is only half of the chest's condition; with no chest found, the badge must
    // stay off.
    Store().VipOfferWasShown();
    Enable();
    EXPECT_EQ(_button->StyleEventId(), "");
    EXPECT_TRUE(_defaultStyle->ActiveSelf());
    EXPECT_FALSE(_raceStyle->ActiveSelf());
    EXPECT_FALSE(_button->IsBadgeActive());
}

}  // namespace
}  // namespace Game
