#pragma once

// The mine pass's cart track: one cart per pass level, built around the player's current level
// and grown two levels at a time as the track steps on. Items are plain data; only the carts in
// sight exist as views, rebound (and reset) whenever the track moves, so a cart never keeps
// another level's fill. A cart shows "{0}/{1}" points, fills over 0.9 s and fades its front side
// away once full.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/event.h"

namespace Game {

class MinePassConfig;
class MinePassContainer;

// One level of the track, as the container stands.
class FakeMinePassItemData {
public:
    FakeMinePassItemData(int level, int listIndex, const MinePassConfig& config,
                         const MinePassContainer& container)
        : _level(level)
        , _listIndex(listIndex)
        , _config(&config)
        , _container(&container) {}

    int Level() const { return _level; }

    int ListIndex() const { return _listIndex; }

    int TargetPoints() const;

    // The target below the current level, nothing above it, the container's points at it.
    int CurrentPoints() const;

    bool IsCurrent() const;
    bool IsCompleted() const;
    bool IsLocked() const;

private:
    int _level;
    int _listIndex;
    const MinePassConfig* _config;
    const MinePassContainer* _container;
};

// One cart.
class MinePassView {
public:
    static constexpr float FillDuration = 0.9f;
    static constexpr float FadeDuration = 0.3f;

    // The fill animation ended with the front side's fade.
    Runtime::Event<> LoadAnimationCompleted;

    MinePassView() = default;
    MinePassView(const MinePassView&) = delete;
    MinePassView& operator=(const MinePassView&) = delete;
    ~MinePassView();

    // Binds the cart to `model`, resets it and shows the model at once.
    void SetData(const FakeMinePassItemData& model);

    const FakeMinePassItemData* Model() const { return _model.get(); }

    bool IsCurrent() const { return _model && _model->IsCurrent(); }

    // Animated: the counter counts up, the cart fills and fades, then `onComplete`. Not
    // animated: the final state at once, and `onComplete` is never called.
    void UpdateView(bool isAnimated, std::function<void()> onComplete);

    const std::string& CounterText() const { return _counterText; }

    // The fill from 0 (empty) to 1 (full), and the front side's dithering (0 shown, 1 gone).
    float Progress() const { return _currentProgress; }

    float Dithering() const { return _dithering; }

    int FilledFxPlays() const { return _filledFxPlays; }

    void PlayFilledFx() { ++_filledFxPlays; }

private:
    void Reset();
    void WriteCounter(int points);

    std::unique_ptr<FakeMinePassItemData> _model;
    std::string _counterText;
    float _currentProgress = 0;
    float _dithering = 0;
    int _lastPointUI = 0;
    int _filledFxPlays = 0;
};

// The track's list: its items, the carts in sight around the focused item, the step to the next
// cart and the re-centring on the current level.
class MinePassViewAdapter {
public:
    static constexpr int InitialItems = 50;
    static constexpr float ScrollingTime = 1.3f;
    // The carts in sight: the focused one and one on each side.
    static constexpr int CartsInSight = 3;

    // Raised when a step to the next cart has ended.
    Runtime::Event<> OnItemFocused;

    MinePassViewAdapter() = default;
    MinePassViewAdapter(const MinePassViewAdapter&) = delete;
    MinePassViewAdapter& operator=(const MinePassViewAdapter&) = delete;
    ~MinePassViewAdapter();

    // 50 items from max(L − 1, 1), then re-centred. Both outlive the adapter.
    void Create(const MinePassConfig& config, const MinePassContainer& container);

    const std::vector<FakeMinePassItemData>& Items() const { return _data; }

    // The middle item of the list, or -1 before Create.
    int FocusedIndex() const { return _focused; }

    // Focuses the first item of the current level; nothing without one.
    void ReCenter();

    // Steps to the next item over ScrollingTime (appending two levels first when that is the
    // second-to-last item, or beyond), then raises OnItemFocused. Nothing without a middle item
    // or while a step runs.
    void ToNextElement();

    // The cart of the middle item, or none.
    MinePassView* GetFocusedView();

    // The carts in sight, in list order.
    const std::vector<std::unique_ptr<MinePassView>>& Carts() const { return _carts; }

private:
    void AppendLevels(int startIndex);
    void Focus(int index);

    const MinePassConfig* _config = nullptr;
    const MinePassContainer* _container = nullptr;
    std::vector<FakeMinePassItemData> _data;
    std::vector<std::unique_ptr<MinePassView>> _carts;
    int _focused = -1;
    int _firstInSight = 0;
    bool _scrolling = false;
};

}  // namespace Game
