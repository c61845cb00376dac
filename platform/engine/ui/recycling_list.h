#pragma once

// A list of many items over a scroll view that keeps views only for the items in sight. A holder
// is made for an item that comes into the viewport; when its item leaves, the holder is kept and
// bound to the next item that comes in (recycled), so a list of thousands of items needs only
// as many holders as fit in the viewport. Items are plain data laid out along one axis, all of
// one size, from the content's start; the content moves by its position along that axis, and
// every move brings the holders up to date. The stand-in has no dragging, inertia or elastic
// edges: a scroll may put any item anywhere in the viewport.
//
//     class CartList : public RecyclingList<Cart, CartHolder> {
//         std::unique_ptr<CartHolder> CreateHolder(int itemIndex) override;   // a new view
//         void UpdateHolder(CartHolder& holder) override;   // show Data()[holder.ItemIndex()]
//     };

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/tween/tween_id.h"
#include "platform/runtime/event.h"

namespace Engine::UI {

// The views of one item in sight; a list derives its own with the views it needs.
class ViewsHolder {
public:
    virtual ~ViewsHolder() = default;

    // The item shown now.
    int ItemIndex() const { return _itemIndex; }

private:
    friend class RecyclingListBase;

    int _itemIndex = -1;
};

class RecyclingListBase {
public:
    struct Layout {
        float viewportSize = 0;
        // Along the list's axis.
        float itemSize = 1;
        float spacing = 0;
    };

    // A step of a smooth scroll with its progress from 0 to 1; false stops the scroll there.
    using ScrollProgress = std::function<bool(float)>;

    enum class Orientation {
        Vertical,
        Horizontal
    };

    // The content's position after each change of it.
    Runtime::Event<double> ScrollPositionChanged;

    RecyclingListBase() = default;
    RecyclingListBase(const RecyclingListBase&) = delete;
    RecyclingListBase& operator=(const RecyclingListBase&) = delete;
    virtual ~RecyclingListBase();

    // Lays the items out again and brings the holders up to date.
    void SetLayout(const Layout& layout);

    const Layout& GetLayout() const { return _layout; }

    // Laid out at least once.
    bool IsInitialized() const { return _initialized; }

    enum Orientation GetOrientation() const { return _orientation; }

    void SetOrientation(enum Orientation orientation) { _orientation = orientation; }

    // How far the item's start lies from the content's start along the axis.
    float ItemOffset(int itemIndex) const {
        return static_cast<float>(itemIndex) * (_layout.itemSize + _layout.spacing);
    }

    int ItemsCount() const { return _itemsCount; }

    // The content's position along the axis: 0 puts the first item at the viewport's start; it
    // goes below 0 as the list scrolls on.
    float ContentPosition() const { return _contentPosition; }

    void SetContentPosition(float value);

    // The id of tweens that move the content, so that one kill stops them all.
    TweenId ContentTweenId() const { return TweenId(&_contentPosition); }

    // Puts the item's point at `itemPivot` (0 its start, 1 its end) at `viewportOffset` of the
    // viewport (0 its start, 1 its end).
    void ScrollTo(int itemIndex, float viewportOffset = 0, float itemPivot = 0);

    // The same over `duration` seconds of unscaled time, the way there eased by `ease` (straight
    // without one); `onProgress` hears every step and `onDone` the end. Starts nothing and
    // answers false while another smooth scroll runs, unless `overrideCurrent`.
    bool SmoothScrollTo(int itemIndex, float duration, float viewportOffset, float itemPivot,
                        ScrollProgress onProgress, std::function<void()> onDone,
                        bool overrideCurrent = false, std::function<float(float)> ease = {});

    bool IsSmoothScrolling() const { return _smoothScrolling; }

    // The item under the middle of the viewport (with half the spacing on each of its sides),
    // or -1 when there is none.
    int MiddleItemIndex() const;

    // The holders of the items in sight, in item order.
    std::vector<ViewsHolder*> VisibleHolders() const;

    // The holder of an item in sight, or none (also for an index outside the list).
    ViewsHolder* HolderOfItem(int itemIndex) const;

    // Whether the player may drag the content; the stand-in only keeps the switch for its owner.
    bool DragEnabled() const { return _dragEnabled; }

    void SetDragEnabled(bool value) { _dragEnabled = value; }

    // Every holder made so far, in sight or kept for recycling.
    int HoldersCount() const { return static_cast<int>(_visible.size() + _recycled.size()); }

protected:
    // A new item count: every holder in sight is bound again.
    void ResetItemsCount(int count);

    // Items added at the end; those in sight get holders.
    void AddItemsCount(int added);

    // Items inserted or removed at an index: the holders in sight are let go and bound again.
    void ChangeItemsCount(int count) { ResetItemsCount(count); }

    // A holder leaves sight (kept for recycling) or the list lets it go: its views unbind here.
    virtual void OnBeforeRecycleOrDisableViewsHolder(ViewsHolder& holder) { (void)holder; }

    // A new holder for the item (the list binds it next with UpdateViewsHolder).
    virtual std::unique_ptr<ViewsHolder> CreateViewsHolder(int itemIndex) = 0;

    // Shows the holder's item in a new or recycled holder.
    virtual void UpdateViewsHolder(ViewsHolder& holder) = 0;

private:
    float PositionOf(int itemIndex, float viewportOffset, float itemPivot) const;
    void Refresh();

    Layout _layout;
    bool _initialized = false;
    enum Orientation _orientation = Orientation::Vertical;
    int _itemsCount = 0;
    float _contentPosition = 0;
    bool _dragEnabled = true;
    bool _smoothScrolling = false;
    // The smooth scroll's progress; its address is the scroll's tween id.
    float _scrollProgress = 0;
    std::vector<std::unique_ptr<ViewsHolder>> _visible;
    std::vector<std::unique_ptr<ViewsHolder>> _recycled;
};

// A recycling list of `TItem` data shown by `THolder`s.
template <class TItem, class THolder>
class RecyclingList : public RecyclingListBase {
public:
    const std::vector<TItem>& Data() const { return _data; }

    // Replaces the items.
    void ResetItems(std::vector<TItem> items) {
        _data = std::move(items);
        ResetItemsCount(static_cast<int>(_data.size()));
    }

    // Inserts the item before `index` (clamped to the list).
    void InsertItem(int index, TItem item) {
        const auto at = static_cast<std::ptrdiff_t>(std::clamp(index, 0, ItemsCount()));
        _data.insert(_data.begin() + at, std::move(item));
        ChangeItemsCount(static_cast<int>(_data.size()));
    }

    // Removes the item at `index`; nothing for an index outside the list.
    void RemoveItem(int index) {
        if (index < 0 || index >= ItemsCount()) {
            return;
        }
        _data.erase(_data.begin() + index);
        ChangeItemsCount(static_cast<int>(_data.size()));
    }

    void InsertItemsAtEnd(std::vector<TItem> items) {
        const int added = static_cast<int>(items.size());
        for (TItem& item : items) {
            _data.push_back(std::move(item));
        }
        AddItemsCount(added);
    }

    THolder* GetHolder(int itemIndex) const {
        return static_cast<THolder*>(HolderOfItem(itemIndex));
    }

protected:
    virtual std::unique_ptr<THolder> CreateHolder(int itemIndex) = 0;
    virtual void UpdateHolder(THolder& holder) = 0;

private:
    std::unique_ptr<ViewsHolder> CreateViewsHolder(int itemIndex) final {
        return CreateHolder(itemIndex);
    }

    void UpdateViewsHolder(ViewsHolder& holder) final {
        UpdateHolder(static_cast<THolder&>(holder));
    }

    std::vector<TItem> _data;
};

}  // namespace Engine::UI
