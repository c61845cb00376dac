/*
 * Runs the slots of the event pass ladder: it builds a level's reward cells, unlocks them as
 * levels are reached or premium is bought, and plays their bounces. Shared helpers do the cell
 * setup, bounces and tween clean-up, while the slot supplies its cells and the rules of its
 * tracks. The slot's reached flag and the cell's premium flag together decide what unlocks, so the
 * level and the purchase may come in either order.
 */
#include "events_ui/game_event_screen_pass_page.h"

#include <algorithm>
#include <string>
#include <utility>

#include "events/game_events_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "save/game_events_data.h"
#include "settings/game_event_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {
GameEventScreenPassSlot::GameEventScreenPassSlot() = default;

GameEventScreenPassSlot::~GameEventScreenPassSlot() = default;

void GameEventScreenPassSlot::Initialize(const GameEventPassProductsSet& set, int level,
                                         bool isReached, const GameEvent& record,
                                         GameEventsController& controller) {
    _level = level;
    _isReached = isReached;
    // The first callback tells whether a track is owned: track 1 follows the record's premium
    // flag, any other track counts as owned. The second completes a cell's setup with its reward
    // and track.
    SetUpPassLevel<GameEventScreenPassSlotButton>(
        {_number, _buttons, _cells, _taps}, set, level, isReached, controller, "PassSlot",
        [&record](std::size_t track) { return track != 1 || record.IsPremiumPurchased; },
        [](GameEventScreenPassSlotButton& cell, PassScreenSlotButton::Setup setup,
           const GameEventPassProduct& product, std::size_t track) {
            // Just the product's first reward goes into the cell, by pointer; a product without
            // rewards gives null.
            setup.reward = product.Rewards().empty() ? nullptr : &product.Rewards().front();
            setup.isPremium = track == 1;
            cell.Initialize(std::move(setup));
        });
}

void GameEventScreenPassSlot::SetAsReached(bool isPremiumPurchased) {
    if (_isReached) {
        return;
    }
    // Set even when premium is not owned: the premium cells stay locked for now, and a later
    // purchase unlocks them because it checks this flag.
    _isReached = true;
    for (const auto& cell : _cells) {
        cell->SetIsReached(true);
        if (!cell->IsPremium() || isPremiumPurchased) {
            cell->UnlockImmediate();
        }
    }
}

void GameEventScreenPassSlot::UnlockPremiumButtons(float delay, float duration) {
    for (const auto& cell : _cells) {
        // Premium cells of a level not yet reached are passed over here; SetAsReached unlocks them
        // later if premium is owned by then.
        if (cell->IsPremium() && _isReached) {
            cell->Unlock(delay, duration);
        }
    }
}

void GameEventScreenPassSlot::UnlockPremiumButtonsImmediate() {
    for (const auto& cell : _cells) {
        if (cell->IsPremium() && _isReached) {
            cell->UnlockImmediate();
        }
    }
}

void GameEventScreenPassSlot::SyncBounceAnimations() {
    SyncCellBounces(_cells);
}

void GameEventScreenPassSlot::PlayButtonBounceAnimation(int buttonIndex) {
    PlayCellBounce(_cells, buttonIndex);
}

void GameEventScreenPassSlot::OnDestroy() {
    // Taps are dropped before the tweens are killed, so no tap can reach the cells of a slot being
    // destroyed.
    _taps.clear();
    KillCellTweens(_cells);
}

GameEventScreenPassPage::GameEventScreenPassPage() = default;

GameEventScreenPassPage::~GameEventScreenPassPage() = default;

void GameEventScreenPassPage::SubscribeTiers(GameEventsController& controller) {
    // The ladder is given both ways to unlock, animated and immediate, to apply to its slots.
    _subscriptions.push_back(controller.PremiumPurchased.Subscribe([this] {
        UnlockInView(&GameEventScreenPassSlot::UnlockPremiumButtons,
                     &GameEventScreenPassSlot::UnlockPremiumButtonsImmediate);
    }));
}

void GameEventScreenPassPage::ReachSlot(GameEventScreenPassSlot& slot,
                                        const GameEventsController* controller) {
    // A missing controller counts as premium not bought, so just the free cells unlock.
    slot.SetAsReached(controller != nullptr && controller->IsActiveEventPremiumPurchased());
}

RUNTIME_RECORD_CONVERSIONS(GameEventScreenPassSlot)
ENGINE_COMPONENT_TYPE(GameEventScreenPassSlot)
RUNTIME_RECORD_CONVERSIONS(GameEventScreenPassPage)
ENGINE_COMPONENT_TYPE(GameEventScreenPassPage)

}  // namespace Game
