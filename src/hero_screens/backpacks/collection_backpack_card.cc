/*
 * Turns the save, settings, store and reward-source data about one backpack into a single state
 * and switches the card's marks by it. RefreshView drives the work: it clears the bundle and lock
 * source of the last pass, FindState picks the state and may fill them again, the base class
 * refreshes, then ShowMarks sets the marks. The icon and colour overrides read the stored state,
 * so it has to be set before the base class refreshes. A change in the limited offers leads back
 * into RefreshView.
 */
#include "hero_screens/backpacks/collection_backpack_card.h"

#include <algorithm>
#include <string>
#include <utility>

#include "buildings/building_screens.h"
#include "extensions/core/color_scheme.h"
#include "extensions/core/string_extensions.h"
#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "host/framework/aa_notation_number_formatter.h"
#include "hud/adaptive_color_badge.h"
#include "hud/resource_set_price.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/format.h"
#include "player/equipment/equipment_services.h"
#include "save/current_save.h"
#include "save/offer_records.h"
#include "save/offers_area.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"
#include "world/view/palette.h"

namespace Game {

namespace {

using State = CollectionBackpackCard::State;

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// A reference to a scene object matches both overloads; the plain one wins overload resolution, so
// this one serves components and switches the object they sit on. An unset reference is skipped in
// both.
template <class TComponent>
void Show(const Engine::Ref<TComponent>& component, bool shown) {
    if (component) {
        component->SceneObject()->SetActive(shown);
    }
}

// The states that show what getting the backpack takes: stars, places, price or video.
bool ShowsPurchase(State state) {
    // Locked counts as a purchase state, so a card locked by a running source still shows its
    // stars. NotDefined has to stay out, because ShowPurchaseMarks dereferences the descriptor
    // without a check.
    return state != State::Unknown && state != State::LockedInactiveSource && state != State::Owned
           && state != State::NotDefined;
}

}  // namespace

void CollectionBackpackCard::SetMarks(Marks marks) {
    _price = std::move(marks.price);
    _videoIcon = std::move(marks.videoIcon);
    _isOwnedMark = std::move(marks.isOwnedMark);
    _availabilityMask = std::move(marks.availabilityMask);
    _availabilityMaskOverlay = std::move(marks.availabilityMaskOverlay);
    _capacityValue = std::move(marks.capacityValue);
    _capacityLabel = std::move(marks.capacityLabel);
    _starsMask = std::move(marks.starsMask);
    _stars = std::move(marks.stars);
}

// The first match wins, so the order of the tests is the rule. Besides returning the state it
// fills `_bundle` and `_lockSource` on some paths and leaves them alone on the others, which is
// why RefreshView empties both first.
State CollectionBackpackCard::FindState() {
    const GameSettings::BackpackDescriptor* backpack = Descriptor();
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    if (backpack == nullptr || save == nullptr) {
        return State::NotDefined;
    }
    const std::string& id = backpack->Id();
    if (save->IsBackpackOwned(id)) {
        return State::Owned;
    }
    EquipmentServices& store = EquipmentServices::Current();
    if (id == StarterPackId && store.IsStarterPackTraderEnabled()) {
        return State::StarterPack;
    }
    // A mission lock hides the backpack even when it was seen. Without one, an unseen backpack
    // goes on to the later tests only if it can be bought from the start.
    if (backpack->IsMissionLocked()
        || (!save->IsBackpackSeen(id) && !backpack->PurchasableFromStart())) {
        return State::Unknown;
    }
    if (backpack->FromADsRotation()) {
        return State::ADsRotation;
    }
    // The condition tests the optional, not the enum inside it, so a bundle kind with the value 0
    // still counts as found.
    if ((_bundle = store.FindBundleContainingBackpack(id))) {
        // Subscribes before the offer is checked, so a card whose bundle is inactive now also
        // hears when it starts. A missing offers area or record counts as inactive.
        FollowLimitedOffers();
        const auto offers = CurrentSaveArea<OffersArea>();
        const auto record = offers ? offers->GetIAPTimeLimitedBundleData(*_bundle) : nullptr;
        return record && record->isActive ? State::BundlePart : State::LockedInactiveSource;
    }
    if (std::shared_ptr<IRewardSource> source = BuildingScreens::Current().RewardSourceFor(id)) {
        const RewardSourceKind kind = source->Kind();
        // The state is read before the source is moved into `_lockSource`, after which `source` is
        // empty. Sources of other kinds lock the card too but are not kept.
        const State state = source->IsActive() ? State::Locked : State::LockedInactiveSource;
        if (kind == RewardSourceKind::Event || kind == RewardSourceKind::Pass) {
            _lockSource = std::move(source);
        }
        return state;
    }
    return State::AvailableForPurchase;
}

void CollectionBackpackCard::FollowLimitedOffers() {
    // One subscription serves the card for its whole life. The handler's own RefreshView comes
    // back here through FindState and returns at this check, so the subscription is not replaced
    // while its handler runs.
    if (_limitedOffers.IsValid()) {
        return;
    }
    _limitedOffers = EquipmentServices::Current().LimitedOffersChanged.Subscribe(
        [this](const std::vector<IAPStoreBundleType>& types) {
            // `_bundle` is read when the event arrives, so the card follows the bundle of its
            // latest refresh and ignores the event when it has none.
            if (_bundle && std::ranges::find(types, *_bundle) != types.end()) {
                RefreshView();
            }
        });
}

void CollectionBackpackCard::RefreshView() {
    // Without the reset, a bundle backpack that has just been bought would keep its old bundle, as
    // FindState returns Owned before it looks for one.
    _lockSource.reset();
    _bundle.reset();
    _state = FindState();
    InventoryBackpackCard::RefreshView();
    ShowMarks();
}

void CollectionBackpackCard::ShowMarks() {
    Show(_isOwnedMark, _state == State::Owned);
    Show(_availabilityMask, _state == State::Locked || _state == State::LockedInactiveSource);
    Show(_availabilityMaskOverlay, _state == State::LockedInactiveSource);
    if (!ShowsPurchase(_state)) {
        Show(_capacityValue, false);
        Show(_price, false);
        Show(_videoIcon, false);
        SetStars(false);
        if (_state == State::Unknown && Icon()) {
            // The template's own picture: the backpack's icon is not loaded.
            Icon()->SceneObject()->SetActive(true);
        }
        return;
    }
    if (_state == State::Locked) {
        Show(_price, false);
        Show(_videoIcon, false);
    }
    ShowPurchaseMarks();
}

// Capacity and price exclude each other. A bonus of 2 shows the capacity text and hides price and
// video; a bonus of 0 shows the price if there is one, else the video icon if a video can pay.
void CollectionBackpackCard::ShowPurchaseMarks() {
    const GameSettings::BackpackDescriptor& backpack = *Descriptor();
    SetStars(true);
    const Engine::Color light = Palette::Instance()
                                    ? Palette::Instance()->GetRarityColors(backpack.Rarity())[2]
                                    : Engine::Color::White();
    if (_capacityLabel) {
        _capacityLabel->SetColor(light);
    }
    for (const Engine::Ref<Engine::UI::Image>& star : _stars) {
        if (star) {
            star->SetColor(light);
        }
    }
    const int bonus = backpack.CapacityBonus();
    if (bonus < 1) {
        Show(_capacityValue, false);
        const bool priced = !backpack.Price().IsEmpty();
        if (priced && _price) {
            _price->Init(backpack.Price().Type(), backpack.Price().Value());
        }
        Show(_price, priced);
        Show(_videoIcon, !priced && backpack.AvailableForVideo());
        return;
    }
    Show(_price, false);
    Show(_videoIcon, false);
    if (_capacityValue) {
        // The rarity colour goes on the plus sign alone; the number keeps the text's own colour.
        _capacityValue->SetText(
            Tarn::Extensions::StringExtensions::ColorizeRich("+", light)
            + Runtime::Format(Loomwork::AANotationNumberFormatter::Default(), "{0:N}", bonus));
        _capacityValue->SceneObject()->SetActive(true);
    }
}

void CollectionBackpackCard::SetStars(bool on) {
    // The mask's enabled flag stands for the stars as well: when it already matches, the star
    // objects are not touched, and without a mask they are left as they are.
    if (!_starsMask || _starsMask->Enabled() == on) {
        return;
    }
    _starsMask->SetEnabled(on);
    for (const Engine::Ref<Engine::UI::Image>& star : _stars) {
        if (star) {
            star->SceneObject()->SetActive(on);
        }
    }
}

bool CollectionBackpackCard::ShouldLoadIcon() const {
    return !IsEmpty() && _state != State::Unknown;
}

bool CollectionBackpackCard::UseRarityColors() const {
    if (IsEmpty()) {
        return false;
    }
    // With the setting on, Owned, LockedInactiveSource and NotDefined cards are coloured as well;
    // with it off they are not.
    if (GameSettings::Get().Backpacks().UseRarityColorsForOwned()) {
        return _state != State::Unknown;
    }
    return _state == State::Locked || _state == State::AvailableForPurchase
           || _state == State::BundlePart || _state == State::ADsRotation
           || _state == State::StarterPack;
}

bool CollectionBackpackCard::GetIsNewState() const {
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    // The order of the tests matters: the id is dereferenced only for a card that is not empty and
    // with a save at hand.
    return !IsEmpty() && save && save->IsBackpackNewInCollection(*ID());
}

void CollectionBackpackCard::ApplyRarityColors() {
    // The base colours go on first, so that the owned look painted below replaces them.
    InventoryBackpackCard::ApplyRarityColors();
    if (_state != State::Owned) {
        return;
    }
    if (const auto& palette = Palette::Instance()) {
        const Tarn::ColorScheme& scheme = palette->GetRarityColors(Descriptor()->Rarity());
        PaintPlate(scheme[0], scheme[0], scheme[3].WithAlpha(0.75f));
    }
}

void CollectionBackpackCard::OnDestroy() {
    // The offers handler captures `this`, so it must be gone before the card is.
    _limitedOffers.Reset();
    InventoryBackpackCard::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(CollectionBackpackCard)
RUNTIME_ENUM_MEMBERS(CollectionBackpackCard::State, NotDefined, Unknown, Locked,
                     LockedInactiveSource, AvailableForPurchase, BundlePart, ADsRotation, Owned,
                     StarterPack)

void RegisterCollectionBackpackCardComponentTypes() {
    Engine::ComponentTypes::Register<CollectionBackpackCard>();
}

}  // namespace Game
