/*
 * Sells one resource offer from the game's settings on a card: it builds a tile and a product for
 * each usable reward, fills in icon, caption, price and sale labels, and reports the finished card
 * through a static event. A tap starts the purchase control, whose answer comes back to the
 * screen. A paid answer gives the products, acknowledges the order, records the purchase and
 * closes the card as bought; an unpaid one only frees the button for another try. Loading has a
 * fixed order, since the tiles decide whether there is anything to sell and the labels need the
 * product's price.
 */
#include "store/remote_offers/resource_offer_screen.h"

#include <cctype>
#include <cstdint>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/string_extensions.h"
#include "game/play/game_session.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/exception.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/offers_area.h"
#include "settings/game_settings.h"
#include "settings/iap_settings.h"
#include "store/icons/resource_special_offer_icon.h"
#include "store/purchases/iap_content.h"
#include "store/purchases/offers_purchases.h"
#include "store/purchases/purchase_service.h"
#include "store/remote_offers/offer_sale_labels.h"
#include "store/rewards/products.h"
#include "store/rewards/reward_utils.h"
#include "ui/widgets/localization/localization_service.h"
#include "world/object_layer.h"

namespace Game {

namespace {

// Falls back to the key itself while the service is absent or not ready, so a caption shows its
// key rather than nothing.
std::string Localized(const std::string& key) {
    const auto& service = Loomwork::Localization::LocalizationService::SharedInstance();
    return service && service->IsReady() ? service->GetLocalizedString(key) : key;
}

// Works byte by byte and keeps the length, so a position found in the lowered text is also valid
// in the original; HighlightedCaption relies on this. The cast to unsigned char is needed because
// std::tolower is undefined for negative values.
std::string AsciiLower(std::string_view text) {
    std::string lowered(text);
    for (char& each : lowered) {
        each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    }
    return lowered;
}

// Letters, digits and the bytes of non-ASCII characters belong to a word.
bool IsWordByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x80 || std::isalnum(value) != 0;
}

// What the offer gives, as its purchase record keeps it for a lost order.
Rewards OfferRewards(const IAPStoreResourceOfferSettings& offer) {
    std::vector<ResourceIntPair> resources;
    for (const StoreScreenRewardSettings& reward : offer.rewards) {
        // The same conditions as in AddTile, so the purchase record holds the same rewards as the
        // tiles on the card.
        if (reward.RewardType == RewardType::Resource && reward.ResourceType != ResourceType::None
            && reward.Amount > 0) {
            resources.emplace_back(reward.ResourceType, reward.Amount);
        }
    }
    return Rewards::Construct().AddResources(resources).Create();
}

}  // namespace

// One event for the whole process, created on first use, so a listener can subscribe before a card
// exists.
Runtime::Event<const ResourceOfferCardReport&>& ResourceOfferScreen::Shown() {
    static Runtime::Event<const ResourceOfferCardReport&> event;
    return event;
}

Runtime::Event<const std::string&, const std::vector<std::string>&>& ResourceOfferScreen::Given() {
    static Runtime::Event<const std::string&, const std::vector<std::string>&> event;
    return event;
}

// OnLoaded passes the number of tiles, not of configured rewards: five rewards of which one has
// the amount 0 make four tiles and get the four-reward scale.
float ResourceOfferScreen::RowScaleFor(int rewards) {
    return rewards == 4 ? FourRewardsRowScale : DefaultRowScale;
}

// Colours a word of the caption wherever it stands alone, ignoring case, and tries the pack word
// before the offer word. For "Mega Pack" and "pack" the match is at 5 and ends at 9, so "Mega " is
// copied as it is and "Pack" is wrapped in the colour. No value means that neither word occurs in
// the caption.
std::optional<std::string> ResourceOfferScreen::HighlightedCaption(std::string_view caption,
                                                                   std::string_view packWord,
                                                                   std::string_view offerWord,
                                                                   const Engine::Color& color) {
    const std::string lowered = AsciiLower(caption);
    for (const std::string_view word : {packWord, offerWord}) {
        const std::string needle = AsciiLower(word);
        // An empty word must be skipped: find would match it at every position without moving on,
        // and the loop below would not end.
        if (needle.empty() || lowered.find(needle) == std::string::npos) {
            continue;
        }
        std::string result;
        std::size_t from = 0;
        for (std::size_t at = lowered.find(needle); at != std::string::npos;
             at = lowered.find(needle, at + needle.size())) {
            const std::size_t end = at + needle.size();
            // A letter, digit or non-ASCII byte on either side means the match is part of a longer
            // word, as in "packs". It is left uncoloured, and its text is copied later because
            // from does not move.
            if ((at > 0 && IsWordByte(lowered[at - 1]))
                || (end < lowered.size() && IsWordByte(lowered[end]))) {
                continue;
            }
            // Copied from the original caption, not the lowered one, so the capitals survive.
            result.append(caption.substr(from, at - from));
            result += Tarn::Extensions::StringExtensions::ColorizeRich(
                caption.substr(at, needle.size()), color);
            from = end;
        }
        result.append(caption.substr(from));
        return result;
    }
    return std::nullopt;
}

void ResourceOfferScreen::ShowIcon() {
    if (!_iconHolder) {
        return;
    }
    const std::string id =
        GameSettings::Get().IAPSettings().GetIcon(_offer->offerId, _offer->rewards);
    _icon = ResourceSpecialOfferIcon::Create(id, false, ObjectLayer::Render3Dto2D(),
                                             &_iconHolder->Transform(), 0);
    // The key is set only for an icon that was really created, so the report does not name one
    // that failed.
    if (_icon) {
        _iconKey = ResourceSpecialOfferIcon::IconKey(id, false, 0);
    }
}

void ResourceOfferScreen::ShowCaption() {
    if (!_caption) {
        return;
    }
    const std::string caption =
        Localized(_offer->captionKey.empty() ? DefaultCaptionKey : _offer->captionKey);
    if (!_highlightCaption) {
        _caption->SetText(caption);
        return;
    }
    // A highlighted caption carries its colour as markup around the word. Without a match the
    // label itself takes the base colour instead.
    if (const std::optional<std::string> highlighted = HighlightedCaption(
            caption, Localized("pack_key"), Localized(DefaultCaptionKey), _captionBaseColor)) {
        _caption->SetText(*highlighted);
    } else {
        _caption->SetText(caption);
        _caption->SetColor(_captionBaseColor);
    }
}

// Has to run after the control got its product, whose price it reads, and before the report is
// raised, whose label fields it fills.
void ResourceOfferScreen::ShowSaleLabels(ResourceOfferCardReport& report) {
    std::optional<std::int64_t> fullPrice;
    if (!_offer->fullPriceProductId.empty()) {
        // A temporary control that serves only to look up the price of the full-price product;
        // nothing is bought through it. Without such a product fullPrice stays without a value.
        IapPurchaseControl full;
        full.SetProduct(_offer->fullPriceProductId, nullptr);
        fullPrice = full.PriceMicros();
    }
    const OfferSaleLabels labels = OfferSaleLabelsFor(_control->PriceMicros(), fullPrice,
                                                      {.Discount = _offer->saleValue,
                                                       .Value = _offer->alternativeSaleValue,
                                                       .BestPrice = _offer->bestPrice});
    report.SaleLabel = labels.Discount ? SaleLabelText(*labels.Discount) : std::string();
    report.ValueLabel = labels.Value ? SaleLabelText(*labels.Value) : std::string();
    report.BestPrice = labels.BestPrice;
    // The sale text goes to _valueLabel and the value text to _valueLabel2. A label without text
    // is hidden, so it leaves no empty badge.
    for (const auto& [label, text] :
         {std::pair{_valueLabel, report.SaleLabel}, std::pair{_valueLabel2, report.ValueLabel}}) {
        if (label) {
            label->SceneObject()->SetActive(!text.empty());
            label->SetText(text);
        }
    }
    if (_bestPriceLabel) {
        _bestPriceLabel->SetActive(labels.BestPrice);
    }
}

void ResourceOfferScreen::OnLoaded(const Parameters& parameters) {
    if (!parameters.Offer) {
        throw Runtime::ArgumentNullException("offer");
    }
    UIScreen::OnLoaded(parameters);
    _offer = parameters.Offer;
    _source = parameters.Source;
    _inStore = parameters.InStore;
    _control = std::make_shared<IapPurchaseControl>();
    // The tiles come first, because the check below uses the products they leave in _rewards.
    for (const StoreScreenRewardSettings& reward : _offer->rewards) {
        AddTile(reward);
    }
    if (!_buyButton || _rewards.empty()) {
        Runtime::Console::LogWarning("The resource offer " + _offer->offerId
                                     + " has nothing to sell here and closes unbought.");
        // Returns before anything is wired or reported, so a card that cannot sell raises no Shown
        // event.
        StartRoutine(CloseNextFrame());
        return;
    }
    const RewardIapContent content(OfferRewards(*_offer), _offer->offerId);
    _control->SetProduct(_offer->productId, &content);

    const float scale = RowScaleFor(static_cast<int>(_tiles.size()));
    if (_rewardsRow) {
        _rewardsRow->Transform().SetLocalScale({scale, scale, 1});
    }
    ShowIcon();
    ShowCaption();
    const std::string price = _control->PriceText().value_or("");
    if (_priceText) {
        _priceText->SetText(price);
    }

    _wiring.push_back(_buyButton->OnClick.Subscribe([this] {
        // One purchase at a time: a second tap while the store answers buys nothing more.
        if (!_purchasing && !IsClosing()) {
            // Set before Buy(), because an unpaid answer clears it: were the answer to come within
            // the call, setting it afterwards would leave the button blocked.
            _purchasing = true;
            _control->Buy();
        }
    }));
    _wiring.push_back(_control->PurchaseStarted.Subscribe(
        [this](IapPurchaseControl&, const std::string&) { OnPurchaseStarted(); }));
    _wiring.push_back(_control->PurchaseCompleted.Subscribe(
        [this](IapPurchaseControl&, const PurchaseResult& result) {
            OnPurchaseCompleted(result);
        }));
    CloseOnPress(_closeButton);
    PopWindowIn();
    // The caption is read back from the label, so the report holds the text as shown, including
    // any colour markup.
    ResourceOfferCardReport report{.OfferId = _offer->offerId,
                                   .Caption = _caption ? _caption->Text() : std::string(),
                                   .Tiles = _tiles,
                                   .RowScale = scale,
                                   .Price = price,
                                   .Icon = _iconKey,
                                   .SaleLabel = {},
                                   .ValueLabel = {},
                                   .BestPrice = false};
    ShowSaleLabels(report);
    Shown().Raise(report);
}

// Rewards that are not resources, name no resource or have no positive amount are left out. The
// text and the product are stored even when the card has no row or template, so the offer can
// still be sold without visible tiles. 200 wood gives the text "x200 Wood".
void ResourceOfferScreen::AddTile(const StoreScreenRewardSettings& reward) {
    if (reward.RewardType != RewardType::Resource || reward.ResourceType == ResourceType::None
        || reward.Amount <= 0) {
        return;
    }
    const std::string text =
        "x" + std::to_string(reward.Amount) + " " + Runtime::EnumName(reward.ResourceType);
    _tiles.push_back(text);
    _rewards.push_back(std::make_shared<ResourceProduct>(reward.ResourceType, reward.Amount));
    if (!_rewardsRow || !_rewardTemplate) {
        return;
    }
    const Engine::Ref<Engine::SceneObject> tile =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*_rewardTemplate,
                                                               &_rewardsRow->Transform());
    // Switched on explicitly, so a template that is kept inactive still gives a visible tile.
    tile->SetActive(true);
    for (const Engine::Ref<Engine::UI::UIText>& label :
         tile->GetComponentsInChildren<Engine::UI::UIText>(true)) {
        label->SetText(text);
    }
}

// The prefix tells where the card was opened: the step "taken" becomes "iap_store_offer_taken" in
// the store and "iap_offer_taken" elsewhere.
void ResourceOfferScreen::Track(const char* step) const {
    const std::string event = std::string(_inStore ? "iap_store_offer_" : "iap_offer_") + step;
    AnalyticsHelper::TrackIAPOfferEvent(event, _offer->offerId, _offer->productId, _source);
}

void ResourceOfferScreen::OnPurchaseStarted() {
    Track("pressed");
}

void ResourceOfferScreen::OnPurchaseCompleted(const PurchaseResult& result) {
    if (!result.IsPaid()) {
        // The products and the wiring stay in place, so the player can tap again after a cancelled
        // or failed purchase.
        _purchasing = false;
        return;
    }
    // Taken before the close, which may tear the card down.
    const std::vector<std::shared_ptr<IProduct>> products = std::move(_rewards);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    _rewards.clear();
    _wiring.clear();
    RewardUtils::GiveReward(products, RewardPlacement, nullptr, true);
    // Comes after the reward, so the order is not acknowledged while its goods are still owed.
    result.Acknowledge();
    // Without a save area the cooldown is skipped, and the rest of the purchase still goes
    // through.
    if (const std::shared_ptr<OffersArea> save = CurrentSaveArea<OffersArea>()) {
        save->SetResourceOfferCooldown(_offer->offerId);
    }
    OffersPurchases::AddPurchase(_offer->productId, products);
    std::vector<std::string> given;
    for (const std::shared_ptr<IProduct>& product : products) {
        given.push_back(product->AnalyticsRepresentation());
    }
    Given().Raise(_offer->offerId, given);
    Track("taken");
    // The steps above read the offer from the card, so they come before the close; after it only a
    // static call follows.
    Close(Result{.Bought = true});
    GameSession::ForceHideStoreScreen(false);
}

Engine::Routine ResourceOfferScreen::CloseNextFrame() {
    // Lets OnLoaded return before the card closes.
    co_yield nullptr;
    Close(Result{});
}

void ResourceOfferScreen::OnDestroy() {
    // The callbacks capture this, so they are dropped before the base class tears the screen down.
    _wiring.clear();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(ResourceOfferScreen)

}  // namespace Game
