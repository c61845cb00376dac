#pragma once

// For the tests of the offer traders and the offer controls: the screens' fixture plus a store
// stand-in that answers the catalogue records a test sets and writes the offers' analytics into
// the trace, the factories of every offer button (each template a canvas group and a button), and
// a hero that walks along the x axis into a zone of radius 2 at x 10.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "buildings/building_screens_test_support.h"
#include "buildings/offer_buttons.h"
#include "buildings/offer_controls.h"
#include "buildings/offer_trader_services.h"
#include "buildings/order_stall_services.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_collector.h"
#include "save/free_paid_session_data.h"

namespace Game::Testing {

class RecordingOfferTraderServices final : public OfferTraderServices {
public:
    explicit RecordingOfferTraderServices(std::shared_ptr<std::vector<std::string>> trace)
        : _trace(std::move(trace)) {}

    bool PurchasesEnabled() override { return purchasesEnabled; }

    std::optional<IAPStoreBundleSettings> GetBundleSettings(IAPStoreBundleType type) override {
        auto found = bundles.find(type);
        return found == bundles.end() ? std::nullopt : std::optional(found->second);
    }

    std::optional<IAPResourceOfferSettings>
    GetOfferResourcesSettings(const std::string& offerId) override {
        auto found = offers.find(offerId);
        return found == offers.end() ? std::nullopt : std::optional(found->second);
    }

    void TrackIAPOfferEvent(const std::string& name, const std::string& eventType,
                            const IAPOfferEventData& data) override {
        _trace->push_back(name + " " + eventType + " offerId=" + data.offerId + " iapId="
                          + data.iapId + " location=" + data.location + " source=" + data.source);
    }

    std::optional<FreePaidWidgetStyle>
    GetFreePaidWidgetStyle(const FreePaidSessionData& session) override {
        auto found = freePaidStyles.find(session.OfferId());
        return found == freePaidStyles.end() ? std::nullopt : std::optional(found->second);
    }

    bool purchasesEnabled = true;
    std::map<IAPStoreBundleType, IAPStoreBundleSettings> bundles;
    std::map<std::string, IAPResourceOfferSettings> offers;
    // By the session's offer id.
    std::map<std::string, FreePaidWidgetStyle> freePaidStyles;

private:
    std::shared_ptr<std::vector<std::string>> _trace;
};

// The live event as the controls see it.
class TestEvents final : public OrderStallServices {
public:
    std::optional<OrderStallEvent> ActiveEvent() override {
        if (eventId.empty()) {
            return std::nullopt;
        }
        OrderStallEvent event;
        event.id = eventId;
        return event;
    }

    bool IsStoreScreenActive() override { return storeScreenActive; }

    std::string eventId;
    bool storeScreenActive = false;
};

class OfferTradersTest : public BuildingScreensTest {
protected:
    ~OfferTradersTest() override {
        OfferTraderServices::SetCurrent(nullptr);
        OrderStallServices::SetCurrent(nullptr);
    }

    void StartTraders(const std::string& settings) {
        StartScreens(settings);
        Engine::Physics::RegisterComponentTypes();
        store = std::make_shared<RecordingOfferTraderServices>(trace);
        OfferTraderServices::SetCurrent(store);
        events = std::make_shared<TestEvents>();
        OrderStallServices::SetCurrent(events);
        templates = Engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        AddButtonFactory<SpecialOfferButton, SpecialOfferButtonFactory>("SpecialOfferButton");
        AddButtonFactory<ShopOfferButton, ShopOfferButtonFactory>("ShopOfferButton");
        AddButtonFactory<ResourceSpecialOfferButton, ResourceSpecialOfferButtonFactory>(
            "ResourceSpecialOfferButton");
        auto hero = Engine::SceneObject::Create("Hero");
        hero->Transform().SetPosition({-10, 0, 0});
        hero->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        hero->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        collector = hero->AddComponent<ResourceCollector>();
        collector->SetId("Player");
    }

    // A factory of `TButton` whose template is a canvas group with a button, set up by `setUp`;
    // a typed factory has one such template for each look of the buttons' key.
    template <class TButton, class TFactory>
    void AddButtonFactory(const std::string& name,
                          const std::function<void(TButton&)>& setUp = {}) {
        auto factory = Engine::SceneObject::Create(name + "s")->AddComponent<TFactory>();
        if constexpr (requires { typename TButton::KeyType; }) {
            std::vector<Engine::Ref<TButton>> looks;
            for (const auto& member : Runtime::EnumMembers<typename TButton::KeyType>()) {
                auto button = ButtonTemplate<TButton>(name + std::string(member.name), setUp);
                button->SetType(member.value);
                looks.push_back(button);
            }
            factory->SetTemplates(looks);
        } else {
            factory->SetTemplate(ButtonTemplate<TButton>(name, setUp));
        }
    }

    template <class TButton>
    Engine::Ref<TButton> ButtonTemplate(const std::string& name,
                                        const std::function<void(TButton&)>& setUp) {
        auto object = Element(name, templates->Transform());
        auto root = Element("Root", object->Transform());
        auto button = object->AddComponent<TButton>();
        button->SetParts(root->AddComponent<Engine::UI::CanvasGroup>(),
                         object->AddComponent<Engine::UI::Button>());
        if (setUp) {
            setUp(*button);
        }
        return button;
    }

    // A zone at x 10 set up by `setUp`, then enabled.
    template <class T>
    Engine::Ref<T> NewZone(const std::string& name, const std::function<void(T&)>& setUp = {}) {
        auto zone = Engine::SceneObject::Create(name);
        zone->SetActive(false);
        zone->Transform().SetPosition({10, 0, 0});
        auto sphere = zone->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(2);
        auto trigger = zone->template AddComponent<T>();
        if (setUp) {
            setUp(*trigger);
        }
        zone->SetActive(true);
        return trigger;
    }

    void Walk(float x) {
        collector->Transform().SetPosition({x, 0, 0});
        StepFrames(3, 0.02f);
    }

    // Taps a shown button.
    template <class TProduct>
    static void Tap(const BasicWorldControlButton<TProduct>& button) {
        button.ClickButton()->OnClick.Raise();
    }

    void MoveDeviceClock(double seconds) {
        services->deviceNow = services->deviceNow.AddSeconds(seconds);
    }

    std::shared_ptr<RecordingOfferTraderServices> store;
    std::shared_ptr<TestEvents> events;
    Engine::Ref<Engine::SceneObject> templates;
    Engine::Ref<ResourceCollector> collector;
};

}  // namespace Game::Testing
