#pragma once

// One product card of the raid hub's trader: what is sold, its price, its purchase limit and the
// time left in its sale period. The price button takes the price; the card adds the goods, counts
// the purchase on the product's save record and raises Bought, so that the store swaps a sold-out
// product away (UpdateProduct). A sold-out card takes no further purchase, and a card whose
// store has no other product to offer keeps its product. The period's end is computed in 64 bits
// on the device clock.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"
#include "ui/widgets/i_loom_ui.h"
#include "ui/widgets/loom_button.h"

namespace Loomwork::Localization {
class LocalizedTextModule;
class LocalizedRichTextUIModule;
}  // namespace Loomwork::Localization

namespace Loomwork::Timer {
class TimerView;
class TweenTimerController;
}  // namespace Loomwork::Timer

namespace Sunmeadow::UI {
class ResourceButtonModuleLegacy;
}

namespace Game {

class TimeLimitedPurchaseData;

class HubStoreItem final : public Engine::Behaviour, public Loomwork::UI::ILoomUi {
public:
    static constexpr float SwapSeconds = 0.4f;
    static constexpr const char* AvailableKey = "available_key";
    static constexpr const char* AvailableForKey = "available_for_key";

    Runtime::Event<HubStoreItem&> Bought;
    Runtime::Event<HubStoreItem&> NotEnoughResources;
    Runtime::Event<HubStoreItem&> TimerEnded;

    // Shows product `idx` of the settings' hub store list; `save` is its record in the save and
    // must outlive the card's use of it. An index past the list shows nothing for sale.
    void Init(int idx, TimeLimitedPurchaseData& save, std::string placement);

    // Collapses, swaps to the save's next free product (keeping this one when there is none),
    // runs `swapped`, expands again.
    void UpdateProduct(std::function<void()> swapped);

    void AnimateIn(float delay);
    void AnimateOut(std::function<void()> then);

    [[nodiscard]] int ProductIndex() const { return _productIdx; }

    [[nodiscard]] bool IsAvailablePurchases() const;
    [[nodiscard]] ResourceType PriceType() const;
    [[nodiscard]] int PriceAmount() const;
    // The sale period's end in unix seconds; none for an unlimited product.
    [[nodiscard]] std::optional<std::int64_t> PeriodEnd() const;

    // What the card shows.
    [[nodiscard]] std::string LimitText() const;
    [[nodiscard]] std::string AmountText() const;
    [[nodiscard]] std::string AvailabilityKey() const;
    [[nodiscard]] bool TimerShown() const;

    float Alpha() const override { return _rootGroup ? _rootGroup->Alpha() : 1; }

    void SetAlpha(float alpha) override {
        if (_rootGroup) {
            _rootGroup->SetAlpha(alpha);
        }
    }

    Engine::Transform& Transform() const override { return Component::Transform(); }

    struct Parts {
        Engine::Ref<Engine::UI::CanvasGroup> rootGroup;
        Engine::Ref<Engine::UI::Image> productIcon;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> productText;
        Engine::Ref<Engine::UI::UIText> productAmount;
        Engine::Ref<Engine::UI::RectTransform> limitsTextBlock;
        Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> availabilityText;
        Engine::Ref<Loomwork::Timer::TimerView> timerView;
        Engine::Ref<Engine::UI::UIText> timerSeparator;
        Engine::Ref<Engine::UI::RichTextLabel> limitText;
        Engine::Ref<Loomwork::UI::LoomButton> buyButton;
        Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> priceButton;
    };

    // For cards built in code, before the card wakes.
    void SetParts(Parts parts);

    template <class Self = HubStoreItem>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_rootGroup", &Self::_rootGroup),
                          Field("_productIcon", &Self::_productIcon),
                          Field("_productText", &Self::_productText),
                          Field("_productAmount", &Self::_productAmount),
                          Field("_limitsTextBlock", &Self::_limitsTextBlock),
                          Field("_availabilityText", &Self::_availabilityText),
                          Field("_timerView", &Self::_timerView),
                          Field("_timerSeparator", &Self::_timerSeparator),
                          Field("_limitText", &Self::_limitText),
                          Field("_buyButton", &Self::_buyButton),
                          Field("_priceButton", &Self::_priceButton)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPurchased();
    void RedrawLimits();
    void SetInteractable(bool interactable);

    Engine::Ref<Engine::UI::CanvasGroup> _rootGroup;
    Engine::Ref<Engine::UI::Image> _productIcon;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _productText;
    Engine::Ref<Engine::UI::UIText> _productAmount;
    Engine::Ref<Engine::UI::RectTransform> _limitsTextBlock;
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> _availabilityText;
    Engine::Ref<Loomwork::Timer::TimerView> _timerView;
    Engine::Ref<Engine::UI::UIText> _timerSeparator;
    Engine::Ref<Engine::UI::RichTextLabel> _limitText;
    Engine::Ref<Loomwork::UI::LoomButton> _buyButton;
    Engine::Ref<Sunmeadow::UI::ResourceButtonModuleLegacy> _priceButton;

    int _productIdx = -1;
    TimeLimitedPurchaseData* _savesData = nullptr;
    std::string _placement;
    // The card's swap tweens.
    const Engine::TweenId _tweenId{static_cast<const void*>(this)};
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    Runtime::ScopedSubscription _purchased;
    Runtime::ScopedSubscription _short;
    Runtime::ScopedSubscription _timerEnded;
};

RUNTIME_TYPE_NAME(HubStoreItem, "Game.HubStoreItem");

// The conversions of the card's fields compile once, in hub_store_item.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HubStoreItem);
ENGINE_COMPONENT_TYPE_ELSEWHERE(HubStoreItem);

}  // namespace Game
