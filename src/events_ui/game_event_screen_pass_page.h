#pragma once

// The pass page of the main event screen: a ladder of the event pass's levels (see
// GameEventPassLadder), one slot each, with the level's free (track 0) and premium (track 1)
// reward cells. A cell is claimable once its level is reached and, on the premium track, once
// the premium pass is bought; until then it stays locked. A claim goes through the events
// controller, which shows, gives and records it. Levels reached and a premium bought while the
// page shows unlock their cells.

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "events_ui/game_event_pass_ladder.h"
#include "missions/passes/pass_screen_slot_button.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine::UI {
class UIText;
}  // namespace Engine::UI

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class GameEvent;
class GameEventPassProductsSet;
class GameEventsController;

// A reward cell of the event pass: no lock mark; a tap ahead of its level says so with the
// event's alert.
class GameEventScreenPassSlotButton final : public PassScreenSlotButton {
public:
    static constexpr const char* kNotAvailableKey = "event_slot_not_available_key";

    // `lockedAlertKey` is the event's own message for a tap ahead of the level; empty for ours.
    explicit GameEventScreenPassSlotButton(std::string lockedAlertKey)
        : _lockedAlertKey(std::move(lockedAlertKey)) {}

    std::string RewardReceivedAnalyticsEvent() const override { return "event_get_rewards"; }

    std::string ResourceReceivedPlacement() const override { return "event_pass_slot"; }

    std::string NotAvailableKey() const override {
        return _lockedAlertKey.empty() ? kNotAvailableKey : _lockedAlertKey;
    }

    std::string BuyPremKey() const override { return kNotAvailableKey; }

    bool IsLockActive() const override { return false; }

private:
    std::string _lockedAlertKey;
};

class GameEventScreenPassSlot final : public Engine::Behaviour {
public:
    GameEventScreenPassSlot();
    ~GameEventScreenPassSlot() override;

    // `level` counts from 1; a set with fewer products than buttons gives the extra buttons its
    // last product.
    void Initialize(const GameEventPassProductsSet& set, int level, bool isReached,
                    const GameEvent& record, GameEventsController& controller);
    // Once per slot: its cells become claimable where their track is owned.
    void SetAsReached(bool isPremiumPurchased);
    // The premium cells of a reached level: with their flare from `delay`, or at once.
    void UnlockPremiumButtons(float delay, float duration);
    void UnlockPremiumButtonsImmediate();
    // The claim animations of the slot's cells restart together.
    void SyncBounceAnimations();
    void PlayButtonBounceAnimation(int buttonIndex);

    int Level() const { return _level; }

    bool IsReached() const { return _isReached; }

    const std::vector<std::unique_ptr<GameEventScreenPassSlotButton>>& Cells() const {
        return _cells;
    }

    template <class Self = GameEventScreenPassSlot>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_number", &Self::_number), Field("_buttons", &Self::_buttons)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::UIText> _number;
    std::vector<Engine::Ref<Loomwork::UI::LoomButton>> _buttons;
    std::vector<std::unique_ptr<GameEventScreenPassSlotButton>> _cells;
    std::vector<Runtime::ScopedSubscription> _taps;
    int _level = 0;
    bool _isReached = false;
};

// The pass of an event with one premium tier: its slots' track 1 unlocks once it is bought.
class GameEventScreenPassPage final : public GameEventPassLadder<GameEventScreenPassSlot> {
public:
    GameEventScreenPassPage();
    ~GameEventScreenPassPage() override;

    template <class Self = GameEventScreenPassPage>
    static constexpr auto Fields() {
        return GameEventPassLadder::Fields<Self>();
    }

protected:
    void SubscribeTiers(GameEventsController& controller) override;
    void ReachSlot(GameEventScreenPassSlot& slot, const GameEventsController* controller) override;
};

RUNTIME_TYPE_NAME(GameEventScreenPassSlot, "Game.GameEventScreenPassSlot");
RUNTIME_TYPE_NAME(GameEventScreenPassPage, "Game.GameEventScreenPassPage");

// The conversions of the page's and the slot's fields compile once, in their .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenPassSlot);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenPassSlot);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenPassPage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenPassPage);

}  // namespace Game
