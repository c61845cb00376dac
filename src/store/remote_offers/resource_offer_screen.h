#pragma once

// The store's card of one paid resource offer, over a shade: the offer's 3D icon (the settings'
// alternative for its rewards, else its own; a card without one still sells), its caption (with the
// highlight on, the localized word for pack, else for offer, coloured wherever it stands as a whole
// word, or the whole caption coloured when neither is in it), its rewards in one row (four scaled
// to 0.7, any other count to 0.9), the store's price and the buy button. The offer traders and the
// session's offers open it. A paid purchase gives the rewards with "IAPStoreResourceOffer",
// journals them, stamps the offer's cooldown and closes bought; an unpaid one leaves the card open.
// A card opened without a buy button or an offer without rewards closes unbought on the frame after
// it loaded. An offer sold beside a dearer product of the same goods shows, as its record asks,
// the discount, the value and the best-price mark against that product's price.
//
//     ResourceOfferScreen::Show({.Offer = offer, .Source = "offer_traider"},
//                               [](const ResourceOfferScreen::Result& result) {});

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "hero_screens/popup_screen.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/iap_store_settings.h"

namespace Game {

class IapPurchaseControl;
class IProduct;
class PurchaseResult;
class ResourceSpecialOfferIcon;

struct ResourceOfferScreenParameters {
    // Required.
    std::shared_ptr<const IAPStoreResourceOfferSettings> Offer;
    std::string Source;
    // A card of the store's own page reports "iap_store_offer_*", a popup's "iap_offer_*".
    bool InStore = false;
};

struct ResourceOfferScreenResult {
    bool Bought = false;
};

// What the card shows as it opens: "x200 Wood" and the like in row order, and its price.
struct ResourceOfferCardReport {
    std::string OfferId;
    std::string Caption;
    std::vector<std::string> Tiles;
    float RowScale = 1;
    std::string Price;
    // The icon's key, empty without an icon.
    std::string Icon;
    // The sale labels against the offer's full price, as shown: "50%", empty while hidden.
    std::string SaleLabel;
    std::string ValueLabel;
    bool BestPrice = false;
};

class ResourceOfferScreen final
    : public PopupScreen<ResourceOfferScreen, ResourceOfferScreenParameters,
                         ResourceOfferScreenResult> {
public:
    using Parameters = ResourceOfferScreenParameters;
    using Result = ResourceOfferScreenResult;

    static constexpr const char* SceneName = "ResourceOfferScreen";
    static constexpr const char* RewardPlacement = "IAPStoreResourceOffer";
    static constexpr const char* DefaultCaptionKey = "offer_key";
    static constexpr float OpenSeconds = 0.2f;
    static constexpr float CloseSeconds = 0.3f;
    static constexpr float ShadeAlpha = 0.3f;

    static Runtime::Event<const ResourceOfferCardReport&>& Shown();
    // (the offer id, the products given)
    static Runtime::Event<const std::string&, const std::vector<std::string>&>& Given();

    static constexpr float DefaultRowScale = 0.9f;
    static constexpr float FourRewardsRowScale = 0.7f;

    // The row's scale for `rewards` tiles.
    [[nodiscard]] static float RowScaleFor(int rewards);

    // `caption` with every whole-word occurrence of the first of `packWord` and `offerWord` that
    // it contains (both case-insensitive) wrapped in `color`; none when it contains neither.
    [[nodiscard]] static std::optional<std::string> HighlightedCaption(std::string_view caption,
                                                                       std::string_view packWord,
                                                                       std::string_view offerWord,
                                                                       const Engine::Color& color);

    template <class Self = ResourceOfferScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade),
                          Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_caption", &Self::_caption),
                          Field("_highlightCaption", &Self::_highlightCaption),
                          Field("_captionBaseColor", &Self::_captionBaseColor),
                          Field("_iconHolder", &Self::_iconHolder),
                          Field("_rewardsRow", &Self::_rewardsRow),
                          Field("_rewardTemplate", &Self::_rewardTemplate),
                          Field("_priceText", &Self::_priceText),
                          Field("_valueLabel", &Self::_valueLabel),
                          Field("_valueLabel2", &Self::_valueLabel2),
                          Field("_bestPriceLabel", &Self::_bestPriceLabel),
                          Field("_buyButton", &Self::_buyButton),
                          Field("_closeButton", &Self::_closeButton)};
    }

protected:
    void OnLoaded(const Parameters& parameters) override;
    void OnDestroy() override;

    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    const Engine::Ref<Engine::UI::Image>& Shade() const override { return _shade; }

private:
    void ShowIcon();
    void ShowCaption();
    // Fills `report`'s labels.
    void ShowSaleLabels(ResourceOfferCardReport& report);
    void AddTile(const StoreScreenRewardSettings& reward);
    void OnPurchaseStarted();
    void OnPurchaseCompleted(const PurchaseResult& result);
    void Track(const char* step) const;
    Engine::Routine CloseNextFrame();

    Engine::Ref<Engine::UI::Image> _shade;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::UIText> _caption;
    bool _highlightCaption = false;
    Engine::Color _captionBaseColor = Engine::Color::White();
    Engine::Ref<Engine::SceneObject> _iconHolder;
    Engine::Ref<Engine::UI::RectTransform> _rewardsRow;
    Engine::Ref<Engine::SceneObject> _rewardTemplate;
    Engine::Ref<Engine::UI::UIText> _priceText;
    Engine::Ref<Engine::UI::UIText> _valueLabel;
    Engine::Ref<Engine::UI::UIText> _valueLabel2;
    Engine::Ref<Engine::SceneObject> _bestPriceLabel;
    Engine::Ref<Engine::UI::Button> _buyButton;
    Engine::Ref<Engine::UI::Button> _closeButton;

    std::shared_ptr<const IAPStoreResourceOfferSettings> _offer;
    std::string _source;
    bool _inStore = false;
    bool _purchasing = false;
    std::vector<std::shared_ptr<IProduct>> _rewards;
    std::vector<std::string> _tiles;
    std::shared_ptr<IapPurchaseControl> _control;
    Engine::Ref<ResourceSpecialOfferIcon> _icon;
    std::string _iconKey;
    std::vector<Runtime::ScopedSubscription> _wiring;
};

RUNTIME_TYPE_NAME(ResourceOfferScreen, "Game.ResourceOfferScreen");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceOfferScreen);

}  // namespace Game
