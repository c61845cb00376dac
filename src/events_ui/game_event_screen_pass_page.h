#pragma once

// The pass page of the main event screen: a ladder of the event pass's levels, one slot each,
// with the level's free (track 0) and premium (track 1) reward cells. A cell is claimable once
// its level is reached and, on the premium track, once the premium pass is bought; until then it
// stays locked. A claim goes through the events controller, which shows, gives and records it.
// Levels reached and a premium bought while the page shows unlock their cells.
//
// A progress fill runs down the ladder to the middle of the level the page shows, the ladder
// scrolled to it. The page shows the level the player saw last; when the pass has gained levels
// since, the fill grows to each in turn (1 s each, then a 0.4 s pause), the ladder scrolling
// along and each level turning reached after its step.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "missions/passes/pass_screen_slot_button.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;
class Tween;

namespace UI {
class RectTransform;
class UIText;
}  // namespace UI
}  // namespace Engine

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

class GameEventScreenPassPage final : public Engine::Behaviour {
public:
    // The fill starts this far above the ladder, so that its rounded top never shows.
    static constexpr float kSlotsProgressFillOffset = 500;
    static constexpr float kStepSeconds = 1;
    static constexpr float kStepPauseSeconds = 0.4f;
    static constexpr float kUnlockStepSeconds = 0.2f;
    static constexpr float kUnlockSeconds = 0.5f;

    GameEventScreenPassPage();
    ~GameEventScreenPassPage() override;

    const std::vector<Engine::Ref<GameEventScreenPassSlot>>& PassSlots() const {
        return _passSlots;
    }

    // The level the page shows (the player's last seen); the fill's last level reached.
    int ShownPassLevel() const { return _uiPassLevel; }

    int FilledPassLevel() const { return _filledPassLevel; }

    // What the player sees of the ladder: the fill's height and how far the ladder is scrolled.
    float FillHeight() const;
    float ScrollPosition() const;

    // Scrolls to the level of the first reward with `itemId` and bounces its cell; ignored while
    // the page still has levels to fill.
    void SelectItem(const std::string& itemId);

    template <class Self = GameEventScreenPassPage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_slotsViewport", &Self::_slotsViewport),
                          Field("_slotsContent", &Self::_slotsContent),
                          Field("_slotsRoot", &Self::_slotsRoot),
                          Field("_slotTemplate", &Self::_slotTemplate),
                          Field("_slotsProgressFill", &Self::_slotsProgressFill)};
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void CreateSlots(GameEventsController& controller);
    void MeasureLadder();
    void OnPremiumPurchased();
    // The fill's height that reaches the middle of `level` (0 for none).
    float GetSlotsProgressOffset(int level) const;
    void FillProgressImmediate(int level);
    // The content's position with `level` at the viewport's centre, clamped to the ladder.
    Engine::Vector2 GetCurrentSlotsPosition(int level);
    Engine::Vector2 GetCurrentSlotsPosition();
    void AnimateProgress(int from, int to);
    // A step's scroll of the ladder to `level` (the content must be set).
    Engine::Tween ScrollTween(int level);
    // The levels up to `level` turn reached, their premium cells claimable once it is bought.
    void SetReachedUpTo(int level);
    void SelectItemAnimated(int itemLevel, int rewardIndex, int passLevel);
    float ViewportHeight() const;

    Engine::Ref<Engine::UI::RectTransform> _slotsViewport;
    Engine::Ref<Engine::UI::RectTransform> _slotsContent;
    Engine::Ref<Engine::SceneObject> _slotsRoot;
    Engine::Ref<GameEventScreenPassSlot> _slotTemplate;
    Engine::Ref<Engine::UI::RectTransform> _slotsProgressFill;
    std::vector<Engine::Ref<GameEventScreenPassSlot>> _passSlots;
    std::weak_ptr<GameEventsController> _controller;
    int _uiPassLevel = 0;
    int _filledPassLevel = 0;
    std::optional<Engine::Vector2> _slotsViewportRelativeCenter;
    float _slotHeight = 0;
    float _progressTopOffset = 0;
    float _progressBottomOffset = 0;
    float _contentHeight = 0;
    bool _pageWasInitialized = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(GameEventScreenPassSlot, "Game.GameEventScreenPassSlot");
RUNTIME_TYPE_NAME(GameEventScreenPassPage, "Game.GameEventScreenPassPage");

// The conversions of the page's and the slot's fields compile once, in their .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenPassSlot);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenPassSlot);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventScreenPassPage);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventScreenPassPage);

}  // namespace Game
