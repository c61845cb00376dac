#pragma once

// The mine pass's cart track: one cart per pass level, built around the player's current level
// and grown two levels at a time as the track steps on. Items are plain data on a recycling
// list: only the carts in sight exist as views, and a cart is reset whenever it is bound to an
// item, so a recycled cart never keeps another level's fill. A cart shows "{0}/{1}" points, fills
// over 0.9 s and fades its front side away once full.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation_curve.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/ui/recycling_list.h"
#include "platform/engine/vector3.h"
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

    // The cart's turn (Euler angles in degrees) while the list scrolls.
    void SetCartRotation(const Engine::Vector3& rotation) { _cartRotation = rotation; }

    const Engine::Vector3& CartRotation() const { return _cartRotation; }

private:
    void Reset();
    void WriteCounter(int points);

    std::unique_ptr<FakeMinePassItemData> _model;
    std::string _counterText;
    float _currentProgress = 0;
    float _dithering = 0;
    int _lastPointUI = 0;
    int _filledFxPlays = 0;
    Engine::Vector3 _cartRotation;
};

// The views of one item of the track: its cart.
class MinePassViewHolder final : public Engine::UI::ViewsHolder {
public:
    MinePassView& PassView() { return _passView; }

    const MinePassView& PassView() const { return _passView; }

private:
    MinePassView _passView;
};

// The track's list on the recycling list: its items, the carts of the items in sight, the
// re-centring on the current level, the step to the next cart with the carts turned while the
// list scrolls, and the content's rubber and swing effects. The layout (viewport and cart
// sizes) comes with the page's views.
class MinePassViewAdapter final
    : public Engine::UI::RecyclingList<FakeMinePassItemData, MinePassViewHolder> {
public:
    static constexpr int InitialItems = 50;
    static constexpr float ScrollingTime = 1.3f;
    // How far a swipe pulls the content before it springs back.
    static constexpr float RubberDistance = 50;

    // Raised when a step to the next cart has ended.
    Runtime::Event<> OnItemFocused;

    MinePassViewAdapter();

    // 50 items from max(L − 1, 1), then re-centred. Both outlive the adapter.
    void Create(const MinePassConfig& config, const MinePassContainer& container);

    // Puts the first item of the current level in the middle; nothing without one.
    void ReCenter();

    // Scrolls the item after the middle one to the middle over ScrollingTime (appending two
    // levels first when that is the second-to-last item, or beyond), turning the carts in
    // sight by the rotation curves on every step, then raises OnItemFocused. Nothing without a
    // middle item or while a scroll runs.
    void ToNextElement();

    // Pulls the content RubberDistance towards `direction` (1 or -1) and springs it back.
    void ApplyRubberEffect(float direction);

    // Swings the content by `value` and back `loops` times, then puts it back where it was.
    void AnimateListSwing(float value, float duration, Engine::Ease ease, int loops);

    // The cart of the middle item, or none.
    MinePassView* GetFocusedView();

private:
    std::unique_ptr<MinePassViewHolder> CreateHolder(int itemIndex) override;
    void UpdateHolder(MinePassViewHolder& holder) override;

    void AppendLevels(int startIndex);

    const MinePassConfig* _config = nullptr;
    const MinePassContainer* _container = nullptr;
    Engine::AnimationCurve _scrollingEaseCurve;
    Engine::AnimationCurve _xRotationCurve;
    Engine::AnimationCurve _yRotationCurve;
    Engine::AnimationCurve _zRotationCurve;
};

}  // namespace Game
