/*
 * Builds the three-track reward ladder's level slots and keeps their cells' lock state in step
 * with level progress and tier purchases. A slot's Initialize has the shared ladder helper create
 * its cells; each cell is given its filtered rewards, then makes one drawing item per placed
 * reward. After that, state reaches the cells by two routes: the page calls SetAsReached when a
 * level is gained, and the controller's purchase events run the unlock methods of one track. Both
 * routes depend on the slot's reached flag, so a cell opens only once its level is reached and its
 * tier is owned, whichever comes first.
 */
#include "events_ui/game_event_screen_mega_pass_page.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "events/game_events_controller.h"
#include "events_ui/game_event_screen_pass_page.h"
#include "missions/passes/pass_screen_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "resources/resource_type.h"
#include "save/current_save.h"
#include "save/game_events_data.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/game_event_settings.h"
#include "settings/game_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

// Track numbers are compared with a cell's RewardIndex and with the index the ladder helper passes
// to the setup callbacks. A track that is neither of these two counts as free and needs no
// purchase.
constexpr int kMegaPremiumTrack = 1;
constexpr int kSuperPremiumTrack = 2;

}  // namespace

// Decides once which icon, amount, outlines and marks the item shows; the getters only report the
// result. The visual flags are reset or recomputed here, so nothing shown for an earlier reward
// stays behind.
void GameEventScreenMegaPassRewardItem::Initialize(const RewardSettings& product,
                                                   bool displaySpecialIcon,
                                                   std::shared_ptr<PassRewardView> view) {
    _product = product;
    const RewardType kind = product.RewardType();
    _settingsIcon =
        kind == RewardType::Resource && product.ResourceType() == ResourceType::KtulhuCoin
            ? GameSettings::Get().GetResourceIcon(ResourceType::KtulhuCoin)
            : nullptr;
    _showsViewIcon = false;
    _amountShown.reset();
    _view = std::move(view);
    // Any earlier subscription is dropped before a new one may be made, so the item never follows
    // two views.
    _viewChanged = {};
    // Three cases: an available view shows its icon at once, an unavailable one is followed until
    // it becomes available, and with no view the flag stays false.
    if (_view != nullptr && _view->IsAvailable()) {
        _showsViewIcon = true;
    } else if (_view != nullptr) {
        // The callback captures this item, which is why the item cannot be copied and why the cell
        // holds it through a unique_ptr: its address stays the same when the vector grows.
        _viewChanged = _view->StateChanged.Subscribe([this] {
            if (_view->IsAvailable()) {
                _showsViewIcon = true;
                // One change to available is enough, so the item stops listening. Keep this as the
                // last step, since it gives up the subscription whose callback is running.
                _viewChanged = {};
            }
        });
    }
    // An outfit or chest gets both outlines, an item only the base one, and other kinds get none.
    _baseOutline =
        kind == RewardType::Outfit || kind == RewardType::Item || kind == RewardType::Chest;
    _secondOutline = kind == RewardType::Outfit || kind == RewardType::Chest;
    _buildingSkinIcon = false;
    _blueprintIcon = false;
    _outfitOwner.reset();
    switch (kind) {
    case RewardType::Resource:
        _lootType = LootType::Resource;
        // Only resources show an amount; for the other kinds it stays empty from the reset above.
        _amountShown = product.Amount();
        break;
    case RewardType::Bag:
        _lootType = LootType::Backpack;
        // Without a current save area there is nowhere to record the backpack as seen, and the
        // item is still drawn.
        if (const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>()) {
            backpacks->MarkBackpackSeen(product.Id(), true);
        }
        break;
    case RewardType::Outfit:
        _lootType = LootType::WardrobeItem;
        _outfitOwner = PassScreenServices::Current().OutfitOwnerType(product.Id());
        break;
    case RewardType::BuildingSkin:
        _lootType = LootType::BuildingSkin;
        // The placement's special-icon flag has an effect only for building skins and blueprints;
        // other kinds ignore it.
        _buildingSkinIcon = displaySpecialIcon;
        break;
    case RewardType::Blueprint:
        _lootType = LootType::Blueprint;
        _blueprintIcon = displaySpecialIcon;
        break;
    default:
        break;
    }
}

// The alert key given at construction wins; the shared pass key is used when none was given.
std::string GameEventScreenMegaPassSlotButton::NotAvailableKey() const {
    return _lockedAlertKey.empty() ? GameEventScreenPassSlotButton::kNotAvailableKey
                                   : _lockedAlertKey;
}

// Always the shared key, even when the cell was built with its own locked alert key.
std::string GameEventScreenMegaPassSlotButton::BuyPremKey() const {
    return GameEventScreenPassSlotButton::kNotAvailableKey;
}

// Rebuilds the list from scratch, so a repeated call does not double the items. Each placement's
// productIndex is used unchecked as a position in Products(), so both must come from the same
// Initialize call.
void GameEventScreenMegaPassSlotButton::CreateItems() {
    PassScreenServices& services = PassScreenServices::Current();
    _items.clear();
    for (const MegaPassRewardItem& placed : RewardItems()) {
        const RewardSettings& product = Products()[static_cast<std::size_t>(placed.productIndex)];
        auto item = std::make_unique<GameEventScreenMegaPassRewardItem>();
        item->Initialize(product, placed.displaySpecialIcon, services.GetRewardView(product));
        _items.push_back(std::move(item));
    }
}

GameEventScreenMegaPassSlot::GameEventScreenMegaPassSlot() = default;

GameEventScreenMegaPassSlot::~GameEventScreenMegaPassSlot() = default;

// Hands the slot's own containers to the shared helper, which works through two callbacks: the
// first answers whether a track is owned, the second finishes each cell.
void GameEventScreenMegaPassSlot::Initialize(const GameEventPassProductsSet& set, int level,
                                             bool isReached, const GameEvent& record,
                                             GameEventsController& controller) {
    _level = level;
    _isReached = isReached;
    SetUpPassLevel<GameEventScreenMegaPassSlotButton>(
        {_number, _buttons, _cells, _taps}, set, level, isReached, controller, "MegaPassSlot",
        [&record](std::size_t track) {
            // Ownership is read from the event's record while the slot is set up; purchases made
            // later arrive through the unlock methods. For example, with only the mega tier
            // bought, tracks 0 and 1 give true and track 2 gives false.
            return track == kMegaPremiumTrack    ? record.IsMegaPremiumPurchased
                   : track == kSuperPremiumTrack ? record.IsSuperPremiumPurchased
                                                 : true;
        },
        [](GameEventScreenMegaPassSlotButton& cell, MegaPassScreenSlotButton::Setup setup,
           const GameEventPassProduct& product, std::size_t track) {
            std::vector<RewardSettings> rewards;
            // Empty rewards are left out before the cell lays itself out, so product indices count
            // only real ones: from a resource, a None and a chest, the chest ends up at index 1.
            std::ranges::copy_if(product.Rewards(), std::back_inserter(rewards),
                                 [](const RewardSettings& reward) {
                                     return reward.RewardType() != RewardType::None;
                                 });
            // This points at the local list, which lives only until the callback returns, so both
            // calls on the cell below are made within it.
            setup.products = &rewards;
            setup.isPremium = track == kMegaPremiumTrack;
            setup.isSuperPremium = track == kSuperPremiumTrack;
            cell.Initialize(std::move(setup));
            cell.CreateItems();
        });
}

// Does nothing on a slot that is already reached, including one set up that way, so its cells are
// not unlocked again. Otherwise each cell is marked reached, and those of an owned tier open
// without animation. With only the super tier bought, tracks 0 and 2 open and track 1 waits for
// its purchase.
void GameEventScreenMegaPassSlot::SetAsReached(bool isMegaPremiumPurchased,
                                               bool isSuperPremiumPurchased) {
    if (_isReached) {
        return;
    }
    _isReached = true;
    for (const auto& cell : _cells) {
        cell->SetIsReached(true);
        const bool owned = cell->IsPremium()        ? isMegaPremiumPurchased
                           : cell->IsSuperPremium() ? isSuperPremiumPurchased
                                                    : true;
        if (owned) {
            cell->UnlockImmediate();
        }
    }
}

// Before the level is reached this does nothing. The purchase is not lost: SetAsReached receives
// the ownership flags later and opens the cell then.
void GameEventScreenMegaPassSlot::UnlockTrack(int track, float delay, float duration) {
    for (const auto& cell : _cells) {
        if (cell->RewardIndex() == track && _isReached) {
            cell->Unlock(delay, duration);
        }
    }
}

void GameEventScreenMegaPassSlot::UnlockTrackImmediate(int track) {
    for (const auto& cell : _cells) {
        if (cell->RewardIndex() == track && _isReached) {
            cell->UnlockImmediate();
        }
    }
}

void GameEventScreenMegaPassSlot::UnlockPremiumButtons(float delay, float duration) {
    UnlockTrack(kMegaPremiumTrack, delay, duration);
}

void GameEventScreenMegaPassSlot::UnlockPremiumButtonsImmediate() {
    UnlockTrackImmediate(kMegaPremiumTrack);
}

void GameEventScreenMegaPassSlot::UnlockSuperPremiumButtons(float delay, float duration) {
    UnlockTrack(kSuperPremiumTrack, delay, duration);
}

void GameEventScreenMegaPassSlot::UnlockSuperPremiumButtonsImmediate() {
    UnlockTrackImmediate(kSuperPremiumTrack);
}

void GameEventScreenMegaPassSlot::SyncBounceAnimations() {
    SyncCellBounces(_cells);
}

void GameEventScreenMegaPassSlot::PlayButtonBounceAnimation(int buttonIndex) {
    PlayCellBounce(_cells, buttonIndex);
}

// Tap subscriptions go first, then the tweens still running on the cells are stopped, so neither
// acts on a slot being destroyed.
void GameEventScreenMegaPassSlot::OnDestroy() {
    _taps.clear();
    KillCellTweens(_cells);
}

GameEventScreenMegaPassPage::GameEventScreenMegaPassPage() = default;

GameEventScreenMegaPassPage::~GameEventScreenMegaPassPage() = default;

// Each purchase event hands UnlockInView a pair of slot methods, one animated and one immediate,
// so both must act on the same track. The callbacks capture the page, and their subscriptions are
// kept in _subscriptions.
void GameEventScreenMegaPassPage::SubscribeTiers(GameEventsController& controller) {
    _subscriptions.push_back(controller.MegaPremiumPurchased.Subscribe([this](auto&) {
        UnlockInView(&GameEventScreenMegaPassSlot::UnlockPremiumButtons,
                     &GameEventScreenMegaPassSlot::UnlockPremiumButtonsImmediate);
    }));
    _subscriptions.push_back(controller.SuperPremiumPurchased.Subscribe([this](auto&) {
        UnlockInView(&GameEventScreenMegaPassSlot::UnlockSuperPremiumButtons,
                     &GameEventScreenMegaPassSlot::UnlockSuperPremiumButtonsImmediate);
    }));
}

// With no controller both tiers count as not bought, so only the free cell opens.
void GameEventScreenMegaPassPage::ReachSlot(GameEventScreenMegaPassSlot& slot,
                                            const GameEventsController* controller) {
    slot.SetAsReached(controller != nullptr && controller->IsActiveEventMegaPremiumPurchased(),
                      controller != nullptr && controller->IsActiveEventSuperPremiumPurchased());
}

// The field conversions and component types that the header declares as defined elsewhere are
// generated here.
RUNTIME_RECORD_CONVERSIONS(GameEventScreenMegaPassSlot)
ENGINE_COMPONENT_TYPE(GameEventScreenMegaPassSlot)
RUNTIME_RECORD_CONVERSIONS(GameEventScreenMegaPassPage)
ENGINE_COMPONENT_TYPE(GameEventScreenMegaPassPage)

}  // namespace Game
