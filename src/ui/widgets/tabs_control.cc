/*
 * Clicks and direct calls meet in SetSelectedIdx: a button that becomes selected raises its event,
 * and the handler passes the tab's number on. SetSelectedIdx in turn sets the buttons, so their
 * events come back into the control during a switch; the stored states and the index end that
 * loop. Awake has to number the tabs before their events are of use, and the control listens only
 * while enabled.
 */
#include "ui/widgets/tabs_control.h"

#include <cstddef>
#include <utility>

#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/exception.h"

namespace Loomwork::UI {

namespace {

template <class List>
const typename List::value_type& At(const List& list, int idx) {
    // The sign is tested before the cast, as -1 would become a huge unsigned position.
    if (idx < 0 || idx >= static_cast<int>(list.size())) {
        throw Runtime::IndexOutOfRangeException();
    }
    return list[static_cast<std::size_t>(idx)];
}

}  // namespace

void TabButton::SetIsSelected(bool value) {
    if (_isSelected == value) {
        return;
    }
    // Stored before the event goes out, so a handler that sets the same state again returns at
    // once.
    _isSelected = value;
    value ? OnSelected() : OnDeselected();
}

void TabButton::OnEnable() {
    LoomButton::OnEnable();
    _clicked = OnClick.Subscribe(this, &TabButton::OnClicked);
}

void TabButton::OnDisable() {
    _clicked.Reset();
    LoomButton::OnDisable();
}

void TabButton::OnClicked() {
    if (!_isLocked) {
        SetIsSelected(true);
    }
}

Engine::UI::CanvasGroup& TabsControlBase::Group() const {
    if (!_group) {
        throw Runtime::NullReferenceException();
    }
    return *_group;
}

float TabsControlBase::Alpha() const {
    return Group().Alpha();
}

void TabsControlBase::SetAlpha(float alpha) {
    Group().SetAlpha(alpha);
}

// A page starts as not selected, so deselecting a fresh one does nothing, even when its object is
// active.
void TabPage::SetIsSelected(bool value) {
    if (_isSelected != value) {
        _isSelected = value;
        SceneObject()->SetActive(value);
    }
}

void TabsControl::SetTabs(std::vector<Engine::Ref<TabButton>> tabs,
                          std::vector<Engine::Ref<TabPage>> pages) {
    _tabs = std::move(tabs);
    _pages = std::move(pages);
}

const Engine::Ref<TabButton>& TabsControl::GetTabButton(int idx) const {
    return At(_tabs, idx);
}

const Engine::Ref<TabPage>& TabsControl::GetPage(int idx) const {
    return At(_pages, idx);
}

void TabsControl::Awake() {
    if (_tabs.size() != _pages.size()) {
        Runtime::Console::LogError("<b>TabsControl (" + SceneObject()->Name()
                                   + ")</b>: Tabs and Pages don't match!");
        SetEnabled(false);
        return;
    }
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        _tabs[i]->SetIdx(static_cast<int>(i));
        _pages[i]->SetIdx(static_cast<int>(i));
    }
}

void TabsControl::OnEnable() {
    for (const auto& tab : _tabs) {
        _tabSubscriptions.push_back(tab->Selected.Subscribe(this, &TabsControl::OnTabSelected));
        _tabSubscriptions.push_back(tab->Deselected.Subscribe(this, &TabsControl::OnTabDeselected));
    }
}

void TabsControl::OnDisable() {
    _tabSubscriptions.clear();
}

void TabsControl::OnTabSelected(TabButton& tab) {
    SetSelectedIdx(tab.Idx());
}

void TabsControl::SetSelectedIdx(int value) {
    if (value == _selectedIdx) {
        return;
    }
    const Engine::Ref<TabButton>& tab = At(_tabs, value);
    const Engine::Ref<TabPage>& page = At(_pages, value);
    // On a first click the clicked tab is already selected, so this loop turns it off and the call
    // further down turns it on again. Its Selected event goes out twice, but SelectionChanged
    // once.
    if (_selectedIdx < 0) {
        for (const auto& each : _tabs) {
            each->SetIsSelected(false);
        }
    } else {
        _tabs[static_cast<std::size_t>(_selectedIdx)]->SetIsSelected(false);
        _pages[static_cast<std::size_t>(_selectedIdx)]->SetIsSelected(false);
    }
    // Has to come before the tab is selected: its Selected event calls back here with the same
    // value, and the new index makes that call return at the top. With the old index still stored,
    // SelectionChanged would be raised twice.
    _selectedIdx = value;
    tab->SetIsSelected(true);
    page->SetIsSelected(true);
    SelectionChanged.Raise(value);
}

}  // namespace Loomwork::UI
