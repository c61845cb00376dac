/*
 * Turns the player's pass level and points into a row of carts and animates them. An item holds
 * only its level, its index and pointers to the config and container, so its completed, current or
 * locked state is worked out afresh on each read. The adapter builds the items, binds them to
 * recycled carts through UpdateHolder and appends more as the track steps on. A cart's sequence
 * carries the cart's address as its id, so a rebind, a new update or the destructor can stop it.
 */
#include "missions/passes/mine_pass_track.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/mathf.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweens.h"
#include "save/mine_pass_container.h"
#include "settings/mine_pass_settings.h"

namespace Game {

int FakeMinePassItemData::TargetPoints() const {
    return _config->GetPointsAmountTarget(_level);
}

int FakeMinePassItemData::CurrentPoints() const {
    // The container's points belong to the current level alone: at level 3 with 10 points, level 2
    // gives its full target, level 3 gives 10 and level 4 gives 0.
    if (IsCompleted()) {
        return TargetPoints();
    }
    return IsLocked() ? 0 : _container->Points();
}

bool FakeMinePassItemData::IsCurrent() const {
    return _level == _container->Level();
}

bool FakeMinePassItemData::IsCompleted() const {
    return _level < _container->Level();
}

bool FakeMinePassItemData::IsLocked() const {
    return _level > _container->Level();
}

MinePassView::~MinePassView() {
    Engine::Tweens::Kill(this);
}

void MinePassView::SetData(const FakeMinePassItemData& model) {
    // The model goes in first, because Reset picks the starting dithering from it.
    _model = std::make_unique<FakeMinePassItemData>(model);
    Reset();
    UpdateView(false, {});
}

void MinePassView::Reset() {
    Engine::Tweens::Kill(this);
    _currentProgress = 0;
    _dithering = IsCurrent() ? 0.0f : 1.0f;
}

void MinePassView::WriteCounter(int points) {
    _lastPointUI = points;
    _counterText = std::to_string(points) + "/" + std::to_string(_model->TargetPoints());
}

void MinePassView::UpdateView(bool isAnimated, std::function<void()> onComplete) {
    if (!_model) {
        return;
    }
    const int target = _model->TargetPoints();
    const int current = _model->CurrentPoints();
    // A zero target counts as full, which also avoids dividing by zero; the locked check below
    // still forces such a level to empty.
    float progress = target == 0 ? 1.0f : static_cast<float>(current) / static_cast<float>(target);
    if (_model->IsLocked()) {
        progress = 0;
    } else if (_model->IsCompleted()) {
        progress = 1;
    }

    // A run still going is stopped before _dithering is read, so the fade choice rests on a
    // settled value.
    Engine::Tweens::Kill(this);
    Engine::Sequence sequence = Engine::Tweens::Sequence();
    // A cart being loaded shows its front side first; a full one fades it away at the end.
    const bool fadeOut = progress >= 1 && Engine::Mathf::Approximately(_dithering, 0);
    // Brings the front side back, for example on a cart bound while locked whose level has since
    // become current.
    const bool fadeIn = progress < 1 && IsCurrent() && Engine::Mathf::Approximately(_dithering, 1);
    auto fade = [this](float to) {
        return Engine::Tweens::To([this] { return _dithering; },
                                  [this](float value) { _dithering = value; }, to, FadeDuration)
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .OnComplete([this] { LoadAnimationCompleted.Raise(); });
    };
    if (fadeIn) {
        sequence.Append(fade(0));
    }
    const int from = _lastPointUI;
    sequence.Append(Engine::Tweens::To([this] { return _currentProgress; },
                                       [this](float value) { _currentProgress = value; }, progress,
                                       FillDuration)
                        .SetTimeMode(Engine::TimeMode::Unscaled));
    if (isAnimated) {
        // Join runs the count alongside the fill, so both take 0.9 s; with the 0.2 s pause and a
        // 0.3 s fade out, a full load lasts 1.4 s.
        sequence.Join(Engine::Tweens::To([from] { return static_cast<float>(from); },
                                         [this](float value) {
                                             WriteCounter(static_cast<int>(std::lround(value)));
                                         },
                                         static_cast<float>(current), FillDuration)
                          .SetTimeMode(Engine::TimeMode::Unscaled));
    }
    sequence.AppendInterval(0.2f);
    if (fadeOut) {
        sequence.Append(fade(1));
    }
    sequence.AppendCallback([this, current] { WriteCounter(current); });
    sequence.SetTimeMode(Engine::TimeMode::Unscaled).SetId(this);
    if (isAnimated) {
        if (onComplete) {
            sequence.OnComplete(std::move(onComplete));
        }
        return;
    }
    WriteCounter(current);
    // Finds the sequence by the id set above and runs it to its end, so fill and dithering settle
    // within this call.
    Engine::Tweens::Complete(this);
}

// The rotation curves are constant, so each scroll step gives the carts the same turn of 0, 90 and
// -12 degrees.
MinePassViewAdapter::MinePassViewAdapter()
    : _scrollingEaseCurve(Engine::AnimationCurve::Linear(0, 0, 1, 1))
    , _xRotationCurve(Engine::AnimationCurve::Constant(0, 1, 0))
    , _yRotationCurve(Engine::AnimationCurve::Constant(0, 1, 90))
    , _zRotationCurve(Engine::AnimationCurve::Constant(0, 1, -12)) {}

void MinePassViewAdapter::Create(const MinePassConfig& config, const MinePassContainer& container) {
    _config = &config;
    _container = &container;
    std::vector<FakeMinePassItemData> items;
    // At level 7 the list runs from 6 to 55; at level 1 it runs from 1 to 50, with no level 0.
    const int first = std::max(container.Level() - 1, 1);
    for (int i = 0; i < InitialItems; ++i) {
        items.emplace_back(first + i, i, config, container);
    }
    ResetItems(std::move(items));
    ReCenter();
}

void MinePassViewAdapter::ReCenter() {
    if (_container == nullptr) {
        return;
    }
    // Searches by level, as the container may have moved on since the list was built; a level past
    // the last item leaves the scroll alone.
    const auto current = std::ranges::find_if(Data(), [this](const FakeMinePassItemData& item) {
        return item.Level() == _container->Level();
    });
    if (current != Data().end()) {
        ScrollTo(static_cast<int>(current - Data().begin()), 0.5f, 0.5f);
    }
}

std::unique_ptr<MinePassViewHolder> MinePassViewAdapter::CreateHolder(int /*itemIndex*/) {
    return std::make_unique<MinePassViewHolder>();
}

void MinePassViewAdapter::UpdateHolder(MinePassViewHolder& holder) {
    holder.PassView().SetData(Data()[holder.ItemIndex()]);
}

// Needs a non-empty list, as the new levels continue from the last one: 50 items ending at level
// 97 gain 98 and 99 at indexes 50 and 51.
void MinePassViewAdapter::AppendLevels(int startIndex) {
    std::vector<FakeMinePassItemData> added;
    for (int i = 0; i < 2; ++i) {
        added.emplace_back(Data().back().Level() + 1 + i, startIndex + i, *_config, *_container);
    }
    InsertItemsAtEnd(std::move(added));
}

void MinePassViewAdapter::ToNextElement() {
    const int middle = MiddleItemIndex();
    if (middle < 0) {
        return;
    }
    const int target = middle + 1;
    // Growing first leaves an item to the right of the target: with 50 items and index 48 in the
    // middle, target 49 is the last one, so two are added.
    if (target >= ItemsCount() - 1) {
        AppendLevels(ItemsCount());
    }
    static_cast<void>(SmoothScrollTo(
        target, ScrollingTime, 0.5f, 0.5f,
        [this](float t) {
            const Engine::Vector3 rotation{_xRotationCurve.Evaluate(t), _yRotationCurve.Evaluate(t),
                                           _zRotationCurve.Evaluate(t)};
            // The holders are fetched anew on each step, as recycling changes which carts are in
            // sight. The cast holds because CreateHolder makes no other type.
            for (Engine::UI::ViewsHolder* holder : VisibleHolders()) {
                static_cast<MinePassViewHolder*>(holder)->PassView().SetCartRotation(rotation);
            }
            return true;
        },
        [this] { OnItemFocused.Raise(); }, false,
        [this](float t) { return _scrollingEaseCurve.Evaluate(t); }));
}

void MinePassViewAdapter::ApplyRubberEffect(float direction) {
    // Both content effects use this id, so starting one stops the other instead of two tweens
    // writing the same position.
    Engine::Tweens::Kill(ContentTweenId());
    const float x = ContentPosition();
    auto move = [this](float to, float duration, Engine::Ease ease) {
        return Engine::Tweens::To([this] { return ContentPosition(); },
                                  [this](float value) { SetContentPosition(value); }, to, duration)
            .SetEase(ease)
            .SetTimeMode(Engine::TimeMode::Unscaled);
    };
    Engine::Tweens::Sequence()
        .Append(move(x + direction * RubberDistance, 0.3f, Engine::Ease::OutSine))
        .Append(move(x, 0.4f, Engine::Ease::OutElastic))
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(ContentTweenId());
}

void MinePassViewAdapter::AnimateListSwing(float value, float duration, Engine::Ease ease,
                                           int loops) {
    Engine::Tweens::Kill(ContentTweenId());
    const float x = ContentPosition();
    // An odd loop count ends on the far side: value 30 with 3 loops goes to x + 30, x, x + 30, and
    // OnComplete then restores x.
    Engine::Tweens::To([this] { return ContentPosition(); },
                       [this](float position) { SetContentPosition(position); }, x + value,
                       duration)
        .SetEase(ease)
        .SetLoops(loops, Engine::LoopType::Yoyo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(ContentTweenId())
        .OnComplete([this, x] { SetContentPosition(x); });
}

// The view sits in a recycled holder, so after a scroll the pointer may show another level; fetch
// it again rather than keep it.
MinePassView* MinePassViewAdapter::GetFocusedView() {
    MinePassViewHolder* holder = GetHolder(MiddleItemIndex());
    return holder != nullptr ? &holder->PassView() : nullptr;
}

}  // namespace Game
