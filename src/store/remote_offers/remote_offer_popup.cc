/*
 * Fills one popup from either a server offer or a catalogue bundle, then follows the purchase
 * through to giving the rewards. Either Init hands the product to the purchase control, wires the
 * buttons, fills caption, timer, tiles and prices, and ends in FinishInit, which raises Shown with
 * a report of what is on screen. While tiles are added, the matching products collect in _rewards,
 * and it is this list that a paid purchase gives. The popup doesn't hide itself: it raises
 * ClosingInvoked and leaves the rest to its owner. OnDisable drops the state of the set-up, after
 * which Init works again.
 */
#include "store/remote_offers/remote_offer_popup.h"

#include <cmath>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "extensions/core/tarn_date_time_utils.h"
#include "extensions/core/transform_ex.h"
#include "game/play/game_session.h"
#include "hud/ads_banner.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/culture_info.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "publisher/analytics/analytics_helper.h"
#include "publisher/quill_kit.h"
#include "resources/resource_pairs.h"
#include "resources/rewards.h"
#include "save/current_save.h"
#include "save/offers_area.h"
#include "save/store_area.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"
#include "settings/iap_settings.h"
#include "settings/iap_store_settings.h"
#include "store/icons/offer_icon_selectors.h"
#include "store/icons/resource_special_offer_icon.h"
#include "store/purchases/iap_content.h"
#include "store/purchases/offers_purchases.h"
#include "store/purchases/purchase_service.h"
#include "store/purchases/store_manager.h"
#include "store/rewards/products.h"
#include "store/rewards/reward_utils.h"
#include "ui/tweening/tweening_extensions.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/timer_formatter.h"
#include "ui/widgets/tween_timer_controller.h"
#include "world/object_layer.h"

namespace Game {

namespace {

// The two caption keys used by both kinds of set-up when the offer or bundle brings no usable
// caption key of its own.
constexpr const char* kRemoteOfferUpKey = "remote_offer_special_key";
constexpr const char* kRemoteOfferDownKey = "remote_offer_pack_key";
constexpr const char* kOneTimeOfferKey = "one_time_offer_key";

// Falls back to the key itself while the localization service is absent or not ready, so a caption
// may show an upper-cased key but is not blank for that reason. The invariant culture keeps the
// upper-casing the same whatever the device's language.
std::string LocalizedUpper(const std::string& key) {
    const auto& service = Loomwork::Localization::LocalizationService::SharedInstance();
    const std::string text = service && service->IsReady() ? service->GetLocalizedString(key) : key;
    return Runtime::CultureInfo::InvariantCulture()->ToUpper(text);
}

// Takes either a scene object or a component on one. A missing part is skipped, so a layout may
// leave out parts it doesn't use.
template <class T>
void SetShownIfAny(const Engine::Ref<T>& part, bool shown) {
    if (!part) {
        return;
    }
    // Chosen at compile time: a scene object is switched directly, while for a component the
    // object that carries it is switched.
    if constexpr (std::is_same_v<T, Engine::SceneObject>) {
        part->SetActive(shown);
    } else {
        part->SceneObject()->SetActive(shown);
    }
}

// Adds to the present position instead of setting a fixed one, so two calls with 100 raise the
// rect by 200.
void LiftBy(const Engine::Ref<Engine::UI::RectTransform>& rect, float units) {
    if (rect) {
        Engine::Vector2 position = rect->AnchoredPosition();
        position.y += units;
        rect->SetAnchoredPosition(position);
    }
}

// Asks for the object's own switch, not that of its parents; a missing object counts as inactive.
bool IsActive(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->ActiveSelf();
}

// What a catalogue bundle gives, as its purchase record keeps it.
Rewards BundleRewards(const IAPStoreBundleSettings& bundle) {
    std::vector<ResourceIntPair> resources;
    std::vector<std::string> backpacks;
    std::vector<std::string> outfits;
    // Resources of type None and other reward kinds add nothing. This content goes to the purchase
    // control, while the popup gives the products gathered by AddBundleTiles, so a new reward kind
    // has to be handled in both places.
    for (const StoreScreenRewardSettings& reward : bundle.rewards) {
        if (reward.RewardType == RewardType::Resource
            && reward.ResourceType != ResourceType::None) {
            resources.emplace_back(reward.ResourceType, reward.Amount);
        } else if (reward.RewardType == RewardType::Bag) {
            backpacks.push_back(reward.Id);
        } else if (reward.RewardType == RewardType::Outfit) {
            outfits.push_back(reward.Id);
        }
    }
    return Rewards::Construct()
        .AddResources(resources)
        .AddBackpacks(backpacks)
        .AddWardrobeItems(outfits)
        .Create();
}

}  // namespace

// One event shared by all popups and built at the first call, so a listener can subscribe before a
// popup exists.
Runtime::Event<const RemoteOfferPopupReport&>& RemoteOfferFullScreenPopup::Shown() {
    static Runtime::Event<const RemoteOfferPopupReport&> event;
    return event;
}

// Also shared by all popups; it is raised once the rewards are given and the order acknowledged.
Runtime::Event<const std::string&, const std::vector<std::string>&, bool>&
RemoteOfferFullScreenPopup::Given() {
    static Runtime::Event<const std::string&, const std::vector<std::string>&, bool> event;
    return event;
}

int RemoteOfferFullScreenPopup::GridOf(int tiles, int position) {
    if (tiles <= 4) {
        return 1;
    }
    // Five tiles give 5.1 / 2 = 2.55, rounded to 3: positions 0 to 2 go to grid 2, and 3 and 4 to
    // grid 1. Six give 3.05, so three go to each grid.
    const int firstHalf = static_cast<int>(std::lround((tiles + 0.1) / 2));
    return position < firstHalf ? 2 : 1;
}

// The control is made once and kept through every later set-up. Init and Report use it without a
// null check, so Awake has to run before them.
void RemoteOfferFullScreenPopup::Awake() {
    _control = std::make_shared<IapPurchaseControl>();
}

// Sets up a server offer. The product is set before the prices are read, since the price text
// comes from the control, and FinishInit comes last because its report reads everything filled
// before it.
void RemoteOfferFullScreenPopup::Init(const RemoteOffer& offer) {
    if (_isInited) {
        return;
    }
    _offer = offer;
    // For a server offer this holds the product id, which picks the icon and goes to analytics;
    // for a bundle it holds the bundle's offer id. ShownId gives the id meant for reports.
    _offerId = offer.ProductId;
    RemoteOfferIapContent content;
    content.OfferName = offer.Name;
    content.OfferId = offer.Id;
    content.ProductId = offer.ProductId;
    content.TrackingPayload = offer.TrackingPayload;
    // An offer without rewards gets an empty set, so the content still has a value.
    content.Reward = offer.GetRewards().value_or(Rewards::Construct().Create());
    _control->SetProduct(offer.ProductId, &content);
    Wire();

    // An offer without data behaves like one with empty keys and gets the default caption.
    const RemoteOfferData data = offer.Data.value_or(RemoteOfferData{});
    if (!data.LocalizationKey.empty() && !data.LocalizationKey2.empty()) {
        // Two keys make a joined caption. With the first key missing the defaults are used even if
        // the second is there; with only the first, that text stands alone.
        UpdateCaption(data.LocalizationKey, data.LocalizationKey2);
    } else if (data.LocalizationKey.empty()) {
        UpdateCaption(kRemoteOfferUpKey, kRemoteOfferDownKey);
    } else if (_titleDown) {
        _titleDown->SetText(LocalizedUpper(data.LocalizationKey));
    }
    ShowTimer(offer);
    AddTiles(offer);
    SetShownIfAny(_noAdsBadge, offer.Reward.NoAds);
    ShowIcon(offer);
    ShowPrices(offer);
    FinishInit();
}

// Sets up a catalogue bundle. It fills _bundle and leaves _offer empty, and later steps tell the
// two kinds apart by which of them is set.
void RemoteOfferFullScreenPopup::Init(const IAPStoreBundleSettings& bundle) {
    if (_isInited) {
        return;
    }
    _bundle = bundle.type;
    _offerId = bundle.offerId;
    // The starter pack travels as its own content type without an offer id; other bundles carry
    // theirs along.
    if (bundle.type == IAPStoreBundleType::StarterPack) {
        StarterPackIapContent content;
        content.Reward = BundleRewards(bundle);
        _control->SetProduct(bundle.productId, &content);
    } else {
        RewardIapContent content(BundleRewards(bundle), _offerId);
        _control->SetProduct(bundle.productId, &content);
    }
    // Has to run before ShowLimitedBundleTimer: Wire empties _wiring, and the timer step adds its
    // own subscription to that list.
    Wire();

    // Hidden by default; ShowLimitedBundleTimer shows both again when the save holds a record for
    // this bundle.
    SetShownIfAny(_subtitle, false);
    SetShownIfAny(_timerZone, false);
    if (!bundle.captionUpKey.empty() && !bundle.captionDownKey.empty()) {
        UpdateCaption(bundle.captionUpKey, bundle.captionDownKey);
    } else if (bundle.captionKey.empty()) {
        UpdateCaption(kRemoteOfferUpKey, kRemoteOfferDownKey);
    } else if (_titleDown) {
        _titleDown->SetText(LocalizedUpper(bundle.captionKey));
    }
    ShowLimitedBundleTimer(bundle);
    AddBundleTiles(bundle);
    // A bundle has no ad removal, discount or full price to show here, so these parts are hidden
    // in case an earlier offer left them on.
    SetShownIfAny(_noAdsBadge, false);
    SetShownIfAny(_discountLabel, false);
    SetShownIfAny(_fullPriceFakeButton, false);
    if (_priceText) {
        _priceText->SetText(_control->PriceText().value_or(""));
    }
    FinishInit();
}

// Set before Shown is raised, so a listener finds the popup already set up.
void RemoteOfferFullScreenPopup::FinishInit() {
    _isInited = true;
    // With the ads banner on show, the lower parts move up by BannerLift to make room for it.
    if (AdsBanner::IsActive()) {
        LiftBy(_rewardsBase, BannerLift);
        LiftBy(_iapStatesRoot, BannerLift);
        LiftBy(_lastChanceDescription, BannerLift);
        LiftBy(_lastChanceButtonsRoot, BannerLift);
    }
    AnimateRewards();
    Shown().Raise(Report());
}

void RemoteOfferFullScreenPopup::Wire() {
    // Dropping the old subscriptions first keeps a second set-up from handling each tap and each
    // answer twice.
    _wiring.clear();
    if (_closeButton) {
        _wiring.push_back(_closeButton->OnClick.Subscribe([this] { OnCloseAttempt(); }));
    }
    if (_iapButton) {
        _wiring.push_back(_iapButton->OnClick.Subscribe([this] {
            // One purchase at a time: a second tap while the store answers buys nothing more.
            if (_isInited && !IsInLastChanceState() && !_purchasing) {
                // Set before Buy(), so that a failure reported during the call can still clear it.
                // After a paid purchase it stays set until OnDisable.
                _purchasing = true;
                _control->Buy();
            }
        }));
    }
    _wiring.push_back(_control->PurchaseStarted.Subscribe(
        [this](IapPurchaseControl&, const std::string&) { OnPurchaseStarted(); }));
    _wiring.push_back(_control->PurchaseCompleted.Subscribe(
        [this](IapPurchaseControl&, const PurchaseResult& result) {
            OnPurchaseCompleted(result);
        }));
}

void RemoteOfferFullScreenPopup::UpdateCaption(const std::string& upKey,
                                               const std::string& downKey) {
    const std::string up = LocalizedUpper(upKey);
    const std::string down = LocalizedUpper(downKey);
    // With both texts empty the title keeps what it had.
    if (!_titleDown || (up.empty() && down.empty())) {
        return;
    }
    // "A" and "B" become "A B"; if one of them is empty, the other stands without a stray space.
    _titleDown->SetText(!up.empty() && !down.empty() ? up + " " + down : up + down);
}

// Three cases in order: a one-time offer shows a fixed note even if it has an end time, an offer
// with an end time counts down, and one with neither hides the timer zone and moves the icon up.
void RemoteOfferFullScreenPopup::ShowTimer(const RemoteOffer& offer) {
    _timerShown.clear();
    if (offer.Type == Loomwork::Offers::OfferType::OneTime) {
        SetShownIfAny(_subtitle, false);
        // The view is switched off because the note is written to the text directly and no
        // countdown is started.
        if (_timerView) {
            _timerView->SetEnabled(false);
        }
        _timerShown = LocalizedUpper(kOneTimeOfferKey);
        if (_timerText) {
            _timerText->SetText(_timerShown);
        }
        return;
    }
    if (offer.EndTime) {
        StartTimer(*offer.EndTime);
        return;
    }
    SetShownIfAny(_timerZone, false);
    LiftBy(_iconRoot, NoTimerIconLift);
}

// The controller is created at the first countdown and reused by later ones; OnDisable only stops
// it, and OnDestroy disposes of it.
void RemoteOfferFullScreenPopup::StartTimer(Runtime::DateTime end) {
    if (!_timer) {
        _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
    }
    if (_timerView) {
        _timerView->Attach(_timer);
    }
    // The remaining time is worked out from the UTC clock at each call instead of being counted
    // down, so a pause doesn't make it drift. The end is captured by value because the parameter
    // is gone by then.
    _timer->Start([end] { return end - Runtime::DateTime::UtcNow(); });
    float period = 0;
    // A snapshot for the report, taken once; it doesn't tick along with the view.
    _timerShown = Loomwork::Timer::TimerFormatter::ToTimerFullFormat(
        end - Runtime::DateTime::UtcNow(), period);
}

void RemoteOfferFullScreenPopup::ShowLimitedBundleTimer(const IAPStoreBundleSettings& bundle) {
    const std::shared_ptr<OffersArea> save = CurrentSaveArea<OffersArea>();
    const auto record = save ? save->GetIAPTimeLimitedBundleData(bundle.type) : nullptr;
    // A bundle without a saved record is not on limited show, so the timer parts stay hidden.
    if (!record) {
        return;
    }
    SetShownIfAny(_timerZone, true);
    SetShownIfAny(_subtitle, true);
    // The saved count of showings picks which configured duration applies.
    const IAPStoreLimitedBundleTime* showing =
        GameSettings::Get().IAPSettings().GetIAPStoreLimitedBundleTime(bundle.type,
                                                                       record->offersCount);
    const double seconds = showing ? showing->Duration() : 0.0;
    // The duration is in seconds and is added as minutes: 5400 seconds end the showing 90 minutes
    // after its start.
    StartTimer(Tarn::DateTimeUtils::SaturatingAddMinutes(record->startOfferTime, seconds / 60.0));
    // The showing's end takes the bundle away.
    if (const Engine::Ref<StoreManager> store = StoreManager::Instance()) {
        _wiring.push_back(
            store->LimitedOfferRemoved.Subscribe([this](StoreManager&, IAPStoreBundleType removed) {
                // The event reports the removal of any limited bundle, so the type is compared. An
                // empty _bundle equals no type.
                if (_bundle == removed) {
                    InvokeClosing();
                }
            }));
    }
}

// Equipment comes first, then resources, with one running position over both. Two items and three
// resources make five tiles: both items and the first resource go to grid 2, the other two
// resources to grid 1.
void RemoteOfferFullScreenPopup::AddTiles(const RemoteOffer& offer) {
    // Both grids start hidden and AddTile shows the one it fills, so up to four tiles leave grid 2
    // hidden.
    SetShownIfAny(_resourcesGrid1, false);
    SetShownIfAny(_resourcesGrid2, false);
    const int equipment = static_cast<int>(offer.Reward.EquipmentRewards.size());
    const int count = equipment + static_cast<int>(offer.Reward.Resources.size());
    _rewards.reserve(count);
    int position = 0;
    for (const OfferEquipmentReward& item : offer.Reward.EquipmentRewards) {
        AddTile(GridOf(count, position++), item.EquipmentId);
        // Each tile gets its product in the same step, which keeps what is shown and what is given
        // in line.
        _rewards.push_back(
            std::make_shared<EquipmentProduct>(item.EquipmentId, item.Rarity, 1, nullptr));
    }
    for (const OfferResourceReward& resource : offer.Reward.Resources) {
        AddTile(GridOf(count, position++), "x" + std::to_string(resource.amount) + " "
                                               + Runtime::EnumName(resource.resourceType));
        _rewards.push_back(
            std::make_shared<ResourceProduct>(resource.resourceType, resource.amount));
    }
}

void RemoteOfferFullScreenPopup::AddBundleTiles(const IAPStoreBundleSettings& bundle) {
    SetShownIfAny(_resourcesGrid1, false);
    SetShownIfAny(_resourcesGrid2, false);
    const int count = static_cast<int>(bundle.rewards.size());
    _rewards.reserve(count);
    int position = 0;
    for (const StoreScreenRewardSettings& reward : bundle.rewards) {
        // The position moves on even for a reward that is skipped below, so a skipped one leaves
        // its grid a tile short and doesn't shift the others.
        const int grid = GridOf(count, position++);
        if (reward.RewardType == RewardType::Outfit) {
            AddTile(grid, "outfit " + reward.Id);
            _rewards.push_back(std::make_shared<OutfitProduct>(reward.Id, nullptr));
        } else if (reward.RewardType == RewardType::Bag) {
            const auto* backpack = GameSettings::Get().Backpacks().GetDescriptor(reward.Id);
            if (backpack == nullptr) {
                // A bundle that names an unknown backpack sells the rest.
                Runtime::Console::LogWarning("The bundle " + bundle.offerId
                                             + " names the unknown backpack " + reward.Id + ".");
                // Leaves out both the tile and the product, so nothing is given for this entry.
                continue;
            }
            AddTile(grid, "x" + std::to_string(reward.Amount) + " " + reward.Id + " +"
                              + std::to_string(backpack->CapacityBonus()) + " capacity");
            _rewards.push_back(
                std::make_shared<BackpackProduct>(reward.Id, backpack->CapacityBonus(), nullptr));
        } else if (reward.RewardType == RewardType::Resource
                   && reward.ResourceType != ResourceType::None) {
            AddTile(grid, "x" + std::to_string(reward.Amount) + " "
                              + Runtime::EnumName(reward.ResourceType));
            _rewards.push_back(
                std::make_shared<ResourceProduct>(reward.ResourceType, reward.Amount));
        }
    }
}

void RemoteOfferFullScreenPopup::AddTile(int grid, const std::string& text) {
    // Recorded before the layout is checked, so the report lists the tile even where no grid or
    // source object exists to draw it.
    _tiles.emplace_back(grid, text);
    const Engine::Ref<Engine::UI::RectTransform>& root =
        grid == 2 ? _resourcesGrid2 : _resourcesGrid1;
    if (!root || !_rewardItemSource) {
        return;
    }
    root->SceneObject()->SetActive(true);
    const Engine::Ref<Engine::SceneObject> tile =
        Tarn::Extensions::EngineClassesExtensions::Instantiate(*_rewardItemSource,
                                                               &root->Transform());
    // The copy is switched on explicitly, which lets the source object itself be kept inactive.
    tile->SetActive(true);
    // Only tiles with an image on their root join the list that AnimateRewards and InvokeClosing
    // go through; others appear without a bounce.
    if (const auto image = tile->GetComponent<Engine::UI::Image>()) {
        _tileImages.push_back(image);
    }
    for (const Engine::Ref<Engine::UI::UIText>& label :
         tile->GetComponentsInChildren<Engine::UI::UIText>(true)) {
        label->SetText(text);
    }
}

void RemoteOfferFullScreenPopup::ShowIcon(const RemoteOffer& offer) {
    if (!_iconHolder) {
        return;
    }
    const int index = offer.Data ? offer.Data->IconData.Index : 0;
    _icon = ResourceSpecialOfferIcon::Create(_offerId, false, ObjectLayer::Render3Dto2D(),
                                             &_iconHolder->Transform(), index);
    // Only a universal icon is dressed with the offer's resources; any other is shown as created.
    if (!_icon || !_icon->IsUniversal() || offer.Reward.Resources.empty()) {
        return;
    }
    if (const auto smart = _icon->SceneObject()->GetComponent<SmartOfferIcon>()) {
        smart->Init(offer.Reward.Resources, _chestSkinIdx);
    } else if (const auto skinned = _icon->SceneObject()->GetComponent<SkinnedOfferIcon>()) {
        // An empty list for the span to point at when the offer has no data; it is named so that
        // it outlives the call.
        const std::vector<int> none;
        skinned->Init(offer.Reward.Resources,
                      offer.Data ? std::span<const int>(offer.Data->IconData.Options)
                                 : std::span<const int>(none));
    }
}

void RemoteOfferFullScreenPopup::ShowPrices(const RemoteOffer& offer) {
    if (_priceText) {
        _priceText->SetText(_control->PriceText().value_or(""));
    }
    if (_discountLabel) {
        SetShownIfAny(_discountLabel, !offer.DiscountValue.empty());
        _discountLabel->SetText(offer.DiscountValue);
    }
    // Needs both product ids: a full price is shown only as a comparison with a product that is
    // really on sale.
    const bool fullPrice = !offer.FullPriceProductId.empty() && !offer.ProductId.empty();
    SetShownIfAny(_fullPriceFakeButton, fullPrice);
    if (fullPrice && _fullPriceText) {
        // A short-lived control used just to look up the other product's store price. It isn't
        // wired to a button, so it can't start a purchase.
        IapPurchaseControl fake;
        fake.SetProduct(offer.FullPriceProductId, nullptr);
        _fullPriceText->SetText(fake.PriceText().value_or(""));
    }
}

// The state is read from the title's switch instead of a separate flag, so SetLastChanceView
// changes it by showing or hiding that title.
bool RemoteOfferFullScreenPopup::IsInLastChanceState() const {
    return IsActive(_lastChanceTitle);
}

std::string RemoteOfferFullScreenPopup::ShownId() const {
    if (_offer) {
        return _offer->Id;
    }
    // A bundle without an offer id is named by its type. After OnDisable both are empty and so is
    // the result.
    return _offerId.empty() && _bundle ? Runtime::EnumName(*_bundle) : _offerId;
}

const std::string& RemoteOfferFullScreenPopup::ProductId() const {
    return _control->ProductId();
}

void RemoteOfferFullScreenPopup::OnCloseAttempt() {
    // The first attempt on a one-time offer opens the last-chance view and a second one closes. A
    // bundle has no _offer and closes at once.
    if (_offer && _offer->Type == Loomwork::Offers::OfferType::OneTime && !IsInLastChanceState()) {
        SetLastChanceView(true);
    } else {
        InvokeClosing();
    }
}

// Swaps the normal parts for the last-chance parts or back again. The purchase button is locked
// meanwhile, and its handler checks the state as well.
void RemoteOfferFullScreenPopup::SetLastChanceView(bool shown) {
    SetShownIfAny(_titleFlare, !shown);
    SetShownIfAny(_timerZone, !shown);
    SetShownIfAny(_rewardsBase, !shown);
    SetShownIfAny(_iapStatesRoot, !shown);
    SetShownIfAny(_lastChanceTitle, shown);
    SetShownIfAny(_lastChanceDescription, shown);
    SetShownIfAny(_lastChanceButtonsRoot, shown);
    if (_iapButton) {
        _iapButton->SetInteractable(!shown);
    }
    // The answers are wired only while the view is shown; yes gives the offer up and closes, no
    // returns to the offer.
    _lastChanceWiring.clear();
    if (shown) {
        if (_lastChanceYesButton) {
            _lastChanceWiring.push_back(
                _lastChanceYesButton->OnClick.Subscribe([this] { InvokeClosing(); }));
        }
        if (_lastChanceNoButton) {
            _lastChanceWiring.push_back(
                _lastChanceNoButton->OnClick.Subscribe([this] { SetLastChanceView(false); }));
        }
    }
    // Raised at each switch, not just at opening, so listeners of Shown get several reports for
    // one popup.
    Shown().Raise(Report());
}

// Builds a chain of delays in which hidden parts take no slot. With both titles, the timer and
// three tiles, the titles start at 0.1 and 0.15, the timer at 0.2, the tiles at 0.25, 0.3 and
// 0.35, the price at 0.45, the full price at 0.5 and the discount at 0.55 seconds.
void RemoteOfferFullScreenPopup::AnimateRewards() {
    using Loomwork::TweeningExtensions;
    constexpr float kSeconds = 0.3f;
    constexpr float kMaxScale = 1.1f;
    float delay = 0.05f;
    if (_titleUp && _titleUp->SceneObject()->ActiveInHierarchy()) {
        TweeningExtensions::DOShowBounce(*_titleUp, kSeconds, kMaxScale, 0.1f);
        delay = 0.1f;
    }
    if (_titleDown && _titleDown->SceneObject()->ActiveInHierarchy()) {
        delay += 0.05f;
        TweeningExtensions::DOShowBounce(*_titleDown, kSeconds, kMaxScale, delay);
    }
    if (_timerZoneCanvas && _timerZoneCanvas->SceneObject()->ActiveInHierarchy()) {
        delay += 0.05f;
        TweeningExtensions::DOShowBounce(*_timerZoneCanvas, kSeconds, kMaxScale, delay);
    }
    for (const Engine::Ref<Engine::UI::Image>& tile : _tileImages) {
        delay += 0.05f;
        TweeningExtensions::DOShowBounce(*tile, kSeconds, kMaxScale, delay);
    }
    float prices = delay + 0.1f;
    if (_priceText) {
        TweeningExtensions::DOShowBounce(*_priceText, kSeconds, kMaxScale, prices);
    }
    if (_fullPriceGroup && _fullPriceGroup->SceneObject()->ActiveInHierarchy()) {
        prices += 0.05f;
        TweeningExtensions::DOShowBounce(*_fullPriceGroup, kSeconds, kMaxScale, prices);
    }
    if (_discountLabel && _discountLabel->SceneObject()->ActiveInHierarchy()) {
        TweeningExtensions::DOShowBounce(*_discountLabel, kSeconds, kMaxScale, prices + 0.05f);
    }
}

void RemoteOfferFullScreenPopup::InvokeClosing() {
    // The tile tweens are stopped before the owner is told, because closing may destroy the tiles
    // they act on.
    for (const Engine::Ref<Engine::UI::Image>& tile : _tileImages) {
        if (tile) {
            Engine::Tweens::Kill(tile.Get());
        }
    }
    // False means closed without a purchase; OnPurchaseCompleted raises the same event with true.
    ClosingInvoked.Raise(false);
}

void RemoteOfferFullScreenPopup::OnPurchaseStarted() {
    // Only server offers are passed to the owner; the analytics event is sent for bundles too.
    if (_offer) {
        PurchaseInvoked.Raise(*_offer);
    }
    AnalyticsHelper::TrackIAPOfferEvent("iap_offer_pressed", _offerId, ProductId(),
                                        AnalyticsSource);
}

void RemoteOfferFullScreenPopup::OnPurchaseCompleted(const PurchaseResult& result) {
    // An answer that arrives when nothing is set up is ignored and not acknowledged here.
    if (!_isInited || (!_offer && !_bundle)) {
        return;
    }
    if (!result.IsPaid()) {
        // Unlocks the button, so the player can try again in the same popup.
        _purchasing = false;
        if (_offer) {
            PurchaseFailed.Raise(*_offer, result.Details());
        }
        return;
    }
    // The owner may close and reset the popup as it learns of the purchase: what the later
    // steps need is taken first.
    const std::vector<std::shared_ptr<IProduct>> products = std::move(_rewards);
    // A moved-from vector has no promised content, so it is emptied explicitly; a repeated answer
    // then finds no products to give twice.
    _rewards.clear();
    const std::string offerId = _offerId;
    const std::string productId = ProductId();
    const std::string shownId = ShownId();
    const bool bundle = _bundle.has_value();
    const bool noAds = _offer && _offer->Reward.NoAds;
    // As the pack's record does when a lost order is recovered.
    if (_bundle == IAPStoreBundleType::StarterPack) {
        if (const std::shared_ptr<StoreArea> store = CurrentSaveArea<StoreArea>()) {
            store->SetStarterPackPurchased();
        }
    }
    RewardUtils::GiveReward(products, RewardPlacement, nullptr, true);
    OffersPurchases::AddPurchase(productId, products);
    // Comes after the rewards are given and the purchase is recorded: acknowledging first could
    // leave a paid order closed with nothing given if the game stopped in between.
    result.Acknowledge();
    std::vector<std::string> given;
    for (const std::shared_ptr<IProduct>& product : products) {
        given.push_back(product->AnalyticsRepresentation());
    }
    Given().Raise(shownId, given, bundle);
    // From here on only the local copies are used, as the owner may have disabled the popup and
    // cleared its members.
    ClosingInvoked.Raise(true);
    if (bundle) {
        if (const std::shared_ptr<OffersArea> save = CurrentSaveArea<OffersArea>()) {
            save->SetResourceOfferCooldown(productId);
        }
    }
    AnalyticsHelper::TrackIAPOfferEvent("iap_offer_taken", offerId, productId, AnalyticsSource);
    if (noAds) {
        QuillKitInternal::QuillKit::enablePremium();
    }
    GameSession::ForceHideStoreScreen(false);
}

// Reads the live labels and switches, so it is right only after the parts are filled. A timer text
// is reported when the zone is active or the layout has none; a hidden zone gives an empty text.
RemoteOfferPopupReport RemoteOfferFullScreenPopup::Report() const {
    RemoteOfferPopupReport report{.OfferId = ShownId(),
                                  .Bundle = _bundle.has_value(),
                                  .Caption = _titleDown ? _titleDown->Text() : std::string(),
                                  .Timer = !_timerZone || IsActive(_timerZone) ? _timerShown
                                                                               : std::string(),
                                  .Tiles = {},
                                  .Price = _control->PriceText().value_or(""),
                                  .Discount = _offer ? _offer->DiscountValue : std::string(),
                                  .NoAds = _offer && _offer->Reward.NoAds};
    // Replaces the empty timer text that the hidden zone would give, so listeners can tell this
    // view from the offer itself.
    if (IsInLastChanceState()) {
        report.Timer = "last chance";
    }
    for (const auto& [grid, text] : _tiles) {
        // A tile reads like "x200 Wood (grid 1)", in the order the tiles were added.
        report.Tiles.push_back(text + " (grid " + std::to_string(grid) + ")");
    }
    return report;
}

// Undoes the set-up so that Init is accepted again. The purchase control and the timer controller
// are kept for the next offer.
void RemoteOfferFullScreenPopup::OnDisable() {
    if (_icon) {
        _icon->Destroy();
        _icon = {};
    }
    // Ends the subscriptions, so a store answer that comes after this no longer reaches the popup.
    _wiring.clear();
    _lastChanceWiring.clear();
    if (_timer) {
        _timer->Stop(true);
    }
    _isInited = false;
    _purchasing = false;
    _offer.reset();
    _bundle.reset();
    _offerId.clear();
    _rewards.clear();
    _tiles.clear();
    _tileImages.clear();
    // Removes the tile copies; otherwise the next offer would add its tiles after the old ones.
    for (const auto& grid : {_resourcesGrid1, _resourcesGrid2}) {
        if (grid) {
            TransformEx::Clear(grid->Transform());
        }
    }
    Behaviour::OnDisable();
}

void RemoteOfferFullScreenPopup::OnDestroy() {
    if (_timer) {
        _timer->Dispose();
    }
    Behaviour::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(RemoteOfferFullScreenPopup)

}  // namespace Game
