#pragma once

// The ladder shared by the event pass pages: one slot per pass level, top to bottom, and a
// progress fill running down it to the middle of the level the page shows, the ladder scrolled
// to it. The page shows the level the player saw last; when the pass has gained levels since,
// the fill grows to each in turn (1 s each, then a 0.4 s pause), the ladder scrolling along and
// each level turning reached after its step. A tier bought unlocks its cells, those in view one
// after another. The pages differ by their slots and the tiers they sell.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"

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
}  // namespace Loomwork::UI

namespace Game {

class GameEventPassProduct;
class GameEventPassProductsSet;
class GameEventsController;

template <class Slot>
class GameEventPassLadder : public Engine::Behaviour {
public:
    // The fill starts this far above the ladder, so that its rounded top never shows.
    static constexpr float kSlotsProgressFillOffset = 500;
    static constexpr float kStepSeconds = 1;
    static constexpr float kStepPauseSeconds = 0.4f;
    static constexpr float kUnlockStepSeconds = 0.2f;
    static constexpr float kUnlockSeconds = 0.5f;

    GameEventPassLadder();
    ~GameEventPassLadder() override;

    const std::vector<Engine::Ref<Slot>>& PassSlots() const { return _passSlots; }

    // The level the page shows (the player's last seen); the fill's last level reached.
    int ShownPassLevel() const { return _uiPassLevel; }

    int FilledPassLevel() const { return _filledPassLevel; }

    // What the player sees of the ladder: the fill's height and how far the ladder is scrolled.
    float FillHeight() const;
    float ScrollPosition() const;

    // Scrolls to the level of the first reward with `itemId` and bounces its cell; ignored while
    // the page still has levels to fill.
    void SelectItem(const std::string& itemId);

    template <class Self>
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

    // The page's tier purchases: each unlocks its track's cells through UnlockInView.
    virtual void SubscribeTiers(GameEventsController& controller) = 0;
    // `slot` turns reached, its tier cells claimable where their tier is bought.
    virtual void ReachSlot(Slot& slot, const GameEventsController* controller) = 0;

    // The slots in view unlock one after another, 0.2 s apart, the others at once.
    void UnlockInView(void (Slot::*unlock)(float delay, float duration),
                      void (Slot::*unlockImmediate)());

    Engine::Ref<Engine::UI::RectTransform> _slotsViewport;
    Engine::Ref<Engine::UI::RectTransform> _slotsContent;
    Engine::Ref<Engine::SceneObject> _slotsRoot;
    Engine::Ref<Slot> _slotTemplate;
    Engine::Ref<Engine::UI::RectTransform> _slotsProgressFill;
    std::vector<Runtime::ScopedSubscription> _subscriptions;

private:
    void CreateSlots(GameEventsController& controller);
    void MeasureLadder();
    // The fill's height that reaches the middle of `level` (0 for none).
    float GetSlotsProgressOffset(int level) const;
    void FillProgressImmediate(int level);
    // The content's position with `level` at the viewport's centre, clamped to the ladder.
    Engine::Vector2 GetCurrentSlotsPosition(int level);
    Engine::Vector2 GetCurrentSlotsPosition();
    void AnimateProgress(int from, int to);
    // A step's scroll of the ladder to `level` (the content must be set).
    Engine::Tween ScrollTween(int level);
    // The levels up to `level` turn reached.
    void SetReachedUpTo(int level);
    void SelectItemAnimated(int itemLevel, int rewardIndex, int passLevel);
    float ViewportHeight() const;

    std::vector<Engine::Ref<Slot>> _passSlots;
    std::weak_ptr<GameEventsController> _controller;
    int _uiPassLevel = 0;
    int _filledPassLevel = 0;
    std::optional<Engine::Vector2> _slotsViewportRelativeCenter;
    float _slotHeight = 0;
    float _progressTopOffset = 0;
    float _progressBottomOffset = 0;
    float _contentHeight = 0;
    bool _pageWasInitialized = false;
};

// What both pass slots do with their reward cells.
template <class Cell>
void SyncCellBounces(const std::vector<std::unique_ptr<Cell>>& cells) {
    for (const auto& cell : cells) {
        cell->SyncBounceAnimation();
    }
}

template <class Cell>
void PlayCellBounce(const std::vector<std::unique_ptr<Cell>>& cells, int index) {
    if (index >= 0 && index < static_cast<int>(cells.size())) {
        cells[static_cast<std::size_t>(index)]->PlaySingleBounceAnimation();
    }
}

template <class Cell>
void KillCellTweens(const std::vector<std::unique_ptr<Cell>>& cells) {
    for (const auto& cell : cells) {
        cell->KillTweens();
    }
}

// A pass slot's parts that its level's set-up fills.
template <class Cell>
struct PassLevelCells {
    const Engine::Ref<Engine::UI::UIText>& number;
    const std::vector<Engine::Ref<Loomwork::UI::LoomButton>>& buttons;
    std::vector<std::unique_ptr<Cell>>& cells;
    std::vector<Runtime::ScopedSubscription>& taps;
};

// What both pass slots do to set up a level: the level's number, then a cell per button from the
// level's product for its track (a set with fewer products than buttons gives the extra buttons
// its last product), told the looks' locked alert and coloured by the product's scheme from the
// events' table of pass-product colours. Each cell's setup is given its place, whether
// the track is `owned` (its tier bought) and reached, its saved claim and its claim through the
// controller; `initialize` adds the slot's own part and initializes the cell. The buttons are
// named "<namePrefix>_<level>_<track>" and tap their cells.
template <class Cell>
void SetUpPassLevel(
    PassLevelCells<Cell> parts, const GameEventPassProductsSet& set, int level, bool isReached,
    GameEventsController& controller, std::string_view namePrefix,
    const std::function<bool(std::size_t track)>& owned,
    const std::function<void(Cell& cell, typename Cell::Setup setup,
                             const GameEventPassProduct& product, std::size_t track)>& initialize);

class GameEventScreenPassSlot;
class GameEventScreenMegaPassSlot;
class GameEventScreenPassSlotButton;
class GameEventScreenMegaPassSlotButton;
extern template class GameEventPassLadder<GameEventScreenPassSlot>;
extern template class GameEventPassLadder<GameEventScreenMegaPassSlot>;

}  // namespace Game
