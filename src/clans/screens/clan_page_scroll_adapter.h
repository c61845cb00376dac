#pragma once

// The paged lists of the clan screens (clanmates, join requests, clans found): pages fetched by a
// cursor, a pull from the start that reloads from the first page, a pull from the end that loads
// the next one, rows that fold shut before the list empties and fold open as their items arrive,
// and the key of what an empty list says. The screen follows the events for its loader, its
// empty-list sign and the rows' taps.
//
// The rows are the list kit's holders over row objects authored under the list (`_rowRoots`, at
// least as many as fit in the viewport): a holder takes the next free root, the kit recycles it.
// Only the rows in sight fold; the emptying waits on the game's clock while they fold on the
// unscaled one, and goes at once when the list's object is inactive. The pull gesture on the list's
// object (the kit's, see PullToRefresh) scrolls its content over the rows and the bottom padding,
// the pull loader, when the list has one, following the pull; a full pull is released here as
// the finger lets go. The loader spins while a pulled fetch runs. A page that arrives
// while the emptying waits removes the old items first; a failure leaves the emptying running.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "clans/screens/foldable_data_view.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/pull_to_refresh.h"
#include "platform/engine/ui/recycling_list.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"

namespace Game::Clans {

class ClansManager;
class PullToRefreshControl;

// What the screen reads of a list once a fetch's answer is in.
class IScrollPageAdapter {
public:
    virtual ~IScrollPageAdapter() = default;

    // What the empty list says; none while nothing is to be said.
    [[nodiscard]] virtual const std::optional<std::string>& EmptyListMessageKey() const = 0;
};

class ClanPageScrollAdapterBase : public Engine::Behaviour, public IScrollPageAdapter {
public:
    static constexpr float DelayShift = 0.05f;
    static constexpr float LoadDataPadding = 200;

    Runtime::Event<const std::string&> InternalErrorHandled;
    // Before the list reacts; a positive sign is a pull from the start.
    Runtime::Event<float> PullReleased;
    // True when the list is, or is about to be, empty.
    Runtime::Event<bool> DataFetchStarted;
    // Once an answer is taken, before its page is appended.
    Runtime::Event<IScrollPageAdapter&> DataFetchFinished;

    // Run after each page is appended (the clanmates re-sort).
    std::function<void()> SortAction;

    ~ClanPageScrollAdapterBase() override;

    void BindClansManager(Engine::Ref<ClansManager> manager) { _clansManager = std::move(manager); }

    const Engine::Ref<ClansManager>& BoundClansManager() const { return _clansManager; }

    const std::optional<std::string>& EmptyListMessageKey() const final {
        return _emptyListMessageKey;
    }

    [[nodiscard]] virtual std::string ErrorDataFetchKey() const { return "pull_to_retry_key"; }

    [[nodiscard]] virtual std::string EmptyDataFetchKey() const { return "pull_to_refresh_key"; }

    // The next page's cursor as the source gave it; none (or empty) when no further page is known.
    const std::optional<std::string>& Cursor() const { return _cursor; }

    [[nodiscard]] virtual int Count() const = 0;

    // Fetches the page at the cursor.
    void RetrieveDataAndUpdate();

    // Forgets the cursor and empties the list, folding the rows in sight first.
    void Clear();

    // Forgets the cursor and empties the list at once, without folds; an emptying under way ends.
    void Reset();

    // The kit's pull-and-release gesture.
    void OnPullReleased(float sign);

    // The empty list's key after the screen removed the last item by hand.
    void ManuallySetEmptyListMessageKey() { _emptyListMessageKey = EmptyDataFetchKey(); }

    void InvokeInternalError(const std::string& errorKey) { InternalErrorHandled.Raise(errorKey); }

    [[nodiscard]] int GetIndexOfElementToScroll() const { return -1; }

    [[nodiscard]] bool IsClearPending() const { return _delayedClear.has_value(); }

    // The content's bottom padding: the loader's room while a pulled fetch runs.
    float BottomPadding() const { return _bottomPadding; }

    // The pull loader on the list's object or under it, found when the list starts.
    const Engine::Ref<PullToRefreshControl>& PullLoader() const { return _pullToRefreshGizmo; }

    // The pull gesture on the list's object or under it, found when the list starts.
    const Engine::Ref<Engine::UI::PullToRefresh>& PullGesture() const {
        return _pullToRefreshBehaviour.Gesture();
    }

    bool UsesLoaderOnEndPull() const { return _useLoaderOnEndPull; }

    void SetLoaderOnEndPull(bool use) { _useLoaderOnEndPull = use; }

    // The authored rows and the sizes the scene gives (before the list starts).
    void SetRows(std::vector<Engine::Ref<Engine::SceneObject>> roots, float viewportHeight,
                 float rowHeight, float bottomPadding) {
        _rowRoots = std::move(roots);
        _viewportHeight = viewportHeight;
        _rowHeight = rowHeight;
        _bottomPadding = bottomPadding;
    }

    template <class Self = ClanPageScrollAdapterBase>
    static constexpr auto BaseFields() {
        using Runtime::Field;
        return std::tuple{Field("_useLoaderOnEndPull", &Self::_useLoaderOnEndPull),
                          Field("_bottomPadding", &Self::_bottomPadding),
                          Field("_viewportHeight", &Self::_viewportHeight),
                          Field("_rowHeight", &Self::_rowHeight),
                          Field("_rowRoots", &Self::_rowRoots)};
    }

protected:
    void Start() override;

    // The rows in sight, in order, and what removes every item at once.
    [[nodiscard]] virtual std::vector<RowFold*> VisibleRows() const = 0;
    virtual void RemoveAllItems() = 0;
    // Starts the fetch of the page at the cursor.
    virtual void FetchPage(const std::optional<std::string>& cursor) = 0;
    [[nodiscard]] virtual Engine::UI::RecyclingListBase& Kit() = 0;

    // The first part of an answer: the loader's room back, the empty list's key and the finished
    // event. True when a page came, whose items then go at the end.
    [[nodiscard]] bool TakeAnswer(bool hasPage, bool pageHasItems, bool isSuccess,
                                  std::optional<std::string> cursor);

    // Where the page's items fold open: after the rows in sight that show one of them.
    static void FoldIn(const std::vector<RowFold*>& rows);

    // The next authored row for a new holder, or none when all are taken.
    Engine::Ref<Engine::SceneObject> TakeRowRoot(int itemIndex);
    // Puts the holder's row where its item lies in the viewport.
    void PlaceRow(const Engine::Ref<Engine::SceneObject>& root, int itemIndex);
    void ReleaseRowRoot(const Engine::Ref<Engine::SceneObject>& root);

    float ViewportHeight() const { return _viewportHeight; }

private:
    Engine::Routine DelayedClear(float seconds);
    void SetPadding(float padding);
    void StopLoader();

    [[nodiscard]] std::optional<std::string> KeyFor(bool isSuccess) const {
        return isSuccess ? EmptyDataFetchKey() : ErrorDataFetchKey();
    }

    bool _useLoaderOnEndPull = false;
    Engine::Ref<PullToRefreshControl> _pullToRefreshGizmo;
    Engine::UI::PullToRefresh::Binding _pullToRefreshBehaviour;
    Runtime::ScopedSubscription _pulled;
    Runtime::ScopedSubscription _pullCancelled;
    float _bottomPadding = 0;
    float _initialBottomPadding = 0;
    float _viewportHeight = 1000;
    float _rowHeight = 200;
    std::vector<Engine::Ref<Engine::SceneObject>> _rowRoots;
    std::vector<bool> _rowRootTaken;
    float _rowsTop = 0;
    Engine::Ref<ClansManager> _clansManager;
    std::optional<std::string> _emptyListMessageKey;
    std::optional<std::string> _cursor;
    std::optional<Engine::RoutineHandle> _delayedClear;
};

// A paged list of `TItem`s in `TView` rows held by `THolder`s (a FoldableViewHolder of the two).
template <class TItem, class TView, class THolder>
class ClanPageScrollAdapter : public ClanPageScrollAdapterBase {
public:
    // The page's items (none on a failure), the following page's cursor (on a failure the one
    // asked for) and whether the fetch succeeded.
    using FetchCallback =
        std::function<void(std::optional<std::vector<TItem>>, std::optional<std::string>, bool)>;

    Runtime::Event<THolder&> ItemClicked;

    ClanPageScrollAdapter() : _list(std::make_unique<List>(*this)) {}

    int Count() const final { return _list->ItemsCount(); }

    const std::vector<TItem>& Data() const { return _list->Data(); }

    Engine::UI::RecyclingList<TItem, THolder>& Rows() { return *_list; }

    const Engine::UI::RecyclingList<TItem, THolder>& Rows() const { return *_list; }

    void AddItemsAt(int index, std::vector<TItem> items) {
        std::vector<TItem> data = Data();
        const auto at = static_cast<std::ptrdiff_t>(std::clamp(index, 0, Count()));
        data.insert(data.begin() + at, std::make_move_iterator(items.begin()),
                    std::make_move_iterator(items.end()));
        _list->ResetItems(std::move(data));
    }

    void AddOne(int index, TItem item) { _list->InsertItem(index, std::move(item)); }

    void AddOneAtStart(TItem item) { AddOne(0, std::move(item)); }

    void AddOneAtEnd(TItem item) { AddOne(Count(), std::move(item)); }

    void RemoveItemsFrom(int index, int count) {
        std::vector<TItem> data = Data();
        const int from = std::clamp(index, 0, Count());
        const int to = std::clamp(from + std::max(count, 0), from, Count());
        data.erase(data.begin() + from, data.begin() + to);
        _list->ResetItems(std::move(data));
    }

    void RemoveOne(int index) { _list->RemoveItem(index); }

    void SetItems(std::vector<TItem> items) { _list->ResetItems(std::move(items)); }

protected:
    // Starts loading the page at `cursor` (none: the first); answers through `callback`.
    virtual void FetchData(const std::optional<std::string>& cursor, FetchCallback callback) = 0;

    // Fills the row from the item; derived lists call this base last.
    virtual void InitView(THolder& cell, const TItem& item) {
        (void)item;
        _clicks[&cell] =
            cell.Clicked.Subscribe([this](THolder& holder) { ItemClicked.Raise(holder); });
    }

    // Before the kit recycles the row or lets it go: a derived list lets go of what its
    // `InitView` followed.
    virtual void OnBeforeRecycleOrDisable(THolder& cell) { (void)cell; }

private:
    class List final : public Engine::UI::RecyclingList<TItem, THolder> {
    public:
        explicit List(ClanPageScrollAdapter& owner) : _owner(owner) {}

    private:
        std::unique_ptr<THolder> CreateHolder(int itemIndex) override {
            auto holder = std::make_unique<THolder>();
            holder->Bind(_owner.TakeRowRoot(itemIndex));
            return holder;
        }

        void UpdateHolder(THolder& holder) override {
            const int index = holder.ItemIndex();
            if (index < 0 || index >= this->ItemsCount()) {
                return;
            }
            _owner.PlaceRow(holder.Root(), index);
            if (holder.View()) {
                holder.View()->Init(this->Data()[static_cast<std::size_t>(index)]);
                _owner.InitView(holder, this->Data()[static_cast<std::size_t>(index)]);
            }
        }

        void OnBeforeRecycleOrDisableViewsHolder(Engine::UI::ViewsHolder& holder) override {
            auto& cell = static_cast<THolder&>(holder);
            _owner._clicks.erase(&cell);
            _owner.OnBeforeRecycleOrDisable(cell);
            _owner.ReleaseRowRoot(cell.Root());
            cell.OnBeforeRecycleOrDisable();
        }

        ClanPageScrollAdapter& _owner;
    };

    std::vector<RowFold*> VisibleRows() const final {
        std::vector<RowFold*> rows;
        for (Engine::UI::ViewsHolder* holder : _list->VisibleHolders()) {
            auto* cell = static_cast<THolder*>(holder);
            rows.push_back(cell->View() ? static_cast<RowFold*>(cell->View().Get()) : nullptr);
        }
        return rows;
    }

    void RemoveAllItems() final { _list->ResetItems({}); }

    Engine::UI::RecyclingListBase& Kit() final { return *_list; }

    void FetchPage(const std::optional<std::string>& cursor) final {
        // Weak: whoever answers keeps the callback until then, and a list that went meanwhile
        // (or keeps the callback itself) is not held by its own request.
        const std::weak_ptr<ClanPageScrollAdapter> weak =
            Engine::Ref<ClanPageScrollAdapter>::From(this).Shared();
        FetchData(cursor, [weak](std::optional<std::vector<TItem>> items,
                                 std::optional<std::string> next, bool isSuccess) {
            const std::shared_ptr<ClanPageScrollAdapter> self = weak.lock();
            if (self && !self->IsDestroyed()) {
                self->OnDataFetched(std::move(items), std::move(next), isSuccess);
            }
        });
    }

    void OnDataFetched(std::optional<std::vector<TItem>> items, std::optional<std::string> cursor,
                       bool isSuccess) {
        if (_list->IsInitialized()) {
            Process(std::move(items), std::move(cursor), isSuccess);
            return;
        }
        StartRoutine(AwaitInitialisation(std::move(items), std::move(cursor), isSuccess));
    }

    Engine::Routine AwaitInitialisation(std::optional<std::vector<TItem>> items,
                                        std::optional<std::string> cursor, bool isSuccess) {
        co_yield Engine::WaitUntil{[this] {
            return _list->IsInitialized();
        }};
        Process(std::move(items), std::move(cursor), isSuccess);
    }

    void Process(std::optional<std::vector<TItem>> items, std::optional<std::string> cursor,
                 bool isSuccess) {
        const bool pageHasItems = items && !items->empty();
        if (!TakeAnswer(items.has_value(), pageHasItems, isSuccess, std::move(cursor))) {
            return;
        }
        const std::vector<Engine::UI::ViewsHolder*> before = _list->VisibleHolders();
        std::optional<TItem> lastVisible;
        if (!before.empty()) {
            lastVisible = Data()[static_cast<std::size_t>(before.back()->ItemIndex())];
        }
        const std::vector<TItem> page = *items;
        _list->InsertItemsAtEnd(std::move(*items));
        if (SortAction) {
            SortAction();
        }
        std::vector<RowFold*> arrived;
        for (Engine::UI::ViewsHolder* holder : _list->VisibleHolders()) {
            auto* cell = static_cast<THolder*>(holder);
            const TItem& item = Data()[static_cast<std::size_t>(cell->ItemIndex())];
            if (cell->View() && std::ranges::find(page, item) != page.end()) {
                arrived.push_back(cell->View().Get());
            }
        }
        FoldIn(arrived);
        if (UsesLoaderOnEndPull() && pageHasItems) {
            int index = -1;
            if (lastVisible) {
                const auto found = std::ranges::find(Data(), *lastVisible);
                index = found == Data().end() ? -1 : static_cast<int>(found - Data().begin());
            }
            _list->ScrollTo(std::max(index, 0), 1 - BottomPadding() / ViewportHeight(), 1);
            // The kit's content never scrolls past its start.
            if (_list->ContentPosition() > 0) {
                _list->SetContentPosition(0);
            }
        }
    }

    std::unique_ptr<List> _list;
    std::map<THolder*, Runtime::ScopedSubscription> _clicks;
};

}  // namespace Game::Clans
