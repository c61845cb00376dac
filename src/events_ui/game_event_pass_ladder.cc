/*
 * Builds a pass page's slots once, then moves its fill and scroll position by tweens. The first
 * enable with a controller creates the slots, measures the ladder and places both at the level
 * last seen; a sequence then catches up with the current level. The measured heights feed the
 * fill's height and the scroll target alike. The sequences carry the ladder's address as their id,
 * by which OnDestroy kills them. SetUpPassLevel stands apart from the ladder and makes one level's
 * reward cells for either kind of slot.
 */
#include "events_ui/game_event_pass_ladder.h"

#include <algorithm>
#include <optional>
#include <string>

#include "events/game_event_view_content.h"
#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "events_ui/game_event_screen_mega_pass_page.h"
#include "events_ui/game_event_screen_pass_page.h"
#include "extensions/core/engine_classes_extensions.h"
#include "missions/passes/pass_screen_slot_button.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rect_transform_utility.h"
#include "platform/engine/ui/ui_text.h"
#include "save/game_events_data.h"
#include "settings/game_event_settings.h"
#include "settings/game_events_settings.h"
#include "settings/game_settings.h"
#include "ui/widgets/loom_button.h"

namespace Game {

template <class Slot>
GameEventPassLadder<Slot>::GameEventPassLadder() = default;

template <class Slot>
GameEventPassLadder<Slot>::~GameEventPassLadder() = default;

// A page enabled while there is no controller leaves the flag unset and tries again on its next
// enable; once set up, further enables change nothing.
template <class Slot>
void GameEventPassLadder<Slot>::OnEnable() {
    const auto controller = CurrentGameEventsController();
    if (controller == nullptr || _pageWasInitialized) {
        return;
    }
    _pageWasInitialized = true;
    // Held weakly, so SetReachedUpTo and SelectItem lock it on each call and cope with a
    // controller that is gone.
    _controller = controller;
    SubscribeTiers(*controller);
    // A level gained while the page is open turns its slots reached at once; this handler moves
    // neither the fill nor the scroll.
    _subscriptions.push_back(controller->PassLevelChanged.Subscribe(
        [this](IGameEventsController&, int level) { SetReachedUpTo(level); }));
    CreateSlots(*controller);
}

// Needs the template, the event's record and its pass settings; without one of them the ladder
// stays empty. Missing pass data is allowed and counts as level 0.
template <class Slot>
void GameEventPassLadder<Slot>::CreateSlots(GameEventsController& controller) {
    const GameEventSettings* settings = controller.GetActiveGameEventSettings();
    const std::shared_ptr<GameEvent> record = controller.GetActiveGameEvent();
    const std::shared_ptr<GameEventPassData> data = controller.GetActiveEventPassData();
    if (!_slotTemplate || settings == nullptr || record == nullptr || !settings->PassSettings()) {
        return;
    }
    // The page shows the level the player saw last and catches up with the current one.
    _uiPassLevel = data != nullptr ? controller.GetActiveEventPassLevel(data->UIPassPoints) : 0;
    const int current = controller.GetActiveEventCurrentPassLevel();
    const auto& sets = settings->PassSettings()->_productsSets;
    for (std::size_t index = 0; index < sets.size(); ++index) {
        Engine::Ref<Slot> slot = Tarn::Extensions::EngineClassesExtensions::Instantiate(
            *_slotTemplate, _slotsRoot ? &_slotsRoot->Transform() : nullptr);
        slot->SceneObject()->SetActive(true);
        // Levels count from 1 and the sets from 0, so sets[0] is level 1. With a last seen level
        // of 3, slots 1 to 3 start reached and slot 4 does not.
        const int level = static_cast<int>(index) + 1;
        slot->Initialize(sets[index], level, level <= _uiPassLevel, *record, controller);
        _passSlots.push_back(slot);
    }
    // The ladder's height counts the slots made above, and the fill and the scroll target below
    // are computed from it, so this order must stay.
    MeasureLadder();
    FillProgressImmediate(_uiPassLevel);
    if (_slotsContent) {
        _slotsContent->SetAnchoredPosition(GetCurrentSlotsPosition(_uiPassLevel));
    }
    if (_uiPassLevel < current) {
        AnimateProgress(_uiPassLevel, current);
    }
}

// Computes from the template's preferred height and the group's padding, not from the new slots'
// rectangles, so no layout pass is needed first. Ten slots of 200 with padding 50 above and 30
// below give 50 + 2000 + 30 = 2080.
template <class Slot>
void GameEventPassLadder<Slot>::MeasureLadder() {
    const auto element =
        _slotTemplate->SceneObject()->template GetComponent<Engine::UI::LayoutElement>();
    // A negative preferred height counts as 0, like a missing layout element.
    _slotHeight = element ? std::max(element->PreferredHeight(), 0.0f) : 0;
    const auto group = _slotsRoot ? _slotsRoot->GetComponent<Engine::UI::LayoutGroup>() : nullptr;
    _progressTopOffset = group ? static_cast<float>(group->Padding().top) : 0;
    _progressBottomOffset = group ? static_cast<float>(group->Padding().bottom) : 0;
    _contentHeight = _progressTopOffset + _slotHeight * static_cast<float>(_passSlots.size())
                     + _progressBottomOffset;
}

template <class Slot>
float GameEventPassLadder<Slot>::FillHeight() const {
    return _slotsProgressFill ? _slotsProgressFill->Rect().height : 0;
}

template <class Slot>
float GameEventPassLadder<Slot>::ScrollPosition() const {
    return _slotsContent ? _slotsContent->AnchoredPosition().y : 0;
}

template <class Slot>
float GameEventPassLadder<Slot>::ViewportHeight() const {
    return _slotsViewport ? _slotsViewport->Rect().height : 0;
}

// Subtracting half a slot aims at the level's middle. The fill's own y is added because a fill
// that sits higher needs as much more height to reach the same slot.
template <class Slot>
float GameEventPassLadder<Slot>::GetSlotsProgressOffset(int level) const {
    if (level == 0 || !_slotsProgressFill) {
        return 0;
    }
    return _slotsProgressFill->AnchoredPosition().y + _progressTopOffset
           + (static_cast<float>(level) - 0.5f) * _slotHeight;
}

// Raises the fill from wherever it stands, so a second call would raise it again; CreateSlots
// calls it once.
template <class Slot>
void GameEventPassLadder<Slot>::FillProgressImmediate(int level) {
    _filledPassLevel = level;
    if (!_slotsProgressFill) {
        return;
    }
    // Raised and lengthened by the same amount: its bottom stays at the level's middle.
    _slotsProgressFill->SetAnchoredPosition(_slotsProgressFill->AnchoredPosition()
                                            + Engine::Vector2{0, kSlotsProgressFillOffset});
    // Computed after the move, so the added 500 is part of the height. With slots of 200, top
    // padding 50 and a fill that stood at y 0, level 3 gets 500 + 50 + 2.5 * 200 = 1050.
    _slotsProgressFill->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical,
                                                  GetSlotsProgressOffset(level));
}

// The first call converts the screen's centre into the viewport's local coordinates; later calls
// return the stored point. With no viewport at all the point is zero.
template <class Slot>
Engine::Vector2 GameEventPassLadder<Slot>::GetCurrentSlotsPosition() {
    if (!_slotsViewportRelativeCenter) {
        const Engine::Vector2 centre{static_cast<float>(Engine::Screen::Width()) * 0.5f,
                                     static_cast<float>(Engine::Screen::Height()) * 0.5f};
        std::optional<Engine::Vector2> local;
        if (_slotsViewport) {
            local = Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *_slotsViewport, centre);
        }
        // Without a conversion, the viewport's own middle.
        _slotsViewportRelativeCenter =
            local ? *local
                  : Engine::Vector2{0, _slotsViewport ? _slotsViewport->Rect().Center().y : 0};
    }
    return *_slotsViewportRelativeCenter;
}

// Keeps x and picks y. With slots of 200, padding 50 and 30, ten slots, a viewport of 1000 and its
// centre at y -500, level 5 gives 900 + 50 - 500 = 450. Level 1 gives -350, clamped to 0, and
// level 10 gives 1450, clamped to 2080 - 1000 = 1080.
template <class Slot>
Engine::Vector2 GameEventPassLadder<Slot>::GetCurrentSlotsPosition(int level) {
    const Engine::Vector2 position =
        _slotsContent ? _slotsContent->AnchoredPosition() : Engine::Vector2{};
    const float viewport = ViewportHeight();
    // A ladder that fits its viewport is not scrolled. The test also keeps the upper bound of the
    // clamp below from falling under 0, which std::clamp does not allow.
    if (!(_contentHeight > viewport)) {
        return position;
    }
    const float y = (static_cast<float>(level) - 0.5f) * _slotHeight + _progressTopOffset
                    + GetCurrentSlotsPosition().y;
    return {position.x, std::clamp(y, 0.0f, _contentHeight - viewport)};
}

// Builds the whole run up front as one sequence. From level 2 to 4 it lasts 2 * (1 + 0.4) = 2.8 s.
template <class Slot>
void GameEventPassLadder<Slot>::AnimateProgress(int from, int to) {
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    // At level 0 the raised fill has height 0. Starting it at 500 puts its end at the ladder's
    // top, so the first step isn't spent growing through the stretch above the ladder.
    if (from == 0 && _slotsProgressFill) {
        _slotsProgressFill->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical,
                                                      GetSlotsProgressOffset(0)
                                                          + kSlotsProgressFillOffset);
    }
    for (int level = from + 1; level <= to; ++level) {
        if (_slotsProgressFill) {
            const Engine::Ref<Engine::UI::RectTransform> fill = _slotsProgressFill;
            sequence.Append(Engine::Tweens::To([fill] { return fill->Rect().height; },
                                               [fill](float height) {
                                                   fill->SetSizeWithCurrentAnchors(
                                                       Engine::UI::RectTransform::Axis::Vertical,
                                                       height);
                                               },
                                               GetSlotsProgressOffset(level), kStepSeconds)
                                .SetEase(Engine::Ease::OutSine));
        }
        // Joined rather than appended, so the scroll runs alongside the fill's step.
        if (_slotsContent) {
            sequence.Join(ScrollTween(level));
        }
        // Appended after the step's tweens, so a level turns reached when the fill arrives. Every
        // slot then syncs its bounces, not just the new one.
        sequence.AppendCallback([this, level] {
            SetReachedUpTo(level);
            for (const Engine::Ref<Slot>& slot : _passSlots) {
                slot->SyncBounceAnimations();
            }
            _filledPassLevel = level;
        });
        sequence.AppendInterval(kStepPauseSeconds);
    }
    // Unscaled time keeps the steps running when game time is slowed or stopped.
    sequence.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
}

// Animates y alone and holds x at its value now. The target is fixed when the tween is made, so
// each step of a prepared sequence has its own.
template <class Slot>
Engine::Tween GameEventPassLadder<Slot>::ScrollTween(int level) {
    const Engine::Ref<Engine::UI::RectTransform> content = _slotsContent;
    const Engine::Vector2 target = GetCurrentSlotsPosition(level);
    return Engine::Tweens::To([content] { return content->AnchoredPosition().y; },
                              [content, x = target.x](float y) {
                                  content->SetAnchoredPosition({x, y});
                              },
                              target.y, kStepSeconds);
}

// Compares each slot's own level, so slots already reached are passed to ReachSlot again: a run
// from 2 to 4 reaches slot 1 twice. ReachSlot has to bear that, and a null controller too.
template <class Slot>
void GameEventPassLadder<Slot>::SetReachedUpTo(int level) {
    const auto events = _controller.lock();
    for (const Engine::Ref<Slot>& slot : _passSlots) {
        if (slot->Level() <= level) {
            ReachSlot(*slot, events.get());
        }
    }
}

template <class Slot>
void GameEventPassLadder<Slot>::SelectItem(const std::string& itemId) {
    const auto events = _controller.lock();
    const GameEventSettings* settings = events ? events->GetActiveGameEventSettings() : nullptr;
    // The order of the tests matters: settings is null whenever the controller is gone, so the
    // last test doesn't dereference a null `events`.
    if (itemId.empty() || settings == nullptr || !settings->PassSettings()
        || _uiPassLevel != events->GetActiveEventCurrentPassLevel()) {
        return;
    }
    const auto& sets = settings->PassSettings()->_productsSets;
    // Here `level` is the set's index, one below the level its slot shows.
    for (std::size_t level = 0; level < sets.size(); ++level) {
        const auto& products = sets[level].Products();
        const auto product = std::ranges::find_if(products, [&](const GameEventPassProduct& p) {
            return std::ranges::any_of(
                p.Rewards(), [&](const RewardSettings& reward) { return reward.Id() == itemId; });
        });
        // The product's place in its set serves as the cell's index: a reward of the third set's
        // second product gives 2 and 1.
        if (product != products.end()) {
            SelectItemAnimated(static_cast<int>(level),
                               static_cast<int>(product - products.begin()), _uiPassLevel);
            return;
        }
    }
}

// itemLevel counts from 0 and passLevel from 1. For itemLevel 4 and passLevel 5 the scroll is
// skipped and the cell bounces directly; for passLevel 2 the ladder scrolls to level 5 first.
template <class Slot>
void GameEventPassLadder<Slot>::SelectItemAnimated(int itemLevel, int rewardIndex, int passLevel) {
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    if (itemLevel + 1 != passLevel && _slotsContent) {
        sequence.Append(ScrollTween(itemLevel + 1));
    }
    sequence.AppendCallback([this, itemLevel, rewardIndex] {
        // There can be fewer slots than product sets, as when CreateSlots returned early for want
        // of a template.
        if (itemLevel < static_cast<int>(_passSlots.size())) {
            _passSlots[static_cast<std::size_t>(itemLevel)]->PlayButtonBounceAnimation(rewardIndex);
        }
    });
    sequence.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
}

// The member pointers let a page choose which of its slot's tracks unlocks, while the choice by
// visibility stays here.
template <class Slot>
void GameEventPassLadder<Slot>::UnlockInView(void (Slot::*unlock)(float delay, float duration),
                                             void (Slot::*unlockImmediate)()) {
    const float viewport = ViewportHeight();
    const float scroll = _slotsContent ? _slotsContent->AnchoredPosition().y : 0;
    float delay = 0;
    for (std::size_t index = 0; index < _passSlots.size(); ++index) {
        const float centre =
            scroll - (_progressTopOffset + _slotHeight * (static_cast<float>(index) + 0.5f));
        // `centre` is measured from the viewport's top, negative downwards. With slots of 200, top
        // padding 50, a viewport of 1000 and a scroll of 450, index 1 is at 100 and out, index 2
        // at -100 and in, index 6 at -900 and in, index 7 at -1100 and out. Without a viewport the
        // height is 0 and no slot counts as in view.
        if (centre < 0 && centre + viewport > 0) {
            // Added before use, so the first slot in view waits 0.2 s and the fifth 1 s; slots out
            // of view add nothing.
            delay += kUnlockStepSeconds;
            ((*_passSlots[index]).*unlock)(delay, kUnlockSeconds);
        } else {
            ((*_passSlots[index]).*unlockImmediate)();
        }
    }
}

// The sequence callbacks and the level subscription hold a plain pointer to this ladder, so
// neither may outlive it.
template <class Slot>
void GameEventPassLadder<Slot>::OnDestroy() {
    Engine::Tweens::Kill(this);
    _subscriptions.clear();
}

namespace {

// A track's colours from its pass product's scheme in the events' table; a scheme the table
// lacks leaves the cell in its template's colours. A one-reward cell reads the first four.
std::optional<PassScreenSlotButton::SlotButtonColorScheme>
PassProductColors(const GameEventPassProduct& product) {
    const GameEventPassProductColorSchemeData* colors =
        GameSettings::Get().GameEventsSettings().ViewSettings().PassProductColorDataByScheme(
            product.ColorScheme());
    if (colors == nullptr) {
        return std::nullopt;
    }
    // Value-initialized, so a field not assigned below still has a defined value.
    PassScreenSlotButton::SlotButtonColorScheme scheme{};
    scheme.topColor0 = colors->_outlineColor;
    scheme.topColor1 = colors->_topColor;
    scheme.sideColor0 = colors->_sideColor;
    scheme.glowColor = colors->_glowColor;
    scheme.backgroundOutlineColor = colors->_mainOutLineColor;
    scheme.extraColor0 = colors->_extraColor0;
    return scheme;
}

}  // namespace

template <class Cell>
void SetUpPassLevel(
    PassLevelCells<Cell> parts, const GameEventPassProductsSet& set, int level, bool isReached,
    GameEventsController& controller, std::string_view namePrefix,
    const std::function<bool(std::size_t track)>& owned,
    const std::function<void(Cell& cell, typename Cell::Setup setup,
                             const GameEventPassProduct& product, std::size_t track)>& initialize) {
    if (parts.number) {
        parts.number->SetText(std::to_string(level));
    }
    const std::shared_ptr<GameEventPassData> data = controller.GetActiveEventPassData();
    const auto& products = set.Products();
    const Engine::Ref<GameEventViewContent> looks = controller.ActiveEventViewContent();
    const std::string lockedAlertKey = looks ? looks->PassButtonLockedAlertKey() : std::string();
    // Old cells and taps go first, so setting up a slot again replaces its cells instead of adding
    // to them.
    parts.cells.clear();
    parts.taps.clear();
    // An empty set makes no cells, which also keeps size() - 1 from wrapping around. With two
    // products and three buttons, tracks 0, 1 and 2 read products 0, 1 and 1.
    for (std::size_t track = 0; track < parts.buttons.size() && !products.empty(); ++track) {
        const GameEventPassProduct& product = products[std::min(track, products.size() - 1)];
        auto cell = std::make_unique<Cell>(lockedAlertKey);
        typename Cell::Setup setup;
        setup.index = level;
        // The track, not the product's index, identifies the claim, so buttons that share the last
        // product are still looked up separately.
        setup.rewardIndex = static_cast<int>(track);
        // A tier track stays locked until its tier is bought.
        setup.availableReward = isReached && owned(track);
        setup.isReached = isReached;
        setup.isRewardTaken = data != nullptr && data->IsRewardTaken(level, setup.rewardIndex);
        setup.colorScheme = PassProductColors(product);
        // The cell keeps its own copy of the product and a weak controller, so a claim made after
        // the controller is gone does nothing.
        setup.takeReward = [weak = controller.weak_from_this(), product](auto& claimed) {
            if (const auto events = weak.lock()) {
                (void)events->TryGetActiveEventPassReward(product, claimed.Index(),
                                                          claimed.RewardIndex());
            }
        };
        // Runs before the button is subscribed, so no tap arrives ahead of the cell's
        // initialization.
        initialize(*cell, std::move(setup), product, track);
        // A missing button still leaves a cell in the list, so a cell's index stays equal to its
        // track.
        if (const auto& button = parts.buttons[track]) {
            button->SceneObject()->SetName(std::string(namePrefix) + "_" + std::to_string(level)
                                           + "_" + std::to_string(track));
            // The cell lives on the heap, so this pointer stays valid when its owner moves into
            // the list; the tap must not outlast the cell.
            Cell* tapped = cell.get();
            parts.taps.push_back(button->OnClick.Subscribe([tapped] { tapped->Tap(); }));
        }
        parts.cells.push_back(std::move(cell));
    }
}

// The template bodies are in this source file, so a page with another slot type needs its own
// instantiations here to link.
template class GameEventPassLadder<GameEventScreenPassSlot>;
template class GameEventPassLadder<GameEventScreenMegaPassSlot>;
template void SetUpPassLevel<GameEventScreenPassSlotButton>(
    PassLevelCells<GameEventScreenPassSlotButton>, const GameEventPassProductsSet&, int, bool,
    GameEventsController&, std::string_view, const std::function<bool(std::size_t)>&,
    const std::function<void(GameEventScreenPassSlotButton&, GameEventScreenPassSlotButton::Setup,
                             const GameEventPassProduct&, std::size_t)>&);
template void SetUpPassLevel<GameEventScreenMegaPassSlotButton>(
    PassLevelCells<GameEventScreenMegaPassSlotButton>, const GameEventPassProductsSet&, int, bool,
    GameEventsController&, std::string_view, const std::function<bool(std::size_t)>&,
    const std::function<void(GameEventScreenMegaPassSlotButton&,
                             GameEventScreenMegaPassSlotButton::Setup, const GameEventPassProduct&,
                             std::size_t)>&);

}  // namespace Game
