#pragma once

// A tab set: TabButtons and TabPages that a TabsControl keeps at exactly one selection.
//
// A tab button selects itself when clicked while enabled, unless it is locked; its Selected
// event tells the control, which deselects the old tab and page, selects the new ones and raises
// SelectionChanged once. The first selection deselects every tab once (pages are left as the
// scene made them, so scenes make them inactive). Tab i belongs to page i: the control numbers
// both when it loads, and with different counts it logs "<b>TabsControl (<name>)</b>: Tabs and
// Pages don't match!" and disables itself. An index outside the lists is an index error (before
// anything changes). Alpha of pages and controls needs their canvas group.

#include <climits>
#include <optional>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/i_loom_ui.h"
#include "ui/widgets/loom_button.h"

namespace Loomwork::UI {

class TabButton : public LoomButton {
public:
    Runtime::Event<TabButton&> Selected;
    Runtime::Event<TabButton&> Deselected;

    // False while never set. Setting runs OnSelected or OnDeselected unless the stored state is
    // the new one, so the first set always runs one of them.
    bool IsSelected() const { return _isSelected.value_or(false); }

    void SetIsSelected(bool value);

    int Idx() const { return _idx; }

    void SetIdx(int idx) { _idx = idx; }

    bool IsLocked() const { return _isLocked; }

    void SetIsLocked(bool value) { _isLocked = value; }

protected:
    virtual void OnSelected() { Selected.Raise(*this); }

    virtual void OnDeselected() { Deselected.Raise(*this); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();

    Runtime::ScopedSubscription _clicked;
    std::optional<bool> _isSelected;
    int _idx = INT_MIN;
    bool _isLocked = false;
};

RUNTIME_TYPE_NAME(TabButton, "Loomwork.UI.TabButton")

class TabsControlBase : public Engine::Behaviour, public ILoomUi {
public:
    void SetGroup(Engine::Ref<Engine::UI::CanvasGroup> group) { _group = std::move(group); }

    // A null-reference error without a canvas group.
    float Alpha() const override;
    void SetAlpha(float alpha) override;

    Engine::Transform& Transform() const override { return Component::Transform(); }

private:
    Engine::UI::CanvasGroup& Group() const;

    Engine::Ref<Engine::UI::CanvasGroup> _group;
};

class TabPage : public TabsControlBase {
public:
    bool IsSelected() const { return _isSelected; }

    // A change activates or deactivates the page's object.
    void SetIsSelected(bool value);

    int Idx() const { return _idx; }

    void SetIdx(int idx) { _idx = idx; }

private:
    bool _isSelected = false;
    int _idx = INT_MIN;
};

RUNTIME_TYPE_NAME(TabPage, "Loomwork.UI.TabPage")

class TabsControl : public TabsControlBase {
public:
    Runtime::Event<int> SelectionChanged;

    // Scene configuration, given before the control loads.
    void SetTabs(std::vector<Engine::Ref<TabButton>> tabs, std::vector<Engine::Ref<TabPage>> pages);

    // -1 while nothing is selected.
    int SelectedIdx() const { return _selectedIdx; }

    void SetSelectedIdx(int value);

    const Engine::Ref<TabButton>& GetButton(int idx) const { return GetTabButton(idx); }

    const Engine::Ref<TabButton>& GetTabButton(int idx) const;
    const Engine::Ref<TabPage>& GetPage(int idx) const;

    // The tabs (pages) that are a T, in order.
    template <class T>
    std::vector<Engine::Ref<T>> GetButtonsAs() const {
        return OfType<T>(_tabs);
    }

    template <class T>
    std::vector<Engine::Ref<T>> GetPagesAs() const {
        return OfType<T>(_pages);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnTabSelected(TabButton& tab);

    virtual void OnTabDeselected(TabButton& tab) { (void)tab; }

private:
    template <class T, class List>
    static std::vector<Engine::Ref<T>> OfType(const List& list) {
        std::vector<Engine::Ref<T>> found;
        for (const auto& each : list) {
            if (auto typed = each.template As<T>()) {
                found.push_back(std::move(typed));
            }
        }
        return found;
    }

    std::vector<Engine::Ref<TabButton>> _tabs;
    std::vector<Engine::Ref<TabPage>> _pages;
    // The tabs' selection handlers, while enabled.
    std::vector<Runtime::ScopedSubscription> _tabSubscriptions;
    int _selectedIdx = -1;
};

RUNTIME_TYPE_NAME(TabsControl, "Loomwork.UI.TabsControl")

}  // namespace Loomwork::UI
