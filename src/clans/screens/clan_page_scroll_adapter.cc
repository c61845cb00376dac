/*
 * Runs a paged list's cycle of pull, fetch, answer and emptying, while the derived template
 * supplies the items and the fetch itself. A released pull may call Clear, then
 * RetrieveDataAndUpdate asks for the page at the cursor, and TakeAnswer settles the loader, the
 * message key and the cursor before the items are appended. The cursor and the pending emptying
 * are the state these steps share.
 */
#include "clans/screens/clan_page_scroll_adapter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "clans/clans_manager.h"
#include "clans/screens/pull_to_refresh_control.h"
#include "platform/engine/transform.h"

namespace Game::Clans {

ClanPageScrollAdapterBase::~ClanPageScrollAdapterBase() = default;

void ClanPageScrollAdapterBase::Start() {
    if (const auto loaders = SceneObject()->GetComponentsInChildren<PullToRefreshControl>();
        !loaders.empty()) {
        _pullToRefreshGizmo = loaders.front();
    }
    // The padding is read through a lambda, so the gesture sees the value SetPadding last stored.
    _pullToRefreshBehaviour = Engine::UI::PullToRefresh::Connect(
        *SceneObject(), &Kit(), [this](float sign) { OnPullReleased(sign); },
        [this] { return _bottomPadding; });
    if (const Engine::Ref<Engine::UI::PullToRefresh>& gesture = PullGesture()) {
        _pulled = gesture->Pulled.Subscribe([this](float pull) {
            if (_pullToRefreshGizmo) {
                _pullToRefreshGizmo->OnPull(pull);
            }
        });
        _pullCancelled = gesture->Cancelled.Subscribe([this] {
            if (_pullToRefreshGizmo) {
                _pullToRefreshGizmo->OnRefreshCancelled();
            }
        });
    }
    // Remembered before a fetch can widen the padding; TakeAnswer goes back to it.
    _initialBottomPadding = _bottomPadding;
    _rowRootTaken.assign(_rowRoots.size(), false);
    // The first authored row stands where the list's first item does.
    if (!_rowRoots.empty() && _rowRoots.front()) {
        _rowsTop = _rowRoots.front()->Transform().LocalPosition().y;
    }
    for (const Engine::Ref<Engine::SceneObject>& root : _rowRoots) {
        if (root) {
            root->SetActive(false);
        }
    }
    // Comes after the root bookkeeping, which TakeRowRoot indexes as soon as the kit makes
    // holders.
    Kit().SetLayout({.viewportSize = _viewportHeight, .itemSize = _rowHeight});
}

void ClanPageScrollAdapterBase::RetrieveDataAndUpdate() {
    _emptyListMessageKey.reset();
    DataFetchStarted.Raise(IsClearPending() || Count() == 0);
    FetchPage(_cursor);
}

void ClanPageScrollAdapterBase::Clear() {
    _cursor.reset();
    if (Count() == 0) {
        return;
    }
    float delay = 0;
    float last = 0;
    // Rows start folding 0.05 seconds apart. Three rows get 0.05, 0.10 and 0.15, and the emptying
    // waits 0.15 plus what the last row's Hide returned.
    for (RowFold* row : VisibleRows()) {
        delay += DelayShift;
        last = row != nullptr ? row->Hide(delay) : 0;
    }
    if (!SceneObject()->ActiveInHierarchy() || !IsActiveAndEnabled()) {
        RemoveAllItems();
        return;
    }
    // A second Clear restarts the wait, so that two emptyings never run side by side.
    if (_delayedClear) {
        StopRoutine(*_delayedClear);
    }
    _delayedClear = StartRoutine(DelayedClear(delay + last));
}

void ClanPageScrollAdapterBase::Reset() {
    _cursor.reset();
    if (_delayedClear) {
        StopRoutine(*_delayedClear);
        _delayedClear.reset();
    }
    RemoveAllItems();
}

Engine::Routine ClanPageScrollAdapterBase::DelayedClear(float seconds) {
    co_yield Engine::WaitForSeconds{seconds};
    RemoveAllItems();
    _delayedClear.reset();
}

void ClanPageScrollAdapterBase::OnPullReleased(float sign) {
    PullReleased.Raise(sign);
    if (sign > 0) {
        // Clearing first drops the cursor, so the fetch below asks for the first page, and leaves
        // the emptying pending, so DataFetchStarted reports true.
        Clear();
        StopLoader();
    } else if (!_cursor || _cursor->empty()) {
        StopLoader();
        return;
    }
    RetrieveDataAndUpdate();
    if (_useLoaderOnEndPull) {
        if (_pullToRefreshGizmo) {
            _pullToRefreshGizmo->StartRotation();
        }
        SetPadding(LoadDataPadding);
    }
}

bool ClanPageScrollAdapterBase::TakeAnswer(bool hasPage, bool pageHasItems, bool isSuccess,
                                           std::optional<std::string> cursor) {
    if (_useLoaderOnEndPull) {
        StopLoader();
        SetPadding(_initialBottomPadding);
    }
    if (!hasPage) {
        // The cursor stays for the next pull, and an emptying under way goes on.
        _emptyListMessageKey = IsClearPending() || Count() == 0 ? KeyFor(isSuccess) : std::nullopt;
        DataFetchFinished.Raise(*this);
        return false;
    }
    // The old items go before the key is chosen, so Count() below no longer counts them.
    if (_delayedClear) {
        StopRoutine(*_delayedClear);
        _delayedClear.reset();
        RemoveAllItems();
    }
    _emptyListMessageKey = Count() > 0 || pageHasItems ? std::nullopt : KeyFor(isSuccess);
    DataFetchFinished.Raise(*this);
    // Stored after the event, whose listeners still read the earlier cursor.
    _cursor = std::move(cursor);
    return true;
}

void ClanPageScrollAdapterBase::FoldIn(const std::vector<RowFold*>& rows) {
    float delay = 0;
    for (RowFold* row : rows) {
        delay += DelayShift;
        row->Show(delay);
    }
}

// A taken root is never freed: it stays with its holder through recycling. With none left the
// result is empty, and PlaceRow ignores it.
Engine::Ref<Engine::SceneObject> ClanPageScrollAdapterBase::TakeRowRoot(int itemIndex) {
    (void)itemIndex;
    for (std::size_t index = 0; index < _rowRoots.size(); ++index) {
        if (!_rowRootTaken[index] && _rowRoots[index]) {
            _rowRootTaken[index] = true;
            // Active from now on, so that its holder finds its view.
            _rowRoots[index]->SetActive(true);
            return _rowRoots[index];
        }
    }
    return {};
}

void ClanPageScrollAdapterBase::PlaceRow(const Engine::Ref<Engine::SceneObject>& root,
                                         int itemIndex) {
    if (!root) {
        return;
    }
    Engine::Transform& transform = root->Transform();
    Engine::Vector3 position = transform.LocalPosition();
    // Offsets grow downwards while y grows upwards. With _rowsTop 500, an item offset of 400 and a
    // content position of -100, the row lands at 500 - 300 = 200.
    position.y = _rowsTop - (Kit().ItemOffset(itemIndex) + Kit().ContentPosition());
    transform.SetLocalPosition(position);
    root->SetActive(true);
}

void ClanPageScrollAdapterBase::ReleaseRowRoot(const Engine::Ref<Engine::SceneObject>& root) {
    if (root) {
        root->SetActive(false);
    }
}

void ClanPageScrollAdapterBase::SetPadding(float padding) {
    if (std::abs(padding - _bottomPadding) < 0.1f) {
        return;
    }
    _bottomPadding = std::trunc(padding);
    // Setting the same layout again makes the kit take up the new padding.
    Kit().SetLayout(Kit().GetLayout());
}

void ClanPageScrollAdapterBase::StopLoader() {
    if (_pullToRefreshGizmo) {
        _pullToRefreshGizmo->OnRefreshCancelled();
    }
}

}  // namespace Game::Clans
