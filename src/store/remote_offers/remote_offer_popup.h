#pragma once

// The full-screen popup that sells a server offer: its caption, a countdown or the one-time
// note, the offer's 3D icon, one tile per reward, the price, the discount and the undiscounted
// product's store price. Closing a one-time offer first shows a last-chance view. The store's
// bundle screen shows a catalogue bundle in it too: its captions, the countdown of a limited
// bundle on show (closing when the store manager ends its showing), a tile per outfit, backpack
// or resource it gives; the starter pack is such a bundle, bought under its own record, which
// marks it bought. A paid purchase gives the rewards, acknowledges the order and asks the owner
// to close; the popup can be set up again for another offer after it was disabled.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "settings/iap_store_bundle_type.h"
#include "store/remote_offers/remote_offer.h"

namespace Loomwork::Timer {
class TweenTimerController;
class LegacyTextTimerView;
}  // namespace Loomwork::Timer

namespace Game {

class IapPurchaseControl;
struct IAPStoreBundleSettings;
class IProduct;
class PurchaseResult;
class ResourceSpecialOfferIcon;

// What the popup shows as it opens, and what a paid purchase gave, for whoever reports it.
struct RemoteOfferPopupReport {
    // The server offer's id, or a catalogue bundle's offer id.
    std::string OfferId;
    bool Bundle = false;
    std::string Caption;
    // "one time", the time left, or "" without a timer.
    std::string Timer;
    // "x200 Wood" and the like, in grid order, each with its grid's number.
    std::vector<std::string> Tiles;
    std::string Price;
    std::string Discount;
    bool NoAds = false;
};

class RemoteOfferFullScreenPopup final : public Engine::Behaviour {
public:
    static constexpr const char* RewardPlacement = "IAPRemoteOffer";
    static constexpr const char* AnalyticsSource = "remote_offer";
    static constexpr float NoTimerIconLift = 100;
    static constexpr float BannerLift = 80;

    static Runtime::Event<const RemoteOfferPopupReport&>& Shown();
    // (the report's offer id, the products given, whether a catalogue bundle was bought)
    static Runtime::Event<const std::string&, const std::vector<std::string>&, bool>& Given();

    Runtime::Event<const RemoteOffer&> PurchaseInvoked;
    Runtime::Event<const RemoteOffer&, const std::string&> PurchaseFailed;
    Runtime::Event<bool> ClosingInvoked;

    // The grid of the tile at `position` of `tiles`: 1 for at most four tiles, else 2 for the
    // first half (rounded up) and 1 for the rest.
    [[nodiscard]] static int GridOf(int tiles, int position);

    // Nothing when already set up.
    void Init(const RemoteOffer& offer);
    void Init(const IAPStoreBundleSettings& bundle);

    void OnCloseAttempt();
    void InvokeClosing();

    bool IsInLastChanceState() const;
    const std::string& ProductId() const;

    std::string RemoteOfferId() const { return _offer ? _offer->Id : std::string(); }

    const std::shared_ptr<IapPurchaseControl>& PurchaseControl() const { return _control; }

    template <class Self = RemoteOfferFullScreenPopup>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_closeButton", &Self::_closeButton),
                          Field("_iapButton", &Self::_iapButton),
                          Field("_titleFlare", &Self::_titleFlare),
                          Field("_titleUp", &Self::_titleUp),
                          Field("_titleDown", &Self::_titleDown),
                          Field("_timerZone", &Self::_timerZone),
                          Field("_timerZoneCanvas", &Self::_timerZoneCanvas),
                          Field("_subtitle", &Self::_subtitle),
                          Field("_timerView", &Self::_timerView),
                          Field("_timerText", &Self::_timerText),
                          Field("_iconRoot", &Self::_iconRoot),
                          Field("_iconHolder", &Self::_iconHolder),
                          Field("_chestSkinIdx", &Self::_chestSkinIdx),
                          Field("_rewardsBase", &Self::_rewardsBase),
                          Field("_resourcesGrid1", &Self::_resourcesGrid1),
                          Field("_resourcesGrid2", &Self::_resourcesGrid2),
                          Field("_rewardItemSource", &Self::_rewardItemSource),
                          Field("_noAdsBadge", &Self::_noAdsBadge),
                          Field("_iapStatesRoot", &Self::_iapStatesRoot),
                          Field("_discountLabel", &Self::_discountLabel),
                          Field("_priceText", &Self::_priceText),
                          Field("_fullPriceGroup", &Self::_fullPriceGroup),
                          Field("_fullPriceText", &Self::_fullPriceText),
                          Field("_fullPriceFakeButton", &Self::_fullPriceFakeButton),
                          Field("_lastChanceTitle", &Self::_lastChanceTitle),
                          Field("_lastChanceDescription", &Self::_lastChanceDescription),
                          Field("_lastChanceButtonsRoot", &Self::_lastChanceButtonsRoot),
                          Field("_lastChanceYesButton", &Self::_lastChanceYesButton),
                          Field("_lastChanceNoButton", &Self::_lastChanceNoButton)};
    }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateCaption(const std::string& upKey, const std::string& downKey);
    void ShowTimer(const RemoteOffer& offer);
    void AddTiles(const RemoteOffer& offer);
    void AddTile(int grid, const std::string& text);
    void AddBundleTiles(const IAPStoreBundleSettings& bundle);
    void ShowLimitedBundleTimer(const IAPStoreBundleSettings& bundle);
    void StartTimer(Runtime::DateTime end);
    // The close and purchase buttons and the purchase control's answers.
    void Wire();
    // The end of the set-up of either kind.
    void FinishInit();
    // The server offer's id, else the bundle's offer id (its kind's name without one).
    std::string ShownId() const;
    void ShowIcon(const RemoteOffer& offer);
    void ShowPrices(const RemoteOffer& offer);
    void SetLastChanceView(bool shown);
    // The parts pop in one after another: the titles, the timer, the tiles, then the prices.
    void AnimateRewards();
    void OnPurchaseStarted();
    void OnPurchaseCompleted(const PurchaseResult& result);
    RemoteOfferPopupReport Report() const;

    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _iapButton;
    Engine::Ref<Engine::SceneObject> _titleFlare;
    Engine::Ref<Engine::UI::UIText> _titleUp;
    Engine::Ref<Engine::UI::UIText> _titleDown;
    Engine::Ref<Engine::SceneObject> _timerZone;
    Engine::Ref<Engine::UI::CanvasGroup> _timerZoneCanvas;
    Engine::Ref<Engine::UI::UIText> _subtitle;
    Engine::Ref<Loomwork::Timer::LegacyTextTimerView> _timerView;
    Engine::Ref<Engine::UI::UIText> _timerText;
    Engine::Ref<Engine::UI::RectTransform> _iconRoot;
    Engine::Ref<Engine::SceneObject> _iconHolder;
    int _chestSkinIdx = 0;
    Engine::Ref<Engine::UI::RectTransform> _rewardsBase;
    Engine::Ref<Engine::UI::RectTransform> _resourcesGrid1;
    Engine::Ref<Engine::UI::RectTransform> _resourcesGrid2;
    Engine::Ref<Engine::SceneObject> _rewardItemSource;
    Engine::Ref<Engine::SceneObject> _noAdsBadge;
    Engine::Ref<Engine::UI::RectTransform> _iapStatesRoot;
    Engine::Ref<Engine::UI::UIText> _discountLabel;
    Engine::Ref<Engine::UI::UIText> _priceText;
    Engine::Ref<Engine::UI::CanvasGroup> _fullPriceGroup;
    Engine::Ref<Engine::UI::UIText> _fullPriceText;
    Engine::Ref<Engine::SceneObject> _fullPriceFakeButton;
    Engine::Ref<Engine::SceneObject> _lastChanceTitle;
    Engine::Ref<Engine::UI::RectTransform> _lastChanceDescription;
    Engine::Ref<Engine::UI::RectTransform> _lastChanceButtonsRoot;
    Engine::Ref<Engine::UI::Button> _lastChanceYesButton;
    Engine::Ref<Engine::UI::Button> _lastChanceNoButton;

    bool _isInited = false;
    bool _purchasing = false;
    std::optional<RemoteOffer> _offer;
    std::optional<IAPStoreBundleType> _bundle;
    std::string _offerId;
    std::vector<std::shared_ptr<IProduct>> _rewards;
    std::vector<std::pair<int, std::string>> _tiles;
    std::vector<Engine::Ref<Engine::UI::Image>> _tileImages;
    Engine::Ref<ResourceSpecialOfferIcon> _icon;
    std::shared_ptr<IapPurchaseControl> _control;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    std::string _timerShown;
    // Replaced at each set-up and removed when disabled, so a reused popup grants once.
    std::vector<Runtime::ScopedSubscription> _wiring;
    std::vector<Runtime::ScopedSubscription> _lastChanceWiring;
};

RUNTIME_TYPE_NAME(RemoteOfferFullScreenPopup, "Game.RemoteOfferFullScreenPopup");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RemoteOfferFullScreenPopup);

}  // namespace Game
