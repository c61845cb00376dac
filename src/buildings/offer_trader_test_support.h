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
#include <vector>

#include "buildings/building_screens_test_support.h"
#include "buildings/offer_trader_services.h"
#include "buildings/order_stall_services.h"
#include "buildings/world_control_button.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/enum_traits.h"

namespace Game {
class ResourceCollector;
}

namespace Game::Testing {

class RecordingOfferTraderServices final : public OfferTraderServices {
public:
    explicit RecordingOfferTraderServices(std::shared_ptr<std::vector<std::string>> trace);
    ~RecordingOfferTraderServices() override;

    bool PurchasesEnabled() override;

    std::optional<IAPStoreBundleSettings> GetBundleSettings(IAPStoreBundleType type) override;

    std::optional<IAPResourceOfferSettings>
    GetOfferResourcesSettings(const std::string& offerId) override;

    void TrackIAPOfferEvent(const std::string& name, const std::string& eventType,
                            const IAPOfferEventData& data) override;

    std::optional<FreePaidWidgetStyle>
    GetFreePaidWidgetStyle(const FreePaidSessionData& session) override;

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
    TestEvents();
    ~TestEvents() override;

    std::optional<OrderStallEvent> ActiveEvent() override;

    bool IsStoreScreenActive() override;

    std::string eventId;
    bool storeScreenActive = false;
};

class OfferTradersTest : public BuildingScreensTest {
protected:
    OfferTradersTest();

    ~OfferTradersTest() override;

    void StartTraders(const std::string& settings);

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

    void Walk(float x);

    // Taps a shown button.
    template <class TProduct>
    static void Tap(const BasicWorldControlButton<TProduct>& button) {
        button.ClickButton()->OnClick.Raise();
    }

    void MoveDeviceClock(double seconds);

    std::shared_ptr<RecordingOfferTraderServices> store;
    std::shared_ptr<TestEvents> events;
    Engine::Ref<Engine::SceneObject> templates;
    Engine::Ref<ResourceCollector> collector;
};

}  // namespace Game::Testing
