/*
 * Fills a grid with one card per backpack in the settings and decides what a press on a card does.
 * A press either equips an owned backpack at once or opens a child screen chosen by the card's
 * state. One lock, taken before the child opens and released when it reports back, blocks further
 * presses and closing in between. A purchase refreshes its card and equips the backpack. Two flags
 * gather what changed along the way and go out as the screen's result on closing.
 */
#include "hero_screens/backpacks/backpacks_collection_screen.h"

#include <optional>
#include <utility>

#include "buildings/building_screens.h"
#include "extensions/core/engine_classes_extensions.h"
#include "game/play/session_offer_services.h"
#include "hero_screens/backpacks/backpack_info_screen.h"
#include "hero_screens/backpacks/backpack_screen.h"
#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "hero_screens/backpacks/buy_backpack_screen.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "player/equipment/character_backpack_offer.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/backpack_settings.h"
#include "settings/game_settings.h"
#include "ui/screens/back_button_handler.h"

namespace Game {

namespace {

using State = CollectionBackpackCard::State;

}  // namespace

void BackpacksCollectionScreen::SetViews(Views views) {
    _closeButton = std::move(views.closeButton);
    _backpackCardTemplate = std::move(views.backpackCardTemplate);
    _gridRoot = std::move(views.gridRoot);
}

void BackpacksCollectionScreen::Awake() {
    if (_closeButton) {
        _closeClick = _closeButton->OnClick.Subscribe([this] { Close(); });
    }
}

void BackpacksCollectionScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    // Read once before the loop; the card whose id matches starts out equipped and is remembered,
    // so that a later change can clear its mark.
    const std::string worn = save ? save->GetActivePlayerBackpack() : std::string();
    if (_backpackCardTemplate) {
        // Bound by reference because the card is given the descriptor's address below; a loop copy
        // would be gone after its own pass.
        for (const GameSettings::BackpackDescriptor& backpack :
             GameSettings::Get().Backpacks().Descriptors()) {
            Engine::Ref<CollectionBackpackCard> card =
                Tarn::Extensions::EngineClassesExtensions::Instantiate(
                    *_backpackCardTemplate, _gridRoot ? &_gridRoot->Transform() : nullptr);
            // The sack's card becomes "BackpackCard_sack", which tells the copies of the template
            // apart in the scene.
            card->SceneObject()->SetName("BackpackCard_" + backpack.Id());
            card->SceneObject()->SetActive(true);
            card->Initialize(&backpack);
            card->SetEquipped(backpack.Id() == worn);
            if (backpack.Id() == worn) {
                _equippedCard = card;
            }
            // The event passes the base card type. The cast holds because the subscription is made
            // on a collection card.
            _presses.push_back(card->Pressed.Subscribe([this](BackpackCard& pressed) {
                OnBackpackCardPressed(static_cast<CollectionBackpackCard&>(pressed));
            }));
            // Moved last, as the local reference is not to be used after this.
            _cards.push_back(std::move(card));
        }
    }
    UIScreen::OnLoaded(parameters);
}

// The emptiness check comes first because the id is dereferenced right after it. The new mark is
// cleared even when no child opens, since the press itself counts as having looked at the
// backpack.
void BackpacksCollectionScreen::OnBackpackCardPressed(CollectionBackpackCard& card) {
    if (_lockChildPopupOpening || _closed || card.IsEmpty()) {
        return;
    }
    // The id is copied and the card looked up before the child opens, so the steps after it don't
    // depend on the card reference passed in.
    const std::string id = *card.ID();
    const Engine::Ref<CollectionBackpackCard> pressed = FindCard(id);
    // Locked before the child opens: a child that closes at once releases it again.
    _lockChildPopupOpening = true;
    if (!OpenChild(card)) {
        _lockChildPopupOpening = false;
    }
    if (const auto save = CurrentSaveArea<PetsAndBackpacksArea>()) {
        save->ClearNewInCollectionBackpackMark(id);
    }
    if (pressed) {
        pressed->HideNewBadge();
    }
}

// Returns true when a child was opened whose closing callback will release the lock, and false
// when nothing opened and the caller must release it. A new state has to keep to this: true
// without a callback would leave the screen locked, with no way to close it.
bool BackpacksCollectionScreen::OpenChild(CollectionBackpackCard& card) {
    const GameSettings::BackpackDescriptor& backpack = *card.Descriptor();
    switch (card.CurrentState()) {
    case State::Locked:
        if (!card.LockSource()) {
            return false;
        }
        BackpackInfoScreen::Show(BackpackInfoScreen::Input(backpack, card.LockSource()),
                                 ClosedFor(backpack.Id()));
        return true;
    case State::LockedInactiveSource:
        // The reward source takes precedence; the bundle text is used only for a card without one.
        // With neither, the press opens nothing.
        if (card.LockSource()) {
            BackpackInfoScreen::Show(BackpackInfoScreen::Input(backpack, card.LockSource()),
                                     ClosedFor(backpack.Id()));
            return true;
        }
        if (card.ConnectedBundle()) {
            BackpackInfoScreen::Show(
                BackpackInfoScreen::Input(backpack, std::string(BackpackInfoScreen::BundleKey)),
                ClosedFor(backpack.Id()));
            return true;
        }
        return false;
    case State::BundlePart:
        if (!card.ConnectedBundle()) {
            return false;
        }
        SessionOfferServices::Current().ShowStoreBundleScreen(
            *card.ConnectedBundle(), BundleSource, ActionInitiator::User,
            [closed = ClosedFor(backpack.Id())](int bought) {
                // Just a count of exactly 1 is a purchase, so 0 leaves the card as it was.
                closed(bought == 1 ? PurchaseScreenResult::Purchased : PurchaseScreenResult::None);
            });
        return true;
    case State::ADsRotation: {
        const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
        const std::optional<std::string>& current =
            save ? save->CurrentAdsOfferBackpack() : std::nullopt;
        // Only the backpack whose turn it is gets the video offer. If the current offer is "sack",
        // its card opens that offer and another card in rotation opens the purchase screen.
        if (current && *current == backpack.Id()) {
            OpenOffer(backpack.Id());
        } else {
            OpenPurchase(backpack);
        }
        return true;
    }
    case State::AvailableForPurchase:
        OpenPurchase(backpack);
        return true;
    case State::Owned:
        // Pressing the backpack already worn does nothing, so it isn't counted as a manual change.
        if (_equippedCard != Engine::Ref<CollectionBackpackCard>::From(&card)) {
            EquipSelected(card, false);
        }
        // Equipping opens no child, so the lock is released at once.
        return false;
    case State::StarterPack:
        OpenStarterPack(backpack.Id());
        return true;
    case State::Unknown:
    case State::NotDefined:
        return false;
    }
    return false;
}

// The places come from the step for the number of capacity ads already counted in the save, or
// step 0 without a save.
void BackpacksCollectionScreen::OpenOffer(const std::string& id) {
    const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    const int places = GameSettings::Get().Backpacks().GetExtendedCapacityStep(
        save ? save->PlayerBackpackCapacityBonusAdsCount() : 0);
    auto closed = ClosedFor(id);
    BackpackScreen::Show(BackpackScreen::Input{.ID = id, .Places = places},
                         [closed](const PurchaseScreenResult& result) {
                             // The offer is consumed before the result is passed on, so the card
                             // is refreshed and equipped only afterwards. Without a stand in the
                             // scene the static call consumes the offer instead.
                             if (result == PurchaseScreenResult::Purchased) {
                                 // The stand in the world puts up its next backpack too.
                                 if (const Engine::Ref<CharacterBackpackOffer> stand =
                                         Engine::FindAnyObjectByType<CharacterBackpackOffer>()) {
                                     stand->ConsumeOffer();
                                 } else {
                                     CharacterBackpackOffer::ConsumeCurrentOffer();
                                 }
                             }
                             closed(result);
                         });
}

void BackpacksCollectionScreen::OpenPurchase(const GameSettings::BackpackDescriptor& backpack) {
    BuyBackpackScreen::Show(BuyBackpackScreen::Input{backpack}, ClosedFor(backpack.Id()));
}

void BackpacksCollectionScreen::OpenStarterPack(const std::string& id) {
    EquipmentServices::Current().ShowStarterPackScreen(
        StarterPackSource, [closed = ClosedFor(id)](bool bought) {
            closed(bought ? PurchaseScreenResult::Purchased : PurchaseScreenResult::None);
        });
}

// Builds the callback handed to each child. It keeps its own copy of the id and does nothing if
// the collection screen no longer exists when the child closes.
std::function<void(const PurchaseScreenResult&)>
BackpacksCollectionScreen::ClosedFor(const std::string& id) {
    return [self = Engine::Ref<BackpacksCollectionScreen>::From(this),
            id](const PurchaseScreenResult& result) {
        if (self) {
            self->OnBackpackScreenClosed(id, result);
        }
    };
}

void BackpacksCollectionScreen::OnBackpackScreenClosed(const std::string& id,
                                                       PurchaseScreenResult result) {
    // Released before the card lookup, so that a card that can't be found doesn't leave the screen
    // locked.
    _lockChildPopupOpening = false;
    const Engine::Ref<CollectionBackpackCard> card = FindCard(id);
    if (!card) {
        return;
    }
    if (result == PurchaseScreenResult::SearchRequested) {
        if (const std::shared_ptr<IRewardSource> source = card->LockSource()) {
            // The source may answer later, so the callback checks the screen and looks the card up
            // again. A source that did not open changes nothing.
            source->TryOpenSource(
                id, [self = Engine::Ref<BackpacksCollectionScreen>::From(this), id](bool opened) {
                    if (!opened || !self) {
                        return;
                    }
                    if (const Engine::Ref<CollectionBackpackCard> found = self->FindCard(id)) {
                        self->SyncStates(*found);
                    }
                });
        }
    } else if (result == PurchaseScreenResult::Purchased) {
        // Refreshed first, then equipped as an automatic change, which leaves the manual flag as
        // it was.
        SyncStates(*card);
        EquipSelected(*card, true);
    }
}

// Skips empty references and cards without an id; returns an empty reference when none matches,
// which callers check for.
Engine::Ref<CollectionBackpackCard>
BackpacksCollectionScreen::FindCard(const std::string& id) const {
    for (const Engine::Ref<CollectionBackpackCard>& card : _cards) {
        if (card && card->ID() && *card->ID() == id) {
            return card;
        }
    }
    return {};
}

// The flag is never lowered again, so one change is enough for the closing result to ask for an
// update.
void BackpacksCollectionScreen::SyncStates(CollectionBackpackCard& card) {
    _shouldUpdateBackpacks = true;
    card.RefreshView();
}

void BackpacksCollectionScreen::EquipSelected(CollectionBackpackCard& card, bool automatic) {
    if (const auto save = CurrentSaveArea<PetsAndBackpacksArea>()) {
        save->SetActivePlayerBackpack(*card.ID());
    }
    if (!automatic) {
        _wasBackpackChangeManual = true;
    }
    // The old mark is cleared before the new one is set. When both are the same card, the reverse
    // order would leave the worn backpack unmarked.
    if (_equippedCard) {
        _equippedCard->SetEquipped(false);
    }
    card.SetEquipped(true);
    _equippedCard = FindCard(*card.ID());
}

// Marks itself closed before calling the base, so a second call returns early and the result goes
// out once. Buying a backpack that is then equipped gives {true, false}; only picking an owned one
// by hand gives {false, true}.
void BackpacksCollectionScreen::Close() {
    if (_lockChildPopupOpening || _closed || State() != Loomwork::UI::ScreenState::Active) {
        return;
    }
    _closed = true;
    UIScreen::Close(Result{.ShouldUpdateBackpacks = _shouldUpdateBackpacks,
                           .WasBackpackChangeManual = _wasBackpackChangeManual});
}

// While a child is open or the screen is already closing, the press is swallowed here instead of
// closing the collection.
void BackpacksCollectionScreen::OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) {
    if (_lockChildPopupOpening || _closed) {
        Loomwork::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    Close();
}

// The press and close handlers capture this screen directly, so they are unsubscribed before the
// base tears it down.
void BackpacksCollectionScreen::OnDestroy() {
    _presses.clear();
    _closeClick.Reset();
    UIScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(BackpacksCollectionScreen)

void RegisterBackpacksCollectionScreenComponentTypes() {
    Engine::ComponentTypes::Register<BackpacksCollectionScreen>();
}

}  // namespace Game
