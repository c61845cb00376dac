/*
 * Shows a popup of cards for the places where a missing resource can be had and closes with the
 * chosen card type as its result. OnLoaded prepares the buy card, tests each card against
 * settings, save and scene, reduces groups to one card and spreads the views over two rows. These
 * steps pass their outcome on through the active flags of the card views, so their order matters.
 * If a single view is left and nothing can be bought, the screen closes at once with that answer.
 * Otherwise it fades in, and its tweens carry the screen as their id so that closing can stop
 * them.
 */
#include "island_screens/resources_hint_screen.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "buildings/popup_animation.h"
#include "island_screens/island_screens_analytics.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/resource_purchase_helper.h"
#include "missions/guidance/nearest.h"
#include "missions/guidance/not_enough.h"
#include "missions/guidance/resource_places.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_icons.h"
#include "save/current_save.h"
#include "save/liquid_resources.h"
#include "save/live_features_area.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/player_storage.h"
#include "save/resource_exchanger_data.h"
#include "save/resource_storage_area.h"
#include "save/resource_storage_container.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"
#include "settings/resource_exchanger_settings.h"
#include "settings/resource_extensions.h"
#include "settings/travel_and_social_settings.h"
#include "settings/wild_island_settings.h"
#include "ui/screens/back_button_handler.h"
#include "ui/widgets/localization/localization_service.h"

namespace Game {

namespace {

using HintType = ResourcesHintScreen::HintType;

constexpr float kHintShadeAlpha = 0.5f;
constexpr float kHintOpenSeconds = 0.3f;
constexpr float kHintCloseSeconds = 0.2f;
// Location names are compared exactly, and the first two also name the level a portal must lead
// to.
constexpr const char* kUndergroundLevel = "UndergroundLevel";
constexpr const char* kMainLevel = "Level";
constexpr const char* kHub = "Hub";

bool Contains(const std::vector<ResourceType>& list, ResourceType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// Without a location save the result is empty, which counts as neither the hub nor the
// underground.
std::string CurrentLocation() {
    const std::shared_ptr<LocationArea> location = CurrentSaveArea<LocationArea>();
    return location ? location->CurrentLocation() : std::string();
}

// The save areas are tested for null within the chain before they are used, so the order of the
// conditions matters. The player must hold at least 1 of the universal resource; with 0 the card
// stays away even if the exchanger is open.
bool ExchangerCardAvailable(ResourceType resource) {
    const auto& exchanger = GameSettings::Get().ResourceExchanger();
    const std::shared_ptr<LiveFeaturesArea> features = CurrentSaveArea<LiveFeaturesArea>();
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    return exchanger.IsResourceExchangeAvailable() && features
           && features->ResourceExchanger().IsResourceExchangerOpened() && storage
           && storage->GetResource(std::string(PlayerStorage::kPlayerStorageId),
                                   exchanger.UniversalResource())
                  > 0
           && ResourcePlaces::IsResourceAvailableInResourceExchanger(resource);
}

// The id narrows the search to one particular target; here only the seller card passes one.
Engine::Transform* Find(HintType hint, ResourceType resource, const std::string& id = "") {
    return MissionServices::Current().FindHintTarget(hint, resource, id);
}

// Where the guidance would point for the emitter card: the island's emitters of the resource,
// ready or not.
bool HasEmitter(ResourceType resource) {
    return Find(HintType::Emitter, resource) != nullptr
           || Nearest::ResourceEmitter(resource, true) != nullptr;
}

std::string LowerName(HintType type) {
    std::string name = Runtime::EnumName(type);
    // std::tolower is undefined for negative values, hence the unsigned char parameter. Words are
    // not separated: TradeShip is reported as "tradeship".
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void SetTitle(const ResourcesHintScreen::CardData& card, const std::string& key) {
    // An empty key leaves the title the card already has.
    if (card._titleText && !key.empty()) {
        card._titleText->SetText(
            Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(key));
    }
}

}  // namespace

// Decides between two cards for the same journey: Ship is refused when this is true and FastTravel
// when it is false, so the two never show together. Without the save area the answer is false and
// the ship is kept.
bool ResourcesHintScreen::RecomendFastTravelInsteadShip() {
    const auto& fastTravel = GameSettings::Get().FastTravelMapSettings();
    const std::shared_ptr<TimersAndOffersArea> save = CurrentSaveArea<TimersAndOffersArea>();
    return fastTravel.IsEnabled() && fastTravel.RecomendInsteadShip() && save
           && save->IsFastTravelButtonClickTutorialCompleted();
}

void ResourcesHintScreen::OnLoaded(const Input& input) {
    // Maps a card type to its index in _cardsData. If two cards have the same type, the later
    // index wins, and ApplyGroups sees only that one.
    _cards.clear();
    for (std::size_t index = 0; index < _cardsData.size(); ++index) {
        _cards.insert_or_assign(_cardsData[index]._cardType, index);
    }
    // Stored before the setup calls, which read the resource, the count and the product from it.
    _input = input;
    SetIcon(_resourceIcon);
    SetupBuyCard();
    SetupCards();
    ArrangeRows();
    if (_closeButton) {
        // The handlers capture a bare this, so the subscriptions are kept and dropped in
        // OnDestroy.
        _subscriptions.push_back(_closeButton->OnClick.Subscribe([this] { Close(); }));
    }
    if (_touchBlocker) {
        _subscriptions.push_back(_touchBlocker->OnClick.Subscribe([this] { Close(); }));
    }
    UIScreen::OnLoaded(input);
    HidePopup(_shade, _content);
    // Cards cannot be tapped until the opening scale tween completes; the back button looks at the
    // same flag.
    if (_content) {
        _content->SetInteractable(false);
    }
    // Nothing to choose: the one place is the answer, without the screen being seen.
    const std::vector<Engine::Ref<Engine::SceneObject>> views = ActiveCardViews();
    // Views are counted, not types, so two cards sharing one view are still a single answer. A
    // shown buy card is a second choice and keeps the screen open, as does having no view at all.
    // BeginClosing comes last so that a screen that stays open is not marked as closing.
    if (!IsBuyCardShown() && views.size() == 1 && BeginClosing()) {
        const std::vector<HintType> shown = ShownCards();
        ClosingStarted();
        // Calls the base directly, since this class's Close insists on the Active state and plays
        // the fade. The opening is not reported to analytics on this path.
        UIScreen::Close(Result{shown.empty() ? HintType::None : shown.front()});
        return;
    }
    if (_shade) {
        // Unscaled time lets the popup move even while the game's time scale is zero.
        Engine::UI::UiTweens::Fade(*_shade, kHintShadeAlpha, kHintOpenSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    if (_content) {
        Engine::UI::UiTweens::Fade(*_content, 1, kHintOpenSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
        Engine::TransformTweens::Scale(_content->Transform(), 1.0f, kHintOpenSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this)
            .OnComplete([self = Engine::Ref<ResourcesHintScreen>::From(this)] {
                // By the time the tween ends the screen may be gone or already closing; turning
                // input on then would allow a tap during the fade out.
                if (self && !self->IsClosing() && self->_content) {
                    self->_content->SetInteractable(true);
                }
            });
    }
    IslandScreensAnalytics::TrackResourceHintScreenOpening(_input.ProductId, _input.Resource,
                                                           _buyResourcePrice);
}

std::string ResourcesHintScreen::Placement() const {
    // The product is used only if forwarding is asked for and a product is named; a set flag with
    // no product still gives the default.
    return _input.ForwardPlacement && !_input.ProductId.empty() ? _input.ProductId
                                                                : DefaultPlacement;
}

// Without a sprite the image gets the icon of the requested resource, so callers pass one only to
// replace it.
void ResourcesHintScreen::SetIcon(const Engine::Ref<Engine::UI::Image>& image,
                                  const Engine::Ref<Engine::Sprite>& sprite) const {
    if (!image) {
        return;
    }
    if (sprite) {
        image->SetSprite(sprite);
    } else {
        SetResourceIcon(*image, _input.Resource);
    }
}

void ResourcesHintScreen::SetupBuyCard() {
    _buyResourcePrice = ResourcePurchaseHelper::GetConvertionPriceInGems(
        _input.Resource, _input.RequiredCount, _input.ProductId);
    // A price of zero or less means the resource is not for sale: the card is hidden and its
    // button is neither initialized nor subscribed.
    const bool offered = _buyResourcePrice > 0;
    if (_buyCardView) {
        _buyCardView->SetActive(offered);
    }
    if (!offered) {
        return;
    }
    if (_buyCardCountText) {
        _buyCardCountText->SetText("x" + std::to_string(_input.RequiredCount));
    }
    SetIcon(_buyCardResourceIcon);
    if (_buyResourceCardPriceButtonModule) {
        Sunmeadow::UI::ResourceButtonModuleLegacy& button = *_buyResourceCardPriceButtonModule;
        // The button is told to take the payment, so OnPurchased only adds the bought resource and
        // takes no gold itself.
        button.SetTakeResources(true);
        button.Initialize(ResourceType::Gold, _buyResourcePrice, Placement());
        _subscriptions.push_back(button.SuccessPurchase.Subscribe([this] { OnPurchased(); }));
        _subscriptions.push_back(button.NotEnough.Subscribe(
            [this](ResourceType type, int missing) { OnNotEnoughGold(type, missing); }));
    }
}

void ResourcesHintScreen::OnPurchased() {
    if (IsClosing()) {
        return;
    }
    IslandScreensAnalytics::TrackResourceHintOptionSelected(
        _input.ProductId, _input.Resource, _input.RequiredCount, "buy", _buyResourcePrice);
    if (const std::shared_ptr<ResourceStorageArea> storage =
            CurrentSaveArea<ResourceStorageArea>()) {
        // The whole requested count is added in one go: a card that says "x5" gives 5.
        storage->AddResource(std::string(PlayerStorage::kPlayerStorageId), _input.Resource,
                             _input.RequiredCount, Placement(), true);
    }
    Close();
}

void ResourcesHintScreen::OnNotEnoughGold(ResourceType type, int missing) {
    // The popup closes only if the guidance reports that it showed something; otherwise it stays,
    // and the player can still pick a card. The callback may run after the screen is gone, so it
    // holds a reference it can test.
    NotEnough::Something(
        type, missing,
        [self = Engine::Ref<ResourcesHintScreen>::From(this)](bool shown) {
            if (shown && self) {
                self->Close();
            }
        },
        nullptr, _input.ProductId, false);
}

void ResourcesHintScreen::SetupCards() {
    for (CardData& card : _cardsData) {
        if (card._button) {
            // Copied so that the handler depends on the type alone and not on the loop's card
            // reference.
            const HintType type = card._cardType;
            _subscriptions.push_back(
                card._button->OnClick.Subscribe([this, type] { ChooseCard(type); }));
        }
        SetupCard(card);
    }
    // Has to come after the loop, because a group chooses among the cards that SetupCard left
    // active.
    ApplyGroups();
}

void ResourcesHintScreen::ChooseCard(HintType type) {
    // Close would refuse a second tap too, but the analytics event is sent before it, so the check
    // here keeps a choice from being reported again during the fade.
    if (IsClosing()) {
        return;
    }
    IslandScreensAnalytics::TrackResourceHintOptionSelected(
        _input.ProductId, _input.Resource, _input.RequiredCount, LowerName(type), 0);
    Close(Result{type});
}

void ResourcesHintScreen::SetupCard(CardData& card) {
    // IsCardShown also sets the card's icon and title, so it is not a plain query and takes the
    // card by mutable reference.
    const bool shown = IsCardShown(card);
    if (card._cardView) {
        card._cardView->SetActive(shown);
    }
}

bool ResourcesHintScreen::IsCardShown(CardData& card) {
    const ResourceType resource = _input.Resource;
    const std::string location = CurrentLocation();
    // Returns true only if the sprite was really set, so callers change the title together with
    // the picture and otherwise leave it alone.
    const auto shipIcon = [&] {
        // The ship and portal cards show where the resource is made: its emitter's sprite.
        if (HasEmitter(resource) && _resourceEmitterSprite) {
            SetIcon(card._resourceIcon, _resourceEmitterSprite);
            return true;
        }
        return false;
    };
    // True if the resource lies underground or on another island, and a ship is there to take. The
    // raid ship counts only in the hub: with a raid ship and no ordinary one, a resource of
    // another island passes in "Hub" but not in "Level". While the hero is underground,
    // underground resources do not count as a journey.
    const bool withShip = [&] {
        const bool raidShip = Nearest::RaidShip() != nullptr && location == kHub;
        const bool underground = ResourcePlaces::IsResourceAvailableInUnderLevel(resource)
                                 && location != kUndergroundLevel;
        const bool otherIsland = ResourcePlaces::IsResourceAvailableOnAnotherIsland(resource);
        if (!underground && !otherIsland) {
            return false;
        }
        return raidShip || Nearest::Ship() != nullptr;
    }();
    const bool fastTravel = RecomendFastTravelInsteadShip();

    switch (card._cardType) {
    case HintType::Store: {
        const auto& filter = GameSettings::Get()
                                 .ResourceHintSettingsData()
                                 .OfferHintSettings()
                                 .OfferResourceFilter();
        // The same filter has the opposite meaning for NPCOffer: a resource in it can get that
        // card and never this one.
        if (!ResourcePlaces::IsResourceAvailableInStore(resource)
            || !MissionServices::Current().PurchasesEnabled() || !_input.ShowStore
            || Contains(filter, resource)) {
            return false;
        }
        // Gold and Scroll have pictures of their own here; for the rest the empty reference makes
        // SetIcon use the resource's icon.
        SetIcon(card._resourceIcon, resource == ResourceType::Gold ? _gemsSprite
                                    : resource == ResourceType::Scroll
                                        ? _scrollsSprite
                                        : Engine::Ref<Engine::Sprite>{});
        return true;
    }
    case HintType::Factory:
        return Find(HintType::Factory, resource) != nullptr;
    case HintType::Ship:
        if (fastTravel || !withShip) {
            return false;
        }
        if (shipIcon()) {
            SetTitle(card, PlaceOfExtractionKey);
        }
        return true;
    case HintType::TradeShip:
        // Being sold in the trade port is not enough; the guidance must also have a ship to point
        // at.
        return ResourcePlaces::IsResourceAvailableInTradePort(resource)
               && NotEnough::GetTradeShipFocusPoint() != nullptr;
    case HintType::Dungeons:
        return ResourcePlaces::IsResourceAvailableInDungeons(resource)
               && Nearest::Cave() != nullptr;
    case HintType::Lighthouse:
        return ResourcePlaces::IsResourceAvailableInLighthouse(resource)
               && Nearest::Lighthouse() != nullptr;
    case HintType::HuntPlace:
        return ResourcePlaces::IsResourceAvailableInHuntPlace(resource)
               && Find(HintType::HuntPlace, resource) != nullptr;
    case HintType::Market:
        return ResourcePlaces::IsResourceAvailableInMarket(resource)
               && Find(HintType::Market, resource) != nullptr;
    case HintType::UnderLevelPortal:
        // Needs a portal to the underground in reach, whatever the current location is.
        if (!ResourcePlaces::IsResourceAvailableInUnderLevel(resource)
            || Nearest::LevelPortal(kUndergroundLevel) == nullptr) {
            return false;
        }
        if (shipIcon()) {
            SetTitle(card, PlaceOfExtractionKey);
        }
        return true;
    case HintType::FishingPlace:
        return ResourcePlaces::IsResourceShouldBeOnLocation(HintType::FishingPlace, resource)
               && Find(HintType::FishingPlace, resource) != nullptr;
    case HintType::Emitter:
        return HasEmitter(resource);
    case HintType::Mine:
        return Find(HintType::Mine, resource) != nullptr;
    case HintType::ResourceExchanger:
        return ExchangerCardAvailable(resource)
               && Find(HintType::ResourceExchanger, resource) != nullptr;
    case HintType::LevelPortal: {
        const bool onLevel = ResourcePlaces::IsResourceAvailableOnLevel(resource);
        // Covers resources of the main level and those of another island, as long as a portal to
        // the main level exists.
        if (!(onLevel || ResourcePlaces::IsListedOnAnotherIsland(resource))
            || Nearest::LevelPortal(kMainLevel) == nullptr) {
            return false;
        }
        if (shipIcon()) {
            // Without an emitter sprite the card names the next place instead. A resource found
            // both on the main level and on another island takes this branch, so the main island
            // goes before the ship.
            SetTitle(card, PlaceOfExtractionKey);
        } else if (onLevel) {
            SetIcon(card._resourceIcon, _portalSprite);
            SetTitle(card, "main_island_key");
        } else {
            SetIcon(card._resourceIcon, _shipSprite);
            SetTitle(card, "ship_key");
        }
        return true;
    }
    case HintType::Hole:
        return ResourceStorageContainer::IsFossil(resource)
               && Find(HintType::Hole, resource) != nullptr;
    case HintType::GemsExchanger:
        // Crystal gets no card here, even if IsGem counts it as a gem.
        return ResourceExtensions::IsGem(resource) && resource != ResourceType::Crystal;
    case HintType::NPCOffer: {
        const auto& filter = GameSettings::Get()
                                 .ResourceHintSettingsData()
                                 .OfferHintSettings()
                                 .OfferResourceFilter();
        // Requires the filter to list the resource and the guidance to find a target for it.
        if (!Contains(filter, resource) || Find(HintType::NPCOffer, resource) == nullptr) {
            return false;
        }
        SetIcon(card._resourceIcon);
        return true;
    }
    case HintType::RabbitHole:
        return Find(HintType::RabbitHole, resource) != nullptr;
    case HintType::FastTravel:
        return fastTravel && withShip;
    case HintType::EventCharacter: {
        // There may be no running event. The lookup then gets an empty id, and the test below
        // refuses the card; with an event, the hint has to name that same event.
        const auto event = MissionServices::Current().ActiveGameEvent();
        const auto* hint = GameSettings::Get()
                               .ResourceHintSettingsData()
                               .UnlimitedUnlockableHintSettings()
                               .FindEventCharacterHint(resource, event ? event->Id : "");
        if (hint == nullptr || !event || hint->EventId().empty() || hint->EventId() != event->Id) {
            return false;
        }
        SetTitle(card, hint->HintTitleKey());
        SetIcon(card._resourceIcon);
        return true;
    }
    case HintType::ResourceSeller: {
        const auto* hint = GameSettings::Get()
                               .ResourceHintSettingsData()
                               .GetResourceSellersHintSettings()
                               .GetValidSellerHint(resource);
        // The hint's id goes into the search, so the card appears only if this seller can be
        // found, not just any seller.
        if (hint == nullptr || Find(HintType::ResourceSeller, resource, hint->Id()) == nullptr) {
            return false;
        }
        // The event is checked only while one is running; without an event the seller's card
        // stays.
        if (const auto event = MissionServices::Current().ActiveGameEvent();
            event && !hint->IsValidEvent(event->Id)) {
            return false;
        }
        SetTitle(card, hint->TitleKey());
        SetIcon(card._resourceIcon);
        return true;
    }
    case HintType::LiquidEmitter:
        // Liquids get the card by kind alone; no emitter has to be found in the scene.
        return LiquidResources::IsLiquid(resource);
    // The mine mini-game and the live events' primary resources come with their areas.
    case HintType::MiniGame:
    case HintType::ActiveGameEvent:
    case HintType::None:
        return false;
    }
    // Each case returns, so this is reached only by a value outside the enumerators. Leaving out a
    // default lets compilers warn about a new HintType that has no case.
    return false;
}

// Leaves one card per group, the first active one in the group's own order. For a group of Ship,
// then LevelPortal, the portal stays only if the ship's card is hidden.
void ResourcesHintScreen::ApplyGroups() {
    for (const CardsGroup& group : _cardGroups) {
        std::vector<CardData*> active;
        for (HintType type : group._cardTypes) {
            auto found = _cards.find(type);
            // Types without a card in this scene are passed over, as are cards already hidden.
            if (found != _cards.end() && _cardsData[found->second].IsActive()) {
                active.push_back(&_cardsData[found->second]);
            }
        }
        if (active.empty()) {
            continue;
        }
        // All are switched off before the winner is switched on, because cards may share a view:
        // hiding a later card afterwards could hide the winner too. The view is used untested, so
        // IsActive must be true only for a card that has one.
        for (CardData* card : active) {
            card->_cardView->SetActive(false);
        }
        active.front()->_cardView->SetActive(true);
    }
}

// Gives each active view once, in the order of _cardsData, so that a view shared by two cards
// takes one place in the rows.
std::vector<Engine::Ref<Engine::SceneObject>> ResourcesHintScreen::ActiveCardViews() const {
    std::vector<Engine::Ref<Engine::SceneObject>> views;
    for (const CardData& card : _cardsData) {
        if (card.IsActive()
            && std::find(views.begin(), views.end(), card._cardView) == views.end()) {
            views.push_back(card._cardView);
        }
    }
    return views;
}

void ResourcesHintScreen::ArrangeRows() {
    const std::vector<Engine::Ref<Engine::SceneObject>> views = ActiveCardViews();
    // Four views split evenly as 2 and 2 instead of 3 and 1; with 5 the rows hold 3 and 2, and
    // with up to 3 the first row takes them all.
    const std::size_t firstRow = views.size() == 4 ? 2 : 3;
    for (std::size_t index = 0; index < views.size(); ++index) {
        const Engine::Ref<Engine::SceneObject>& parent =
            index < firstRow ? _firstLineCardsParent : _secondLineCardsParent;
        if (parent) {
            views[index]->Transform().SetParent(&parent->Transform(), false);
        }
    }
    if (_secondLineCardsParent) {
        // Agrees with the split above: only from 4 views on does an index reach the second row.
        _secondLineCardsParent->SetActive(views.size() > 3);
    }
}

// Lists the types in reading order, first row and then second. OnLoaded takes the front one as its
// answer when a single view remains.
std::vector<HintType> ResourcesHintScreen::ShownCards() const {
    std::vector<HintType> shown;
    for (int row = 0; row < 2; ++row) {
        for (HintType type : RowCards(row)) {
            shown.push_back(type);
        }
    }
    if (shown.empty()) {
        // Without rows in the scene the cards keep their list order.
        for (const CardData& card : _cardsData) {
            if (card.IsActive()) {
                shown.push_back(card._cardType);
            }
        }
    }
    return shown;
}

// Finds a row's cards by the parent of their views, so it gives the arranged order only after
// ArrangeRows has run. Cards that share a view are both listed, but a repeated type appears once.
std::vector<HintType> ResourcesHintScreen::RowCards(int row) const {
    std::vector<HintType> cards;
    const Engine::Ref<Engine::SceneObject>& parent =
        row == 0 ? _firstLineCardsParent : _secondLineCardsParent;
    if (!parent) {
        return cards;
    }
    for (const CardData& card : _cardsData) {
        if (card.IsActive() && card._cardView->Transform().Parent() == &parent->Transform()
            && std::find(cards.begin(), cards.end(), card._cardType) == cards.end()) {
            cards.push_back(card._cardType);
        }
    }
    return cards;
}

// Reads the flag SetupBuyCard left on the view; a scene without this view counts as not shown.
bool ResourcesHintScreen::IsBuyCardShown() const {
    return _buyCardView && _buyCardView->ActiveSelf();
}

bool ResourcesHintScreen::IsSecondRowShown() const {
    return _secondLineCardsParent && _secondLineCardsParent->ActiveSelf();
}

void ResourcesHintScreen::Close(const Result& result) {
    // The state is tested first, so a refused call does not mark the screen as closing. A false
    // from BeginClosing ends the call before any tween is touched.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    if (_content) {
        _content->SetInteractable(false);
    }
    // Stops the opening tweens, which would otherwise pull against the fade out. It has to run
    // before the closing tweens are made, as they carry the same id and would be killed with them.
    Engine::Tweens::Kill(this);
    ClosingStarted();
    if (_shade) {
        Engine::UI::UiTweens::Fade(*_shade, 0, kHintCloseSeconds)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }
    // The result is captured by value because the parameter is a reference that may no longer be
    // valid when the animation ends. The base Close runs only then, and only if the screen is
    // still there.
    const auto finish = [self = Engine::Ref<ResourcesHintScreen>::From(this), result] {
        if (self) {
            self->UIScreen::Close(result);
        }
    };
    // With no content to animate, a plain wait of 0.2 seconds gives the shade time to fade before
    // the screen closes.
    if (!_content) {
        Engine::Tweens::Sequence()
            .AppendInterval(kHintCloseSeconds)
            .AppendCallback(finish)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
        return;
    }
    AnimatePopup({}, _content, this, 0, 0, kHintCloseSeconds, Engine::Ease::OutExpo,
                 Engine::Ease::Unset, finish);
}

void ResourcesHintScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    // The content accepts input only between the end of the opening and the start of the closing.
    // Outside that span, or without content, the press is suppressed instead of closing the
    // screen.
    if (_content && _content->Interactable() && !IsClosing()) {
        Close();
    } else {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
    }
}

void ResourcesHintScreen::OnDestroy() {
    // Dropped before the base teardown, so no button can call a handler holding this screen's
    // pointer while it is being destroyed.
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(ResourcesHintScreen)

void RegisterResourcesHintScreenComponentTypes() {
    Engine::ComponentTypes::Register<ResourcesHintScreen>();
}

}  // namespace Game
