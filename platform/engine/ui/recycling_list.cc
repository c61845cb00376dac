/*
 * Turns the content position into the range of items that overlap the viewport and keeps one bound
 * holder for each. Changes of position, layout or count all end in Refresh, which moves holders
 * between _visible, sorted by item index, and _recycled, a stack of spares. A smooth scroll tweens
 * _scrollProgress and passes each step to SetContentPosition, so it takes the same path as a
 * direct jump.
 */
#include "platform/engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/tween/tweens.h"

namespace Engine::UI {

RecyclingListBase::~RecyclingListBase() {
    // The smooth scroll's callbacks capture this list, so its tween must not outlive it.
    Tweens::Kill(TweenId(&_scrollProgress));
    Tweens::Kill(ContentTweenId());
}

void RecyclingListBase::SetLayout(const Layout& layout) {
    _layout = layout;
    _initialized = true;
    Refresh();
}

void RecyclingListBase::SetContentPosition(float value) {
    _contentPosition = value;
    // Holders are updated before the event, so listeners already find those of the new position.
    Refresh();
    ScrollPositionChanged.Raise(value);
}

float RecyclingListBase::PositionOf(int itemIndex, float viewportOffset, float itemPivot) const {
    const float stride = _layout.itemSize + _layout.spacing;
    const float point = static_cast<float>(itemIndex) * stride + itemPivot * _layout.itemSize;
    // With a viewport of 300 and items of 100 without spacing, centring item 500 (0.5, 0.5) gives
    // 150 - 50050 = -49900. Nothing clamps the result.
    return viewportOffset * _layout.viewportSize - point;
}

void RecyclingListBase::ScrollTo(int itemIndex, float viewportOffset, float itemPivot) {
    SetContentPosition(PositionOf(itemIndex, viewportOffset, itemPivot));
}

bool RecyclingListBase::SmoothScrollTo(int itemIndex, float duration, float viewportOffset,
                                       float itemPivot, ScrollProgress onProgress,
                                       std::function<void()> onDone, bool overrideCurrent,
                                       std::function<float(float)> ease) {
    if (_smoothScrolling && !overrideCurrent) {
        return false;
    }
    const TweenId id(&_scrollProgress);
    Tweens::Kill(id);
    // Both ends are fixed here, so a layout change during the scroll does not move its target.
    const float from = _contentPosition;
    const float to = PositionOf(itemIndex, viewportOffset, itemPivot);
    _smoothScrolling = true;
    _scrollProgress = 0;
    Tweens::To(
        [this] { return _scrollProgress; },
        [this, id, from, to, ease = std::move(ease), onProgress = std::move(onProgress)](float t) {
            _scrollProgress = t;
            const float eased = ease ? ease(t) : t;
            SetContentPosition(from + (to - from) * eased);
            // The content has already moved by now, and the callback gets the linear progress, not
            // the eased one.
            if (onProgress && !onProgress(t)) {
                _smoothScrolling = false;
                Tweens::Kill(id);
            }
        },
        1.0f, duration)
        .SetEase(Ease::Linear)
        .SetTimeMode(TimeMode::Unscaled)
        .SetId(id)
        .OnComplete([this, onDone = std::move(onDone)] {
            // Cleared before onDone, which can then start another smooth scroll without
            // overriding.
            _smoothScrolling = false;
            if (onDone) {
                onDone();
            }
        });
    return true;
}

int RecyclingListBase::MiddleItemIndex() const {
    const float stride = _layout.itemSize + _layout.spacing;
    if (stride <= 0) {
        return -1;
    }
    const float middle = _layout.viewportSize * 0.5f - _contentPosition;
    // With items of 100 and spacing 20, a middle of 110 gives (110 + 10) / 120 = 1. A middle of
    // -50 gives about -0.33, which floor takes to -1 where a bare cast would yield item 0.
    const int index = static_cast<int>(std::floor((middle + _layout.spacing * 0.5f) / stride));
    return index >= 0 && index < _itemsCount ? index : -1;
}

std::vector<ViewsHolder*> RecyclingListBase::VisibleHolders() const {
    std::vector<ViewsHolder*> holders;
    for (const auto& holder : _visible) {
        holders.push_back(holder.get());
    }
    return holders;
}

ViewsHolder* RecyclingListBase::HolderOfItem(int itemIndex) const {
    const auto found = std::ranges::find_if(
        _visible, [&](const auto& holder) { return holder->_itemIndex == itemIndex; });
    return found != _visible.end() ? found->get() : nullptr;
}

void RecyclingListBase::ResetItemsCount(int count) {
    // Kept last to first, so that the items bound next take the holders in their old order.
    for (auto& holder : _visible) {
        // RecyclingList changes its data before calling this, so a holder's index may no longer
        // match the data while it unbinds.
        OnBeforeRecycleOrDisableViewsHolder(*holder);
    }
    for (auto holder = _visible.rbegin(); holder != _visible.rend(); ++holder) {
        _recycled.push_back(std::move(*holder));
    }
    _visible.clear();
    _itemsCount = count;
    Refresh();
}

void RecyclingListBase::AddItemsCount(int added) {
    _itemsCount += added;
    Refresh();
}

void RecyclingListBase::Refresh() {
    const float stride = _layout.itemSize + _layout.spacing;
    int first = 0;
    int last = -1;
    if (stride > 0 && _itemsCount > 0) {
        // Items overlapping the viewport, in content coordinates [start, end).
        const float start = -_contentPosition;
        const float end = start + _layout.viewportSize;
        // Items that only touch an edge of the viewport stay out. With a viewport of 300, items of
        // 100, no spacing and position -50, start is 50 and end 350, which gives items 0 to 3.
        first = std::max(0, static_cast<int>(std::floor((start - _layout.itemSize) / stride)) + 1);
        last = std::min(_itemsCount - 1, static_cast<int>(std::ceil(end / stride)) - 1);
    }
    // Holders whose items left the viewport are kept for the items that come in.
    for (auto& holder : _visible) {
        if (holder->_itemIndex < first || holder->_itemIndex > last) {
            OnBeforeRecycleOrDisableViewsHolder(*holder);
            _recycled.push_back(std::move(holder));
        }
    }
    // The holders moved out above left null entries, which HolderOfItem would dereference.
    std::erase(_visible, nullptr);
    for (int item = first; item <= last; ++item) {
        if (HolderOfItem(item) != nullptr) {
            continue;
        }
        std::unique_ptr<ViewsHolder> holder;
        if (_recycled.empty()) {
            holder = CreateViewsHolder(item);
        } else {
            holder = std::move(_recycled.back());
            _recycled.pop_back();
        }
        // Set before binding, because UpdateViewsHolder learns its item from the index.
        holder->_itemIndex = item;
        UpdateViewsHolder(*holder);
        const auto place = std::ranges::find_if(
            _visible, [&](const auto& other) { return other->_itemIndex > item; });
        _visible.insert(place, std::move(holder));
    }
}

}  // namespace Engine::UI
